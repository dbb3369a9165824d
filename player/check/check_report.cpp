// check_report.cpp: the page is written top to bottom as text; Escape guards every piece of text
// that came from outside, LinkTo every relative link (file names may hold spaces, '#' or '%').
// Pictures are shown at their own size, never scaled (a row too wide for the window scrolls), so
// that one changed pixel is one marked pixel on the screen.
#include "player/check/check_report.h"

#include <algorithm>
#include <cstdio>

#include "player/check/run_comparison.h"
#include "player/scenario/scenario.h"

namespace player {

namespace {

namespace fs = std::filesystem;

std::string Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// A relative link, each byte outside the unreserved ones and '/' percent-encoded.
std::string LinkTo(const fs::path& relative) {
    std::string link;
    for (unsigned char c : relative.generic_string()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~' || c == '/') {
            link += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            link += hex;
        }
    }
    return link;
}

constexpr const char* STYLE = R"(
body { font-family: sans-serif; margin: 1em; background: #fff; color: #111; }
h1.pass { color: #0a6b0a; } h1.fail { color: #b00020; }
ul.differences li { font-family: monospace; white-space: pre-wrap; word-break: break-all; }
section.shot { border-top: 1px solid #ccc; padding-top: 0.5em; }
section.shot h3 { font-family: monospace; margin: 0.2em 0; }
.row { display: flex; gap: 12px; align-items: flex-start; overflow-x: auto; }
figure { margin: 0; flex: none; }
figure img { display: block; border: 1px solid #888; }
figure .none { border: 1px dashed #888; padding: 2em; color: #555; }
figcaption { font-size: 90%; color: #333; }
.same { color: #0a6b0a; } .differs { color: #b00020; }
table.events { border-collapse: collapse; font-family: monospace; font-size: 85%; }
table.events td { padding: 0 0.5em; vertical-align: top; white-space: pre-wrap; word-break: break-all; }
table.events td.number { text-align: right; color: #666; }
tr.removed { background: #fdd; } tr.added { background: #dfd; } tr.gap td { color: #666; }
)";

// What the heading says of a screenshot that matches.
std::string Matching(const ShotCheck& shot) {
    if (shot.pixels.changedPixels == 0) return "the same";
    return "the same within the tolerances (" + Counted(shot.pixels.changedPixels, "pixel") + " changed)";
}

struct Picture {
    bool present;
    fs::path link;
    int width, height;
};

std::string Figure(const Picture& picture, const ShotCheck& shot, const std::string& what, const std::string& missing) {
    std::string html = "<figure>";
    if (picture.present) {
        html += "<img src=\"" + Escape(LinkTo(picture.link)) + "\" width=\"" + std::to_string(picture.width) +
                "\" height=\"" + std::to_string(picture.height) + "\" alt=\"" +
                Escape(what + " " + shot.name.generic_string()) + "\">";
    } else {
        html += "<div class=\"none\">" + Escape(missing) + "</div>";
    }
    return html + "<figcaption>" + Escape(what) + "</figcaption></figure>";
}

void AddShot(const ShotCheck& shot, const std::string& anchor, std::string& html) {
    bool same = shot.state == ShotState::Same;
    html += "<section class=\"shot\" id=\"" + anchor + "\"><h3>" + Escape(shot.name.generic_string()) +
            " <span class=\"" + (same ? "same" : "differs") + "\">" +
            Escape(same ? Matching(shot) : ShotDifference(shot)) + "</span></h3>\n<div class=\"row\">";
    const int width = shot.actualWidth, height = shot.actualHeight;
    html += Figure({shot.hasExpected, fs::path(EXPECTED_FOLDER) / shot.name, shot.expectedWidth, shot.expectedHeight},
                   shot, "expected", "no such picture expected");
    html += Figure({shot.hasActual, shot.name, width, height}, shot, "this run", "the run took no such picture");
    html += Figure({shot.hasDifference, fs::path(DIFFERENCE_FOLDER) / shot.name, width, height}, shot, "changed pixels",
                   "no difference picture: the two cannot be laid over each other");
    html += "</div></section>\n";
}

std::string Row(const char* kind, const std::string& was, const std::string& now, const char* mark,
                const std::string& text) {
    return std::string("<tr class=\"") + kind + "\"><td class=\"number\">" + was + "</td><td class=\"number\">" + now +
           "</td><td>" + mark + "</td><td>" + Escape(text) + "</td></tr>\n";
}

// Each difference with CONTEXT_LINES unchanged lines before and after it; runs of unchanged lines
// between them are left out, marked by a gap row.
void AddEvents(const EventCheck& events, std::string& html) {
    const std::vector<LineStep>& steps = events.steps;
    std::vector<bool> shown(steps.size(), false);
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].change == LineChange::Same) continue;
        std::size_t from = k >= CONTEXT_LINES ? k - CONTEXT_LINES : 0;
        std::size_t to = std::min(steps.size(), k + CONTEXT_LINES + 1);
        std::fill(shown.begin() + static_cast<std::ptrdiff_t>(from), shown.begin() + static_cast<std::ptrdiff_t>(to),
                  true);
    }
    html += "<table class=\"events\"><tr><th>expected</th><th>this run</th><th></th><th>event</th></tr>\n";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (!shown[k]) {
            if (k == 0 || shown[k - 1])
                html += "<tr class=\"gap\"><td></td><td></td><td></td><td>\xE2\x80\xA6</td></tr>\n";
            continue;
        }
        const LineStep& step = steps[k];
        switch (step.change) {
            case LineChange::Same:
                html += Row("same", std::to_string(step.first + 1), std::to_string(step.second + 1), "",
                            events.actual[step.second]);
                break;
            case LineChange::Removed:
                html += Row("removed", std::to_string(step.first + 1), "", "\xE2\x88\x92", events.expected[step.first]);
                break;
            case LineChange::Added:
                html += Row("added", "", std::to_string(step.second + 1), "+", events.actual[step.second]);
                break;
        }
    }
    html += "</table>\n";
}

std::string ShotAnchor(std::size_t index) { return "shot-" + std::to_string(index + 1); }

std::string Linked(const Difference& difference) {
    switch (difference.of) {
        case DifferenceOf::Run: return Escape(difference.text);
        case DifferenceOf::Screenshot:
            return "<a href=\"#" + ShotAnchor(difference.shot) + "\">" + Escape(difference.text) + "</a>";
        case DifferenceOf::Events: return "<a href=\"#events\">" + Escape(difference.text) + "</a>";
    }
    return Escape(difference.text);
}

std::string Settings(const CheckOptions& options) {
    std::string text = "channel tolerance " + std::to_string(options.channelTolerance) + ", pixel tolerance " +
                       std::to_string(options.pixelTolerance) + "; fields ignored: ";
    if (options.ignoredFields.empty()) return text + "none";
    for (std::size_t i = 0; i < options.ignoredFields.size(); ++i) text += (i ? ", " : "") + options.ignoredFields[i];
    return text;
}

}  // namespace

std::string CheckReportHtml(const CheckResult& result, const std::vector<Difference>& differences,
                            const ReportHeading& heading, const CheckOptions& options) {
    const bool pass = differences.empty();
    const std::string verdict = pass ? "everything matches" : Counted(differences.size(), "difference");
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self' file:; "
        "style-src 'unsafe-inline'\">\n"
        "<title>korivan-player check: " +
        verdict + "</title>\n<style>" + STYLE + "</style></head><body>\n";
    html += std::string("<h1 class=\"") + (pass ? "pass" : "fail") + "\">Check: " + verdict + "</h1>\n";
    html += "<p>Ran " + Escape(heading.title) + " with " + Escape(heading.scenario) + ", compared with " +
            Escape(heading.expected) + " (" + Escape(Settings(options)) +
            "): " + Counted(result.shots.size(), "screenshot") + ", " + Counted(result.events.expected.size(), "event") +
            " expected and " + Counted(result.events.actual.size(), "event") + " logged.</p>\n";
    if (!pass) {
        html += "<ul class=\"differences\">\n";
        for (const Difference& difference : differences) html += "<li>" + Linked(difference) + "</li>\n";
        html += "</ul>\n";
    }
    html += "<h2>Screenshots</h2>\n";
    for (std::size_t i = 0; i < result.shots.size(); ++i) AddShot(result.shots[i], ShotAnchor(i), html);
    html += "<h2 id=\"events\">Events</h2>\n";
    bool eventsDiffer = std::any_of(result.events.steps.begin(), result.events.steps.end(),
                                    [](const LineStep& step) { return step.change != LineChange::Same; });
    if (!result.events.problem.empty()) html += "<p class=\"differs\">" + Escape(result.events.problem) + "</p>\n";
    if (eventsDiffer) AddEvents(result.events, html);
    else html += "<p class=\"same\">The event logs match, line for line.</p>\n";
    return html + "<p><a href=\"" + LinkTo(fs::path(EXPECTED_FOLDER) / EVENT_LOG_NAME) +
           "\">the expected log</a>, <a href=\"" + LinkTo(EVENT_LOG_NAME) +
           "\">this run's log</a></p>\n</body></html>\n";
}

}  // namespace player
