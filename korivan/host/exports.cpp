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
    {"KRVCREATEPANEL", "CP", "u=Uuiiu", AsFarProc(&KRVCREATEPANEL), AsFarProc(&CP),
     "creates panel N (0..33) over the window, at X, Y (1/1024 of the window, or pixels when absolute)"},
    {"KRVSHOWPANEL", "SP", "u=UuuS", AsFarProc(&KRVSHOWPANEL), AsFarProc(&SP),
     "shows a panel; a close time (tenths of a second) puts it away by itself and runs the close macro"},
    {"KRVHIDEPANEL", "HP", "u=Uu", AsFarProc(&KRVHIDEPANEL), AsFarProc(&HP),
     "hides a panel"},
    {"KRVHIDEPANELWSTR", "HPWS", "u=US", AsFarProc(&KRVHIDEPANELWSTR), AsFarProc(&HPWS),
     "hides the panels a list names (\"1 5 7\"; \"ALL\" or -1 for every panel)"},
    {"KRVSHOWHIDEPANELS", "SHP", "u=US", AsFarProc(&KRVSHOWHIDEPANELS), AsFarProc(&SHP),
     "shows the panels a list names and hides every other one"},
    {"KRVREMOVEPANEL", "RP", "u=Ui", AsFarProc(&KRVREMOVEPANEL), AsFarProc(&RP),
     "removes a panel (a negative number: every panel and the video panel)"},
    {"KRVREMOVEPANELWSTR", "RPWS", "u=US", AsFarProc(&KRVREMOVEPANELWSTR), AsFarProc(&RPWS),
     "removes the panels a list names, then the video panel"},
    {"KRVSETPANELPOSITION", "SPP", "u=Uuiiu", AsFarProc(&KRVSETPANELPOSITION), AsFarProc(&SPP),
     "moves a panel to X, Y (1/1024 of the window, or pixels when absolute)"},
    {"KRVNOTIFYSEC", "NS", "u=U", AsFarProc(&KRVNOTIFYSEC), AsFarProc(&NS),
     "makes the calling secondary window known, so that its panels follow it"},
    {"KRVSETBUTTONCMD", "S", "u=UuiSSu", AsFarProc(&KRVSETBUTTONCMD), AsFarProc(&S),
     "binds a panel's button to a macro with a caption and a panel action (an empty macro unbinds it)"},
    {"KRVSETBUTTONAUDIOCMD", "SBAC", "u=UUUuiSSSSu", AsFarProc(&KRVSETBUTTONAUDIOCMD), AsFarProc(&SBAC),
     "binds a panel's button to a sound (MCI with a real device, else sndPlaySound) with a caption"},
    {"KRVSETBUTTONCAPTIONCOLORS", "SBCC", "u=Uuiuuuuuu", AsFarProc(&KRVSETBUTTONCAPTIONCOLORS), AsFarProc(&SBCC),
     "sets the colours of a panel's button captions, pressed and released"},
    {"KRVSETHOTSPOTCMD", "SHC", "u=UuiSui", AsFarProc(&KRVSETHOTSPOTCMD), AsFarProc(&SHC),
     "binds a panel's hot spot to a macro, a panel action and a cursor"},
    {"KRVSETHOTSPOTAUDIOCMD", "SHAC", "u=UUUuiSSSui", AsFarProc(&KRVSETHOTSPOTAUDIOCMD), AsFarProc(&SHAC),
     "binds a panel's hot spot to a sound (MCI with a real device, else sndPlaySound)"},
    {"KRVPLAYSOUND", "PS", "u=UUUSSSu", AsFarProc(&KRVPLAYSOUND), AsFarProc(&PS),
     "plays a sound: an MCI command with a real device, else the wave file through sndPlaySound"},
    {"KRVKILLANDPLAYMCISOUND", "KP", "u=US", AsFarProc(&KRVKILLANDPLAYMCISOUND), AsFarProc(&KP),
     "stops the sound the last call started, then plays this one through MCI"},
    {"KRVSAVEFLAGWITHCMD", "SFWC", "u=USS", AsFarProc(&KRVSAVEFLAGWITHCMD), AsFarProc(&SFWC),
     "sets a named flag, then runs a macro"},
    {"KRVDELETEFLAG", "DF", "u=US", AsFarProc(&KRVDELETEFLAG), AsFarProc(&DF),
     "clears a named flag"},
    {"KRVISFLAG", "IF", "u=US", AsFarProc(&KRVISFLAG), AsFarProc(&IF),
     "answers 1 when a named flag is set, else 0"},
    {"KRVOPENSEQUENCE", "OS", "v=UuiSuuuS", AsFarProc(&KRVOPENSEQUENCE), AsFarProc(&OS),
     "a panel that plays a sound, shows a second picture after a delay and closes after another"},
    {"KRVDISPLAYFULLSCREENBITMAP", "DFSB", "u=uSS", AsFarProc(&KRVDISPLAYFULLSCREENBITMAP), AsFarProc(&DFSB),
     "shows a BMP or GIF full screen in its own colours (panel 28); a click puts it away"},
    {"KRVVIDEOOK", "VOK", "u=Uu", AsFarProc(&KRVVIDEOOK), AsFarProc(&VOK),
     "answers whether this machine can play video, saying why not when asked"},
    {"KRVSETMCICONFIG", "SMC", "u=Uu", AsFarProc(&KRVSETMCICONFIG), AsFarProc(&SMC),
     "changes the video configuration word (sound, window or full screen) and answers it"},
    {"KRVSETUPVIDEO", "SV", "u=UiiSSSSu", AsFarProc(&KRVSETUPVIDEO), AsFarProc(&SV),
     "puts the video control bar at X, Y, its choice pair running the title's two commands", "u=UUSSSSu"},
    {"KRVPLAYVIDEO", "PV", "u=US", AsFarProc(&KRVPLAYVIDEO), AsFarProc(&PV),
     "plays a video on panel 29, in the window or full screen as the configuration says"},
    {"KRVSETBUTTONVIDEOCMD", "SBVC", "u=UiSSu", AsFarProc(&KRVSETBUTTONVIDEOCMD), AsFarProc(&SBVC),
     "binds one of the video control bar's buttons to a command and an action"},
    {"KRVFULLSCREENSHOW", "FSS", "u=USSuu", AsFarProc(&KRVFULLSCREENSHOW), AsFarProc(&FSS),
     "a full-screen show of the slides a list names, each for a time or its sound; a click ends it"},
    {"KRVGUIDEDTOUR", "GT", "v=USSuuuuu", AsFarProc(&KRVGUIDEDTOUR), AsFarProc(&GT),
     "a show with every choice open: its list in the Windows folder or not, a pause, a click ending it, a loop"},
    {"KRVSETFSSMODE", "SFSSM", "v=Uu", AsFarProc(&KRVSETFSSMODE), AsFarProc(&SFSSM),
     "forces the next show to loop, or to loop until the keyboard ends it"},
    {"KRVKILLWITHKEYBOARD", "KWK", "i=U", AsFarProc(&KRVKILLWITHKEYBOARD), AsFarProc(&KWK),
     "ends a show that a click cannot stop (for a key bound with AddAccelerator)"},
    {"KRVQUICKCOMMAND", "QC", "I=USu", AsFarProc(&KRVQUICKCOMMAND), AsFarProc(&QC),
     "runs a macro at once, or with its guard only when no full-screen panel is up"},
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
