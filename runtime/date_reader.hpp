#pragma once
#include <chrono>
#include <string_view>
#include <variant>

namespace runtime {

// Why a text could not be read as a date.
enum class DateProblem {
    notADate,           // no date form at all ("abc", "", "12/31/1998 x")
    yearNotFourDigits,  // a date form whose year is not written with four digits ("12/31/98")
    noSuchDate,         // the form is right but the calendar has no such day ("2/30/1998", "13/1/1998")
};

using DateReading = std::variant<std::chrono::year_month_day, DateProblem>;

// Reads a calendar date, month first: m/d/yyyy and m-d-yyyy (one or two digits for month
// and day), yyyy-mm-dd, "Dec 31, 1998" and "31 December 1998"; and the two forms that
// cannot be taken for month first: d.m.yyyy ("31.12.2027") and yyyy/m/d ("2027/12/31").
// Blanks and tabs around the date are ignored. Only real Gregorian dates of the years 1 to
// 9999 are accepted; nothing is rolled over into another day.
DateReading readDate(std::string_view text);

// The part of a text that readDate reads: without the blanks and tabs around it.
std::string_view dateTextWithin(std::string_view text);

}  // namespace runtime
