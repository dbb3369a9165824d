// library_resources_test.cpp: the library's own resources as the library reaches them in its
// module "KORIVAN" (FindResource, LoadResource, LockResource, SizeofResource, LoadString):
// every panel descriptor against the design table, the templates against their descriptors and
// the standard font's dialog units, the full-screen and video bar templates control by control,
// the message texts byte for byte, the pictures, the palette and the cursors.
#include "korivan/resources/library_resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/api/kernel_resources.h"
#include "platform/api/user_cursors.h"
#include "platform/api/user_styles.h"
#include "platform/base/byte_cursor.h"
#include "platform/core/system.h"
#include "platform/kernel/dialog_template.h"
#include "platform/kernel/module_table.h"
#include "platform/user/cursor_format.h"
#include "platform/user/dialog_units.h"

namespace korivan {
namespace {

using platform::kernel::DialogItemTemplate;
using platform::kernel::DialogTemplate;

// ---- The design: what each descriptor must say ----

struct FaceRun {
    int count;
    int downFace;  // the up face is the next id
    int step = 0;
    bool red = false;
};

struct PanelDesign {
    int panel;
    int width, height;
    int background, tile;
    std::vector<FaceRun> faces;
};

const std::vector<FaceRun> LETTER_FACES = {{24, 320}, {1, 316}, {2, 320}, {1, 316}};
const std::vector<FaceRun> NAVIGATION_FACES = {{6, 322}, {1, 322, 1, true}};
const std::vector<FaceRun> MENU_FACES = {{9, 312}, {2, 314}};
const std::vector<FaceRun> LIST_FACES = {{5, 324, 2}};
const std::vector<FaceRun> SHORT_MENU_FACES = {{6, 312}, {2, 314}};

const std::vector<PanelDesign>& Designs() {
    static const std::vector<PanelDesign> designs = {
        {1, 638, 459, 301, 330, {{6, 322}, {1, 322, 1, true}, {9, 310}}},
        {2, 638, 459, 302, 330, {{6, 322}, {1, 322, 1, true}, {8, 308}, {1, 328}}},
        {3, 638, 478, 303, 330, {}},
        {4, 243, 125, -1, -1, MENU_FACES},
        {5, 254, 156, -1, -1, LIST_FACES},
        {6, 243, 125, -1, -1, LETTER_FACES},
        {7, 243, 125, -1, -1, {{12, 312}}},
        {8, 243, 156, -1, -1, {{12, 312}, {2, 314}}},
        {9, 638, 33, -1, -1, NAVIGATION_FACES},
        {10, 243, 125, -1, -1, LETTER_FACES},
        {11, 93, 33, -1, -1, {{1, 322}}},
        {12, 182, 33, -1, -1, {{2, 322}}},
        {13, 271, 33, -1, -1, {{3, 322}}},
        {14, 254, 156, -1, -1, LIST_FACES},
        {15, 261, 187, -1, -1, {{12, 326}}},
        {16, 243, 125, -1, -1, LETTER_FACES},
        {17, 243, 125, -1, -1, MENU_FACES},
        {18, 243, 125, -1, -1, MENU_FACES},
        {19, 243, 125, -1, -1, MENU_FACES},
        {20, 254, 187, -1, -1, {{6, 324, 2}}},
        {21, 243, 125, -1, -1, LETTER_FACES},
        {22, 638, 33, -1, -1, NAVIGATION_FACES},
        {23, 243, 125, -1, -1, LETTER_FACES},
        {24, 243, 94, -1, -1, SHORT_MENU_FACES},
        {25, 243, 94, -1, -1, SHORT_MENU_FACES},
        {26, 243, 94, -1, -1, SHORT_MENU_FACES},
        {27, 243, 63, -1, -1, {{3, 312}, {2, 314}}},
        {28, 640, 480, -2, -2, {}},
        {29, 640, 480, -3, -2, {}},
        {30, 254, 156, -1, -1, LIST_FACES},
        {31, 254, 125, -1, -1, {{3, 324, 2}, {2, 334, 1}}},
        {32, 254, 156, -1, -1, {{4, 324, 2}, {2, 334, 1}}},
        {33, 640, 480, -4, -2, {}},
    };
    return designs;
}

constexpr int PANEL_GREY = 101;
const std::vector<int> LIGHT_CAPTIONS = {251, 251, 251, 227, 227, 227};
const std::vector<int> RED_CAPTIONS = {255, 0, 0, 199, 65, 48};

int ButtonCount(const PanelDesign& design) {
    int count = 0;
    for (const FaceRun& run : design.faces) count += run.count;
    return count;
}

// The descriptor's words as the design gives them.
std::vector<int> ExpectedDescriptor(const PanelDesign& design) {
    std::vector<int> words = {design.width, design.height, design.background, PANEL_GREY, PANEL_GREY,
                              PANEL_GREY,   design.tile,   ButtonCount(design)};
    for (const FaceRun& run : design.faces) {
        for (int i = 0; i < run.count; ++i) {
            words.insert(words.end(), {run.downFace, run.downFace + 1, run.step});
            const std::vector<int>& colours = run.red ? RED_CAPTIONS : LIGHT_CAPTIONS;
            words.insert(words.end(), colours.begin(), colours.end());
        }
    }
    return words;
}

// ---- The pictures ----

struct PictureDesign {
    int id;
    int width, height, depth;
};

constexpr PictureDesign PICTURES[] = {
    {308, 123, 23, 8}, {309, 123, 23, 8}, {310, 63, 23, 8},  {311, 63, 23, 8},  {312, 80, 30, 4},
    {313, 80, 30, 4},  {314, 120, 30, 4}, {315, 120, 30, 4}, {316, 89, 30, 4},  {317, 89, 30, 4},
    {320, 29, 30, 4},  {321, 29, 30, 4},  {322, 86, 26, 8},  {323, 86, 26, 8},  {324, 251, 30, 4},
    {325, 251, 30, 4}, {326, 128, 30, 4}, {327, 128, 30, 4}, {328, 133, 25, 8}, {329, 133, 25, 8},
    {330, 68, 95, 4},  {331, 640, 480, 8}, {332, 77, 26, 8}, {333, 77, 26, 8},  {334, 125, 30, 4},
    {335, 125, 30, 4}, {340, 98, 26, 8},  {400, 98, 26, 8},  {401, 98, 26, 8},  {403, 98, 26, 8},
    {404, 98, 26, 8},
};

constexpr std::uint32_t BMP_FILE_HEADER_BYTES = 14;
constexpr std::uint32_t BMP_INFO_HEADER_BYTES = 40;

class LibraryResourcesTest : public ::testing::Test {
protected:
    // The bytes of a resource through the calls the library makes; empty when it is missing.
    std::vector<BYTE> Load(int id, LPCSTR type) {
        HRSRC found = FindResource(module, MAKEINTRESOURCE(id), type);
        if (found == 0) return {};
        HGLOBAL loaded = LoadResource(module, found);
        EXPECT_NE(loaded, 0);
        const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
        EXPECT_NE(bytes, nullptr);
        std::vector<BYTE> copy;
        if (bytes != nullptr) copy.assign(bytes, bytes + SizeofResource(module, found));
        UnlockResource(loaded);
        FreeResource(loaded);
        return copy;
    }

    std::vector<int> Words(int id, std::size_t count) {
        std::vector<BYTE> bytes = Load(id, RT_RCDATA);
        platform::base::ByteCursor cursor = platform::base::MakeCursor(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        std::vector<int> words;
        for (std::size_t i = 0; i < count; ++i) words.push_back(platform::base::TakeI16(cursor));
        EXPECT_FALSE(cursor.shortRead) << "descriptor " << id << " is shorter than " << count << " words";
        return words;
    }

    DialogTemplate Template(int id) {
        std::vector<BYTE> bytes = Load(id, RT_DIALOG);
        DialogTemplate dialog;
        EXPECT_EQ(platform::kernel::ParseDialogTemplate(bytes.data(), static_cast<DWORD>(bytes.size()), dialog),
                  platform::kernel::DialogTemplateError::None)
            << "template " << id;
        return dialog;
    }

    std::string String(UINT id) {
        char buffer[512] = {};
        int length = LoadString(module, id, buffer, sizeof buffer);
        return std::string(buffer, static_cast<std::size_t>(std::max(length, 0)));
    }

    platform::Machine machine;
    HINSTANCE module = platform::kernel::LoadModuleImage(
        {LIBRARY_MODULE_NAME, nullptr, 0, libraryResources.entries, libraryResources.count});
};

std::uint16_t U16(const std::vector<BYTE>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(const std::vector<BYTE>& b, std::size_t at) { return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16); }

// ---- Descriptors ----

TEST_F(LibraryResourcesTest, EveryPanelDescriptorHoldsItsDesign) {
    ASSERT_NE(module, 0);
    for (const PanelDesign& design : Designs()) {
        SCOPED_TRACE("descriptor " + std::to_string(400 + design.panel));
        std::vector<int> expected = ExpectedDescriptor(design);
        HRSRC found = FindResource(module, MAKEINTRESOURCE(400 + design.panel), RT_RCDATA);
        ASSERT_NE(found, 0);
        EXPECT_GE(SizeofResource(module, found), 16u + 18u * static_cast<unsigned>(ButtonCount(design)));
        EXPECT_EQ(Words(400 + design.panel, expected.size()), expected);
    }
    // Panel 0 has neither a template nor a descriptor, so creating it fails.
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(400), RT_RCDATA), 0);
    EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(1000), RT_DIALOG), 0);
}

TEST_F(LibraryResourcesTest, TheVideoBarDescriptorHoldsItsButtonsAndSwitchFaces) {
    std::vector<int> expected = {638, 33, 101, 101, 101};
    for (int button = 0; button < 3; ++button) {
        expected.insert(expected.end(), {332, 333, button == 2 ? 1 : 0});
        const std::vector<int>& colours = button == 2 ? RED_CAPTIONS : LIGHT_CAPTIONS;
        expected.insert(expected.end(), colours.begin(), colours.end());
    }
    expected.insert(expected.end(), {400, 403, 401, 404});
    for (int videoButton = 0; videoButton < 4; ++videoButton) {
        expected.insert(expected.end(), LIGHT_CAPTIONS.begin(), LIGHT_CAPTIONS.end());
    }
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(SizeofResource(module, FindResource(module, MAKEINTRESOURCE(500), RT_RCDATA)), 120u);
    EXPECT_EQ(Words(500, expected.size()), expected);
}

// ---- Templates ----

const platform::user::BaseUnits& StandardUnits() {
    static const platform::user::BaseUnits units = platform::user::DialogBaseUnits(platform::FontSetting::Standard, 8);
    return units;
}

// How far the nearest whole number of units lands from `pixels`: some sizes (33 pixels at 13
// pixels per 8 units) cannot come within 2 %.
int BestReachable(int pixels, bool across) {
    int best = pixels;
    for (int units = 0; units <= 400; ++units) {
        int reached = across ? platform::user::DialogUnitsToPixelsX(units, StandardUnits())
                             : platform::user::DialogUnitsToPixelsY(units, StandardUnits());
        best = std::min(best, std::abs(reached - pixels));
    }
    return best;
}

void ExpectNearDesign(int actual, int design, bool across) {
    double allowed = std::max(0.02 * design, static_cast<double>(BestReachable(design, across)));
    EXPECT_LE(std::abs(actual - design), allowed) << (across ? "width " : "height ") << actual << " for " << design;
}

RECT PixelRect(const DialogItemTemplate& item) {
    return platform::user::DialogRectToPixels(item.x, item.y, item.cx, item.cy, StandardUnits());
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

constexpr DWORD BUTTON_STYLE = WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_OWNERDRAW;
constexpr DWORD HOT_SPOT_STYLE = WS_CHILD | WS_VISIBLE | SS_USERITEM;
constexpr int MAX_HOT_SPOTS = 8;

void ExpectPanelDialog(const DialogTemplate& dialog) {
    EXPECT_EQ(dialog.style, static_cast<DWORD>(WS_POPUP | DS_SETFONT));  // created hidden, no frame
    EXPECT_TRUE(dialog.hasFont);
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_EQ(dialog.faceName, "MS Sans Serif");
    EXPECT_EQ(dialog.caption, "");
    EXPECT_EQ(dialog.className, "");
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
}

TEST_F(LibraryResourcesTest, PanelTemplatesFitTheirDescriptors) {
    for (const PanelDesign& design : Designs()) {
        SCOPED_TRACE("template " + std::to_string(1000 + design.panel));
        DialogTemplate dialog = Template(1000 + design.panel);
        ExpectPanelDialog(dialog);
        const RECT panel = platform::user::DialogRectToPixels(0, 0, dialog.cx, dialog.cy, StandardUnits());
        ExpectNearDesign(panel.right, design.width, true);
        ExpectNearDesign(panel.bottom, design.height, false);

        std::vector<RECT> buttons;
        std::vector<RECT> hotSpots;
        for (const DialogItemTemplate& item : dialog.items) {
            const RECT r = PixelRect(item);
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= panel.right && r.bottom <= panel.bottom)
                << "control " << item.id << " lies outside the panel";
            if (item.className == "KRV_ODBtn") {
                EXPECT_EQ(item.id, 256 + static_cast<int>(buttons.size()));
                EXPECT_EQ(item.style, BUTTON_STYLE) << "button " << item.id;
                for (const RECT& other : buttons) EXPECT_FALSE(Overlap(r, other)) << "button " << item.id;
                buttons.push_back(r);
            } else if (item.className == "STATIC") {
                EXPECT_EQ(item.id, 296 + static_cast<int>(hotSpots.size()));
                EXPECT_EQ(item.style, HOT_SPOT_STYLE) << "hot spot " << item.id;
                EXPECT_EQ(item.text.text, "");
                hotSpots.push_back(r);
            } else {
                // The video window of the panels that play videos (checked control by control below).
                EXPECT_EQ(item.className, "KRV_VideoCtrl") << "control " << item.id;
                EXPECT_TRUE(design.panel == 29 || design.panel == 33) << "video window in panel " << design.panel;
            }
        }
        EXPECT_EQ(static_cast<int>(buttons.size()), ButtonCount(design));
        EXPECT_LE(hotSpots.size(), static_cast<std::size_t>(MAX_HOT_SPOTS));
        if (design.background >= 0) {
            EXPECT_GE(hotSpots.size(), 1u) << "a picture page needs somewhere to click";
        }
        // Over a button the panel would show the hot spot's cursor, so they never share pixels.
        for (const RECT& spot : hotSpots) {
            for (const RECT& button : buttons) EXPECT_FALSE(Overlap(spot, button)) << "a hot spot covers a button";
        }
    }
}

// Each button is as large as the face it shows, give or take what whole dialog units allow.
TEST_F(LibraryResourcesTest, ButtonsAreTheSizeOfTheirFaces) {
    for (const PanelDesign& design : Designs()) {
        DialogTemplate dialog = Template(1000 + design.panel);
        std::vector<const DialogItemTemplate*> buttons;
        for (const DialogItemTemplate& item : dialog.items) {
            if (item.className == "KRV_ODBtn") buttons.push_back(&item);
        }
        std::size_t index = 0;
        for (const FaceRun& run : design.faces) {
            std::vector<BYTE> face = Load(run.downFace + 1, "DATA");
            ASSERT_GE(face.size(), BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES) << "face " << run.downFace + 1;
            const int faceWidth = static_cast<int>(U32(face, 18));
            const int faceHeight = static_cast<int>(U32(face, 22));
            for (int i = 0; i < run.count && index < buttons.size(); ++i, ++index) {
                SCOPED_TRACE("template " + std::to_string(1000 + design.panel) + " button " +
                             std::to_string(buttons[index]->id));
                const RECT r = PixelRect(*buttons[index]);
                EXPECT_LE(std::abs((r.right - r.left) - faceWidth), 2);
                EXPECT_LE(std::abs((r.bottom - r.top) - faceHeight), 2);
            }
        }
    }
}

struct ExpectedItem {
    WORD id;
    const char* className;
    DWORD style;
    int x, y, cx, cy;
};

void ExpectItems(const DialogTemplate& dialog, const std::vector<ExpectedItem>& expected) {
    ASSERT_EQ(dialog.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DialogItemTemplate& item = dialog.items[i];
        SCOPED_TRACE("control " + std::to_string(expected[i].id));
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.className, expected[i].className);
        EXPECT_EQ(item.style, expected[i].style);
        EXPECT_EQ(item.text.text, "");
        EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}),
                  (std::vector<int>{expected[i].x, expected[i].y, expected[i].cx, expected[i].cy}));
    }
}

TEST_F(LibraryResourcesTest, FullScreenTemplatesAreOneHotSpotOverTheScreenAndTheVideoWindow) {
    const ExpectedItem screen{296, "STATIC", HOT_SPOT_STYLE, 0, 0, 366, 296};
    const ExpectedItem video{1000, "KRV_VideoCtrl", WS_CHILD, 92, 74, 183, 147};
    static const struct {
        int id;
        std::vector<ExpectedItem> items;
    } cases[] = {
        {1028, {screen}},
        {1029, {screen, video}},
        {1033, {screen, video}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("template " + std::to_string(c.id));
        DialogTemplate dialog = Template(c.id);
        ExpectPanelDialog(dialog);
        EXPECT_EQ(dialog.cx, 366);
        EXPECT_EQ(dialog.cy, 296);
        ExpectItems(dialog, c.items);
    }
}

TEST_F(LibraryResourcesTest, TheVideoBarTemplateHoldsItsSevenButtons) {
    constexpr DWORD ENABLED = WS_CHILD | WS_VISIBLE | BS_OWNERDRAW;
    constexpr DWORD DISABLED = ENABLED | WS_DISABLED;
    DialogTemplate dialog = Template(1100);
    ExpectPanelDialog(dialog);
    EXPECT_EQ(dialog.cx, 365);
    EXPECT_EQ(dialog.cy, 20);
    ExpectItems(dialog, {
                            {256, "KRV_ODBtn", DISABLED, 1, 2, 44, 16},
                            {259, "KRV_ODVidBtn", ENABLED, 46, 2, 56, 16},
                            {260, "KRV_ODVidBtn", ENABLED, 103, 2, 56, 16},
                            {261, "KRV_ODVidBtn", DISABLED, 160, 2, 56, 16},
                            {262, "KRV_ODVidBtn", ENABLED, 217, 2, 56, 16},
                            {257, "KRV_ODBtn", DISABLED, 274, 2, 44, 16},
                            {258, "KRV_ODBtn", DISABLED, 319, 2, 44, 16},
                        });
}

// ---- Strings ----

TEST_F(LibraryResourcesTest, MessageTextsAreExact) {
    static const struct {
        UINT id;
        const char* text;
    } cases[] = {
        {1, "Vellum & Quill StarVALE Demo"},
        {2, "%d instance of %s is already running."},
        {3, "LOW MEMORY WARNING. You are advised to close other applications\n"
            "and/or take other measures to free additional memory.\n"
            "This message will be displayed only once."},
        {4, "The bitmap file %s could not be loaded and displayed."},
        {5, "The video file %s could not be loaded and displayed."},
        {9, "Sound"},
        {10, " requires at least a 256 color display to play video."},
        {11, " Video has not been installed correctly.  Please run the setup program again."},
        {12, "Do you wish to exit StarVALE Demo?"},
    };
    for (const auto& c : cases) EXPECT_EQ(String(c.id), c.text) << "string " << c.id;
    for (UINT unused : {0u, 6u, 7u, 8u, 13u}) EXPECT_EQ(String(unused), "") << "string " << unused;
    // The title fits the 32-byte buffer the library loads it into, and string 3 its 350 bytes.
    EXPECT_LE(String(1).size(), 31u);
    EXPECT_LE(String(3).size(), 349u);
}

// ---- Pictures and palette ----

TEST_F(LibraryResourcesTest, PicturesAreCompleteBmpFilesOfTheirSizeAndDepth) {
    for (const PictureDesign& picture : PICTURES) {
        SCOPED_TRACE("picture " + std::to_string(picture.id));
        std::vector<BYTE> bmp = Load(picture.id, "DATA");
        ASSERT_GE(bmp.size(), BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES);
        const std::uint32_t colours = 1u << picture.depth;
        const std::uint32_t rowBytes = (static_cast<std::uint32_t>(picture.width * picture.depth) + 31) / 32 * 4;
        const std::uint32_t bitsOffset = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES + 4 * colours;
        EXPECT_EQ(bmp[0], 'B');
        EXPECT_EQ(bmp[1], 'M');
        EXPECT_EQ(U32(bmp, 2), bmp.size());
        EXPECT_EQ(U32(bmp, 10), bitsOffset);
        EXPECT_EQ(U32(bmp, 14), BMP_INFO_HEADER_BYTES);
        EXPECT_EQ(U32(bmp, 18), static_cast<std::uint32_t>(picture.width));
        EXPECT_EQ(U32(bmp, 22), static_cast<std::uint32_t>(picture.height));  // positive: bottom-up
        EXPECT_EQ(U16(bmp, 26), 1);
        EXPECT_EQ(U16(bmp, 28), picture.depth);
        EXPECT_EQ(U32(bmp, 30), 0u);  // uncompressed
        EXPECT_EQ(bmp.size(), bitsOffset + rowBytes * static_cast<std::uint32_t>(picture.height));
    }
    // The pages 1 to 3 have no background picture: they show their panel colour.
    for (int absent : {301, 302, 303}) EXPECT_EQ(FindResource(module, MAKEINTRESOURCE(absent), "DATA"), 0);
}

struct PaletteEntry {
    BYTE r, g, b;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

std::vector<PaletteEntry> PaletteEntries(const std::vector<BYTE>& riff) {
    std::vector<PaletteEntry> entries;
    for (std::size_t i = 0; i < 256 && 24 + 4 * i + 3 < riff.size(); ++i) {
        entries.push_back({riff[24 + 4 * i], riff[25 + 4 * i], riff[26 + 4 * i]});
    }
    return entries;
}

TEST_F(LibraryResourcesTest, ThePaletteIsARiffPaletteEndingInTheEightFullColours) {
    std::vector<BYTE> riff = Load(300, "DATA");
    ASSERT_EQ(riff.size(), 1048u);
    EXPECT_EQ(std::string(riff.begin(), riff.begin() + 4), "RIFF");
    EXPECT_EQ(U32(riff, 4), 1040u);
    EXPECT_EQ(std::string(riff.begin() + 8, riff.begin() + 16), "PAL data");
    EXPECT_EQ(U32(riff, 16), 1028u);
    EXPECT_EQ(U16(riff, 20), 0x0300);
    EXPECT_EQ(U16(riff, 22), 256);
    for (std::size_t i = 0; i < 256; ++i) EXPECT_EQ(riff[27 + 4 * i], 0) << "flags of entry " << i;

    std::vector<PaletteEntry> entries = PaletteEntries(riff);
    const std::vector<PaletteEntry> lastEight = {{0, 0, 0},   {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                                 {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    EXPECT_EQ(std::vector<PaletteEntry>(entries.end() - 8, entries.end()), lastEight);
    // The colours the descriptors name are entries of their own, so panels and captions are exact.
    for (PaletteEntry named : {PaletteEntry{101, 101, 101}, PaletteEntry{251, 251, 251}, PaletteEntry{227, 227, 227},
                               PaletteEntry{255, 0, 0}, PaletteEntry{199, 65, 48}}) {
        EXPECT_NE(std::find(entries.begin(), entries.end(), named), entries.end())
            << int(named.r) << ", " << int(named.g) << ", " << int(named.b);
    }
}

// On the 256-colour display every picture must look as drawn: all its colours are the palette's.
TEST_F(LibraryResourcesTest, PicturesTakeTheirColoursFromThePalette) {
    std::vector<PaletteEntry> palette = PaletteEntries(Load(300, "DATA"));
    ASSERT_EQ(palette.size(), 256u);
    for (const PictureDesign& picture : PICTURES) {
        SCOPED_TRACE("picture " + std::to_string(picture.id));
        std::vector<BYTE> bmp = Load(picture.id, "DATA");
        const std::size_t colours = std::size_t{1} << picture.depth;
        ASSERT_GE(bmp.size(), BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES + 4 * colours);
        for (std::size_t i = 0; i < colours; ++i) {
            const std::size_t at = BMP_FILE_HEADER_BYTES + BMP_INFO_HEADER_BYTES + 4 * i;
            PaletteEntry colour{bmp[at + 2], bmp[at + 1], bmp[at]};
            if (picture.depth == 8) {
                EXPECT_EQ(colour, palette[i]) << "entry " << i;  // pixel values are palette indices
            } else {
                EXPECT_NE(std::find(palette.begin(), palette.end(), colour), palette.end()) << "entry " << i;
            }
        }
    }
}

// ---- Cursors ----

TEST_F(LibraryResourcesTest, CursorsAre32By32WithTheirHotSpots) {
    static const struct {
        int id;
        int hotX, hotY;
    } cases[] = {{400, 0, 4}, {401, 14, 0}, {402, 0, 0}, {420, 15, 1}};
    std::set<std::vector<BYTE>> pictures;
    for (const auto& c : cases) {
        SCOPED_TRACE("cursor " + std::to_string(c.id));
        std::vector<BYTE> directory = Load(c.id, RT_GROUP_CURSOR);
        ASSERT_EQ(directory.size(), platform::user::CURSOR_DIRECTORY_HEADER_BYTES + platform::user::CURSOR_DIRECTORY_ENTRY_BYTES);
        EXPECT_EQ(U16(directory, 2), platform::user::CURSOR_DIRECTORY_TYPE);
        EXPECT_EQ(U16(directory, 4), 1);
        EXPECT_EQ(U16(directory, 6), 32);
        EXPECT_EQ(U16(directory, 8), 32);
        EXPECT_EQ(U16(directory, 12), 1);  // two colours

        std::vector<BYTE> image = Load(U16(directory, 18), RT_CURSOR);
        ASSERT_GE(image.size(), 4u);
        EXPECT_EQ(U16(image, 0), c.hotX);
        EXPECT_EQ(U16(image, 2), c.hotY);
        platform::base::ByteCursor cursor = platform::base::MakeCursor(image.data() + 4, static_cast<std::uint32_t>(image.size() - 4));
        platform::user::CursorBitmap bitmap{};
        EXPECT_EQ(platform::user::ReadCursorBitmap(cursor, bitmap), platform::user::CursorBitmapError::None);
        // Something is drawn: some pixels are not transparent.
        EXPECT_TRUE(std::any_of(std::begin(bitmap.andMask), std::end(bitmap.andMask), [](std::uint8_t b) { return b != 0xFF; }));
        pictures.insert(std::vector<BYTE>(image.begin() + 4, image.end()));
        EXPECT_NE(LoadCursor(module, MAKEINTRESOURCE(c.id)), 0);
    }
    EXPECT_EQ(pictures.size(), 4u) << "every cursor has a picture of its own";
}

}  // namespace
}  // namespace korivan
