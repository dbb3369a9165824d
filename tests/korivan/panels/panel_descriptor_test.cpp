// panel_descriptor_test.cpp: descriptors read into panel records, and the shared bitmap and
// cursor caches: every button holds one reference on each face, panels sharing faces share
// device bitmaps, and the last release deletes them.
#include <gtest/gtest.h>

#include "korivan/panels/bitmap_cache.h"
#include "korivan/panels/cursor_cache.h"
#include "korivan/panels/panel_descriptor.h"
#include "tests/korivan/library_fixture.h"

namespace korivantest {
namespace {

using PanelDescriptorTest = LibraryFixture;

INT References(INT id) { return Library().bitmapCache[id - BITMAP_CACHE_FIRST_ID].refCount; }

TEST_F(PanelDescriptorTest, DescriptorFillsTheRecord) {
    ASSERT_EQ(Macro("CP(hwndContext, 8, 0, 0, 1)"), 1);
    PanelRecord record = Record(Panel(8));
    EXPECT_EQ(record.designWidth, 243);
    EXPECT_EQ(record.designHeight, 156);
    EXPECT_EQ(record.backgroundId, -1);
    EXPECT_EQ(record.tileId, -1);
    EXPECT_EQ(record.backgroundColour, PALETTERGB(101, 101, 101));
    ASSERT_EQ(record.buttonCount, 14);
    EXPECT_EQ(record.buttons[0].downFaceId, 312);
    EXPECT_EQ(record.buttons[0].upFaceId, 313);
    EXPECT_EQ(record.buttons[13].downFaceId, 314);
    EXPECT_EQ(record.buttons[13].upFaceId, 315);
    EXPECT_EQ(record.buttons[0].upCaptionColour, PALETTERGB(251, 251, 251));
    EXPECT_EQ(record.buttons[0].downCaptionColour, PALETTERGB(227, 227, 227));
    EXPECT_EQ(record.buttons[0].captionAlign, -1);
    for (const HotSpotRecord& hotSpot : record.hotSpots) EXPECT_EQ(hotSpot.cursorIndex, -1);
}

TEST_F(PanelDescriptorTest, RedButtonsAndSizeSteps) {
    ASSERT_EQ(Macro("CP(hwndContext, 9, 0, 0, 1)"), 1);
    PanelRecord record = Record(Panel(9));
    ASSERT_EQ(record.buttonCount, 7);
    EXPECT_EQ(record.buttons[6].captionSizeStep, 1);
    EXPECT_EQ(record.buttons[6].upCaptionColour, PALETTERGB(255, 0, 0));
    EXPECT_EQ(record.buttons[6].downCaptionColour, PALETTERGB(199, 65, 48));
    EXPECT_EQ(record.buttons[5].captionSizeStep, 0);
}

TEST_F(PanelDescriptorTest, ColourWordsKeepOnlyTheirLowBytes) {
    EXPECT_EQ(DescriptorColour(0x1265, 0xFF65, 0x0165), PALETTERGB(101, 101, 101));
}

TEST_F(PanelDescriptorTest, PanelsSharingFacesShareCountedBitmaps) {
    ASSERT_EQ(Macro("CP(hwndContext, 7, 0, 0, 1)"), 1);  // 12 buttons on 312/313
    EXPECT_EQ(References(312), 12);
    EXPECT_EQ(References(313), 12);
    HBITMAP face = CachedBitmap(313);
    ASSERT_NE(face, 0);

    ASSERT_EQ(Macro("CP(hwndContext, 4, 0, 0, 1)"), 1);  // 9 on 312/313, 2 on 314/315
    EXPECT_EQ(References(312), 21);
    EXPECT_EQ(References(314), 2);
    EXPECT_EQ(CachedBitmap(313), face) << "converted once";

    Macro("RP(hwndContext, 7)");
    EXPECT_EQ(References(313), 9);
    EXPECT_EQ(CachedBitmap(313), face) << "the other panel's faces stay";
    Macro("RP(hwndContext, 4)");
    EXPECT_EQ(References(313), 0);
    EXPECT_EQ(CachedBitmap(313), 0);
    EXPECT_EQ(CachedBitmap(314), 0);
    BITMAP gone{};
    EXPECT_EQ(GetObject(face, sizeof gone, &gone), 0) << "the device bitmap was deleted";
}

TEST_F(PanelDescriptorTest, PanelsWithoutButtonsOrPicturesLoadNothing) {
    ASSERT_EQ(Macro("CP(hwndContext, 3, 0, 0, 1)"), 1);  // background 303 is not among the pictures
    for (const BitmapCacheEntry& entry : Library().bitmapCache) {
        EXPECT_EQ(entry.bitmap == 0, entry.refCount == 0);
    }
    EXPECT_EQ(CachedBitmap(303), 0);
    EXPECT_NE(CachedBitmap(330), 0) << "its tile";
}

TEST_F(PanelDescriptorTest, CacheIdsOutsideTheirTablesAreRefused) {
    EXPECT_EQ(ReleaseBitmap(-1), 0);
    EXPECT_EQ(ReleaseBitmap(300), 0);
    EXPECT_EQ(ReleaseBitmap(336), 0);
    RECT none = AcquireBitmap(Main(), 340);  // a video picture: never cached
    EXPECT_EQ(none.right, 0);
    EXPECT_EQ(CachedBitmap(340), 0);
    EXPECT_EQ(ReleaseCursor(420), 0);
}

TEST_F(PanelDescriptorTest, CursorsAreLoadedOnceAndDestroyedWithTheLastReference) {
    for (int i = 0; i < 3; ++i) AcquireCursor(402);
    EXPECT_EQ(Library().cursorCache[2].refCount, 3);
    HCURSOR cursor = CachedCursor(402);
    ASSERT_NE(cursor, 0);
    EXPECT_EQ(ReleaseCursor(402), 1);
    EXPECT_EQ(ReleaseCursor(402), 1);
    EXPECT_EQ(CursorCached(402), 1);
    EXPECT_EQ(ReleaseCursor(402), 1);
    EXPECT_EQ(CursorCached(402), 0);
    EXPECT_EQ(ReleaseCursor(402), 0);
}

}  // namespace
}  // namespace korivantest
