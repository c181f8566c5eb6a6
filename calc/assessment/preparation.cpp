/*
 * Turns the raw entries of a case into the flags, texts and totals that later steps read.
 * prepare_case first empties a single person's wife array down to the household slots, because
 * everything after it reads or writes that array; it then derives ages, religion names and the
 * church tax rate, and last the totals per person. wife_as_handed_back later joins the derived
 * household slots with the wife's entries as they were before that emptying. build_display_name
 * stands apart and works on the name texts alone.
 */
#include "calc/assessment/preparation.h"

#include "calc/assessment/date.h"
#include "calc/assessment/extraordinary_burdens.h"
#include "calc/assessment/home_ownership.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/characters.h"

#include <algorithm>
#include <iterator>

namespace orv::calc {
namespace {

constexpr double relief_age = 64;

// § 24a EStG: 64 years must be completed when the tax year begins. A year after it means the century before.
double age_flag(Date birth, double tax_year) {
    // For tax year 1998 a birth in 1933 gives 65, so 64 was completed before the year began,
    // whatever the day. A birth in 1934 gives 64, which is normally completed only during the
    // year, so the day has to decide.
    const double age = tax_year - birth.year;
    const bool born_at_new_year = birth.month == 1 && birth.day <= 2;
    const bool over_64 = age < 0 || age > relief_age || (age == relief_age && born_at_new_year);
    return over_64 ? alter::over_64 : alter::under_64;
}

void prepare_age(Household& household, Person& person, T birth_date, T birth_date_digits) {
    // An empty text resets the flag to unknown, while a text that does not parse as a date leaves
    // the flag as it was.
    const std::string& text = household[birth_date];
    if (text.empty())
        person[P::Alter] = alter::unknown;
    else if (const auto birth = parse_date(text))
        person[P::Alter] = age_flag(*birth, trunc_to_long(household[C::Steuerjahr]));

    std::string& digits = household[birth_date_digits];
    // The copy appends, so digits of an earlier run must go first. "21.12.72" becomes "211272".
    digits.clear();
    std::ranges::copy_if(text, std::back_inserter(digits), is_digit);
}

void name_religion(const Person& person, std::string& text) {
    constexpr const char* names[] = {"", "ev", "rk"};
    const int code = to_int(person[P::Religion]);
    // The range check protects the array index; a code outside it leaves the text unchanged.
    if (code >= religion::none && code <= religion::rk)
        text = names[code];
}

/// The itemised receipts replace the entered total as soon as there are any.
void sum_capital_receipts(Person& person) {
    constexpr double negligible = 0.1;
    const double itemised =
        person.sum(P::Sparguthaben, P::Bausparguthaben, P::Wertpapiere, P::Aktien, P::Investmentanteil,
                   P::K_lebensversicherung, P::Sonstiges_kapitalverm);
    if (itemised > negligible)
        person[P::Kapital_einnahmen] = itemised;
    // Needs the receipts settled above. The lump sum is limited to the receipts, so it cannot
    // create a loss by itself: with receipts of 60 and a lump sum of 100, 60 is taken. Higher
    // entered expenses count in full, even beyond the receipts.
    person[S::Kapital_werbungskosten] = max_amount(
        person[P::W_kapital_werbungskosten], min_amount(person[P::Kapital_einnahmen], kapital_pauschbetrag));
}

void sum_savings(Person& person) {
    person[P::Arb_sparzulage] =
        person.sum(P::Bau_sparzul, P::Leb_sparzul, P::Rat_sparzul, P::Wertp_sparzul, P::Wohn_sparzul);
    // Reads the Arb_sparzulage just summed, so it has to come second.
    person[P::Summe_vermw] = person.sum(P::Arb20_sparzulage, P::Arb_sparzulage);
}

/// The totals that the case-input form shows beside its buttons.
void sum_display_totals(Person& person) {
    person[S::Anzeige_vorauszahlungen] =
        person.sum(P::Vor_kapitalertrsteuer, P::Vor_koerperschsteuer, P::Vor_solidaritaet,
                   P::Vor_einkommensteuer, P::Vor_ev_kirchensteuer, P::Vor_rk_kirchensteuer);
    person[S::Anzeige_aussergew_belastungen] =
        person.sum(P::Aufw_hoehe, P::Krankheit, P::Umzug, P::Ehescheidung, P::Beerdigung, P::Sonstig_ausser,
                   P::Heim_pflege, P::Erhoehte_pflegepauschale) +
        household_employment(person);
    person[S::Anzeige_bes_ermaessigung] =
        person.sum(P::Vermoegensw_argbg, P::D_ausl_eink_kein_doppelb, P::Ausl_eink_kein_d_a_steuer,
                   P::Ausl_steuer_par34c, P::Arbpl_schaffen);
}

void prepare_sums(Person& person, const std::string& building_date, double children) {
    person[P::Zus_unterh_einnahmen] =
        person.sum(P::U_kig, P::U_krg, P::U_mug, P::U_lohner, P::U_spar, P::U_sters);
    sum_capital_receipts(person);
    sum_savings(person);
    sum_display_totals(person);
    person[P::Summe_aufw_anz_mon_b] = care_months_of_further_children(person);
    eigenheimzulage(person, building_date, children);
    person[P::Summe_weitere_wk] = person.sum(P::Berufsverbaende, P::W_bewerb, P::W_arb_kl, P::W_kontogeb,
                                             P::W_fachlit, P::W_computer, P::W_fortb, P::Weitere_wk);
}

// § 26 EStG: only spouses are assessed together, so a single person's return takes none of the wife's own
// entries: no income, work expense, insurance, deduction or payment.
void set_aside_wifes_entries(Person& wife) {
    // The array cannot simply be zeroed, as prepare_case still reads Bundesland_bayern and Kinder
    // from it for a single person.
    SlotArray<P, Single> household_data{};
    for (const P slot : household_slots)
        household_data[slot] = wife[slot];
    wife.values = household_data;
}

} // namespace

SlotArray<P, Single> wife_as_handed_back(const Person& wife, const SlotArray<P, Single>& entries) {
    // The entries must be a copy taken before prepare_case, which overwrites the wife's values.
    SlotArray<P, Single> handed_back = entries;
    for (const P slot : household_slots)
        handed_back[slot] = wife[slot];
    return handed_back;
}

void prepare_case(Household& household) {
    Person& taxpayer = household.taxpayer;
    Person& wife = household.wife;
    if (household.is_single())
        set_aside_wifes_entries(wife);
    prepare_age(household, taxpayer, T::Alter_em, T::Salter_em);
    prepare_age(household, wife, T::Alter_ef, T::Salter_ef);
    name_religion(taxpayer, household[T::Religion_em]);
    name_religion(wife, household[T::Religion_ef]);
    wife[P::Familienstand] = taxpayer[P::Familienstand];
    if (household[T::Ehefr_nachname].empty())
        household[T::Ehefr_nachname] = household[T::User_name];
    taxpayer[P::Kirchensteuer_prozent] =
        wife[P::Bundesland_bayern] != 0 ? kirchensteuer_prozent_bayern : kirchensteuer_prozent;

    prepare_home_objects(household);
    // The wife's array counts the children with half an allowance.
    const double children = taxpayer[P::Kinder] + wife[P::Kinder] / 2;
    // Both spouses get the count of the whole household: 2 children with a full allowance and 1
    // with half make 2 + 1 / 2 = 2.5.
    prepare_sums(taxpayer, household[T::Awohnherstellungsdatum], children);
    if (household.is_married())
        prepare_sums(wife, household[T::Bwohnherstellungsdatum], children);
}

void build_display_name(Household& household) {
    const std::string& name = household[T::User_name];
    std::string& display_name = household[T::User_voll_name];
    // Only the first "@" splits the name, and the two parts change places: "B@A" becomes "A@B",
    // and "B@A@C" becomes "A@C@B".
    if (const std::size_t blank = name.find('@'); blank != std::string::npos) {
        display_name.assign(name, blank + 1).append("@").append(name, 0, blank);
    } else {
        display_name = name;
        if (!household[T::Vorn_em].empty())
            display_name.append("@").append(household[T::Vorn_em]);
    }
    // Appending the first name can exceed the text limit. The minimum keeps resize from padding a
    // shorter name with null characters.
    display_name.resize(std::min(display_name.size(), max_text_length));
}

} // namespace orv::calc
