// run_comparison.cpp: one screenshot at a time (both pictures read, compared, the copy and the
// difference picture written, then let go), so that a long tour never holds more than two
// screens of pixels; then the two logs with the ignored fields left out, lined up.
#include "player/check/run_comparison.h"

#include <algorithm>
#include <span>

#include "platform/gdi/png_reader.h"
#include "platform/gdi/png_writer.h"
#include "player/check/event_fields.h"
#include "player/run/regular_file.h"
#include "player/scenario/scenario.h"

namespace player {

namespace {

namespace fs = std::filesystem;
using platform::gdi::ScreenImage;

// A view, not a copy: the text must outlive the span and stay unchanged while it is used.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The picture `name` in `folder`; false with why, said of `side` ("the expected picture").
bool ReadPicture(const fs::path& folder, const fs::path& name, const std::string& side, std::string& bytes,
                 ScreenImage& image, std::string& problem) {
    std::string why;
    // The decoding is tried only once the file has been read, so `why` comes from the step that
    // failed. `bytes` keeps the file as read, for the copy that Compare writes.
    if (!ReadRegularFile(folder / name, MAX_SCREENSHOT_BYTES, bytes, why, FinalLink::Refused) ||
        !platform::gdi::ReadPngAsRgb(Bytes(bytes), image, why)) {
        problem = side + " cannot be read: " + why;
        return false;
    }
    return true;
}

bool WritePicture(const OutputFolder& output, const fs::path& relative, const ScreenImage& image, std::string& error) {
    std::FILE* file = output.Create(relative, error);
    if (file == nullptr) return false;
    bool written = platform::gdi::WriteRgbPng(file, image.width, image.height, image.rgb);
    // fclose stands first so that the file is closed even when the writing failed. Its result
    // counts as well, because buffered bytes may reach the disk only here.
    if (std::fclose(file) != 0 || !written) {
        error = "cannot write " + relative.string();
        return false;
    }
    return true;
}

// Holds references only, so the expected run, the output folder and the options must outlive it.
class ShotComparer {
  public:
    ShotComparer(const ExpectedRun& expected, const OutputFolder& output, const CheckOptions& options)
        : m_expected(expected), m_output(output), m_options(options) {}

    // False means only that a file of the report could not be written. A missing or unreadable
    // picture is a finding, kept in `shot`, and the comparison goes on.
    bool Compare(const fs::path& name, bool expected, bool taken, ShotCheck& shot, std::string& error) const {
        shot.name = name;
        if (!expected || !taken) shot.state = expected ? ShotState::NotTaken : ShotState::NotExpected;
        std::string expectedBytes, actualBytes;
        ScreenImage was, now;
        bool readWas =
            expected && ReadPicture(m_expected.folder, name, "the expected picture", expectedBytes, was, shot.problem);
        bool readNow = taken && ReadPicture(m_output.Path(), name, "the run's picture", actualBytes, now, shot.problem);
        // The expected picture is copied byte for byte, not encoded again, and also when the run
        // did not take this screenshot, so that the report can still show it.
        if (readWas) {
            if (!m_output.Write(fs::path(EXPECTED_FOLDER) / name, expectedBytes, error)) return false;
            shot.hasExpected = true;
            shot.expectedWidth = was.width;
            shot.expectedHeight = was.height;
        }
        shot.hasActual = readNow;
        shot.actualWidth = now.width;
        shot.actualHeight = now.height;
        // A screenshot on one side only keeps the state set at the top, even when its file could
        // not be read.
        if (!expected || !taken) return true;
        if (!readWas || !readNow) {
            shot.state = ShotState::Unreadable;
            return true;
        }
        // Must come before the two pixel walks, which need images of equal size.
        if (was.width != now.width || was.height != now.height) {
            shot.state = ShotState::SizeDiffers;
            return true;
        }
        shot.pixels = ComparePixels(was, now, m_options.channelTolerance);
        // The channel tolerance decides which pixels count, the pixel tolerance how many may. With
        // a pixel tolerance of 10, ten changed pixels are still Same and eleven are Differs.
        shot.state = shot.pixels.changedPixels > m_options.pixelTolerance ? ShotState::Differs : ShotState::Same;
        // Written for a matching screenshot too, so changes within the pixel tolerance can still
        // be seen.
        ScreenImage difference = DifferencePicture(was, now, m_options.channelTolerance);
        if (!WritePicture(m_output, fs::path(DIFFERENCE_FOLDER) / name, difference, error)) return false;
        shot.hasDifference = true;
        return true;
    }

  private:
    const ExpectedRun& m_expected;
    const OutputFolder& m_output;
    const CheckOptions& m_options;
};

// Gives one line for each line, in the same order, so that the indexes AlignLines returns for the
// shortened lines also fit the full lines kept in `events`.
std::vector<std::string> Compared(const std::vector<std::string>& lines, const std::vector<std::string>& ignored) {
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (const std::string& line : lines) kept.push_back(WithoutFields(line, ignored));
    return kept;
}

void CompareLogs(const ExpectedRun& expected, const OutputFolder& output, const CheckOptions& options,
                 EventCheck& events) {
    events.expected = expected.log.lines;
    // Starts empty and stays without lines when the log cannot be read, so every expected line
    // then comes out as Removed, beside the problem.
    EventLogFile actual;
    if (std::string why; !ReadEventLog(output.Path(), actual, why))
        events.problem = "the run's log cannot be read: " + why;
    events.actual = actual.lines;
    events.steps =
        AlignLines(Compared(events.expected, options.ignoredFields), Compared(events.actual, options.ignoredFields));
}

// Paths are compared by their spelling, so both sides must be in normal form: CompareRuns
// normalises the run's names, ScreenshotsIn the expected ones.
bool Contains(const std::vector<fs::path>& names, const fs::path& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The report's own files beside the run's: a screenshot the run wrote there would be written over
// before it was compared.
bool StandsApartFromTheReport(const fs::path& shot, std::string& error) {
    // The path must not be empty, as its first part is read. Only that part is held against the
    // two folders: expected/a.png is refused, shots/expected/a.png is not.
    const fs::path first = *shot.begin();
    if (first != EXPECTED_FOLDER && first != DIFFERENCE_FOLDER && shot != REPORT_NAME) return true;
    error = "the run's screenshot " + shot.generic_string() + " stands where the report keeps its own files (" +
            EXPECTED_FOLDER + "/, " + DIFFERENCE_FOLDER + "/, " + REPORT_NAME + "); give it another name";
    return false;
}

}  // namespace

bool CompareRuns(const ExpectedRun& expected, const std::vector<fs::path>& runShots, const OutputFolder& output,
                 const CheckOptions& options, CheckResult& result, std::string& error) {
    // This loop ends before the first file is written, so a refused name leaves nothing of the
    // report behind. Normalising makes a/../shot.png and shot.png one entry.
    std::vector<fs::path> taken;  // the run's, once each, in the order taken
    for (const fs::path& shot : runShots) {
        if (!StandsApartFromTheReport(shot.lexically_normal(), error)) return false;
        if (!Contains(taken, shot.lexically_normal())) taken.push_back(shot.lexically_normal());
    }
    std::vector<fs::path> order = taken;  // then the expected ones it did not take
    for (const fs::path& shot : expected.screenshots) {
        if (!Contains(order, shot)) order.push_back(shot);
    }
    ShotComparer comparer(expected, output, options);
    for (const fs::path& name : order) {
        // The reference holds until the next emplace_back, so it is used within this round only.
        ShotCheck& shot = result.shots.emplace_back();
        if (!comparer.Compare(name, Contains(expected.screenshots, name), Contains(taken, name), shot, error))
            return false;
    }
    // Written from the bytes already in memory, not read again from the expected folder.
    if (!output.Write(fs::path(EXPECTED_FOLDER) / EVENT_LOG_NAME, expected.log.bytes, error)) return false;
    CompareLogs(expected, output, options, result.events);
    return true;
}

}  // namespace player
