/*
 * Works out how much support for four persons in need is deductible, and how much of it remains
 * under the sacrifice limit. One table gives each person an array, slots, a result and check box
 * names, and both the pages and the calculation run over it. A recalculation stores the fields,
 * computes each person, sums the results and then calculates the whole case. As the fields work
 * directly on the shared arrays, the slots set by these calculations are registered with saved()
 * as well.
 */
#include "input/deductions/zvunters.h"

#include "app/store/library.h"
#include "input/deductions/residence.h"

#include <QTabBar>

#include <algorithm>

namespace orv {
namespace {

// Names the slots of one supported person within a PersonValues array, so that the same code
// serves both sets.
struct SupportSlots {
    P couple, spouse_or_child, residence, expenses, expenses_of_others, own_income, months;
};

constexpr SupportSlots first_slots{P::U_ehepaar, P::U_kein_opfergr, P::U2_land, P::U_aufw,
                                   P::U_dritter, P::Uu_eink,        P::U_monate};
constexpr SupportSlots second_slots{P::U2_ehepaar, P::U2_kein_opfergr, P::U22_land, P::U2_aufw,
                                    P::U2_dritter, P::Uu2_eink,        P::U2_monate};

/// The four persons belong to the household; the wife's array only lends room for the last two.
struct SupportedPerson {
    std::size_t array;
    SupportSlots slots;
    W deductible;
    const char* couple_box;
    const char* spouse_or_child_box;
};

// The order of the rows matters: the index gives the page number and the numbers in the field
// names.
constexpr std::array<SupportedPerson, 4> supported_persons{{
    {taxpayer, first_slots, W::Unterhalt_person1, "CheckBox1", "CheckBox2"},
    {taxpayer, second_slots, W::Unterhalt_person2, "CheckBox5", "CheckBox6"},
    {wife, first_slots, W::Unterhalt_person3, "CheckBox8", "CheckBox9"},
    {wife, second_slots, W::Unterhalt_person4, "CheckBox11", "CheckBox12"},
}};

void calc_person(const SupportedPerson& person) {
    PersonValues& values = person_values[person.array];
    // The dialog does not ask for months, so each run sets the slot to a full year, whatever it
    // held.
    values[person.slots.months] = months_per_year;
    const Support support{.residence = values[person.slots.residence],
                          .couple = values[person.slots.couple] == 1,
                          .expenses = values[person.slots.expenses],
                          .expenses_of_others = values[person.slots.expenses_of_others],
                          .own_income = values[person.slots.own_income]};
    zusatz_values[person.deductible] = calc_unterst(support, config_values[C::Unterhalt_hoechstbetrag],
                                                    config_values[C::Unterhalt_eigene_bezuege_frei]);
}

/// The sacrifice limit does not apply to what a spouse or child gets, so that is summed apart.
void calc_sum_unterh() {
    double all_support = 0;
    double for_spouse_or_child = 0;
    for (const SupportedPerson& person : supported_persons) {
        all_support += zusatz_values[person.deductible];
        // Such support counts in both sums: 3000 for a friend and 2000 for a child give 5000 in
        // all and 2000 apart.
        if (person_values[person.array][person.slots.spouse_or_child] != 0)
            for_spouse_or_child += zusatz_values[person.deductible];
    }
    zusatz_values[W::Unterhalt_summe] = all_support;
    person_values[taxpayer][P::Unter_halt_kein_kindfr] = all_support;
    person_values[taxpayer][P::Betr_kein_opfergr] = for_spouse_or_child;
}

/// The limit depends on the net income, so it takes a calculation of the whole case. What a spouse or child
/// gets is not limited, so the deduction is not the smaller of the limit and the support.
double get_opfer() {
    // The figure is read from the results of this calculation, so the sums of calc_sum_unterh have
    // to be stored before.
    kurz_berechnen();
    return person_results[taxpayer][S::Unterhalt_abziehbar];
}

} // namespace

double calc_unterst(const Support& support, double maximum, double free_income) {
    const double paid_by_all = support.expenses + support.expenses_of_others;
    // Without any payment there is nothing to share out, and the division below would be by zero.
    if (paid_by_all <= 0)
        return 0;
    // The factor scales the maximum and the free income alike; a couple doubles both.
    const double factor = laender_faktor(support.residence) * (support.couple ? 2 : 1);
    // Only income above the free part lowers the limit: with a factor of 1 and 6000 free, an
    // income of 7000 takes off 1000 and one of 5000 nothing.
    const double excess_income = std::max(support.own_income - free_income * factor, 0.0);
    const double limit = std::max(maximum * factor - excess_income, 0.0);
    // The limit is split by who paid: at a limit of 3000, own expenses of 4000 and 2000 from
    // others give 2000. If the limit exceeds all that was paid, the split would exceed the own
    // expenses, so these are the upper bound.
    const double share = std::min(limit * support.expenses / paid_by_all, support.expenses);
    // Unlike a plain cut, this loses no mark when a third comes out a hair too small.
    return pair_from_amount(std::max(share, 0.0)).whole;
}

TTabbedNotebookDlg3::TTabbedNotebookDlg3(QWidget* opener)
    : WriteThroughDialog(opener, "Unterstützung bedürftiger Personen", Help{152}, {.cancel = "BitBtn1"}) {
    line_up_pages();
    for (int index = 0; index < std::ssize(supported_persons); ++index)
        page("Person " + QString::number(index + 1), Help{152}, [this, index] { person_page(index); });
    page("Opfergrenze", Help{162}, [this] { sacrifice_limit_page(); });
    // The three sums cannot be typed in, but Dorecalc writes them into the shared arrays.
    saved(W::Unterhalt_summe);
    saved(person_values[taxpayer][P::Unter_halt_kein_kindfr]);
    saved(person_values[taxpayer][P::Betr_kein_opfergr]);
    recalculate_with([this] { Dorecalc(); });
}

// The notebook takes the focus, so that the dialog's own hint stands until a field is entered.
void TTabbedNotebookDlg3::opened() {
    WriteThroughDialog::opened();
    notebooks().first()->tabBar()->setFocus();
    CallHelp(Help{152});
}

void TTabbedNotebookDlg3::person_page(int index) {
    const SupportedPerson& person = supported_persons[index];
    // The array comes from the table and not from the person being edited, so the pages are the
    // same whoever is current.
    const auto slot = [&](P which) { return saved(person_values[person.array][which]); };
    // The numbers run on from page to page: index 2 has Edit7 to Edit9, RadioButton7 to
    // RadioButton9, Fedit5 and Fedit6. The last page goes on with Edit13 and Fedit9, so another
    // person would need those renumbered.
    const auto edit = [&](int number) { return "Edit" + QString::number(3 * index + number); };
    const auto radio = [&](int number) { return "RadioButton" + QString::number(3 * index + number); };
    const auto fedit = [&](int number) { return "Fedit" + QString::number(2 * index + number); };

    check_box(person.couple_box, "Wurde ein Ehepaar unterstützt?", slot(person.slots.couple), Help{153});
    check_box(person.spouse_or_child_box, "Ist die Person Ihr Ehegatte oder Kind?",
              slot(person.slots.spouse_or_child), Help{160});
    radio_group("Wohnsitz der Person", slot(person.slots.residence), Help{159},
                {{radio(1), "Inland,EG", residence_at_home},
                 {radio(2), "OstEuropa,Türkei (2/3)", residence_two_thirds},
                 {radio(3), "Sonst.Ausl (1/3)", residence_one_third}},
                Qt::Horizontal);
    amount(edit(1), "Aufwendungen:", slot(person.slots.expenses), Help{152});
    amount(edit(2), "Aufw. Dritter:", slot(person.slots.expenses_of_others), Help{155});
    amount(edit(3), "Einkünfte der Person:", slot(person.slots.own_income), Help{156});
    result(fedit(1), "Berücksich.fähig:", saved(person.deductible), Help{152});
    result(fedit(2), "Unterstütz.Insg:", W::Unterhalt_summe, Help{152});
    // This slot has no field on the page, but calc_person overwrites it.
    saved(person_values[person.array][person.slots.months]);
}

void TTabbedNotebookDlg3::sacrifice_limit_page() {
    PersonValues& household = person_values[taxpayer];
    amount("Edit13", "Erhaltenes Kindergeld", saved(household[P::U_kig]), Help{162});
    amount("Edit14", "Erhaltenes Krankengeld", saved(household[P::U_krg]), Help{162});
    amount("Edit15", "Erhaltenes Mutterschaftsgeld", saved(household[P::U_mug]), Help{162});
    amount("Edit16", "Weitere Lohnersatzleistungen", saved(household[P::U_lohner]), Help{162});
    amount("Edit17", "Arbeitnehmer Sparzulage", saved(household[P::U_spar]), Help{162});
    amount("Edit19", "Steuererstattung vom Vorjahr", saved(household[P::U_sters]), Help{162});
    amount("Edit20", "Anzahl Ihrer Kinder im Ausland", saved(household[P::Zahl_ausl_kinder]), Help{162});
    result("Fedit9", "Ohne Opfergr. berücksicht. fähig", W::Unterhalt_summe, Help{162});
    // Bound to a member that Dorecalc sets, not to a value of the case.
    result("Fedit10", "Mit Opfergrenze berücksicht. fähig", within_sacrifice_limit_, Help{162});
}

void TTabbedNotebookDlg3::Dorecalc() {
    // The order is fixed: calc_person reads the stored slots, the sums need all four results, and
    // get_opfer needs the sums.
    put_all();
    std::ranges::for_each(supported_persons, calc_person);
    calc_sum_unterh();
    within_sacrifice_limit_ = get_opfer();
}

} // namespace orv
