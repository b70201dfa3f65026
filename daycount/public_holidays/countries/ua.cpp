// Ukraine: the holidays and non-working days of the Labour Code (Кодекс законів про працю,
// ст. 73), from 1991, the first year of its list for independent Ukraine. A holiday on a
// Saturday or Sunday gave the next working day off (ст. 67) from 27 January 1995 to 9 January
// 1998 and again from 23 April 1999. Easter and Holy Trinity, both Sundays, are listed for
// those days. Under martial law, since 2022, the Code's holidays do not apply (Law No. 2136-IX,
// ст. 6): the table ends with the days of 2022 before it.
#include "daycount/public_holidays/table.hpp"

namespace daycount::public_holidays {
namespace {

using namespace std::chrono;

constexpr std::string_view code = "Кодекс законів про працю України, ст. 73";
constexpr Years untilMartialLaw = between(1991, 2021);

constexpr Row rows[] = {
    {"New Year's Day", "Новий рік", on(January, 1), between(1991, 2022), "", code},
    {"Orthodox Christmas", "Різдво Христове", on(January, 7), between(1991, 2022), "", code},
    {"Day off by the President's decree", "Вихідний день", on(January, 9), in(1995), "",
     "Указ Президента України № 13/95"},
    {"International Women's Day", "Міжнародний жіночий день", on(March, 8), between(1991, 2022), "", code},
    {"Easter", "Великдень (Пасха)", orthodoxEaster(), untilMartialLaw, "", code},
    {"Labour Day", "День праці", on(May, 1), untilMartialLaw, "", code},
    {"Labour Day", "День міжнародної солідарності трудящих", on(May, 2), between(1991, 2017), "",
     "Кодекс законів про працю України, ст. 73, until 2017"},
    {"Victory Day", "День перемоги", on(May, 9), untilMartialLaw, "", code},
    {"Holy Trinity", "Трійця", orthodoxEaster(49), untilMartialLaw, "", code},
    {"Constitution Day", "День Конституції України", on(June, 28), between(1997, 2021), "", code},
    {"Independence Day", "День незалежності України", on(July, 16), in(1991), "",
     "Кодекс законів про працю, ст. 73, as in force in 1991"},
    {"Independence Day", "День незалежності України", on(August, 24), between(1992, 2021), "", code},
    {"Defender of Ukraine Day", "День захисника України", on(October, 14), between(2015, 2021), "",
     "Кодекс законів про працю України, ст. 73, as amended in 2015"},
    {"October Revolution Day", "Річниця Великої Жовтневої соціалістичної революції", on(November, 7),
     between(1991, 1999), "", "Кодекс законів про працю України, ст. 73, until 2000"},
    {"October Revolution Day", "Річниця Великої Жовтневої соціалістичної революції", on(November, 8),
     between(1991, 1999), "", "Кодекс законів про працю України, ст. 73, until 2000"},
    {"Catholic Christmas", "Різдво Христове", on(December, 25), between(2017, 2021), "",
     "Кодекс законів про працю України, ст. 73, as amended in 2017"},
    {"Substitute day", "Вихідний день", afterWeekendHoliday(), {1995, 1997, 1, 127}, "",
     "Кодекс законів про працю України, ст. 67 (Закон від 27 січня 1995 р. № 35/95-ВР), until 9 January 1998"},
    {"Substitute day", "Вихідний день", afterWeekendHoliday(), {1999, 2022, 1, 423}, "",
     "Кодекс законів про працю України, ст. 67 (Закон від 23 квітня 1999 р. № 576-XIV)"},
};

}  // namespace

extern constinit const Country country_ua{
    "UA", "Ukraine", stored<rows>,
    "Martial law has suspended the holidays since 2022; when it ends the Labour Code's days return as amended "
    "meanwhile (25 December, 15 July, 1 October), from a day no rule can tell, so no later year has them. Each year "
    "until 2022 the Cabinet of Ministers recommended moving working days (a weekday off, a Saturday worked for it); "
    "such a pair is left out, both days, since a count of days off cannot make a Saturday a working day."};

}  // namespace daycount::public_holidays
