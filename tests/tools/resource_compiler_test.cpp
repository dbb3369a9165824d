// The resource compiler refuses a malformed script with "file:line: message" and exit status 1,
// writing no output, so the build that runs it fails at the right place.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "tests/support/fuzz_inputs.h"

namespace {

// A status of -1 stands for a compiler that could not be started or did not exit normally, which
// keeps it apart from the exit codes 0, 1 and 2 that the tests expect.
struct CompilerRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The script and output paths are put in single quotes here, but options goes into the command as
// it stands, so a caller must quote the paths inside it. The 2>&1 is needed because popen reads
// standard output alone, and the messages may go to standard error.
CompilerRun Compile(const std::string& script, const std::string& output, const std::string& options = "") {
    std::string command = std::string("'") + KORIVAN_RC + "' '" + script + "' -o '" + output +
                          "' --symbol compiled " + options + " 2>&1";
    CompilerRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    // A line longer than 511 characters arrives in several pieces, which the loop joins again.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // The pipe has been read to its end by now, so the compiler cannot be stopped halfway by a
    // closed pipe. pclose gives a wait status, not an exit code, hence the two macros.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The result is also the start of the expected message, since the compiler names the script by the
// path it was given.
std::string Malformed(const char* name) {
    return std::string(KORIVAN_TEST_DATA) + "/rc/malformed/" + name;
}

// A missing file reads as an empty string, so a later search for expected text in it fails.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream stream(path);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// How the generated table spells these bytes, "0x67, 0x65, ...", for at most one line of 16.
std::string BytesAsSource(const std::string& bytes) {
    std::string text;
    // The longest piece, such as ", 0x67", takes six characters and the closing zero, which fits
    // in eight.
    char hex[8];
    // The byte has to be unsigned: a negative char would be widened to an int and printed with
    // more than two hex digits.
    for (unsigned char byte : bytes) {
        std::snprintf(hex, sizeof hex, "%s0x%02x", text.empty() ? "" : ", ", byte);
        text += hex;
    }
    return text;
}

// One path per test process, since ctest runs the tests of this program side by side.
std::filesystem::path OutputPath() {
    // The tests within one process share this path, so a test that asks whether the output exists
    // must remove an earlier one first.
    return std::filesystem::temp_directory_path() /
           ("korivan_rc_test_" + std::to_string(getpid()) + ".cpp");
}

TEST(ResourceCompiler, RefusesMalformedScriptsWithFileAndLine) {
    static const struct {
        const char* script;
        int line;
        const char* message;
    } cases[] = {
        {"bad_hex.rc", 1, "bad number '0x'"},
        {"bad_number.rc", 4, "bad number '12x'"},
        {"coordinate_out_of_range.rc", 1, "coordinate 40000 is out of range"},
        {"cursor_without_32x32.rc", 1, "has no 32 x 32 image"},
        {"duplicate_id.rc", 3, "duplicate resource RCDATA 407 (first at line 1)"},
        {"duplicate_string.rc", 5, "duplicate string id 5 (first at line 3)"},
        {"id_out_of_range.rc", 1, "resource id 0 is out of range"},
        {"missing_coordinate.rc", 4, "expected ','"},
        {"missing_end.rc", 4, "missing END of the dialog of line 1"},
        {"missing_file.rc", 2, "cannot read file 'no_such_file.bin'"},
        {"negative_word_out_of_range.rc", 3, "word -32769 is out of 16-bit range"},
        {"setfont_without_font.rc", 2, "DS_SETFONT needs a FONT statement"},
        {"stray_character.rc", 2, "unexpected character '@'"},
        {"string_too_long.rc", 3, "longer than 255 characters"},
        {"truncated_cursor.rc", 2, "image lies outside the file"},
        {"unknown_escape.rc", 3, "unknown escape '\\q'"},
        {"unknown_keyword.rc", 3, "unknown keyword 'STYLES'"},
        {"unknown_style.rc", 3, "unknown style name 'WS_FOO'"},
        {"unknown_top_keyword.rc", 3, "unknown keyword 'STRINGTABEL'"},
        {"unsupported_type.rc", 1, "resources of type BITMAP are not supported"},
        {"unterminated_comment.rc", 2, "unterminated comment"},
        {"unterminated_string.rc", 2, "unterminated string"},
        {"word_out_of_range.rc", 4, "word 65536 is out of 16-bit range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // An output left by an earlier run would look like one written for this refused script.
        std::filesystem::remove(OutputPath());
        CompilerRun run = Compile(Malformed(c.script), OutputPath().string());
        EXPECT_EQ(run.status, 1);
        std::string where = Malformed(c.script) + ":" + std::to_string(c.line) + ": ";
        // With a start position of 0, rfind can match at the very beginning and nowhere else, so
        // this asks that the output starts with the place, with nothing printed before it.
        EXPECT_EQ(run.output.rfind(where, 0), 0u) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(OutputPath()));
    }
}

TEST(ResourceCompiler, CompilesAnEmptyScriptAndRefusesBadArguments) {
    std::filesystem::remove(OutputPath());
    // An empty script is valid: it still has to produce an output file, as the build expects one.
    CompilerRun empty = Compile(std::string(KORIVAN_TEST_DATA) + "/rc/empty.rc", OutputPath().string());
    EXPECT_EQ(empty.status, 0) << empty.output;
    EXPECT_TRUE(std::filesystem::exists(OutputPath()));
    std::filesystem::remove(OutputPath());

    // A script that cannot be read counts as a failed compilation, status 1, while wrong arguments
    // give status 2 below.
    CompilerRun missing = Compile(Malformed("no_such_script.rc"), OutputPath().string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos);

    CompilerRun usage = Compile("", "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.output.find("usage: korivan-rc"), std::string::npos);
}

TEST(ResourceCompiler, FindsFilesInIncludeFoldersAfterTheScriptsOwn) {
    const std::string folder = std::string(KORIVAN_TEST_DATA) + "/rc/include";
    const std::string script = folder + "/uses_generated.rc";
    std::filesystem::remove(OutputPath());

    // This run shows that the script's own folder does not hold the file, so the later success
    // must come from --include.
    CompilerRun without = Compile(script, OutputPath().string());
    EXPECT_EQ(without.status, 1);
    EXPECT_NE(without.output.find("cannot read file 'only_in_generated.bin'"), std::string::npos) << without.output;

    // An include folder that does not exist adds nothing to the search, and the script is refused
    // as before.
    CompilerRun elsewhere = Compile(script, OutputPath().string(), "--include '" + folder + "/no_such_folder'");
    EXPECT_EQ(elsewhere.status, 1);

    const std::filesystem::path depfile = OutputPath().string() + ".d";
    // The missing folder comes first on purpose: the search has to pass over it and go on to the
    // next one.
    CompilerRun with = Compile(script, OutputPath().string(),
                               "--include '" + folder + "/no_such_folder' --include '" + folder +
                                   "/generated' --depfile '" + depfile.string() + "'");
    EXPECT_EQ(with.status, 0) << with.output;
    const std::string text = ReadWhole(OutputPath());
    EXPECT_NE(text.find("DATA 300"), std::string::npos) << text;
    // The bytes of "generated copy" begin with these same bytes, so this check means something
    // only together with the one below that rules the copy out.
    EXPECT_NE(text.find(BytesAsSource("generated")), std::string::npos) << text;
    // The copy beside the script is taken, not the one of the same name in generated/.
    EXPECT_NE(text.find(BytesAsSource("beside script")), std::string::npos) << text;
    // All the texts looked for are shorter than 16 bytes ("generated copy" has 14), so a line
    // break in the table cannot hide a match.
    EXPECT_EQ(text.find(BytesAsSource("generated copy")), std::string::npos) << text;
    // The build reruns the compiler when a file found through --include changes.
    const std::string dependencies = ReadWhole(depfile);
    // Both kinds of file must be listed: one found through --include and one found beside the
    // script.
    EXPECT_NE(dependencies.find(folder + "/generated/only_in_generated.bin"), std::string::npos) << dependencies;
    EXPECT_NE(dependencies.find(folder + "/beside_and_generated.bin"), std::string::npos) << dependencies;
    std::filesystem::remove(OutputPath());
    std::filesystem::remove(depfile);

    // Here --include is the last word of the command and has no folder after it, which is an error
    // of usage and not of the script.
    CompilerRun dangling = Compile(script, OutputPath().string(), "--include");
    EXPECT_EQ(dangling.status, 2);
}

// The kept fuzz inputs, their files found where the fuzz target finds them: each compiles, or is
// refused with its line.
TEST(ResourceCompiler, KeptFuzzInputsCompileOrAreRefusedWithALine) {
    for (const auto& file : testsupport::FuzzInputs("rc")) {
        SCOPED_TRACE(file.filename().string());
        // KORIVAN_TEST_DATA is joined to its neighbours as a string literal, so the build must
        // define it as one.
        CompilerRun run = Compile(file.string(), OutputPath().string(), "--include '" KORIVAN_TEST_DATA "/rc'");
        // A crash gives neither 0 nor 1, whether it is seen here as -1 or passed on by the shell
        // as a higher exit code.
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.output;
        if (run.status == 1) {
            EXPECT_EQ(run.output.rfind(file.string() + ":", 0), 0u) << run.output;
        }
        std::filesystem::remove(OutputPath());
    }
}

}  // namespace
