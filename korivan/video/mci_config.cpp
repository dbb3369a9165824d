// mci_config.cpp: the word's accessors and its changes by type.
#include "korivan/video/mci_config.h"

#include "korivan/host/calling_window.h"
#include "korivan/host/library_state.h"

namespace {

constexpr WORD MAX_CONFIG_TYPE = 5;

WORD Changed(WORD config, WORD type) {
    WORD low = config & 0x00FF;
    switch (type) {
        case 0: low &= static_cast<WORD>(~CFG_SOUND); break;
        case 1: low |= CFG_SOUND; break;
        case 2: low ^= CFG_SOUND; break;
        case 3: low |= CFG_WINDOW; break;
        case 4: low |= CFG_FULLSCREEN; break;
        case 5: low ^= CFG_WINDOW | CFG_FULLSCREEN; break;
        default: break;
    }
    return static_cast<WORD>((config & 0xFF00) | (low & 0x00FF));
}

}  // namespace

WORD GetMciConfig(HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    return instance != nullptr ? instance->mciConfigFlags : CFG_AT_ATTACH;
}

WORD SetMciConfig(HINSTANCE viewerInstance, WORD config) {
    InstanceRecord* instance = AttachedInstance(viewerInstance);
    if (instance == nullptr) return CONFIG_NOT_ATTACHED;
    instance->mciConfigFlags = config;
    return config;
}

HWND GetVideoPanelWindow(HINSTANCE viewerInstance) {
    const InstanceRecord* instance = AttachedInstance(viewerInstance);
    return instance != nullptr ? instance->videoPanelWindow : 0;
}

void SetVideoPanelWindow(HINSTANCE viewerInstance, HWND window) {
    if (InstanceRecord* instance = AttachedInstance(viewerInstance); instance != nullptr)
        instance->videoPanelWindow = window;
}

WORD KRVSETMCICONFIG(DWORD window, WORD type) {
    HINSTANCE viewerInstance = WindowInstance(CallingWindow(window, "KRVSETMCICONFIG"));
    if (type > MAX_CONFIG_TYPE || viewerInstance == 0) return viewerInstance;
    return SetMciConfig(viewerInstance, Changed(GetMciConfig(viewerInstance), type));
}

WORD SMC(DWORD window, WORD type) { return KRVSETMCICONFIG(window, type); }
