// gnu_arguments.cpp: getopt_long with its own printing off (opterr = 0) and a leading ':' in the
// short options, so that each kind of mistake comes back distinct and is worded here as glibc
// words it.
#include "player/cli/gnu_arguments.h"

namespace player {

namespace {

// Searching backwards from position 0 can match only at the very start, so this is a prefix test.
bool IsLongForm(std::string_view argument) { return argument.rfind("--", 0) == 0; }

// The entry without a name that ends the table is skipped.
const option* OptionWithId(const std::vector<option>& table, int id) {
    for (const option& entry : table) {
        if (entry.name != nullptr && entry.val == id) return &entry;
    }
    return nullptr;
}

std::string ShortName(int id) { return std::string(1, static_cast<char>(id)); }

// Under render, -o and --out share one id, so the word as typed decides the wording. The name
// comes from the table, so a shortened --tit is reported as --title.
std::string MissingArgument(const std::vector<option>& table, std::string_view argument, int id) {
    const option* entry = OptionWithId(table, id);
    if (IsLongForm(argument) && entry != nullptr) return "option '--" + std::string(entry->name) + "' requires an argument";
    return "option requires an argument -- '" + ShortName(id) + "'";
}

// A long option that names none, or more than one (an abbreviation several names share).
std::string UnknownLongOption(const std::vector<option>& table, std::string_view argument) {
    // The name lies between the dashes and any '=': in "--s=3" the '=' is at 3, which leaves one
    // letter, s.
    std::string_view name = argument.substr(2, argument.find('=') == std::string_view::npos
                                                   ? std::string_view::npos
                                                   : argument.find('=') - 2);
    std::string possibilities;
    int matches = 0;
    for (const option& entry : table) {
        if (entry.name == nullptr || std::string_view(entry.name).rfind(name, 0) != 0) continue;
        possibilities += " '--" + std::string(entry.name) + "'";
        ++matches;
    }
    // getopt_long reports an unknown and an ambiguous name alike, so the matches are counted again
    // here. Among the run's options --s fits scenario, strict and scale; --bogus fits none.
    if (matches > 1) return "option '--" + std::string(name) + "' is ambiguous; possibilities:" + possibilities;
    return "unrecognized option '" + std::string(argument) + "'";
}

// glibc leaves optopt at 0 for a long name it could not settle. A known id with a long word means
// a value was given to an option that takes none, as in --strict=1.
std::string Mistake(const std::vector<option>& table, std::string_view argument, int id) {
    if (id == 0) return UnknownLongOption(table, argument);
    const option* entry = OptionWithId(table, id);
    if (IsLongForm(argument) && entry != nullptr)
        return "option '--" + std::string(entry->name) + "' doesn't allow an argument";
    return "invalid option -- '" + ShortName(id) + "'";
}

}  // namespace

bool ReadGnuArguments(const std::vector<std::string_view>& args, const std::vector<option>& longOptions,
                      std::string_view shortOptions, GnuArguments& out, std::string& error) {
    // getopt_long wants terminated, writable strings and skips the first, hence the copies and the
    // program name. All words are in place before a pointer is taken, since a growing vector could
    // move their characters.
    std::vector<std::string> words{"korivan-player"};
    for (std::string_view arg : args) words.emplace_back(arg);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<option> table = longOptions;
    // getopt_long stops at an all-zero entry, which the caller's table does not have.
    table.push_back({nullptr, 0, nullptr, 0});
    const std::string optionLetters = ":" + std::string(shortOptions);
    const int argc = static_cast<int>(words.size());

    opterr = 0;
    optind = 0;  // 0, not 1: glibc starts afresh, whatever an earlier reading left
    for (int id; (id = getopt_long(argc, argv.data(), optionLetters.c_str(), table.data(), nullptr)) != -1;) {
        // For a long option this is the word just read, or its value when that stood apart.
        std::string_view argument = argv[optind - 1];
        if (id == ':') {
            error = MissingArgument(table, argument, optopt);
            return false;
        }
        if (id == '?') {
            error = Mistake(table, argument, optopt);
            return false;
        }
        // optarg is null for an option without an argument, and a std::string cannot be built from
        // null.
        out.options.push_back({id, optarg != nullptr ? optarg : ""});
    }
    // By now getopt_long has moved the operands behind the options, so "DIR --strict" leaves DIR
    // here.
    for (int i = optind; i < argc; ++i) out.operands.emplace_back(argv[i]);
    return true;
}

}  // namespace player
