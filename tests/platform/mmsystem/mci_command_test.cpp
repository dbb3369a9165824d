// mci_command_test.cpp: mciSendCommand's commands, flags and parameter blocks as the library and
// the title use them: opening each device type (or not, as the machine says), the names and ids
// devices get, the real MCI error codes of bad requests and damaged files, the status, device
// capability, set, where and window queries, and mciGetErrorString.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/api/gdi.h"
#include "platform/api/mmsystem_mci.h"
#include "platform/mmsystem/mci_device_table.h"
#include "platform/mmsystem/mmsystem_state.h"
#include "tests/platform/mmsystem/media_builder.h"
#include "tests/platform/mmsystem/mm_fixture.h"
#include "tests/support/log_lines.h"

namespace {

using namespace testsupport;

// Exercises opening, querying, configuring and closing MCI devices through mciSendCommand, with
// playback touched only where a request must be refused. Small helpers fill a parameter block,
// send one command and hand back both the error and the id or value. The fixture writes its media
// files into a new machine for each test, so ids and the event log start afresh. A test opens
// devices, checks the ids, names or answers they give, and then sends requests that must be
// refused with a particular code. Error texts are tested last, since they need no device.
MCIERROR OpenType(const char* type, MCIDEVICEID& id) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = type;
    MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, Parms(open));
    id = open.wDeviceID;
    return error;
}

// The flags follow from which pointers are given: a null type leaves out MCI_OPEN_TYPE, so the
// device has to be found from the file's extension, and a null alias leaves the element as the
// device's name. The block starts zeroed and its id is copied out whatever the result, so a
// refused open gives the caller 0 unless the command wrote an id.
MCIERROR OpenElement(const char* type, const char* element, MCIDEVICEID& id, const char* alias = nullptr) {
    MCI_OPEN_PARMS open{};
    open.lpstrDeviceType = type;
    open.lpstrElementName = element;
    open.lpstrAlias = alias;
    DWORD flags = MCI_OPEN_ELEMENT | MCI_WAIT | (type != nullptr ? MCI_OPEN_TYPE : 0) | (alias != nullptr ? MCI_OPEN_ALIAS : 0);
    MCIERROR error = mciSendCommand(0, MCI_OPEN, flags, Parms(open));
    id = open.wDeviceID;
    return error;
}

// Returns the error instead of checking it, because some tests close an id that is no longer valid
// and expect the refusal.
MCIERROR Close(MCIDEVICEID id) {
    MCI_GENERIC_PARMS close{};
    return mciSendCommand(id, MCI_CLOSE, MCI_WAIT, Parms(close));
}

// Serves both MCI_STATUS and MCI_GETDEVCAPS, as the two blocks agree on callback, return value and
// item. The caller's value is overwritten even when the query fails, so check the returned error
// before reading it.
MCIERROR Query(MCIDEVICEID id, UINT message, DWORD item, DWORD& value) {
    MCI_STATUS_PARMS parms{};  // MCI_GETDEVCAPS_PARMS is its first three fields
    parms.dwItem = item;
    DWORD itemFlag = message == MCI_STATUS ? MCI_STATUS_ITEM : MCI_GETDEVCAPS_ITEM;
    MCIERROR error = mciSendCommand(id, message, itemFlag | MCI_WAIT, Parms(parms));
    value = parms.dwReturn;
    return error;
}

// Each test gets its own fixture object and so its own machine. The machine is a member, built
// before the constructor body runs, which is why the body can already write files to it.
class MciCommands : public ::testing::Test {
protected:
    MciCommands() {
        mm.Write("SND\\CHIME.WAV", WaveFile(1500));
        // Width, height, frame count and microseconds per frame: 45 frames of 66667 microseconds
        // last about 3 seconds. The size comes back later as the 320 by 200 destination rectangle.
        mm.Write("VID\\CLIP.AVI", PlayableAviFile({320, 200, 45, 66667}));
        // Plain text under an MPEG name, so the file exists but its content cannot be accepted.
        mm.Write("VID\\CLIP.MPG", "an MPEG stream");
    }
    // A real sound card with both AVI and MPEG installed, so a refusal in these tests comes from
    // the request or the file and not from a device that is not there.
    MmMachine mm{{REAL_CARD, true, true}};
};

TEST_F(MciCommands, DeviceIdsStartAtOneAndAreNotGivenOutAgain) {
    MCIDEVICEID first = 0, second = 0, third = 0;
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", first), 0u);
    ASSERT_EQ(OpenElement("AVIVIDEO", "C:\\VID\\CLIP.AVI", second), 0u);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    ASSERT_EQ(Close(first), 0u);
    // The same file opens again once its first device is closed, but under id 3. Id 1 stays
    // invalid, so a title holding an old id cannot reach a newer device by mistake.
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", third), 0u);
    EXPECT_EQ(third, 3u);
    EXPECT_EQ(Close(first), MCIERR_INVALID_DEVICE_ID);
}

// A title that runs for days opens more devices than there are ids: the ids go round, passing
// over the devices still open, so a device opens whenever an id is free (the WAVE fuzzer found
// every open refused after 65534 devices).
TEST_F(MciCommands, DeviceIdsGoRoundPassingOverTheDevicesStillOpen) {
    MCIDEVICEID kept = 0;
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", kept), 0u);
    // Works on the device table directly, which allows tens of thousands of ids to be used up
    // without opening a file each time.
    platform::mmsystem::MciDeviceTable& devices = platform::mmsystem::Mm().Mci();
    // 65536 rounds are more than the 65534 ids there are, so the numbering has to wrap at least
    // once and come past the id that is still held. Zero and MCI_ALL_DEVICE_ID have meanings of
    // their own and must be skipped as well.
    for (int opened = 0; opened < 0x10000; ++opened) {
        MCIDEVICEID id = devices.Add(std::make_unique<platform::mmsystem::MciDevice>());
        ASSERT_NE(id, 0u) << "after " << opened << " devices";
        ASSERT_NE(id, kept);
        ASSERT_NE(id, MCI_ALL_DEVICE_ID);
        // Frees the id at once, so the table holds just the kept device and what is tested is the
        // wrap, not a full table.
        devices.Remove(id);
    }
    MCIDEVICEID again = 0;
    EXPECT_EQ(OpenType("WAVEAUDIO", again), 0u);
    EXPECT_EQ(Close(again), 0u);
    EXPECT_EQ(Close(kept), 0u);
}

// A title can find out whether a video driver is installed by opening the bare type with no file,
// then closing it again. Both devices are open together here and must each get an id.
TEST_F(MciCommands, TheVideoProbeOpensAndClosesEachTypeByName) {
    MCIDEVICEID avi = 0, mpeg = 0;
    ASSERT_EQ(OpenType("AVIVIDEO", avi), 0u);
    ASSERT_EQ(OpenType("MCIMPEG", mpeg), 0u);
    EXPECT_NE(avi, 0u);
    EXPECT_NE(mpeg, 0u);
    EXPECT_EQ(Close(avi), 0u);
    EXPECT_EQ(Close(mpeg), 0u);
    // A file that is no MPEG stream is refused, and says why.
    MCIDEVICEID clip = 0;
    EXPECT_EQ(OpenElement("MCIMPEG", "C:\\VID\\CLIP.MPG", clip), MCIERR_INVALID_FILE);
    EXPECT_FALSE(testsupport::LogLinesSince(0, "CLIP.MPG is refused").empty());
}

// Uses a plain TEST because each row needs a machine with other settings than the fixture's.
TEST(MciMachine, VideoTypesOpenOrFailAsTheMachineSays) {
    // The settings are the sound hardware, then whether AVI is installed, then MPEG. The three
    // codes are what a bare open of each type must return, 0 being success; the last two rows show
    // that wave audio depends on the sound hardware and video does not.
    static const struct {
        const char* name;
        MmSettings settings;
        MCIERROR avi, mpeg, wave;
    } cases[] = {
        {"both video types", {REAL_CARD, true, true}, 0, 0, 0},
        {"AVI but no MPEG", {REAL_CARD, true, false}, 0, MCIERR_DEVICE_NOT_INSTALLED, 0},
        {"no video", {REAL_CARD, false, false}, MCIERR_DEVICE_NOT_INSTALLED, MCIERR_DEVICE_NOT_INSTALLED, 0},
        {"the PC speaker plays wave audio", {SPEAKER_ONLY, true, true}, 0, 0, 0},
        {"no wave device", {NO_DEVICES, true, true}, 0, 0, MCIERR_DEVICE_NOT_INSTALLED},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Built inside the loop, so devices left open by one row go with their machine before the
        // next row starts.
        MmMachine mm(row.settings);
        MCIDEVICEID id = 0;
        EXPECT_EQ(OpenType("AVIVIDEO", id), row.avi);
        EXPECT_EQ(id != 0, row.avi == 0);  // a failed open leaves the id as it was
        EXPECT_EQ(OpenType("MCIMPEG", id), row.mpeg);
        EXPECT_EQ(OpenType("WAVEAUDIO", id), row.wave);
    }
}

TEST_F(MciCommands, BadRequestsGetRealMciErrorCodes) {
    // The data chunk claims 90000 bytes but only two follow, so its length runs past the end of
    // the file.
    mm.Write("SND\\BROKEN.WAV", Riff("WAVE", Chunk("fmt ", FormatBody({})) + ChunkClaiming("data", 90000, "ab")));
    // A well-formed file with format tag 2, ADPCM, instead of 1 for PCM. It must fail for its
    // format, not as a damaged file, so it gets a different code from BROKEN.WAV.
    mm.Write("SND\\ADPCM.WAV", Riff("WAVE", Chunk("fmt ", FormatBody({2, 1, 11025, 4})) + Chunk("data", "ab")));
    mm.Write("VID\\BROKEN.AVI", Riff("AVI ", List("hdrl", Chunk("avih", AviMainHeader({0, 0, 0, 0})))));
    mm.Write("VID\\SHORT.AVI", AviFile().substr(0, 30));
    // The content is a good wave file. Its open with no type can therefore only fail on the
    // extension.
    mm.Write("SND\\SOUND.XYZ", WaveFile(100));
    // The rows keep apart failures that are easily confused: an unknown type, a missing file, a
    // damaged file, a sound format nothing plays, and a good file given to the wrong kind of
    // device. The first row must stay first, because the log check at the end of the test reads
    // event 0.
    static const struct {
        const char* name;
        const char* type;
        const char* element;
        MCIERROR expect;
    } cases[] = {
        {"unknown device type", "CDAUDIO2", "C:\\SND\\CHIME.WAV", MCIERR_INVALID_DEVICE_NAME},
        {"missing wave file", "WAVEAUDIO", "C:\\SND\\NONE.WAV", MCIERR_FILE_NOT_FOUND},
        {"missing video file", "AVIVIDEO", "C:\\VID\\NONE.AVI", MCIERR_FILE_NOT_FOUND},
        {"missing MPEG file", "MCIMPEG", "C:\\VID\\NONE.MPG", MCIERR_FILE_NOT_FOUND},
        {"damaged wave file", "WAVEAUDIO", "C:\\SND\\BROKEN.WAV", MCIERR_INVALID_FILE},
        {"a format no device plays", "WAVEAUDIO", "C:\\SND\\ADPCM.WAV", MCIERR_WAVE_OUTPUTSUNSUITABLE},
        {"damaged video header", "AVIVIDEO", "C:\\VID\\BROKEN.AVI", MCIERR_INVALID_FILE},
        {"truncated video", "AVIVIDEO", "C:\\VID\\SHORT.AVI", MCIERR_INVALID_FILE},
        {"a sound opened as video", "AVIVIDEO", "C:\\SND\\CHIME.WAV", MCIERR_INVALID_FILE},
        {"a video opened as sound", "WAVEAUDIO", "C:\\VID\\CLIP.AVI", MCIERR_INVALID_FILE},
        {"no type and an unknown extension", nullptr, "C:\\SND\\SOUND.XYZ", MCIERR_EXTENSION_NOT_FOUND},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        MCIDEVICEID id = 0;
        EXPECT_EQ(OpenElement(row.type, row.element, id), row.expect);
        // A refused open must not give out an id, or a title testing for 0 would take the device
        // as open.
        EXPECT_EQ(id, 0u);
    }

    MCI_GENERIC_PARMS generic{};
    EXPECT_EQ(mciSendCommand(42, MCI_PLAY, 0, Parms(generic)), MCIERR_INVALID_DEVICE_ID);
    // Id 0 will do for MCI_OPEN, which has no device yet, but a capability query or a close has to
    // name one.
    EXPECT_EQ(mciSendCommand(0, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM | MCI_WAIT, Parms(generic)),
              MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(0, MCI_CLOSE, MCI_WAIT, Parms(generic)), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE, 0), MCIERR_NULL_PARAMETER_BLOCK);
    // This is sent to device 0 as well, yet the answer is about the command and not the id, so an
    // unknown message is recognised before the device is looked up.
    EXPECT_EQ(mciSendCommand(0, 0x0999, 0, Parms(generic)), MCIERR_UNRECOGNIZED_COMMAND);

    MCIDEVICEID id = 0;
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", id), 0u);
    // MCI_NOTIFY needs the callback window from the block, so a null block is refused here. A play
    // without that flag may pass none, as mci_notify_test.cpp shows.
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_NOTIFY, 0), MCIERR_NULL_PARAMETER_BLOCK);
    // MCI_STATUS_ITEM is left out, so the query does not say what it asks for.
    EXPECT_EQ(mciSendCommand(id, MCI_STATUS, MCI_WAIT, Parms(generic)), MCIERR_MISSING_PARAMETER);
    EXPECT_EQ(mciSendCommand(id, MCI_RECORD, 0, Parms(generic)), MCIERR_UNSUPPORTED_FUNCTION);
    // Not every command can go to all devices at once: play is refused, while close accepts
    // MCI_ALL_DEVICE_ID.
    EXPECT_EQ(mciSendCommand(MCI_ALL_DEVICE_ID, MCI_PLAY, 0, Parms(generic)), MCIERR_CANNOT_USE_ALL);
    // Each refusal went to the event log with its code.
    EXPECT_NE(mm.Events("mci")[0].find(R"("type":"CDAUDIO2")"), std::string::npos);
    // 263 is MCIERR_INVALID_DEVICE_NAME, 7 above the MCI error base of 256. This is the first
    // command the machine was sent, hence event 0.
    EXPECT_NE(mm.Events("mci")[0].find(R"("result":263)"), std::string::npos);
}

TEST_F(MciCommands, AnElementWithoutATypeOpensByItsExtension) {
    MCIDEVICEID sound = 0, video = 0;
    ASSERT_EQ(OpenElement(nullptr, "C:\\SND\\CHIME.WAV", sound), 0u);
    // Lower case on purpose: neither the path lookup nor the match on the extension may depend on
    // case.
    ASSERT_EQ(OpenElement(nullptr, "c:\\vid\\clip.avi", video), 0u);
    DWORD hasVideo = 0;
    // The open does not report which type it chose, so the test tells the two apart by whether the
    // device can show video.
    ASSERT_EQ(Query(sound, MCI_GETDEVCAPS, MCI_GETDEVCAPS_HAS_VIDEO, hasVideo), 0u);
    EXPECT_EQ(hasVideo, FALSE);
    ASSERT_EQ(Query(video, MCI_GETDEVCAPS, MCI_GETDEVCAPS_HAS_VIDEO, hasVideo), 0u);
    EXPECT_EQ(hasVideo, TRUE);
    EXPECT_NE(mm.Events("mci")[0].find(R"("type":"WAVEAUDIO")"), std::string::npos);
}

// A device has one name, its alias if it was given one and its element otherwise. Names compare
// without regard to case and must be unique among open devices, whatever their type.
TEST_F(MciCommands, DevicesAnswerToTheirAliasOrElementAndNamesDoNotRepeat) {
    MCIDEVICEID chime = 0, again = 0, other = 0;
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", chime, "chime"), 0u);
    EXPECT_EQ(mciGetDeviceID("CHIME"), chime);
    EXPECT_EQ(mciGetDeviceID("C:\\SND\\CHIME.WAV"), 0u);  // the alias is its name now
    // Refused although both type and file differ from the open device's: the alias alone clashes,
    // and "Chime" equals "chime".
    EXPECT_EQ(OpenElement("AVIVIDEO", "C:\\VID\\CLIP.AVI", again, "Chime"), MCIERR_DUPLICATE_ALIAS);

    ASSERT_EQ(OpenElement("AVIVIDEO", "C:\\VID\\CLIP.AVI", other), 0u);
    EXPECT_EQ(mciGetDeviceID("c:\\vid\\clip.avi"), other);
    // Without an alias the element is the name, so a second open of the same file is refused, with
    // a code of its own instead of the duplicate alias one.
    EXPECT_EQ(OpenElement("AVIVIDEO", "C:\\VID\\CLIP.AVI", again), MCIERR_DEVICE_OPEN);
    EXPECT_EQ(mciGetDeviceID(nullptr), 0u);
    EXPECT_EQ(mciGetDeviceID("nothing"), 0u);
}

TEST_F(MciCommands, AVideoOpensInAChildWindowOfItsParentAndReportsItsFrame) {
    HWND panel = mm.NotifyWindow();
    HWND video = mm.NotifyWindow();
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "AVIVIDEO";
    open.lpstrElementName = "C:\\VID\\CLIP.AVI";
    open.dwStyle = WS_CHILD;
    open.hWndParent = panel;
    // The style and parent fields count only because the two MCI_ANIM_OPEN flags say they are
    // filled in.
    ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_WS | MCI_ANIM_OPEN_PARENT,
                             Parms(open)),
              0u);
    MCIDEVICEID id = open.wDeviceID;

    MCI_SET_PARMS set{};
    set.dwAudio = MCI_SET_AUDIO_ALL;
    EXPECT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_OFF, Parms(set)), 0u);
    // On and off together contradict each other, so the command is refused instead of one flag
    // winning.
    EXPECT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_AUDIO | MCI_SET_ON | MCI_SET_OFF, Parms(set)),
              MCIERR_FLAGS_NOT_COMPATIBLE);

    DWORD palette = 99, mode = 0;
    EXPECT_EQ(Query(id, MCI_STATUS, MCI_ANIM_STATUS_HPAL, palette), 0u);
    // An 8-bit video answers a palette of its own colours.
    PALETTEENTRY colours[2]{};
    // The status value is a DWORD that carries a GDI palette handle. Reading two entries back
    // proves it is a live palette, not just a number other than zero.
    ASSERT_EQ(GetPaletteEntries(static_cast<HPALETTE>(palette), 0, 2, colours), 2u);
    EXPECT_EQ(RGB(colours[0].peRed, colours[0].peGreen, colours[0].peBlue), RGB(0x20, 0x50, 0xC0));
    EXPECT_EQ(RGB(colours[1].peRed, colours[1].peGreen, colours[1].peBlue), RGB(0xE0, 0xC0, 0x40));
    EXPECT_EQ(Query(id, MCI_STATUS, MCI_STATUS_MODE, mode), 0u);
    EXPECT_EQ(mode, MCI_MODE_STOP);

    MCI_ANIM_RECT_PARMS where{};
    // With no destination set, the picture fills its own frame size. As left and top are 0, right
    // and bottom equal the clip's width and height.
    ASSERT_EQ(mciSendCommand(id, MCI_WHERE, MCI_ANIM_WHERE_DESTINATION | MCI_WAIT, Parms(where)), 0u);
    EXPECT_EQ(where.rc.left, 0);
    EXPECT_EQ(where.rc.top, 0);
    EXPECT_EQ(where.rc.right, 320);
    EXPECT_EQ(where.rc.bottom, 200);

    MCI_ANIM_WINDOW_PARMS window{};
    window.hWnd = video;
    // Moves the picture to another window after opening; the status query that follows must name
    // the new window and not the one made at open.
    ASSERT_EQ(mciSendCommand(id, MCI_WINDOW, MCI_ANIM_WINDOW_HWND | MCI_WAIT, Parms(window)), 0u);
    DWORD shownIn = 0;
    EXPECT_EQ(Query(id, MCI_STATUS, MCI_ANIM_STATUS_HWND, shownIn), 0u);
    EXPECT_EQ(shownIn, video);

    MCI_PLAY_PARMS play{};
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_MCIAVI_PLAY_WINDOW | MCI_MCIAVI_PLAY_FULLSCREEN, Parms(play)),
              MCIERR_FLAGS_NOT_COMPATIBLE);
}

// Two codes are at work: a video flag on a command that sounds do support is an unrecognized
// keyword, while a command or status item that sounds lack altogether is an unsupported function.
TEST_F(MciCommands, ASoundRefusesTheVideoOnlyFlagsAndItems) {
    MCI_ANIM_OPEN_PARMS open{};
    open.lpstrDeviceType = "WAVEAUDIO";
    open.lpstrElementName = "C:\\SND\\CHIME.WAV";
    open.hWndParent = mm.NotifyWindow();
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_ANIM_OPEN_PARENT, Parms(open)),
              MCIERR_UNRECOGNIZED_KEYWORD);
    MCIDEVICEID id = 0;
    ASSERT_EQ(OpenElement("WAVEAUDIO", "C:\\SND\\CHIME.WAV", id), 0u);
    DWORD value = 0;
    EXPECT_EQ(Query(id, MCI_STATUS, MCI_ANIM_STATUS_HPAL, value), MCIERR_UNSUPPORTED_FUNCTION);
    MCI_ANIM_RECT_PARMS where{};
    EXPECT_EQ(mciSendCommand(id, MCI_WHERE, MCI_ANIM_WHERE_DESTINATION, Parms(where)), MCIERR_UNSUPPORTED_FUNCTION);
    MCI_ANIM_WINDOW_PARMS window{};
    EXPECT_EQ(mciSendCommand(id, MCI_WINDOW, MCI_ANIM_WINDOW_HWND, Parms(window)), MCIERR_UNSUPPORTED_FUNCTION);
    MCI_PLAY_PARMS play{};
    EXPECT_EQ(mciSendCommand(id, MCI_PLAY, MCI_MCIAVI_PLAY_FULLSCREEN, Parms(play)), MCIERR_UNRECOGNIZED_KEYWORD);
    MCI_SET_PARMS set{};
    // A sound has no frames to count, so this time format is refused with its own code.
    set.dwTimeFormat = MCI_FORMAT_FRAMES;
    EXPECT_EQ(mciSendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, Parms(set)), MCIERR_BAD_TIME_FORMAT);
}

TEST_F(MciCommands, ErrorStringsNameEachCodeAndFitTheBuffer) {
    char text[128];
    static const MCIERROR codes[] = {0, MCIERR_INVALID_DEVICE_ID, MCIERR_INVALID_DEVICE_NAME, MCIERR_FILE_NOT_FOUND,
                                     MCIERR_INVALID_FILE, MCIERR_DEVICE_NOT_INSTALLED, MCIERR_NULL_PARAMETER_BLOCK};
    // Code 0, success, has a text too, so a title may pass on any result without testing it first.
    for (MCIERROR code : codes) {
        SCOPED_TRACE(code);
        EXPECT_EQ(mciGetErrorString(code, text, sizeof(text)), TRUE);
        EXPECT_GT(std::strlen(text), 10u);
    }
    ASSERT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND, text, sizeof(text)), TRUE);
    std::string whole = text;
    char small[8];
    // Filled with a visible character so that a missing terminator would show up in the comparison
    // below.
    std::memset(small, 'x', sizeof(small));
    EXPECT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND, small, sizeof(small)), TRUE);
    // Eight bytes hold seven characters and the terminator. A text that is too long is cut and
    // still counts as success.
    EXPECT_EQ(std::string(small), whole.substr(0, 7));
    EXPECT_EQ(mciGetErrorString(12345, text, sizeof(text)), FALSE);
    EXPECT_STREQ(text, "");
    // The same code with a bit set above the low word is unknown, so the lookup goes by the whole
    // value and does not mask it.
    EXPECT_EQ(mciGetErrorString(MCIERR_FILE_NOT_FOUND | 0x10000, text, sizeof(text)), FALSE);
}

}  // namespace
