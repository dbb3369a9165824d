// message_box_icon.cpp: each icon is a function from a pixel to an ink, built from a few shapes
// (discs, rings, bars, triangles) tested at pixel centres; a shape's outline is the part of it
// next to a pixel outside it. Rows are drawn as runs of one ink, so an icon costs a few dozen fills.
#include "platform/user/message_box_icon.h"

#include <array>
#include <cmath>

#include "platform/api/gdi.h"
#include "platform/api/user_msgbox.h"

namespace platform::user {

namespace {

enum class Ink { Clear, Black, White, Red, Yellow, Blue, Count };

constexpr COLORREF INK_COLOURS[] = {0, RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(255, 255, 0),
                                    RGB(0, 0, 255)};

struct Point {
    double x;
    double y;
};

double Square(double v) { return v * v; }

bool InDisc(Point p, Point centre, double radius) {
    return Square(p.x - centre.x) + Square(p.y - centre.y) <= Square(radius);
}

bool InEllipse(Point p, Point centre, double rx, double ry) {
    return Square((p.x - centre.x) / rx) + Square((p.y - centre.y) / ry) <= 1.0;
}

bool InBox(Point p, double left, double top, double right, double bottom) {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
}

// Which side of the line a->b the point lies on (positive: to the left, in screen coordinates).
double Side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(Point p, Point a, Point b, Point c) {
    double ab = Side(a, b, p), bc = Side(b, c, p), ca = Side(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

// Within `halfWidth` of the segment a-b.
bool OnBar(Point p, Point a, Point b, double halfWidth) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return Square(p.x - (a.x + t * dx)) + Square(p.y - (a.y + t * dy)) <= Square(halfWidth);
}

using Shape = bool (*)(Point);

// Inside the shape, with a neighbour (left, right, above, below) outside it.
bool OnOutline(Shape shape, Point p) {
    return shape(p) && !(shape({p.x - 1, p.y}) && shape({p.x + 1, p.y}) && shape({p.x, p.y - 1}) && shape({p.x, p.y + 1}));
}

// ---- The stop sign: a red disc with a black rim and a white cross ------------------------------

bool StopDisc(Point p) { return InDisc(p, {16, 16}, 15.5); }

Ink Hand(Point p) {
    if (!StopDisc(p)) return Ink::Clear;
    if (OnOutline(StopDisc, p)) return Ink::Black;
    if (OnBar(p, {10.5, 10.5}, {21.5, 21.5}, 2.2) || OnBar(p, {21.5, 10.5}, {10.5, 21.5}, 2.2)) return Ink::White;
    return Ink::Red;
}

// ---- The speech bubble of the question and the information icons -------------------------------

bool Bubble(Point p) {
    return InEllipse(p, {16, 13.5}, 15.5, 12.5) || InTriangle(p, {8, 20}, {15, 24.5}, {4.5, 31.5});
}

Ink InBubble(Point p, bool mark) {
    if (!Bubble(p)) return Ink::Clear;
    if (OnOutline(Bubble, p)) return Ink::Black;
    return mark ? Ink::Blue : Ink::White;
}

// A question mark: a hook (a ring without its lower-left quarter), a stem under it and a dot.
bool QuestionMark(Point p) {
    const Point centre{16, 10};
    bool ring = InDisc(p, centre, 6.5) && !InDisc(p, centre, 3.2);
    bool hook = ring && !(p.x < centre.x && p.y > centre.y);
    bool stem = InBox(p, 14.5, 15, 18, 19.5);
    return hook || stem || InDisc(p, {16.2, 22.5}, 2.0);
}

Ink Question(Point p) { return InBubble(p, QuestionMark(p)); }

// A lower-case "i": a dot over a stem with a serif at its top and a foot.
bool InformationMark(Point p) {
    bool stem = InBox(p, 14.5, 10, 18.5, 20);
    bool serif = InBox(p, 12.5, 10, 14.5, 12);
    bool foot = InBox(p, 12.5, 20, 20.5, 22);
    return stem || serif || foot || InDisc(p, {16.5, 5.5}, 2.3);
}

Ink Asterisk(Point p) { return InBubble(p, InformationMark(p)); }

// ---- The warning: a yellow triangle with a black rim and a black exclamation mark --------------

bool WarningTriangle(Point p) { return InTriangle(p, {16, 0.5}, {31.5, 30.5}, {0.5, 30.5}); }

bool ExclamationMark(Point p) {
    // The bar narrows toward its foot, as a drawn one does.
    if (p.y >= 9 && p.y < 21) {
        double halfWidth = 2.4 - (p.y - 9) * 0.09;
        if (std::fabs(p.x - 16) <= halfWidth) return true;
    }
    return InDisc(p, {16, 25}, 2.0);
}

Ink Exclamation(Point p) {
    if (!WarningTriangle(p)) return Ink::Clear;
    if (OnOutline(WarningTriangle, p) || ExclamationMark(p)) return Ink::Black;
    return Ink::Yellow;
}

using InkAt = Ink (*)(Point);

InkAt InkOf(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::Hand: return Hand;
        case MessageBoxIcon::Question: return Question;
        case MessageBoxIcon::Exclamation: return Exclamation;
        case MessageBoxIcon::Asterisk: return Asterisk;
        case MessageBoxIcon::None: break;
    }
    return nullptr;
}

}  // namespace

MessageBoxIcon IconOfStyle(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONHAND: return MessageBoxIcon::Hand;
        case MB_ICONQUESTION: return MessageBoxIcon::Question;
        case MB_ICONEXCLAMATION: return MessageBoxIcon::Exclamation;
        case MB_ICONASTERISK: return MessageBoxIcon::Asterisk;
        default: return MessageBoxIcon::None;
    }
}

void DrawMessageBoxIcon(HDC hdc, int x, int y, MessageBoxIcon icon) {
    InkAt inkAt = InkOf(icon);
    if (inkAt == nullptr) return;
    std::array<HBRUSH, static_cast<std::size_t>(Ink::Count)> brushes{};
    for (std::size_t i = 1; i < brushes.size(); ++i) brushes[i] = CreateSolidBrush(INK_COLOURS[i]);
    constexpr int size = MESSAGE_BOX_ICON_SIZE;
    for (int row = 0; row < size; ++row) {
        int runStart = 0;
        Ink runInk = Ink::Clear;
        for (int column = 0; column <= size; ++column) {
            Ink ink = column < size ? inkAt({column + 0.5, row + 0.5}) : Ink::Clear;
            if (ink == runInk) continue;
            HBRUSH brush = brushes[static_cast<std::size_t>(runInk)];
            if (runInk != Ink::Clear && brush != 0) {
                RECT run{static_cast<INT>(x + runStart), static_cast<INT>(y + row), static_cast<INT>(x + column),
                         static_cast<INT>(y + row + 1)};
                FillRect(hdc, &run, brush);
            }
            runStart = column;
            runInk = ink;
        }
    }
    for (HBRUSH brush : brushes) {
        if (brush != 0) DeleteObject(brush);
    }
}

}  // namespace platform::user
