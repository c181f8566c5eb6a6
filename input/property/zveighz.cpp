/*
 * Works out the home-ownership allowance as a basic part and a children's part, both zero for
 * homes under the older law. The dialog shows the two parts from its working values and on OK
 * refuses more children than the case has. Once accepted, the fields and both parts are stored in
 * their own slots.
 */
#include "input/property/zveighz.h"

#include "app/fields/field_checks.h"
#include "app/store/number_text.h"

#include <algorithm>

namespace orv {
namespace {

constexpr double basic_percent = 5;
constexpr double max_for_new_building = 5000;
constexpr double max_for_old_building = 2500;
constexpr double bonus_percent = 2;
constexpr double max_solar_bonus = 500;
constexpr double max_low_energy_bonus = 400;
constexpr double per_child = 1500;
constexpr double overall_percent = 7;

double basic_allowance(const PersonValues& values, bool new_building) {
    const double cost = values[P::Anschpreis];
    // At a cost of 80000, 5 % is 4000: a new building gets all of it, an old one 2500.
    const double for_the_home =
        std::min(cost * basic_percent / 100, new_building ? max_for_new_building : max_for_old_building);
    // Solar costs of 20000 give 400, while 30000 would give 600 and are held at 500; a negative
    // entry gives 0.
    const double solar_bonus = std::clamp(values[P::Issolp] * bonus_percent / 100, 0.0, max_solar_bonus);
    const double low_energy_bonus =
        values[P::Isniedre] == 1 ? std::min(cost * bonus_percent / 100, max_low_energy_bonus) : 0;
    return for_the_home + solar_bonus + low_energy_bonus;
}

} // namespace

// The wife's array counts the children with half an allowance.
double children_of_the_case() {
    return person_values[taxpayer][P::Kinder] + person_values[wife][P::Kinder] / 2;
}

// § 9 Abs. 5 EigZulG: for each child of the case that lives in the home. Children entered here and since
// gone from the case count no more.
Eigenheimzulage calc_eigenheimzulage(const PersonValues& values, const HomePurchase& purchase,
                                     double children) {
    if (purchase.eigenheim_altrecht())
        return {};
    // A purchase within the two years counts as a new building and gets the higher cap.
    const double basic = basic_allowance(values, purchase.within_two_years);
    const double for_children = std::min(values[P::Kinderzulagek], children) * per_child;
    const double limit = values[P::Anschpreis] * overall_percent / 100;
    if (basic + for_children <= limit)
        return {basic, for_children};
    // A new building at 100000 has a limit of 7000: a basic 5000 and 3000 for two children exceed
    // it, so the children's part drops to 2000. The basic part is cut only when it exceeds the
    // limit by itself, which leaves nothing for the children.
    return {std::min(basic, limit), std::max(limit - basic, 0.0)};
}

TBtnBottomDlg13::TBtnBottomDlg13(QWidget* opener, const HomePurchase& purchase)
    : InputDialog(opener, "Eigenheimzulage", Help{288}) {
    // Stored with the other fields, but it enters neither of the two results shown here.
    amount("Fedit4", "Vorkosten (§10i EStG)", P::Vorkosten, Help{293});
    amount("Fedit1", "Anschaffungskosten", P::Anschpreis, Help{289});
    amount("Fedit5", "Ansch.Kosten der Solaranlage,...", P::Issolp, Help{291});
    amount("Fedit6", "Anzahl Kinderg.ber. Kinder im Haush", P::Kinderzulagek, Help{260});
    check_box("CheckBox2", "Niedrigenergiehaus", P::Isniedre, Help{292});
    result("Fedit2", "Zulage", allowance_.basic, Help{288});
    result("Fedit3", "Kinderzulage", allowance_.for_children, Help{288});
    recalculate_with([this, purchase] { allowance_ = calc_eigenheimzulage(working_values(), purchase); });
}

bool TBtnBottomDlg13::confirm() {
    // Checked before put_all(), so a refusal stores nothing. Half children count: 2 claimed
    // against 1.5 in the case are refused.
    if (Field& claimed = field("Fedit6"); claimed.value() > children_of_the_case())
        return refuse(claimed,
                      "Sie gaben an, Sie hätten " + real_to_text(children_of_the_case()) + " Kinder!");
    put_all();
    current_values()[P::Ezulage] = field("Fedit2").value();
    current_values()[P::Kizulage] = field("Fedit3").value();
    return true;
}

} // namespace orv
