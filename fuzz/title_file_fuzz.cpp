// title_file_fuzz.cpp: any bytes as a title file, C:\TITLE.KVT, read by ReadTitle: no fault, no
// sanitizer report, the file closed again; a refusal names the file and a line inside it (0 for
// the file as a whole) and says why; a title taken is what title.h promises: names unique without
// regard to case among topics and among windows, the start topic one of the topics, every macro
// parsing, texts of at most MAX_TOPIC_TEXT characters, windows of a positive size.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_machine.h"
#include "platform/kernel/dos_files.h"
#include "viewer/macro/macro_parser.h"
#include "viewer/title/title_file.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

template <typename Named>
void CheckUniqueNames(const std::vector<Named>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (viewer::SameName(items[i].name, items[j].name)) Fail("two sections of a kind have one name");
        }
    }
}

void CheckMacros(const std::vector<viewer::TitleMacro>& macros) {
    for (const viewer::TitleMacro& macro : macros) {
        if (!viewer::ParseMacro(macro.text).ok) Fail("a title was taken with a macro that does not parse");
    }
}

void CheckTitle(const viewer::Title& title) {
    CheckUniqueNames(title.topics);
    CheckUniqueNames(title.windows);
    if (!title.startTopic.empty() && title.FindTopic(title.startTopic) == nullptr) Fail("the start topic is not a topic");
    CheckMacros(title.config);
    for (const viewer::WindowDefinition& window : title.windows) {
        if (window.width <= 0 || window.height <= 0) Fail("a window of no size was taken");
    }
    for (const viewer::Topic& topic : title.topics) {
        CheckMacros(topic.entryMacros);
        auto tooLong = [](const std::string& text) { return text.size() > viewer::MAX_TOPIC_TEXT; };
        if (tooLong(topic.heading) || std::any_of(topic.paragraphs.begin(), topic.paragraphs.end(), tooLong))
            Fail("a text longer than MAX_TOPIC_TEXT was taken");
    }
}

void CheckRefusal(const viewer::TextFileError& error, std::string_view text) {
    auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (error.file != "C:\\TITLE.KVT" || error.line < 0 || error.line > lines || error.message.empty())
        Fail("a refusal does not name the file, a line of it and why");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Machine().Write("TITLE.KVT", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    viewer::OpenedTitle opened;
    viewer::TextFileError error;
    if (viewer::ReadTitle("C:\\", opened, error)) {
        CheckTitle(opened.title);
    } else {
        CheckRefusal(error, std::string_view(reinterpret_cast<const char*>(data), size));
    }
    if (platform::kernel::OpenFileCount() != 0) Fail("the title file was left open");
    fuzz::CheckNothingLeft(blocks);
    return 0;
}
