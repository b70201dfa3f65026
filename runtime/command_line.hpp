#pragma once
#include <string>

namespace runtime {

// The program's arguments after its own name, joined by single blanks; empty without arguments.
std::string argumentText(int argc, const char* const argv[]);

#ifdef _WIN32
// The same from the process's UTF-16 command line, split by the Windows rules, in UTF-8.
std::string argumentText(const wchar_t* commandLine);
#endif

}  // namespace runtime
