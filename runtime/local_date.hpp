#pragma once
#include <chrono>

namespace runtime {

// Today's date in the computer's local time zone.
std::chrono::year_month_day localDate();

}  // namespace runtime
