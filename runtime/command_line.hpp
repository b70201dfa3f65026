#pragma once
#include <string>

namespace runtime {

// The program's arguments after its own name, joined by single blanks; empty without arguments.
std::string argumentText(int argc, const char* const argv[]);

}  // namespace runtime
