// gnu_arguments.h: reading a command line by GNU's conventions, through glibc's getopt_long:
// `--name=value` as well as `--name value`, a long name shortened while it stays unambiguous,
// short options (`-V`), operands anywhere among the options, and `--` ending the options.
// A mistake is said in getopt's own words ("unrecognized option '--bogus'"), as a message
// rather than printed, so that the caller says it once, its own way.
#pragma once

#include <getopt.h>

#include <string>
#include <string_view>
#include <vector>

namespace player {

struct GivenOption {
    int id;             // the option's `val`
    std::string value;  // its argument; empty for an option that takes none
};

struct GnuArguments {
    std::vector<GivenOption> options;  // in the order given
    std::vector<std::string> operands;
};

// Reads `args` (argv[1..]) against `longOptions` (no terminating entry) and `shortOptions`
// (getopt's notation: "o:V"). False with the message of the first mistake.
bool ReadGnuArguments(const std::vector<std::string_view>& args, const std::vector<option>& longOptions,
                      std::string_view shortOptions, GnuArguments& out, std::string& error);

}  // namespace player
