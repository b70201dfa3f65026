#include "daycount/failure_messages.hpp"

#include <cstddef>

#include "runtime/characters.hpp"
#include "runtime/wide_text.hpp"

namespace daycount {
namespace {

constexpr std::string_view wantedDate = "Type the last date as month/day/year, for example 12/31/1998.";
constexpr std::size_t shownChars = 40;

// A control character as its picture (U+2400 to U+241F, U+2421 for DEL), so that a message
// shows what was really typed: a tab is not taken for a blank.
void appendPictureOf(std::string& out, unsigned char c)
{
    runtime::appendUtf8(out, c == 0x7F ? U'\u2421' : U'\u2400' + c);
}

// The user's text as a message can show it: cut short when long (never inside a UTF-8
// character) and with control characters shown as their pictures.
std::string quoted(std::string_view text)
{
    std::string shown = "\"";
    std::size_t end = text.size();
    if (end > shownChars) {
        end = shownChars;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    }
    for (const char c : text.substr(0, end)) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x20 || code == 0x7F)
            appendPictureOf(shown, code);
        else
            shown += c;
    }
    if (end < text.size())
        shown += "...";
    return shown + '"';
}

}  // namespace

std::string quotedForMessage(std::string_view text)
{
    return quoted(text);
}

std::string_view dateProblemExplained(runtime::DateProblem problem)
{
    using runtime::DateProblem;
    switch (problem) {
    case DateProblem::yearNotFourDigits:
        return "must have a year of four digits";
    case DateProblem::noSuchDate:
        return "is not a day of the calendar";
    case DateProblem::notADate:
        break;
    }
    return "is not a date";
}

std::string lastDateMessage(std::string_view lastDateText, runtime::DateProblem problem)
{
    const std::string what = runtime::withoutBlanksAround(lastDateText).empty()
                                 ? "The last date is empty."
                                 : quoted(lastDateText) + " " + std::string(dateProblemExplained(problem)) + ".";
    return what + '\n' + std::string(wantedDate);
}

std::string unusableTodayMessage()
{
    return "The computer's date cannot be used: its clock gives no day of the years 1 to 9999.\n"
           "Set the computer's clock to today's date.";
}

std::string daysPerWeekOutOfRangeMessage(std::string_view daysPerWeekText, bool negative)
{
    // "Too large" would be wrong for a number far below zero.
    return "The days per week " + quoted(daysPerWeekText) + (negative ? " is out of range." : " is too large.") +
           "\nType the number of working days per week, for example 5.";
}

}  // namespace daycount
