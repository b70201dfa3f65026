#pragma once
// UTF-8 texts as the UTF-16 texts of Windows, and back.
#include <string>
#include <string_view>

namespace runtime {

std::wstring wide(std::string_view text);
std::string utf8(std::wstring_view text);

// Lines broken by CR alone or LF alone, broken by CR LF as Windows' message boxes want.
std::string withWindowsLineBreaks(std::string_view text);

}  // namespace runtime
