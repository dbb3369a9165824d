// show_list_fuzz.cpp: any bytes as a show list, read by ReadShowEntry once through (it ends within
// its lines) and then looping round twice, with every slide the list names present or not: no
// fault, no sanitizer report, no read past the text, every field zero-terminated within its 128
// bytes, and the list's block released at the end.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_machine.h"
#include "korivan/host/library_state.h"
#include "korivan/shows/show_list.h"
#include "platform/api/kernel_memory.h"

namespace {

constexpr std::size_t FIELD = 128;

void CheckField(const char* field) {
    if (std::memchr(field, '\0', FIELD) == nullptr) {
        std::fprintf(stderr, "a field of the entry is not terminated within its 128 bytes\n");
        std::abort();
    }
}

// Reads the list from its start for at most `reads` entries and answers how many it handed out
// before its end (`reads` when it had not ended by then).
std::size_t ReadList(WORD loop, std::size_t reads) {
    char picture[FIELD], video[FIELD], sound[FIELD];
    WORD entry = ReadShowEntry("", "C:\\IN.LST", picture, video, sound, loop, 0);
    std::size_t entries = 0;
    for (; entry != SHOW_ENTRY_END && entries < reads; ++entries) {
        CheckField(picture);
        CheckField(video);
        CheckField(sound);
        entry = ReadShowEntry(nullptr, nullptr, picture, video, sound, loop, 0);
    }
    ReadShowEntry(nullptr, nullptr, nullptr, nullptr, nullptr, 0, 1);
    return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzMachine& machine = fuzz::Machine();
    // The machine's display and devices let video play, so video lines reach their file check.
    Library().videoProbeDone = 1;
    Library().videoDevicesOk = 1;
    Library().displayProbeDone = 1;
    Library().displayColoursOk = 1;
    machine.Write("IN.LST", data, size);
    std::size_t blocks = platform::kernel::LiveGlobalBlocks();
    std::size_t entries = ReadList(0, size + 1);  // a line is at least one byte and its end
    if (entries > size) {
        std::fprintf(stderr, "a list that does not loop did not end within its lines\n");
        std::abort();
    }
    ReadList(1, 2 * entries + 2);  // round again at least once
    fuzz::CheckNothingLeft(blocks);
    return 0;
}
