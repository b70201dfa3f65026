// Belarus: the public holidays and holiday days off of the President's Decree No. 157 of
// 26 March 1998, from 1998. A holiday on a weekend gives no other day off.
#include "daycount/public_holidays/table.hpp"

namespace daycount::public_holidays {
namespace {

using namespace std::chrono;

// Holds Belarus's days off as compile-time rows, each pairing a date rule with the years it holds
// and its legal source, and hands them through stored<rows> to country_by, the one name here with
// external linkage.
constexpr std::string_view decree = "Указ Президента Республики Беларусь от 26 марта 1998 г. № 157";

// Radunitsa is 9 days after Orthodox Easter Sunday, so it is a Tuesday in any year. The 2 January
// row starts in 2020, so 2019 has one New Year day and 2020 has two.
constexpr Row rows[] = {
    {"New Year's Day", "Новы год", on(January, 1), since(1998), "", decree},
    {"New Year's Day", "Новы год", on(January, 2), since(2020), "",
     "Указ № 157, as amended by Указ Президента Республики Беларусь № 464 (2019)"},
    {"Orthodox Christmas", "Нараджэнне Хрыстова (праваслаўнае Раство)", on(January, 7), since(1998), "", decree},
    {"Women's Day", "Дзень жанчын", on(March, 8), since(1998), "", decree},
    {"Radunitsa", "Радаўніца", orthodoxEaster(9), since(1998), "", decree},
    {"Labour Day", "Свята працы", on(May, 1), since(1998), "", decree},
    {"Victory Day", "Дзень Перамогі", on(May, 9), since(1998), "", decree},
    {"Independence Day", "Дзень Незалежнасці Рэспублікі Беларусь (Дзень Рэспублікі)", on(July, 3), since(1998), "",
     decree},
    {"October Revolution Day", "Дзень Кастрычніцкай рэвалюцыі", on(November, 7), since(1998), "", decree},
    {"Catholic Christmas", "Нараджэнне Хрыстова (каталіцкае Раство)", on(December, 25), since(1998), "", decree},
};

}  // namespace

// A const at namespace scope has internal linkage by default, so extern is what lets other
// translation units link to this object. constinit requires constant initialisation, so the order
// of static initialisation cannot matter.
extern constinit const Country country_by{
    "BY", "Belarus", stored<rows>,
    "Orthodox and Catholic Easter are days off too but always Sundays, and are not listed. Each year the Council of "
    "Ministers moves working days (a weekday off, a Saturday worked for it); such a pair is left out, both days, "
    "since a count of days off cannot make a Saturday a working day: a range that holds only one of its two days "
    "counts one day wrong."};

}  // namespace daycount::public_holidays
