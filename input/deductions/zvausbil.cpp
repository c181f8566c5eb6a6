/*
 * Computes the yearly education allowance of five children and builds the dialog in which their
 * details are entered. One table ties each child to its slots, and the calculation, the count and
 * the pages all run over its rows. A recalculation stores the entries, then works out each child's
 * allowance and last the sum, which goes to two slots. The count works from the stored entries
 * alone and needs no recalculation before it.
 */
#include "input/deductions/zvausbil.h"

#include "input/deductions/residence.h"

#include <algorithm>

namespace orv {
namespace {

constexpr int with_the_parents = 1;
constexpr int away = 2;

constexpr double monthly_away_under_18 = 150;
constexpr double monthly_away_over_18 = 350;
constexpr double monthly_at_home_over_18 = 200;
// Yearly income of the child that leaves the allowance untouched; it shrinks with the country's
// share.
constexpr double free_income = 3600;

/// What binary fractions can leave of an allowance that is used up exactly.
constexpr double rounding_residue = 1e-6;

struct EducationSlots {
    P months_over_18, placement, residence, halved, own_income, bafoeg, months;
};

constexpr EducationSlots first_slots{P::U_ueber18, P::U_auswaer, P::U_land,      P::U_halber_ausb,
                                     P::U_eink,    P::U_bafoeg,  P::U_adauer_mon};
constexpr EducationSlots second_slots{P::U2_ueber18, P::U2_auswaer, P::U2x_land,     P::U2_halber_ausb,
                                      P::U2_eink,    P::U2_bafoeg,  P::U2_adauer_mon};
constexpr EducationSlots third_slots{P::U3_ueber18, P::U3_auswaer, P::U3_land,      P::U3_halber_ausb,
                                     P::U3_eink,    P::U3_bafoeg,  P::U3_adauer_mon};

/// The five children belong to the household; the wife's array only lends room for the last two.
struct Child {
    const char* title;
    // Index into person_values. It keeps children apart that share slot names: the 2nd and the 4th
    // both use second_slots.
    std::size_t array;
    EducationSlots slots;
    W allowance;
    const char* two_thirds_caption;
};

// The order matters: a row's index also gives its page number and the numbers in its controls'
// names.
constexpr std::array<Child, 5> children_in_education{{
    {"1. Kind", taxpayer, first_slots, W::Ausbildung_kind1, "Ausland(2/3) OstEur, Türkei,..."},
    {"2.Kind", taxpayer, second_slots, W::Ausbildung_kind2, "Ausland(2/3)OstEur.,Türkei,..."},
    {"3.Kind", taxpayer, third_slots, W::Ausbildung_kind3, "Ausland(2/3) OstEur.,Türkei,..."},
    {"4.Kind", wife, second_slots, W::Ausbildung_kind4, "Ausland(2/3) OstEur.,Türkei,..."},
    {"5. Kind", wife, third_slots, W::Ausbildung_kind5, "Ausland(2/3) OstEur.,Türkei,..."},
}};

/// The allowance that the child's stored entries give.
double allowance_of(const Child& child) {
    const PersonValues& values = person_values[child.array];
    return ausb_freibetrag({.away_from_home = values[child.slots.placement] == away,
                            .residence = values[child.slots.residence],
                            .months_over_18 = values[child.slots.months_over_18],
                            .own_income = values[child.slots.own_income],
                            .bafoeg = values[child.slots.bafoeg],
                            .halved = values[child.slots.halved] == 1});
}

void calc_child(const Child& child) {
    // Not asked for in the dialog: the allowance is always worked out for a full year.
    person_values[child.array][child.slots.months] = months_per_year;
    zusatz_values[child.allowance] = allowance_of(child);
}

// Adds up stored allowances, so calc_child must have run for every child first.
void calc_sum_ausb() {
    double allowances = 0;
    for (const Child& child : children_in_education)
        allowances += zusatz_values[child.allowance];
    zusatz_values[W::Ausbildung_summe] = allowances;
    person_values[taxpayer][P::F_ausbildungsfreibetraege] = allowances;
}

} // namespace

// Counted from the stored entries, so that a case read from its file or put back by Abbruch is counted too.
int kinder_mit_ausbildungsfreibetrag() {
    return static_cast<int>(std::ranges::count_if(
        children_in_education, [](const Child& child) { return allowance_of(child) > 0; }));
}

// Example: 6 months over 18, away, at the full rate gives 6 * 150 + 6 * 350 = 3000. Income of 4000
// exceeds 3600 by 400, and with Bafög of 600 there remain 2000, or 1000 if halved.
double ausb_freibetrag(const Education& child) {
    const double under_18 = child.away_from_home ? monthly_away_under_18 : 0;
    const double over_18 = child.away_from_home ? monthly_away_over_18 : monthly_at_home_over_18;
    // Expects 0 to 12 months over 18; a larger number would make the first term negative.
    const double yearly =
        (months_per_year - child.months_over_18) * under_18 + child.months_over_18 * over_18;
    const double factor = laender_faktor(child.residence);
    // Income below the free amount must not raise the allowance, hence the floor of 0.
    const double excess_income = std::max(child.own_income - free_income * factor, 0.0);
    // Bafög counts in full, without a free amount.
    const double allowance = yearly * factor - excess_income - child.bafoeg;
    // Also catches negative results. The exact 0 lets the count test for more than 0.
    if (allowance < rounding_residue)
        return 0;
    // Halved last, so that income and Bafög reduce the whole allowance and not the half.
    return child.halved ? allowance / 2 : allowance;
}

TForm14::TForm14(QWidget* opener)
    : WriteThroughDialog(opener, "Ausbildungsfreibeträge", Help{34},
                         {.cancel = "BitBtn6", .help = "BitBtn7"}) {
    for (int index = 0; index < std::ssize(children_in_education); ++index)
        page(children_in_education[index].title, Help{34}, [this, index] { child_page(index); });
    // The two totals belong to no single child, so they are registered here and not by a page.
    saved(W::Ausbildung_summe);
    saved(person_values[taxpayer][P::F_ausbildungsfreibetraege]);
    recalculate_with([this] { DoRecalc(); });
}

void TForm14::child_page(int index) {
    const Child& child = children_in_education[index];
    const QString page_number = QString::number(index + 1);
    const auto slot = [&](P which) { return saved(person_values[child.array][which]); };
    const auto radio = [&](int number) { return "RadioButton" + QString::number(5 * index + number); };
    // Entries take Fedit1 to Fedit10 and results Fedit11 to Fedit20; a sixth child's entries would
    // collide with the first one's results.
    const auto fedit = [&](int number) { return "Fedit" + QString::number(2 * index + number); };

    month_list("ComboBox" + page_number,
               "Wieviele Monate lang  war das Kind über 18 Jahre alt:", slot(child.slots.months_over_18),
               Help{163});
    radio_group("Unterbringung", slot(child.slots.placement), Help{164},
                {{radio(1), "Bei den Eltern", with_the_parents}, {radio(2), "Auswärts", away}},
                Qt::Horizontal);
    radio_group("Wohsitz", slot(child.slots.residence), Help{159},
                {{radio(3), "Inland, EG (Voll)", residence_at_home},
                 {radio(4), child.two_thirds_caption, residence_two_thirds, Help{}},
                 {radio(5), "Ausland(1/3)", residence_one_third}},
                Qt::Horizontal);
    check_box("CheckBox" + page_number, "Halber Ausbildungsfreibetrag", slot(child.slots.halved), Help{161});
    amount(fedit(1), "Einkünfte des Kindes", slot(child.slots.own_income), Help{165});
    amount(fedit(2), "Erh. Bafög  Beträge", slot(child.slots.bafoeg), Help{166});
    result(fedit(11), "Berücksicht. Fähig:", saved(child.allowance), Help{34});
    result(fedit(12), "Ausb.Freibetr. Insges:", W::Ausbildung_summe, Help{34});
    // Has no control on the page, but calc_child overwrites it, so Abbruch has to restore it too.
    saved(person_values[child.array][child.slots.months]);
}

void TForm14::DoRecalc() {
    // Comes first because the calculation reads the stored values, not the controls.
    put_all();
    std::ranges::for_each(children_in_education, calc_child);
    calc_sum_ausb();
}

} // namespace orv
