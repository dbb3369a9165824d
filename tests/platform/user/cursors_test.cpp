// cursors_test.cpp: cursors from a module's resources (compiled from .CUR files in
// tests/data/rc/cursors) and the system cursors: hot spots, every pixel of the masks, load
// counting, destruction, and refusals of missing or damaged cursor resources.
#include "platform/user/cursors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/api/kernel_resources.h"
#include "platform/api/user_cursors.h"
#include "platform/core/system.h"
#include "platform/kernel/module_table.h"
#include "tests/support/test_module.h"

namespace platform::user {
namespace {

// The picture both test cursor files hold: a black square top left, a white one top right, an
// inverting one bottom left, all 8 x 8, the rest transparent; hot spot (14, 3).
CursorPixel Pattern(int x, int y) {
    if (y < 8 && x < 8) return CursorPixel::Black;
    if (y < 8 && x >= 24) return CursorPixel::White;
    if (y >= 24 && x < 8) return CursorPixel::Inverted;
    return CursorPixel::Transparent;
}

class CursorsTest : public ::testing::Test {
protected:
    std::size_t Errors() const {
        const auto& lines = Sys().Log().Lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("\"ev\":\"error\"") != std::string::npos;
        }));
    }

    Machine machine;
    HINSTANCE module = testsupport::LoadTestModule();
};

TEST_F(CursorsTest, ModuleCursorsKeepTheirHotSpotAndEveryPixel) {
    static const struct {
        const char* name;
        LPCSTR cursor;
    } cases[] = {
        {"black-then-white colour table", MAKEINTRESOURCE(400)},
        {"white-then-black colour table, after a 16 x 16 image", MAKEINTRESOURCE(401)},
        {"by name", "hand"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        HCURSOR cursor = LoadCursor(module, row.cursor);
        ASSERT_NE(cursor, 0);
        const CursorImage* image = FindCursor(cursor);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->hotSpot.x, 14);
        EXPECT_EQ(image->hotSpot.y, 3);
        int wrong = 0;
        for (int y = 0; y < CURSOR_SIZE; ++y) {
            for (int x = 0; x < CURSOR_SIZE; ++x) wrong += PixelAt(*image, x, y) != Pattern(x, y) ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(PixelAt(*image, -1, 0), CursorPixel::Transparent);
        EXPECT_EQ(PixelAt(*image, 0, 32), CursorPixel::Transparent);
    }
}

TEST_F(CursorsTest, LoadsAreCountedAndTheLastDestroyEndsTheCursor) {
    HCURSOR cursor = LoadCursor(module, MAKEINTRESOURCE(400));
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(LoadCursor(module, "#400"), cursor);
    EXPECT_NE(LoadCursor(module, "HAND"), cursor);  // another resource, though the same file

    EXPECT_EQ(DestroyCursor(cursor), TRUE);
    EXPECT_NE(FindCursor(cursor), nullptr);
    EXPECT_EQ(DestroyCursor(cursor), TRUE);
    EXPECT_EQ(FindCursor(cursor), nullptr);
    std::size_t errors = Errors();
    EXPECT_EQ(DestroyCursor(cursor), FALSE);
    EXPECT_EQ(Errors(), errors + 1);

    HCURSOR again = LoadCursor(module, MAKEINTRESOURCE(400));
    EXPECT_NE(again, 0);
    EXPECT_NE(again, cursor);  // a destroyed handle stays unknown
}

TEST_F(CursorsTest, CursorsOutliveTheirModuleAndAReloadedModuleLoadsAfresh) {
    HCURSOR cursor = LoadCursor(module, MAKEINTRESOURCE(400));
    ASSERT_NE(cursor, 0);
    ASSERT_TRUE(kernel::FreeModuleImage(module));
    ASSERT_NE(FindCursor(cursor), nullptr);
    EXPECT_EQ(PixelAt(*FindCursor(cursor), 0, 0), CursorPixel::Black);

    HINSTANCE reloaded = testsupport::LoadTestModule();
    HCURSOR fresh = LoadCursor(reloaded, MAKEINTRESOURCE(400));
    EXPECT_NE(fresh, 0);
    EXPECT_NE(fresh, cursor);
    EXPECT_EQ(DestroyCursor(cursor), TRUE);
    EXPECT_NE(FindCursor(fresh), nullptr);
}

TEST_F(CursorsTest, SystemCursorsAreSharedAndNeverDestroyed) {
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    HCURSOR wait = LoadCursor(0, IDC_WAIT);
    ASSERT_NE(arrow, 0);
    ASSERT_NE(wait, 0);
    EXPECT_NE(arrow, wait);
    EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);

    const CursorImage* arrowImage = FindCursor(arrow);
    ASSERT_NE(arrowImage, nullptr);
    EXPECT_EQ(arrowImage->hotSpot.x, 0);
    EXPECT_EQ(arrowImage->hotSpot.y, 0);
    EXPECT_EQ(PixelAt(*arrowImage, 0, 0), CursorPixel::Black);        // the tip is the hot spot
    EXPECT_EQ(PixelAt(*arrowImage, 1, 2), CursorPixel::White);        // filled inside its outline
    EXPECT_EQ(PixelAt(*arrowImage, 20, 5), CursorPixel::Transparent);  // and nothing beside it

    const CursorImage* waitImage = FindCursor(wait);
    ASSERT_NE(waitImage, nullptr);
    EXPECT_EQ(waitImage->hotSpot.x, 15);
    EXPECT_EQ(waitImage->hotSpot.y, 15);
    EXPECT_EQ(PixelAt(*waitImage, 15, 15), CursorPixel::White);  // the glass at the neck
    EXPECT_EQ(PixelAt(*waitImage, 0, 0), CursorPixel::Transparent);
    int black = 0;
    int white = 0;
    for (int y = 0; y < CURSOR_SIZE; ++y) {
        for (int x = 0; x < CURSOR_SIZE; ++x) {
            black += PixelAt(*waitImage, x, y) == CursorPixel::Black ? 1 : 0;
            white += PixelAt(*waitImage, x, y) == CursorPixel::White ? 1 : 0;
            // Symmetric about its middle column.
            EXPECT_EQ(PixelAt(*waitImage, x, y), PixelAt(*waitImage, 30 - x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(black, 100);
    EXPECT_GT(white, 100);

    std::size_t errors = Errors();
    EXPECT_EQ(DestroyCursor(arrow), FALSE);
    EXPECT_EQ(Errors(), errors + 1);
    EXPECT_EQ(FindCursor(arrow), arrowImage);
}

TEST_F(CursorsTest, MissingCursorsAreRefused) {
    static const struct {
        const char* name;
        bool systemModule;
        LPCSTR cursor;
    } cases[] = {
        {"no name", false, nullptr},
        {"unknown id", false, MAKEINTRESOURCE(999)},
        {"a cursor image is not a cursor", false, MAKEINTRESOURCE(1)},
        {"a dialog is not a cursor", false, MAKEINTRESOURCE(1005)},
        {"unknown system cursor", true, MAKEINTRESOURCE(32513)},
        {"system cursors have no names", true, "ARROW"},
        {"no system cursor 0", true, nullptr},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        std::size_t errors = Errors();
        EXPECT_EQ(LoadCursor(row.systemModule ? 0 : module, row.cursor), 0);
        EXPECT_EQ(Errors(), errors + 1);
    }
    EXPECT_EQ(LoadCursor(0x1234, MAKEINTRESOURCE(400)), 0);
    EXPECT_EQ(FindCursor(0), nullptr);
    EXPECT_EQ(FindCursor(0x1234), nullptr);
}

// Byte fixtures for damaged cursor resources.
void PutU16(std::vector<BYTE>& out, unsigned value) {
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}
void PutU32(std::vector<BYTE>& out, unsigned value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// A directory of one entry: width, height, planes, bits per pixel, image size, image id.
std::vector<BYTE> Directory(unsigned width, unsigned height, unsigned bits, unsigned imageId) {
    std::vector<BYTE> out;
    PutU16(out, 0);  // reserved
    PutU16(out, 2);  // type: cursors
    PutU16(out, 1);  // count
    PutU16(out, width);
    PutU16(out, height);
    PutU16(out, 1);  // planes
    PutU16(out, bits);
    PutU32(out, 308);
    PutU16(out, imageId);
    return out;
}

// A cursor image: the hot spot, then a 32 x 32 two-colour bitmap (header, colours, masks).
std::vector<BYTE> Image(unsigned hotX, unsigned hotY, unsigned height = 64) {
    std::vector<BYTE> out;
    PutU16(out, hotX);
    PutU16(out, hotY);
    PutU32(out, 40);      // header size
    PutU32(out, 32);      // width
    PutU32(out, height);  // height of both masks
    PutU16(out, 1);       // planes
    PutU16(out, 1);       // bits per pixel
    for (int field = 0; field < 6; ++field) PutU32(out, 0);  // compression .. important colours
    for (BYTE colour : {0, 0, 0, 0, 255, 255, 255, 0}) out.push_back(colour);
    out.insert(out.end(), 128, 0x00);  // XOR mask
    out.insert(out.end(), 128, 0xFF);  // AND mask: transparent
    return out;
}

TEST_F(CursorsTest, DamagedCursorResourcesAreRefused) {
    const std::vector<BYTE> goodDirectory = Directory(32, 32, 1, 9);
    const std::vector<BYTE> goodImage = Image(1, 1);
    std::vector<BYTE> truncatedImage = goodImage;
    truncatedImage.resize(200);
    std::vector<BYTE> badDirectoryType = goodDirectory;
    badDirectoryType[2] = 1;  // type 1 is an icon directory
    const struct {
        const char* name;
        std::vector<BYTE> directory;
        std::vector<BYTE> image;
    } cases[] = {
        {"empty directory", {}, goodImage},
        {"directory of icons", badDirectoryType, goodImage},
        {"directory cut short", std::vector<BYTE>(goodDirectory.begin(), goodDirectory.begin() + 10), goodImage},
        {"only a 16 x 16 entry", Directory(16, 16, 1, 9), goodImage},
        {"only a colour entry", Directory(32, 32, 4, 9), goodImage},
        {"image missing", Directory(32, 32, 1, 8), goodImage},
        {"image cut short", goodDirectory, truncatedImage},
        {"hot spot outside", goodDirectory, Image(32, 0)},
        {"bitmap of another height", goodDirectory, Image(1, 1, 32)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const kernel::ResourceEntry entries[] = {
            {{kernel::RESOURCE_TYPE_GROUP_CURSOR, nullptr}, {400, nullptr}, row.directory.data(),
             static_cast<DWORD>(row.directory.size())},
            {{kernel::RESOURCE_TYPE_CURSOR, nullptr}, {9, nullptr}, row.image.data(), static_cast<DWORD>(row.image.size())},
        };
        HINSTANCE damaged = kernel::LoadModuleImage({"DAMAGED", nullptr, 0, entries, 2});
        ASSERT_NE(damaged, 0);
        std::size_t errors = Errors();
        EXPECT_EQ(LoadCursor(damaged, MAKEINTRESOURCE(400)), 0);
        EXPECT_EQ(Errors(), errors + 1);
        EXPECT_TRUE(kernel::FreeModuleImage(damaged));
    }
}

}  // namespace
}  // namespace platform::user
