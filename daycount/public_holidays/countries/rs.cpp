// Serbia: the non-working state and religious holidays of the Zakon o državnim i drugim
// praznicima u Republici Srbiji (Službeni glasnik RS 43/2001, 101/2007, 92/2011), from 2008.
// When a day of a two-day holiday, or Armistice Day, falls on a Sunday, the first working day
// after it is off too (čl. 3). Easter is the Orthodox one.
#include "daycount/public_holidays/table.hpp"

namespace daycount::public_holidays {
namespace {

using namespace std::chrono;

constexpr std::string_view law = "Zakon o državnim i drugim praznicima u Republici Srbiji, čl. 1–3";
constexpr Substitute sundayMoves = Substitute::SundayToNextWeekday;

constexpr Row rows[] = {
    {"New Year's Day", "Нова година", on(January, 1).observed(sundayMoves), since(2008), "", law},
    {"New Year's Day", "Нова година", on(January, 2).observed(sundayMoves), since(2008), "", law},
    {"Orthodox Christmas", "Божић", on(January, 7), since(2008), "", law},
    {"Statehood Day", "Сретење – Дан државности Србије", on(February, 15).observed(sundayMoves), since(2008), "",
     law},
    {"Statehood Day", "Сретење – Дан државности Србије", on(February, 16).observed(sundayMoves), since(2008), "",
     law},
    {"Good Friday", "Велики петак", orthodoxEaster(-2), since(2008), "", law},
    {"Holy Saturday", "Велика субота", orthodoxEaster(-1), since(2008), "", law},
    {"Easter Sunday", "Васкрс", orthodoxEaster(), since(2008), "", law},
    {"Easter Monday", "Други дан Васкрса", orthodoxEaster(1), since(2008), "", law},
    {"Labour Day", "Празник рада", on(May, 1).observed(sundayMoves), since(2008), "", law},
    {"Labour Day", "Празник рада", on(May, 2).observed(sundayMoves), since(2008), "", law},
    {"Armistice Day", "Дан примирја у Првом светском рату", on(November, 11).observed(sundayMoves), since(2012), "",
     "Zakon o državnim i drugim praznicima u Republici Srbiji, as amended by Sl. glasnik RS 92/2011"},
};

}  // namespace

extern constinit const Country country_rs{
    "RS", "Serbia", stored<rows>,
    "The days off the law gives the faithful of other churches and faiths for their feasts (Catholic and Protestant "
    "Christmas and Easter, Eid al-Fitr and Eid al-Adha, Yom Kippur) are left out: they are no days off for "
    "everyone. The table begins with 2008, after the law's amendment of 2007."};

}  // namespace daycount::public_holidays
