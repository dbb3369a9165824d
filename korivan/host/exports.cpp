// exports.cpp: the routine table and the module's export entries built from it.
#include "korivan/host/exports.h"

#include <vector>

#include "korivan/host/library_start.h"
#include "korivan/host/main_window.h"
#include "korivan/host/secondary_windows.h"
#include "korivan/panels/button_class.h"
#include "korivan/panels/button_commands.h"
#include "korivan/panels/hot_spots.h"
#include "korivan/panels/layout_scale.h"
#include "korivan/panels/panel_dialog.h"
#include "korivan/panels/panel_lifecycle.h"
#include "korivan/panels/panel_lists.h"
#include "korivan/panels/panel_timers.h"
#include "korivan/resources/library_resources.h"
#include "korivan/shows/full_screen_picture.h"
#include "korivan/shows/show_keys.h"
#include "korivan/shows/show_player.h"
#include "korivan/shows/slide_sequence.h"
#include "korivan/video/mci_config.h"
#include "korivan/video/video_availability.h"
#include "korivan/video/video_button.h"
#include "korivan/video/video_button_commands.h"
#include "korivan/video/video_panel.h"
#include "korivan/video/video_play.h"
#include "korivan/video/video_setup.h"
#include "korivan/video/video_window.h"
#include "korivan/sound/flags.h"
#include "korivan/sound/sound_playback.h"

namespace korivan {

namespace {

using platform::kernel::AsFarProc;
using platform::kernel::ExportEntry;

const LibraryRoutine ROUTINES[] = {
    {"KRVCREATEPANEL", "CP", "u=Uuiiu", AsFarProc(&KRVCREATEPANEL), AsFarProc(&CP)},
    {"KRVSHOWPANEL", "SP", "u=UuuS", AsFarProc(&KRVSHOWPANEL), AsFarProc(&SP)},
    {"KRVHIDEPANEL", "HP", "u=Uu", AsFarProc(&KRVHIDEPANEL), AsFarProc(&HP)},
    {"KRVHIDEPANELWSTR", "HPWS", "u=US", AsFarProc(&KRVHIDEPANELWSTR), AsFarProc(&HPWS)},
    {"KRVSHOWHIDEPANELS", "SHP", "u=US", AsFarProc(&KRVSHOWHIDEPANELS), AsFarProc(&SHP)},
    {"KRVREMOVEPANEL", "RP", "u=Ui", AsFarProc(&KRVREMOVEPANEL), AsFarProc(&RP)},
    {"KRVREMOVEPANELWSTR", "RPWS", "u=US", AsFarProc(&KRVREMOVEPANELWSTR), AsFarProc(&RPWS)},
    {"KRVSETPANELPOSITION", "SPP", "u=Uuiiu", AsFarProc(&KRVSETPANELPOSITION), AsFarProc(&SPP)},
    {"KRVNOTIFYSEC", "NS", "u=U", AsFarProc(&KRVNOTIFYSEC), AsFarProc(&NS)},
    {"KRVSETBUTTONCMD", "S", "u=UuiSSu", AsFarProc(&KRVSETBUTTONCMD), AsFarProc(&S)},
    {"KRVSETBUTTONAUDIOCMD", "SBAC", "u=UUUuiSSSSu", AsFarProc(&KRVSETBUTTONAUDIOCMD), AsFarProc(&SBAC)},
    {"KRVSETBUTTONCAPTIONCOLORS", "SBCC", "u=Uuiuuuuuu", AsFarProc(&KRVSETBUTTONCAPTIONCOLORS), AsFarProc(&SBCC)},
    {"KRVSETHOTSPOTCMD", "SHC", "u=UuiSui", AsFarProc(&KRVSETHOTSPOTCMD), AsFarProc(&SHC)},
    {"KRVSETHOTSPOTAUDIOCMD", "SHAC", "u=UUUuiSSSui", AsFarProc(&KRVSETHOTSPOTAUDIOCMD), AsFarProc(&SHAC)},
    {"KRVPLAYSOUND", "PS", "u=UUUSSSu", AsFarProc(&KRVPLAYSOUND), AsFarProc(&PS)},
    {"KRVKILLANDPLAYMCISOUND", "KP", "u=US", AsFarProc(&KRVKILLANDPLAYMCISOUND), AsFarProc(&KP)},
    {"KRVSAVEFLAGWITHCMD", "SFWC", "u=USS", AsFarProc(&KRVSAVEFLAGWITHCMD), AsFarProc(&SFWC)},
    {"KRVDELETEFLAG", "DF", "u=US", AsFarProc(&KRVDELETEFLAG), AsFarProc(&DF)},
    {"KRVISFLAG", "IF", "u=US", AsFarProc(&KRVISFLAG), AsFarProc(&IF)},
    {"KRVOPENSEQUENCE", "OS", "v=UuiSuuuS", AsFarProc(&KRVOPENSEQUENCE), AsFarProc(&OS)},
    {"KRVDISPLAYFULLSCREENBITMAP", "DFSB", "u=uSS", AsFarProc(&KRVDISPLAYFULLSCREENBITMAP), AsFarProc(&DFSB)},
    {"KRVVIDEOOK", "VOK", "u=Uu", AsFarProc(&KRVVIDEOOK), AsFarProc(&VOK)},
    {"KRVSETMCICONFIG", "SMC", "u=Uu", AsFarProc(&KRVSETMCICONFIG), AsFarProc(&SMC)},
    {"KRVSETUPVIDEO", "SV", "u=UiiSSSSu", AsFarProc(&KRVSETUPVIDEO), AsFarProc(&SV), "u=UUSSSSu"},
    {"KRVPLAYVIDEO", "PV", "u=US", AsFarProc(&KRVPLAYVIDEO), AsFarProc(&PV)},
    {"KRVSETBUTTONVIDEOCMD", "SBVC", "u=UiSSu", AsFarProc(&KRVSETBUTTONVIDEOCMD), AsFarProc(&SBVC)},
    {"KRVFULLSCREENSHOW", "FSS", "u=USSuu", AsFarProc(&KRVFULLSCREENSHOW), AsFarProc(&FSS)},
    {"KRVGUIDEDTOUR", "GT", "v=USSuuuuu", AsFarProc(&KRVGUIDEDTOUR), AsFarProc(&GT)},
    {"KRVSETFSSMODE", "SFSSM", "v=Uu", AsFarProc(&KRVSETFSSMODE), AsFarProc(&SFSSM)},
    {"KRVKILLWITHKEYBOARD", "KWK", "i=U", AsFarProc(&KRVKILLWITHKEYBOARD), AsFarProc(&KWK)},
    {"KRVQUICKCOMMAND", "QC", "I=USu", AsFarProc(&KRVQUICKCOMMAND), AsFarProc(&QC)},
};

// Reached through GetProcAddress by the library itself (and by Viewer for the last two).
const ExportEntry PROCEDURES[] = {
    {"PanelDlg", AsFarProc(&PanelDlg)},
    {"DialogTimerProc", AsFarProc(&DialogTimerProc)},
    {"SuperViewerProc", AsFarProc(&SuperViewerProc)},
    {"SuperSecondaryProc", AsFarProc(&SuperSecondaryProc)},
    {"ODBUTTONPROC", AsFarProc(&ODBUTTONPROC)},
    {"EnumChildProc", AsFarProc(&EnumChildProc)},
    {"EnumHotSpotsProc", AsFarProc(&EnumHotSpotsProc)},
    {"VideoPanelProc", AsFarProc(&VideoPanelProc)},
    {"VIDEOCTRLPROC", AsFarProc(&VIDEOCTRLPROC)},
    {"ODVIDEOBUTTONPROC", AsFarProc(&ODVIDEOBUTTONPROC)},
    {"LDLLHANDLER", AsFarProc(&LDLLHANDLER)},
    {"WEP", AsFarProc(&WEP)},
};

const std::vector<ExportEntry>& ExportEntries() {
    static const std::vector<ExportEntry> entries = [] {
        std::vector<ExportEntry> all;
        for (const LibraryRoutine& routine : ROUTINES) {
            all.push_back({routine.name, routine.proc, 0, routine.prototype});
            all.push_back({routine.alias, routine.aliasProc, 0, routine.AliasPrototype()});
        }
        for (const ExportEntry& procedure : PROCEDURES) all.push_back(procedure);
        return all;
    }();
    return entries;
}

}  // namespace

const LibraryRoutine* LibraryRoutines(std::size_t& count) {
    count = sizeof ROUTINES / sizeof ROUTINES[0];
    return ROUTINES;
}

platform::kernel::ModuleImage LibraryModuleImage() {
    const std::vector<ExportEntry>& entries = ExportEntries();
    return {LIBRARY_MODULE_NAME, entries.data(), entries.size(), libraryResources.entries, libraryResources.count};
}

}  // namespace korivan
