#pragma once
#include <string>
#include <string_view>

#include "runtime/date_reader.hpp"

namespace daycount {

std::string lastDateMessage(std::string_view lastDateText, runtime::DateProblem problem);
std::string daysPerWeekTooLargeMessage(std::string_view daysPerWeekText);

}  // namespace daycount
