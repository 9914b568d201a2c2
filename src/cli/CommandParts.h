#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// Raised by a command for a call that does not fit its usage.
struct WrongCall {};

// linkweave-cli render [--zoom N] MAP.lwm OUT.png
void Render(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
// linkweave-cli hit MAP.lwm, points on `in`
void Hit(const std::vector<std::string>& args, std::istream& in, std::ostream& out);
