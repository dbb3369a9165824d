// routine_list_test.cpp: --list-routines prints every routine of the library's export table, one
// a line: long name, short name, prototype, what it does.
#include "player/cli/routine_list.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "korivan/host/exports.h"

namespace {

TEST(RoutineList, PrintsEveryExportOfTheTable) {
    std::string command = std::string(KORIVAN_PLAYER) + " --list-routines";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) printed.append(buffer.data(), n);
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(printed, player::RoutineListText());

    std::vector<std::string> lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t count = 0;
    const korivan::LibraryRoutine* routines = korivan::LibraryRoutines(count);
    ASSERT_EQ(lines.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const korivan::LibraryRoutine& routine = routines[i];
        SCOPED_TRACE(routine.name);
        ASSERT_NE(routine.summary, nullptr);
        EXPECT_NE(std::string(routine.summary), "");
        std::istringstream words(lines[i]);
        std::string name, alias, prototype;
        words >> name >> alias >> prototype;
        EXPECT_EQ(name, routine.name);
        EXPECT_EQ(alias, routine.alias);
        EXPECT_EQ(prototype, routine.prototype);
        EXPECT_NE(lines[i].find(routine.summary), std::string::npos) << lines[i];
    }
}

}  // namespace
