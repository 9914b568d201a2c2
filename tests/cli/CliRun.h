#pragma once

#include "Commands.h"

#include <sstream>
#include <string>
#include <vector>

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// Runs a linkweave-cli command line with `input` as its standard input.
inline CliRun Cli(const std::vector<std::string>& args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCommand(args, in, out, err);
    return {code, out.str(), err.str()};
}
