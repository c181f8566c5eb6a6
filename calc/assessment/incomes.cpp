#include "calc/assessment/incomes.h"

#include "calc/assessment/home_ownership.h"
#include "calc/assessment/statutory_amounts.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace orv::calc {
namespace {

/// Per person; above it a farmer loses the allowance and the tax reduction melts away.
constexpr double farming_income_limit = 50000;

// § 34e EStG: up to 2000 DM, less a fifth of the profit above the limit. A loss earns nothing.
double agri_reduction_base(double profit) {
    constexpr double max_reduction = 2000;
    constexpr double phase_out_rate = 0.2;
    const double cap = max_reduction - at_least(profit - farming_income_limit, 0) * phase_out_rate;
    return at_least(at_most(profit, cap), 0);
}

/// Income under the small-farm rule of § 13a EStG does not enter the base of the reduction.
void agriculture_income(Person& person) {
    const double profit = trunc_to_long(person[P::Land_und_forstwirtschaft]);
    person[S::Ermaessigung_land_u_forst] = agri_reduction_base(profit);
    person[S::Eink_land_u_forst] = profit + person[P::Land_u_fpar13a];
}

/// Two farming spouses share the allowance by their incomes.
double agriculture_allowance_share(double allowance, double own_income, double spouse_income) {
    const double share =
        spouse_income <= 0 ? allowance : share_of(own_income, own_income + spouse_income) * allowance;
    return round_half_up(at_least(at_most(share, own_income), 0));
}

// § 13 Abs. 3 EStG: 2000 DM, doubled for a couple, unless the income exceeds the limit.
void agriculture_allowance(Household& household) {
    constexpr double allowance_per_person = 2000;
    const double persons = household.is_single() ? 1 : 2;
    const double his_income = household.taxpayer[S::Eink_land_u_forst];
    const double her_income = household.wife[S::Eink_land_u_forst];
    if ((household.is_single() ? his_income : his_income + her_income) > persons * farming_income_limit) {
        household[J::Freibetrag_land_u_forst_versagt] = 1;
        return;
    }
    const double allowance = persons * allowance_per_person;
    household.taxpayer[S::Freibetrag_land_u_forst] =
        agriculture_allowance_share(allowance, his_income, her_income);
    household.wife[S::Freibetrag_land_u_forst] =
        agriculture_allowance_share(allowance, her_income, his_income);
}

/// A profession's flat rate stands in for everything but commuting, the second household and moving.
void work_expense_total(Person& person) {
    const double travel = person.sum(P::Summe_fahrt_zur_arbeit, P::Doppelte_haushaltsfuehrung, P::W_umzug);
    const double others = person[P::Besond_pausch] > 0
                              ? person.sum(P::Besond_pausch)
                              : person.sum(P::Dienstreisen, P::Arbeitszimmer, P::Summe_weitere_wk);
    person[P::Werbungskosten] = round_up(travel + others);
}

// § 9a EStG: the flat rate applies at most up to the wages and wage replacements.
double deductible_work_expenses(const Person& person, double wages) {
    const double flat_rate = at_most(wages + person[P::Arb_hilfegelder], arbeitnehmer_pauschbetrag);
    return at_least(person[P::Werbungskosten], flat_rate);
}

/// The subtotals that the official forms ask for.
void break_down_work_expenses(Person& person) {
    constexpr double meals_part_day = 8;
    constexpr double meals_long_day = 16;
    person[S::Wk_arbeitsmittel] =
        person.sum(P::W_bewerb, P::W_arb_kl, P::W_kontogeb, P::W_fachlit, P::W_computer);
    person[S::Wk_uebrige] = person.sum(P::W_fortb, P::Weitere_wk, P::Arbeitszimmer, P::W_umzug);
    person[S::Wk_weitere_gesamt] = person.sum(P::Berufsverbaende, S::Wk_arbeitsmittel, S::Wk_uebrige);
    person[S::Wk_berufspauschale] = at_least(person[P::Besond_pausch] - arbeitnehmer_pauschbetrag, 0);
    person[S::Verpflegung_ueber_12std] = person[P::M_verpfl_12] * meals_part_day;
    person[S::Verpflegung_auswaerts] =
        person[P::M_verpfl_b6] * meals_part_day + person[P::M_verpfl_b12] * meals_long_day;
    person[S::Verpflegung_gesamt] = person.sum(S::Verpflegung_ueber_12std, S::Verpflegung_auswaerts);
    person[S::Verpflegung_nach_erstattung] = person[S::Verpflegung_gesamt] - person[P::Mvpfl_arbg_ers];
}

// § 19 EStG. Work expenses above the wages make no loss; they reduce the wage replacements instead.
void employment_income(Person& person, const Config& config) {
    constexpr double tax_free_expense_allowance = 2400;
    person[P::Arbeitslohn] = person[P::V_arbeitslohn] - person[P::Versorgungsbezuege];
    person[S::Aufwandentschaed_steuerpflichtig] =
        at_least(person[P::Aufwandentschaed] - tax_free_expense_allowance, 0);
    person[S::Versorgungsfreibetrag] = versorgungs_freibetrag_year(config, person[P::Versorgungsbezuege]);
    const double receipts = trunc_to_long(person.sum(P::Arbeitslohn, P::Versorgungsbezuege, P::Mehrj_taet,
                                                     P::Steuerfreilohn, S::Aufwandentschaed_steuerpflichtig));
    const double wages = at_least(receipts - person[S::Versorgungsfreibetrag], 0);

    work_expense_total(person);
    person[S::Werbungskosten_abzug] = deductible_work_expenses(person, wages);
    const double income = trunc_to_long(wages - person[S::Werbungskosten_abzug]);
    person[S::Eink_nichtselbst_taet] = at_least(income, 0);
    person[S::Lohnersatz_progression] = person[P::Arb_hilfegelder] + at_most(income, 0);
    break_down_work_expenses(person);
}

/// A loss stays a loss, and the allowance makes none.
void deduct_down_to_zero(Single& income, double allowance) {
    if (income > 0)
        income = at_least(income - allowance, 0);
}

// § 20 Abs. 4 EStG: each spouse has an allowance, and what one cannot use passes to the other.
void deduct_sparer_freibetrag(Household& household) {
    const double allowance = household[C::Sparerfreibetrag];
    Single& his_income = household.taxpayer[S::Eink_kapitalvermoegen];
    Single& her_income = household.wife[S::Eink_kapitalvermoegen];
    if (household.is_single()) {
        deduct_down_to_zero(his_income, allowance);
    } else if (his_income <= 0 || her_income <= 0) {
        deduct_down_to_zero(his_income, 2 * allowance);
        deduct_down_to_zero(her_income, 2 * allowance);
    } else if (his_income > allowance && her_income > allowance) {
        his_income -= allowance;
        her_income -= allowance;
    } else {
        const double rest = at_least(his_income + her_income - 2 * allowance, 0);
        const bool falls_on_him = his_income >= allowance;
        his_income = falls_on_him ? rest : 0;
        her_income = falls_on_him ? 0 : rest;
    }
}

// § 20 and § 9a Nr. 2 EStG: where the flat rate is the better choice, a couple shares it by their receipts.
void capital_income(Household& household) {
    if (!household.either(P::Kapital_einnahmen, S::Kapital_werbungskosten))
        return;
    const double flat_rate = kapital_pauschbetrag * household.assessed_persons();
    const double expenses = household.both(S::Kapital_werbungskosten);
    const double receipts = household.both(P::Kapital_einnahmen);
    const bool small_loss = expenses <= flat_rate && receipts < expenses;
    for (Person& person : household.persons()) {
        const double own_receipts = person[P::Kapital_einnahmen];
        person[S::Eink_kapitalvermoegen] =
            small_loss || expenses >= flat_rate
                ? trunc_to_long(own_receipts - person[S::Kapital_werbungskosten])
                : at_least(round_half_up(own_receipts - flat_rate * share_of(own_receipts, receipts)), 0);
    }
    if (!small_loss)
        deduct_sparer_freibetrag(household);
}

/// The slots of one rented property.
struct RentedProperty {
    P rent;
    P depreciation;
    P special_depreciation;
    P interest;
    P other_expenses;
    P flat_rate_chosen;
    P living_space;
};

constexpr RentedProperty first_property{P::Sonst_mieteinnahmen, P::Abschreibung_7b,    P::Sonderabschreibung,
                                        P::Verm_schuldzinsen,   P::Werb_sonst_mietein, P::Pauschale_gewaehlt,
                                        P::Wohnungsflaeche};
constexpr RentedProperty second_property{
    P::Ksonst_mieteinnahmen, P::Kabschreibung_7b,    P::Ksonderabschreibung, P::Kverm_schuldzinsen,
    P::Kwerb_sonst_mietein,  P::Kpauschale_gewaehlt, P::Kwohnungsflaeche};

// § 21 and § 9a EStG: 42 DM a square metre may stand in for all but depreciation and interest.
double property_income(const Person& person, const RentedProperty& property) {
    constexpr double flat_rate_per_square_metre = 42;
    const double other_expenses = person[property.flat_rate_chosen] == 1
                                      ? person[property.living_space] * flat_rate_per_square_metre
                                      : person[property.other_expenses];
    return person[property.rent] -
           person.sum(property.depreciation, property.special_depreciation, property.interest) -
           other_expenses;
}

// § 10e Abs. 6a EStG: interest after moving in counts for homes built from October 1991 to 1994.
double sonderausgaben_10e(const Person& person) {
    constexpr double max_interest = 12000;
    const double interest = person[P::S_schuldzinsen_nach_selbstn];
    double deduction = trunc_to_long(person.sum(P::S_schuldzinsen_vor_selbstn, P::Afa_insg));
    if (person[P::Wohnung_nach_87] == 0)
        deduction += interest - person[P::Nutzungswert];
    if (person[P::Obj_nach_91] == 1 && person[P::Obj_nach_95] == 0)
        deduction += at_most(interest, max_interest);
    return deduction;
}

double rental_income(Person& person) {
    person[S::Eink_mietobjekt1] = property_income(person, first_property);
    person[S::Eink_mietobjekt2] = property_income(person, second_property);
    return trunc_to_long(person.sum(S::Eink_mietobjekt1, S::Eink_mietobjekt2));
}

/// The slots of one pension.
struct Pension {
    P amount;
    P entered_percent;
    P age_at_start;
    /// The forms have room for the share of two pensions only.
    std::optional<S> percent_used;
};

constexpr Pension pensions[] = {
    {P::Renten_wied_bezuege, P::Renten_ertrag, P::Alter_erste_rentenbezug, S::Ertragsanteil_rente1},
    {P::Renten2_wied_bezuege, P::Renten2_ertrag, P::Alter2_erste_rentenbezug, S::Ertragsanteil_rente2},
    {P::Renten3_wied_bezuege, P::Renten3_ertrag, P::Alter3_erste_rentenbezug, std::nullopt},
};

/// An entered share goes before the one that the age gives.
double pension_taxable(Person& person, const Pension& pension) {
    if (person[pension.amount] == 0)
        return 0;
    const double entered = person[pension.entered_percent];
    const double percent = entered != 0 ? entered : ertragsanteil(person[pension.age_at_start]) * 100;
    if (pension.percent_used)
        person[*pension.percent_used] = percent;
    return person[pension.amount] * percent / 100;
}

// § 22 EStG: the actual expenses may make a loss, the flat rate may not.
double other_income(Person& person) {
    double taxable_pensions = 0;
    for (const Pension& pension : pensions)
        taxable_pensions += pension_taxable(person, pension);
    person[P::Summe_ertraege] = taxable_pensions;

    const double receipts = person[P::Kr_wied_bezuege_keine_renten] + taxable_pensions;
    const double expenses = person[P::W_wied_bezuege_werb];
    const double recurring = expenses > renten_pauschbetrag || expenses > receipts
                                 ? receipts - expenses
                                 : at_least(receipts - renten_pauschbetrag, 0);
    return trunc_to_long(person[P::E_wied_bezuege_einnahmen] + recurring -
                         person[P::Ew_wied_bezuege_einn_werb]);
}

// § 24a EStG: 40 % of wages and of positive side income. Pensions do not count.
double altersentlastungsbetrag(const Person& person) {
    const double side_income =
        person.sum(S::Eink_gewerbebetrieb, S::Eink_selbst_taet, S::Eink_kapitalvermoegen, S::Eink_vermietung);
    const double base = person[P::Arbeitslohn] + at_least(side_income, 0);
    return trunc_to_long(at_most(base * altersentlastung_prozent / 100, max_altersentlastung));
}

// § 34c Abs. 2 and 3 EStG. A couple halves the deduction, and the odd mark goes to the taxpayer.
void deduct_foreign_tax(Household& household) {
    double deduction = trunc_to_long(household.both(P::Ausl_steuer_par34c));
    if (household.taxpayer.deducts_foreign_tax()) {
        for (const Person& person : household.persons())
            deduction += trunc_to_long(person[P::Ausl_eink_kein_d_a_steuer]);
    }
    household.taxpayer[S::Ausl_steuer_abzug] = household.is_married() ? round_up(deduction / 2) : deduction;
    household.wife[S::Ausl_steuer_abzug] = household.is_married() ? trunc_to_long(deduction / 2) : 0;
}

} // namespace

// § 19 Abs. 2 EStG
double versorgungs_freibetrag_year(const Config& config, double versorgungsbezuege) {
    return at_most(trunc_to_long(versorgungsbezuege * versorgungsfreibetrag_prozent / 100),
                   config[C::Versorgungsfreibetrag_max_steuerjahr]);
}

// § 22 Nr. 1 EStG
double ertragsanteil(double age) {
    // clang-format off
    static constexpr std::int16_t percent_by_age[] = {
        73, 73, 73, 73, 72, 72, 71, 71, 71, 70,
        70, 70, 69, 69, 68, 68, 67, 67, 66, 66,
        65, 65, 64, 64, 63, 63, 62, 62, 61, 60,
        60, 59, 58, 58, 57, 56, 55, 55, 54, 53,
        52, 51, 51, 50, 49, 48, 47, 46, 45, 44,
        43, 42, 41, 40, 39, 38, 37, 36, 35, 34,
        32, 31, 30, 29, 28, 27, 26, 25, 23, 22,
        21, 20, 19, 18, 17, 16, 15, 14, 13, 12,
        11, 11, 10,  9,  8,  8,  7,  7,  6,  5,
         5,  5,  4,  4,  3,  3,  3,  2,
    };
    // clang-format on
    constexpr int last_age = std::ssize(percent_by_age) - 1;
    return percent_by_age[std::clamp(to_int(age), 0, last_age)] / 100.0;
}

void income_per_kind(Household& household) {
    for (Person& person : household.persons()) {
        agriculture_income(person);
        person[S::Eink_gewerbebetrieb] = trunc_to_long(person[P::Gewerbe_gewinn]);
        person[S::Eink_selbst_taet] = trunc_to_long(person[P::Selbst_taet_einnahmen]);
        employment_income(person, household.config);
    }
    agriculture_allowance(household);
    capital_income(household);
    household[J::Witwensplitting] = household.taxpayer[P::Witwensplitting] == 1;
}

void income_sums(Household& household) {
    Person& taxpayer = household.taxpayer;
    Person& wife = household.wife;
    taxpayer[S::Eink_sonstige] = other_income(taxpayer);
    if (!household.is_single())
        wife[S::Eink_sonstige] = other_income(wife);
    for (Person& person : household.persons()) {
        person[S::Eink_vermietung] = rental_income(person);
        person[S::Sonderausgaben_10e] = sonderausgaben_10e(person);
        person[P::Kinderzahl_baukindergeld] = baukindergeld_children(household, person);
        person[S::Summe_einkuenfte] = person.sum(
            S::Eink_land_u_forst, S::Eink_gewerbebetrieb, S::Eink_selbst_taet, S::Eink_nichtselbst_taet,
            S::Eink_kapitalvermoegen, S::Eink_vermietung, S::Eink_sonstige);
    }
    household[S::Baukinder] =
        max_amount(taxpayer[P::Kinderzahl_baukindergeld], wife[P::Kinderzahl_baukindergeld]);
    household[S::Wk_mietobjekt1] =
        taxpayer.sum(P::Werb_sonst_mietein, P::Abschreibung_7b, P::Sonderabschreibung, P::Verm_schuldzinsen);
    household[S::Eigenheimzulage] = household.both(P::Ezulage);
    household[S::Kinderzulage] = household.both(P::Kizulage);
}

// § 2 Abs. 3 EStG
void total_income(Household& household) {
    for (Person& person : household.persons()) {
        if (person[P::Alter] == alter::over_64)
            person[S::Altersentlastungsbetrag] = altersentlastungsbetrag(person);
        person[S::Ausbildungsplatzabzug] = round_up(person[P::Arbpl_schaffen]);
    }
    deduct_foreign_tax(household);
    household[S::Gesamtbetrag_einkuenfte] =
        household.both(S::Summe_einkuenfte) - household.both(S::Ausl_steuer_abzug, S::Altersentlastungsbetrag,
                                                             S::Ausbildungsplatzabzug,
                                                             S::Freibetrag_land_u_forst);
}

} // namespace orv::calc
