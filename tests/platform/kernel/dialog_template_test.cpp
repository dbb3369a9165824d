// dialog_template_test.cpp: the dialog template reader on byte fixtures built here, field by
// field: every field read back, every cut-short template and every damaged one refused whole.
#include "platform/kernel/dialog_template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/user_styles.h"

namespace platform::kernel {
namespace {

using Bytes = std::vector<BYTE>;

void U8(Bytes& b, unsigned v) { b.push_back(static_cast<BYTE>(v)); }
void U16(Bytes& b, unsigned v) {
    U8(b, v & 0xFF);
    U8(b, (v >> 8) & 0xFF);
}
void U32(Bytes& b, DWORD v) {
    U16(b, v & 0xFFFF);
    U16(b, v >> 16);
}
void Str(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    U8(b, 0);
}

// The header up to the font, with `count` items announced.
Bytes Header(DWORD style, unsigned count) {
    Bytes b;
    U32(b, style);        // style
    U8(b, count);         // item count
    U16(b, 10);           // x
    U16(b, 20);           // y
    U16(b, 100);          // cx
    U16(b, 0xFFFE);       // cy: -2, coordinates are signed
    U8(b, 0xFF);          // menu: an ordinal...
    U16(b, 77);           // ...77
    Str(b, "");           // class: the dialog class
    Str(b, "Caption");    // caption
    return b;
}

// A template with a font and two items, one of each class and text kind.
Bytes ValidTemplate() {
    Bytes b = Header(WS_POPUP | DS_SETFONT, 2);
    U16(b, 8);                  // point size
    Str(b, "MS Sans Serif");    // face name
    // Item 1: a predefined STATIC with an ordinal text and two bytes of creation data.
    U16(b, 1);                  // x
    U16(b, 2);                  // y
    U16(b, 3);                  // cx
    U16(b, 4);                  // cy
    U16(b, 296);                // id
    U32(b, WS_CHILD | SS_USERITEM);  // style
    U8(b, 0x82);                // class: STATIC
    U8(b, 0xFF);                // text: an ordinal...
    U16(b, 9);                  // ...9
    U8(b, 2);                   // two bytes of creation data
    U8(b, 0xAA);
    U8(b, 0xBB);
    // Item 2: a named class with a text and no creation data.
    U16(b, 0xFFFB);             // x: -5
    U16(b, 6);                  // y
    U16(b, 44);                 // cx
    U16(b, 16);                 // cy
    U16(b, 0xFFFF);             // id: -1
    U32(b, WS_CHILD | BS_OWNERDRAW);  // style
    Str(b, "KRV_ODBtn");        // class
    Str(b, "Play");             // text
    U8(b, 0);                   // no creation data
    return b;
}

TEST(ParseDialogTemplate, ReadsEveryField) {
    Bytes bytes = ValidTemplate();
    bytes.push_back(0);  // resources may be padded: bytes past the last item are ignored
    DialogTemplate t;
    ASSERT_EQ(ParseDialogTemplate(bytes.data(), static_cast<DWORD>(bytes.size()), t), DialogTemplateError::None);
    EXPECT_EQ(t.style, WS_POPUP | DS_SETFONT);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.cx, 100);
    EXPECT_EQ(t.cy, -2);
    EXPECT_TRUE(t.menu.isOrdinal);
    EXPECT_EQ(t.menu.ordinal, 77);
    EXPECT_EQ(t.className, "");
    EXPECT_EQ(t.caption, "Caption");
    EXPECT_TRUE(t.hasFont);
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.faceName, "MS Sans Serif");
    ASSERT_EQ(t.items.size(), 2u);

    const DialogItemTemplate& first = t.items[0];
    EXPECT_EQ((std::vector<int>{first.x, first.y, first.cx, first.cy}), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first.id, 296);
    EXPECT_EQ(first.style, WS_CHILD | SS_USERITEM);
    EXPECT_EQ(first.predefinedClass, 0x82);
    EXPECT_EQ(first.className, "STATIC");
    EXPECT_TRUE(first.text.isOrdinal);
    EXPECT_EQ(first.text.ordinal, 9);
    EXPECT_EQ(first.extra, (std::vector<BYTE>{0xAA, 0xBB}));

    const DialogItemTemplate& second = t.items[1];
    EXPECT_EQ((std::vector<int>{second.x, second.y, second.cx, second.cy}), (std::vector<int>{-5, 6, 44, 16}));
    EXPECT_EQ(second.id, 0xFFFF);
    EXPECT_EQ(second.style, WS_CHILD | BS_OWNERDRAW);
    EXPECT_EQ(second.predefinedClass, 0);
    EXPECT_EQ(second.className, "KRV_ODBtn");
    EXPECT_FALSE(second.text.isOrdinal);
    EXPECT_EQ(second.text.text, "Play");
    EXPECT_TRUE(second.extra.empty());
}

TEST(ParseDialogTemplate, WithoutSetFontTheItemsFollowTheCaption) {
    Bytes b = Header(WS_CHILD, 1);
    Bytes item = {0, 0, 0, 0, 0, 0, 0, 0, 5, 0};  // x, y, cx, cy, id 5
    b.insert(b.end(), item.begin(), item.end());
    U32(b, 0);       // style
    U8(b, 0x80);     // class: BUTTON
    Str(b, "OK");    // text
    U8(b, 0);        // no creation data
    DialogTemplate t;
    ASSERT_EQ(ParseDialogTemplate(b.data(), static_cast<DWORD>(b.size()), t), DialogTemplateError::None);
    EXPECT_FALSE(t.hasFont);
    ASSERT_EQ(t.items.size(), 1u);
    EXPECT_EQ(t.items[0].id, 5);
    EXPECT_EQ(t.items[0].className, "BUTTON");
    EXPECT_EQ(t.items[0].text.text, "OK");
}

TEST(ParseDialogTemplate, RefusesEveryTemplateCutShort) {
    const Bytes whole = ValidTemplate();
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        DialogTemplate t;
        t.caption = "stale";
        EXPECT_NE(ParseDialogTemplate(whole.data(), static_cast<DWORD>(size), t), DialogTemplateError::None);
        EXPECT_EQ(t.caption, "");  // nothing half-read is left behind
        EXPECT_TRUE(t.items.empty());
    }
}

TEST(ParseDialogTemplate, RefusesDamagedTemplates) {
    Bytes unknownClass = ValidTemplate();
    Bytes header = Header(WS_POPUP | DS_SETFONT, 2);
    const std::size_t firstClass = header.size() + 2 + 14 + 14;  // font, then x..style of item 1
    ASSERT_EQ(unknownClass[firstClass], 0x82);
    unknownClass[firstClass] = 0x86;
    Bytes ordinalClass = ValidTemplate();
    ordinalClass[firstClass] = 0xFF;
    Bytes moreItems = ValidTemplate();
    moreItems[4] = 3;  // announces an item that is not there
    Bytes unterminatedCaption = Header(WS_POPUP, 0);
    unterminatedCaption.pop_back();  // the caption's terminator, the last byte
    const struct {
        const char* name;
        Bytes bytes;
        DialogTemplateError expected;
    } cases[] = {
        {"empty", {}, DialogTemplateError::Truncated},
        {"predefined class beyond COMBOBOX", unknownClass, DialogTemplateError::UnknownClass},
        {"ordinal marker as a class", ordinalClass, DialogTemplateError::UnknownClass},
        {"more items announced than given", moreItems, DialogTemplateError::Truncated},
        {"caption runs to the end", unterminatedCaption, DialogTemplateError::UnterminatedString},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        DialogTemplate t;
        EXPECT_EQ(ParseDialogTemplate(row.bytes.data(), static_cast<DWORD>(row.bytes.size()), t), row.expected);
        EXPECT_TRUE(t.items.empty());
        EXPECT_NE(std::string(DescribeDialogTemplateError(row.expected)), "");
    }
    DialogTemplate t;
    EXPECT_EQ(ParseDialogTemplate(nullptr, 100, t), DialogTemplateError::Truncated);
}

}  // namespace
}  // namespace platform::kernel
