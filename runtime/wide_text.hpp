#pragma once
// UTF-8 texts as the UTF-16 texts of Windows, and back.
#include <string>
#include <string_view>

namespace runtime {

std::wstring wide(std::string_view text);
std::string utf8(std::wstring_view text);

}  // namespace runtime
