#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Runs one linkweave-cli command line (without the program name). Input
// (for hit) comes from `in`, text goes to `out`, errors to `err`. Returns the
// exit code: 0 done, 1 failed, 2 a wrong call (the usage is printed), 3
// findings (check). Notes go to `err` too.
int RunCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
