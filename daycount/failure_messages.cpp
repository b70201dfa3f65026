#include "daycount/failure_messages.hpp"

#include <cstddef>

namespace daycount {
namespace {

constexpr std::string_view wantedDate = "Type the last date as month/day/year, for example 12/31/1998.";
constexpr std::size_t shownChars = 40;

// The user's text as a message can show it: cut short when long (never inside a UTF-8
// character) and with control characters shown as blanks.
std::string quoted(std::string_view text)
{
    std::string shown = "\"";
    std::size_t end = text.size();
    if (end > shownChars) {
        end = shownChars;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    for (const char c : text.substr(0, end))
        shown += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
    if (end < text.size())
        shown += "...";
    return shown + '"';
}

}  // namespace

std::string lastDateMessage(std::string_view lastDateText, runtime::DateProblem problem)
{
    using runtime::DateProblem;
    if (lastDateText.find_first_not_of(" \t") == std::string_view::npos)
        return "The last date is empty.\n" + std::string(wantedDate);
    switch (problem) {
    case DateProblem::yearNotFourDigits:
        return "The year of the last date " + quoted(lastDateText) +
               " must have four digits.\nType the last date as month/day/year, for example 12/31/1998.";
    case DateProblem::noSuchDate:
        return quoted(lastDateText) + " is not a day of the calendar.\n" + std::string(wantedDate);
    case DateProblem::notADate:
        break;
    }
    return quoted(lastDateText) + " is not a date.\n" + std::string(wantedDate);
}

std::string daysPerWeekTooLargeMessage(std::string_view daysPerWeekText)
{
    return "The days per week " + quoted(daysPerWeekText) +
           " is too large.\nType the number of working days per week, for example 5.";
}

}  // namespace daycount
