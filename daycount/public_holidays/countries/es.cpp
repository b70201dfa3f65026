// Spain: the national holidays of the Estatuto de los Trabajadores (art. 37.2) and Real
// Decreto 2001/1983, and the autonomous communities' own, from their statutes of autonomy
// (1979 to 1983) on. Each community may move or replace some days every year by decree; the
// table gives the days it keeps from year to year, not each year's decree.
#include "daycount/public_holidays/table.hpp"

namespace daycount::public_holidays {
namespace {

using namespace std::chrono;

// Builds the Spanish table at compile time and hands it out as one Country object. Each row joins
// two names, a date rule, a span of years, the communities concerned and a legal source. National
// rows cite statute; regional rows cite community and pick their places by the codes declared
// here. A code in a row has to be spelled exactly as in this array, since the two are linked by
// text alone.
constexpr Subdivision subdivisions[] = {
    {"AN", "Andalusia (Andalucía)"}, {"AR", "Aragon (Aragón)"},  {"AS", "Asturias"},
    {"CB", "Cantabria"},             {"CL", "Castile and León (Castilla y León)"},
    {"CM", "Castilla-La Mancha"},    {"CN", "Canary Islands (Canarias)"}, {"CT", "Catalonia (Catalunya)"},
    {"EX", "Extremadura"},           {"GA", "Galicia"},          {"IB", "Balearic Islands (Illes Balears)"},
    {"MC", "Region of Murcia"},      {"MD", "Community of Madrid"}, {"NC", "Navarre (Navarra)"},
    {"PV", "Basque Country (País Vasco)"}, {"RI", "La Rioja"},   {"VC", "Valencian Community"},
};

// Cited by the national rows only, so a day that holds in some communities alone takes the other
// constant.
constexpr std::string_view statute = "Estatuto de los Trabajadores art. 37.2; Real Decreto 2001/1983";
constexpr std::string_view community = "the community's statute of autonomy and its yearly calendar of holidays";
// One shared start for all the regional rows. It is the last year of the span in which the
// statutes were passed, so no community gets a day before its statute; a query for 1982 finds the
// national days alone. Changing it moves the start of every regional row at once.
constexpr Years communities = since(1983);

// The Easter rows count days from Easter Sunday: with Easter on 31 March 2024, Maundy Thursday is
// 28 March, Good Friday 29 March and Easter Monday 1 April. "all but CT" leaves the sixteen other
// communities, so Catalonia has Easter Monday but no Maundy Thursday. Communities that share a
// date under different names have a row each, as on 28 February, 23 April, 9 June and 8 September.
// No rule here moves a day off a weekend: 12 October 2025 stays on its Sunday.
constexpr Row rows[] = {
    {"New Year's Day", "Año Nuevo", on(January, 1), always, "", statute},
    {"Epiphany", "Epifanía del Señor", on(January, 6), always, "", statute},
    {"Andalusia Day", "Día de Andalucía", on(February, 28), communities, "AN", community},
    {"Cantabria Day", "Día de la Montaña", on(February, 28), communities, "CB", community},
    {"Castilla-La Mancha Day", "Día de Castilla-La Mancha", on(February, 28), communities, "CM", community},
    {"Balearic Islands Day", "Día de las Illes Balears", on(March, 1), communities, "IB", community},
    {"St. Joseph's Day", "San José", on(March, 19), communities, "MC MD NC PV VC", community},
    {"Maundy Thursday", "Jueves Santo", easter(-3), communities, "all but CT", community},
    {"Good Friday", "Viernes Santo", easter(-2), always, "", statute},
    {"Easter Monday", "Lunes de Pascua", easter(1), communities, "CT IB NC PV VC", community},
    {"St. George's Day", "San Jorge", on(April, 23), communities, "AR", community},
    {"Castile and León Day", "Día de Castilla y León", on(April, 23), communities, "CL", community},
    {"Labour Day", "Fiesta del Trabajo", on(May, 1), always, "", statute},
    {"Madrid Day", "Día de la Comunidad de Madrid", on(May, 2), communities, "MD", community},
    {"Canary Islands Day", "Día de Canarias", on(May, 30), communities, "CN", community},
    {"Murcia Day", "Día de la Región de Murcia", on(June, 9), communities, "MC", community},
    {"La Rioja Day", "Día de La Rioja", on(June, 9), communities, "RI", community},
    {"St. John's Day", "Sant Joan", on(June, 24), communities, "CT GA", community},
    {"Galicia Day", "Día Nacional de Galicia", on(July, 25), communities, "GA", community},
    {"Assumption Day", "Asunción de la Virgen", on(August, 15), always, "", statute},
    {"Asturias Day", "Día de Asturias", on(September, 8), communities, "AS", community},
    {"Extremadura Day", "Día de Extremadura", on(September, 8), communities, "EX", community},
    {"National Day of Catalonia", "Diada Nacional de Catalunya", on(September, 11), communities, "CT", community},
    {"Navarre Day", "Día de Navarra", on(September, 27), communities, "NC", community},
    {"Valencian Community Day", "Día de la Comunitat Valenciana", on(October, 9), communities, "VC", community},
    {"National Day of Spain", "Fiesta Nacional de España", on(October, 12), always, "", statute},
    {"Basque Country Day", "Día del País Vasco", on(October, 25), communities, "PV", community},
    {"All Saints' Day", "Todos los Santos", on(November, 1), always, "", statute},
    {"Constitution Day", "Día de la Constitución", on(December, 6), since(1979), "", statute},
    {"Immaculate Conception", "Inmaculada Concepción", on(December, 8), always, "", statute},
    {"Christmas Day", "Natividad del Señor", on(December, 25), always, "", statute},
    {"St. Stephen's Day", "Sant Esteve", on(December, 26), communities, "CT IB", community},
};

}  // namespace

// Both arrays go in together, so the codes the rows use travel with their names. The text after
// them tells a reader of the results what the fixed rules cannot express.
extern constinit const Country country_es{
    "ES", "Spain", stored<rows, subdivisions>,
    "Each community may move or replace some of its days every year by decree; those changes are not in the table."};

}  // namespace daycount::public_holidays
