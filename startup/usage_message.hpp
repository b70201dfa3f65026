#pragma once
#include <string>
#include <string_view>

namespace startup {

inline constexpr std::string_view usageTitle = "ZOL Usage";

// The usage message; its line breaks are single carriage returns (character 13).
std::string usageMessage();

}  // namespace startup
