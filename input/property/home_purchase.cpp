/*
 * Turns the text of a purchase date into the date flags and the cut-off that the subsidy rules
 * depend on.
 */
#include "input/property/home_purchase.h"

#include "app/store/date_text.h"
#include "platform/error.h"

#include <map>

namespace orv {
namespace {

// A flag holds from its day onwards, so several can be set together: 15 October 1991 sets
// Obj_nach_91 and the older ones, but not Obj_nach_93.
const std::map<P, QDate> first_day_of_flag = {
    {P::Nach_81_selber, QDate(1981, 9, 28)}, {P::Wohnung_nach_87, QDate(1987, 1, 1)},
    {P::Obj_nach_89, QDate(1990, 1, 1)},     {P::Obj_nach_90, QDate(1991, 1, 1)},
    {P::Obj_nach_91, QDate(1991, 10, 1)},    {P::Obj_nach_93, QDate(1994, 1, 1)},
    {P::Obj_nach_95, QDate(1995, 1, 1)},
};

const QDate first_day_of_eigenheimzulage(1995, 10, 26);

} // namespace

QDate HomePurchase::require_date() const {
    if (const auto parsed = parse_datum(date_text))
        return *parsed;
    throw Error('"' + date_text + "\" ist kein gültiges Datum");
}

bool HomePurchase::sets(P flag) const {
    // An empty optional compares less than any date, so unreadable text sets no flag.
    return parse_datum(date_text) >= first_day_of_flag.at(flag);
}

bool HomePurchase::eigenheim_altrecht() const {
    return parse_datum(date_text) < first_day_of_eigenheimzulage;
}

void set_datevars(PersonValues& values, const HomePurchase& purchase) {
    for (const auto& [flag, first_day] : first_day_of_flag)
        values[flag] = purchase.sets(flag) ? 1 : 0;
}

} // namespace orv
