// panel_catalogue.cpp: templates paired with their descriptors, controls sorted into kinds and
// numbered as the library numbers them, units converted by the machine's own rule.
#include "tools/panel_reference/panel_catalogue.h"

#include <string_view>

#include "korivan/host/library_state.h"
#include "korivan/panels/panel_descriptor.h"
#include "korivan/panels/panel_record.h"
#include "platform/user/dialog_units.h"

namespace panel_reference {

namespace {

// Walks a parsed resource script once and turns its numbered dialog templates into catalogue
// entries, in script order. ReadCatalogue drives the rest: for each template it derives the base
// units from the dialog's font, looks up the descriptor when the id falls in the panel range, and
// converts the size and the controls with those same units. Descriptors and background pictures
// are found by searching the whole script again by kind and number, so their place in the script
// does not matter. Nothing is kept between calls.
constexpr std::uint8_t STATIC_CLASS = 0x82;  // the predefined class byte of "STATIC"

// The descriptor words before the first button: width, height, background, red, green, blue, tile.
constexpr std::size_t DESCRIPTOR_HEADER_WORDS = 7;

// The first match in script order wins, and resources named by a string never match. The pointer
// refers into `script`, so it holds only while the resource list is left unchanged.
const rc::ResourceDecl* FindResource(const rc::Script& script, rc::DeclKind kind, std::uint16_t id) {
    for (const rc::ResourceDecl& decl : script.resources) {
        if (decl.kind == kind && decl.name.isNumber && decl.name.number == id) return &decl;
    }
    return nullptr;
}

bool HasDataPicture(const rc::Script& script, int id) {
    // Must come before the cast to 16 bits: -1 would turn into 65535 and could match a real
    // resource.
    if (id < 0) return false;
    const rc::ResourceDecl* found = FindResource(script, rc::DeclKind::File, static_cast<std::uint16_t>(id));
    return found != nullptr && found->customType == "DATA";
}

// Hot spots are the panel's STATIC children, counted in template order, as the library enters them.
ControlKind KindOf(const rc::ControlDecl& control) {
    if (control.predefinedClass == STATIC_CLASS) return ControlKind::HotSpot;
    if (control.className == "KRV_ODBtn") return ControlKind::Button;
    if (control.className == "KRV_ODVidBtn") return ControlKind::VideoSwitch;
    if (control.className == "KRV_VideoCtrl") return ControlKind::VideoWindow;
    return ControlKind::Other;
}

PixelRect ToPixels(int x, int y, int cx, int cy, const platform::user::BaseUnits& base) {
    RECT r = platform::user::DialogRectToPixels(x, y, cx, cy, base);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

std::vector<CatalogueControl> ReadControls(const rc::DialogDecl& dialog, const platform::user::BaseUnits& base) {
    std::vector<CatalogueControl> controls;
    int hotSpots = 0;
    for (const rc::ControlDecl& decl : dialog.controls) {
        CatalogueControl control;
        control.kind = KindOf(decl);
        control.className = decl.predefinedClass != 0 ? "STATIC" : decl.className;
        control.id = decl.id;
        if (control.kind == ControlKind::Button) control.number = decl.id - FIRST_BUTTON_ID;
        // Hot spots count from 0 in template order, so moving a STATIC control in the script
        // renumbers those after it.
        if (control.kind == ControlKind::HotSpot) control.number = hotSpots++;
        control.rect = ToPixels(decl.x, decl.y, decl.cx, decl.cy, base);
        controls.push_back(control);
    }
    return controls;
}

std::optional<PanelDescriptor> ReadDescriptor(const rc::Script& script, std::uint16_t templateId) {
    auto id = static_cast<std::uint16_t>(templateId - DESCRIPTOR_OFFSET);
    const rc::ResourceDecl* decl = FindResource(script, rc::DeclKind::RcData, id);
    // This check keeps word(0) to word(6) within the list; words past the seventh are not read
    // here.
    if (decl == nullptr || decl->words.size() < DESCRIPTOR_HEADER_WORDS) return std::nullopt;
    // Words are read as signed 16-bit values, so 0xFFFF comes out as -1, which HasDataPicture
    // relies on to reject negative ids.
    auto word = [&](std::size_t i) { return static_cast<int>(static_cast<std::int16_t>(decl->words[i])); };
    PanelDescriptor descriptor;
    descriptor.id = id;
    descriptor.designWidth = word(0);
    descriptor.designHeight = word(1);
    descriptor.background = word(2);
    descriptor.backgroundInLibrary = HasDataPicture(script, descriptor.background);
    descriptor.red = word(3);
    descriptor.green = word(4);
    descriptor.blue = word(5);
    descriptor.tile = word(6);
    return descriptor;
}

// "Panel 7: four rows of three." -> "Four rows of three."
std::string WithoutPanelLabel(std::string comment) {
    // rfind from position 0 tests for a prefix. In the example the colon is at 7, so nine
    // characters go; a label without ": " stays whole.
    if (comment.rfind("Panel ", 0) == 0) {
        std::size_t colon = comment.find(": ");
        if (colon != std::string::npos) comment.erase(0, colon + 2);
    }
    if (!comment.empty() && comment[0] >= 'a' && comment[0] <= 'z') comment[0] = static_cast<char>(comment[0] - 'a' + 'A');
    return comment;
}

}  // namespace

std::vector<CatalogueTemplate> ReadCatalogue(const rc::Script& script) {
    std::vector<CatalogueTemplate> catalogue;
    for (const rc::ResourceDecl& decl : script.resources) {
        if (decl.kind != rc::DeclKind::Dialog || !decl.name.isNumber) continue;
        const rc::DialogDecl& dialog = decl.dialog;
        platform::user::BaseUnits base =
            platform::user::DialogBaseUnits(platform::FontSetting::Standard, dialog.hasFont ? dialog.pointSize : 0);
        CatalogueTemplate entry;
        entry.templateId = decl.name.number;
        int panel = decl.name.number - FIRST_TEMPLATE_ID;
        // Templates outside 1 to PANEL_COUNT - 1 are still catalogued, but without a panel number
        // or descriptor.
        if (panel > 0 && panel < PANEL_COUNT) {
            entry.panel = panel;
            entry.descriptor = ReadDescriptor(script, decl.name.number);
        }
        entry.description = WithoutPanelLabel(decl.comment);
        entry.unitsWidth = dialog.cx;
        entry.unitsHeight = dialog.cy;
        entry.size = ToPixels(0, 0, dialog.cx, dialog.cy, base);
        entry.controls = ReadControls(dialog, base);
        catalogue.push_back(std::move(entry));
    }
    return catalogue;
}

}  // namespace panel_reference
