// picture_render.cpp: the picture goes through the library exactly as a title's DFSB shows it:
// panel 28 over the whole screen, the picture centred on black with its own palette. The picture
// was refused when panel 28 has closed itself again (after the library's message box).
#include "player/render/picture_render.h"

#include "platform/gdi/screen_access.h"
#include "platform/user/message_box.h"
#include "platform/user/user_state.h"
#include "player/render/render_title.h"
#include "player/run/title_session.h"
#include "player/run/window_lookup.h"

namespace player {
namespace {

namespace fs = std::filesystem;

constexpr WORD PICTURE_PANEL_TEMPLATE = 1028;
constexpr std::size_t MAX_PICTURE_NAME = 127;  // what the library's record holds

// A macro string holding `text` as it stands.
std::string MacroString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The text of the last box the machine showed, or "".
std::string LastBoxText() {
    const auto& boxes = platform::user::User().Answers().Answered();
    return boxes.empty() ? std::string() : boxes.back().text;
}

}  // namespace

int RenderPicture(const fs::path& picture, const fs::path& outPng, platform::DisplayMode display,
                  std::string& message) {
    std::error_code ec;
    fs::path absolute = fs::absolute(picture, ec);
    std::string dosName = "C:\\" + absolute.filename().string();
    if (dosName.size() > MAX_PICTURE_NAME) {
        message = "cannot show " + picture.string() + ": the title takes names of at most 127 characters";
        return 1;
    }
    RenderTitle title;
    if (!title.Ok()) {
        message = title.Error();
        return 1;
    }

    MachineSettings settings;
    settings.display = display;
    settings.waveDevices = std::vector<std::string>{};
    MachineSetup setup;
    ApplySettings(settings, setup.config);
    if (!MapFolders(settings, title.Folder(), absolute.parent_path(), setup, message)) return 1;
    std::unique_ptr<TitleSession> session = TitleSession::Boot(setup, platform::ClockKind::Virtual, nullptr, nullptr, message);
    if (!session || !session->StartInstance(message)) return 1;

    session->Main()->RunMacro("DFSB(hwndContext, " + MacroString(dosName) + ", \"\")", nullptr,
                              viewer::MacroSource::Scenario);
    session->Host().RunUntilIdle();
    if (FindTemplateWindow(PICTURE_PANEL_TEMPLATE) == 0) {
        message = LastBoxText();
        if (message.empty()) message = "cannot show " + picture.string();
        return 1;
    }
    if (!platform::gdi::WriteScreenshotPng(outPng)) {
        message = "The screenshot " + outPng.string() + " could not be written.";
        return 1;
    }
    return 0;
}

}  // namespace player
