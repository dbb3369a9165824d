// reference_markdown.cpp: one function a part of the page; texts in the script are escaped for
// table cells.
#include "tools/panel_reference/reference_markdown.h"

#include <sstream>

#include "korivan/panels/panel_record.h"

namespace panel_reference {

namespace {

std::string TableCell(const std::string& text) {
    std::string cell;
    for (char ch : text) {
        if (ch == '|') cell += '\\';
        cell += ch;
    }
    return cell;
}

// The first sentence, for the table at a glance.
std::string FirstSentence(const std::string& text) {
    std::size_t end = text.find(". ");
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

std::string Heading(const CatalogueTemplate& entry) {
    return entry.panel > 0 ? "Panel " + std::to_string(entry.panel) : "Template " + std::to_string(entry.templateId);
}

std::string Size(const PixelRect& rect) { return std::to_string(rect.width) + " x " + std::to_string(rect.height); }

int Count(const CatalogueTemplate& entry, ControlKind kind) {
    int count = 0;
    for (const CatalogueControl& control : entry.controls) count += control.kind == kind;
    return count;
}

std::string KindName(const CatalogueControl& control) {
    switch (control.kind) {
        case ControlKind::Button: return "button";
        case ControlKind::HotSpot: return "hot spot";
        case ControlKind::VideoSwitch: return "video switch";
        case ControlKind::VideoWindow: return "video window";
        case ControlKind::Other: break;
    }
    return control.className;
}

std::string Background(const PanelDescriptor& d) {
    std::string colour = "the panel colour " + std::to_string(d.red) + ", " + std::to_string(d.green) + ", " +
                         std::to_string(d.blue);
    switch (d.background) {
        case BACKGROUND_COLOUR_FILL: return colour;
        case BACKGROUND_PICTURE_FILE: return "a picture file";
        case BACKGROUND_VIDEO_FILE: return "a video file";
        case BACKGROUND_SHOW_ITEM: return "a show's slides";
        default: break;
    }
    std::string picture = "DATA " + std::to_string(d.background);
    if (d.backgroundInLibrary) return "the picture " + picture;
    return colour + " (its picture, " + picture + ", is not in the library)";
}

std::string Tile(const PanelDescriptor& d) {
    if (d.tile == TILE_FULL_SCREEN) return "; it covers the whole screen";
    if (d.tile >= 0) return "; DATA " + std::to_string(d.tile) + " is laid over it as it goes";
    return "";
}

void WriteGlance(const std::vector<CatalogueTemplate>& catalogue, std::ostream& out) {
    out << "| panel | size | buttons | hot spots | what it is |\n|---|---|---|---|---|\n";
    for (const CatalogueTemplate& entry : catalogue) {
        std::string name = entry.panel > 0 ? std::to_string(entry.panel) : "template " + std::to_string(entry.templateId);
        out << "| " << name << " | " << Size(entry.size) << " | " << Count(entry, ControlKind::Button) << " | "
            << Count(entry, ControlKind::HotSpot) << " | " << TableCell(FirstSentence(entry.description)) << " |\n";
    }
}

void WriteControls(const CatalogueTemplate& entry, std::ostream& out) {
    if (entry.controls.empty()) return;
    out << "\n| control | id | number | left, top | width x height |\n|---|---|---|---|---|\n";
    for (const CatalogueControl& control : entry.controls) {
        out << "| " << KindName(control) << " | " << control.id << " | "
            << (control.number >= 0 ? std::to_string(control.number) : "") << " | " << control.rect.left << ", "
            << control.rect.top << " | " << Size(control.rect) << " |\n";
    }
}

void WriteSection(const CatalogueTemplate& entry, std::ostream& out) {
    out << "\n### " << Heading(entry) << "\n\n";
    if (!entry.description.empty()) out << entry.description << "\n\n";
    out << "Template " << entry.templateId;
    if (entry.descriptor) out << ", descriptor " << entry.descriptor->id;
    out << ": " << Size(entry.size) << " pixels (" << entry.unitsWidth << " x " << entry.unitsHeight
        << " dialog units)";
    if (entry.descriptor) out << "; background: " << Background(*entry.descriptor) << Tile(*entry.descriptor);
    out << ".\n";
    WriteControls(entry, out);
}

}  // namespace

std::string WriteReference(const std::vector<CatalogueTemplate>& catalogue) {
    std::ostringstream out;
    out << "## The templates at a glance\n\n";
    WriteGlance(catalogue, out);
    out << "\n## Each template\n";
    for (const CatalogueTemplate& entry : catalogue) WriteSection(entry, out);
    return out.str();
}

}  // namespace panel_reference
