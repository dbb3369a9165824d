// media_commands.cpp: the three commands, each a short sequence of command messages.
#include "viewer/host/media_commands.h"

#include "platform/base/trim.h"
#include "platform/base/upper_case.h"
#include "platform/core/system.h"

namespace viewer {

namespace {

// The MCI device type of a media file by its extension; nullptr lets MCI refuse the name.
const char* DeviceTypeOf(std::string_view upperName) {
    std::size_t dot = upperName.rfind('.');
    if (dot == std::string_view::npos) return nullptr;
    std::string_view extension = upperName.substr(dot + 1);
    if (extension == "WAV") return "WAVEAUDIO";
    if (extension == "AVI") return "AVIVIDEO";
    if (extension == "MPG" || extension == "MPEG") return "MCIMPEG";
    return nullptr;
}

DWORD_PTR Block(auto& parameters) { return reinterpret_cast<DWORD_PTR>(&parameters); }

}  // namespace

MediaCommands::~MediaCommands() {
    if (platform::IsBooted()) CloseAll();
}

MCIERROR MediaCommands::Run(std::string_view media, std::string_view command) {
    std::string key = platform::base::ToUpperAscii(platform::base::Trim(media));
    std::string verb = platform::base::ToUpperAscii(platform::base::Trim(command));
    MCIERROR result = MCIERR_UNRECOGNIZED_COMMAND;
    if (verb == "PLAY") {
        result = Play(key, platform::base::Trim(media));
    } else if (verb == "STOP") {
        result = Stop(key);
    } else if (verb == "CLOSE") {
        result = Close(key);
    } else {
        platform::Sys().Log().Error("MCICommand: " + std::string(media) + ": the command \"" + std::string(command) +
                                    "\" is not play, stop or close");
    }
    if (verb == "PLAY" && result == MCIERR_FILENAME_REQUIRED) platform::Sys().Log().Error("MCICommand: play needs a media file name");
    platform::Sys().Log().Write(
        platform::Event("mcistring").Str("media", media).Str("command", command).Int("result", result));
    return result;
}

MCIERROR MediaCommands::Play(const std::string& key, std::string_view media) {
    auto it = m_open.find(key);
    if (it == m_open.end()) {
        if (key.empty()) return MCIERR_FILENAME_REQUIRED;
        std::string element = m_locate(media);
        const char* type = DeviceTypeOf(platform::base::ToUpperAscii(element));
        std::string alias = m_aliasPrefix + std::to_string(++m_opened);
        MCI_OPEN_PARMS open{};
        open.lpstrElementName = element.c_str();
        open.lpstrDeviceType = type;
        open.lpstrAlias = alias.c_str();
        DWORD flags = MCI_OPEN_ELEMENT | MCI_OPEN_ALIAS | MCI_WAIT | (type != nullptr ? MCI_OPEN_TYPE : 0);
        MCIERROR opened = mciSendCommand(0, MCI_OPEN, flags, Block(open));
        if (opened != 0) {
            // An open that failed may still have made a device; it must not stay behind.
            if (open.wDeviceID != 0) {
                MCI_GENERIC_PARMS close{};
                mciSendCommand(open.wDeviceID, MCI_CLOSE, MCI_WAIT, Block(close));
            }
            return opened;
        }
        it = m_open.emplace(key, open.wDeviceID).first;
    } else {
        MCI_SEEK_PARMS seek{};
        if (MCIERROR sought = mciSendCommand(it->second, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, Block(seek)))
            return sought;
    }
    MCI_PLAY_PARMS play{};
    return mciSendCommand(it->second, MCI_PLAY, 0, Block(play));
}

MCIERROR MediaCommands::Stop(const std::string& key) {
    auto it = m_open.find(key);
    // Nothing of that name plays: there is nothing to stop.
    if (it == m_open.end()) return 0;
    MCI_GENERIC_PARMS stop{};
    return mciSendCommand(it->second, MCI_STOP, MCI_WAIT, Block(stop));
}

MCIERROR MediaCommands::Close(const std::string& key) {
    auto it = m_open.find(key);
    if (it == m_open.end()) return 0;
    MCIDEVICEID device = it->second;
    m_open.erase(it);
    MCI_GENERIC_PARMS close{};
    return mciSendCommand(device, MCI_CLOSE, MCI_WAIT, Block(close));
}

void MediaCommands::CloseAll() {
    while (!m_open.empty()) Close(m_open.begin()->first);
}

}  // namespace viewer
