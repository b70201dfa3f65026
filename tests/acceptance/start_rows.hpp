#pragma once
// How the window opens for a given argument text on 26 January 1998: the two fields, the two
// result lines and how the one warning shown begins (empty when none is). Every build's
// window tests check these same rows against its own window.
#include <array>
#include <string_view>

namespace acceptance {

struct StartRow {
    std::string_view name;
    std::string_view arguments;
    std::string_view lastDate;
    std::string_view daysPerWeek;
    std::string_view dayCountLine;
    std::string_view workLine;
    std::string_view warning;
};

inline constexpr std::array<StartRow, 9> startRows{{
    {"date and days", "12/31/1998 /6", "12/31/1998", "6", " ZOL  =  340 days ", " Work =  292 days ", ""},
    {"date alone", "12/31/1998", "12/31/1998", "5", " ZOL  =  340 days ", " Work =  244 days ", ""},
    {"two blanks before the slash", "12/31/1998  /6", "12/31/1998", "6", " ZOL  =  340 days ", " Work =  292 days ",
     ""},
    {"slash without days", "2/25/1998 /", "2/25/1998", "", " ZOL  =  31 days ", " Work =  3 days ", ""},
    {"blanks only", "   ", "8/16/1996", "5", " ZOL  = -527 days ", " Work = -377 days ", ""},
    {"a toolkit's option", "-style x", "-style x", "5", " ZOL ", " Work ", "\"-style x\" is not a date."},
    {"bad date", "abc /6", "abc", "6", " ZOL ", " Work ", "\"abc\" is not a date."},
    {"blank first", " 12/31/1998 /6", "", "6", " ZOL ", " Work ", "The last date is empty."},
    {"accented word", "D\xC3\xA9""c /6", "D\xC3\xA9""c", "6", " ZOL ", " Work ", "\"D\xC3\xA9""c\" is not a date."},
}};

}  // namespace acceptance
