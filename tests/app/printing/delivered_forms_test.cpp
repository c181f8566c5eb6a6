/*
 * Checks the form template delivered with the program against the values and texts that can be
 * entered. Sets of slots, written as runs of enum members, say what the dialogs take; printed()
 * collects from the parsed pages the slots that a given source fills, and the two are compared.
 * The last test fills the global case with very wide contents and measures where each text lands
 * on the paper.
 */
#include "app/printing/form_template.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "tests/support/case_test.h"

#include <set>

namespace orv {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

// Only the pages listed here are checked, so the code of a new page has to be added.
const QStringList page_codes = {"a0", "a1", "a2", "a3", "i0", "i1", "n0", "n1", "m0", "m1",
                                "k0", "k1", "v0", "v1", "f0", "f1", "g0", "g1", "l0"};

using Numbers = std::set<std::size_t>;

/// One slot, or all from the first to the last.
template <typename Slot> struct SlotRun {
    // The implicit conversion lets a bare P::Kinder stand in a list beside pairs of first and
    // last.
    SlotRun(Slot only) : first(only), last(only) {}
    SlotRun(Slot from, Slot to) : first(from), last(to) {}
    Slot first;
    Slot last;
};

// Both ends are included, and a run follows the order of the enum: a member inserted between the
// two joins it, one moved outside drops out. Slot has to be named, as in numbers_of<P>, because it
// cannot be deduced from the nested braces.
template <typename Slot> Numbers numbers_of(std::initializer_list<SlotRun<Slot>> runs) {
    Numbers numbers;
    for (const auto& [first, last] : runs) {
        for (auto number = static_cast<std::size_t>(first); number <= static_cast<std::size_t>(last);
             ++number)
            numbers.insert(number);
    }
    return numbers;
}

// What the dialogs take from the user.

// clang-format off
const Numbers employment_values = numbers_of<P>({
    {P::Solidaritaetszuschlag, P::Mehrj_taet}, P::Versorgungsbezuege, P::Arb_hilfegelder,
    {P::Lohnsteuer, P::Rk_lohn_kirchensteuer}, {P::Fahrt_oeff_verk, P::Berufsverbaende}, P::Weitere_wk,
    P::Aufwandentschaed, {P::Fahrzeug, P::Entf_kilometer}, {P::Az_ant_afa, P::V_arbeitslohn},
    {P::Arb_l_15, P::Arb_l_25}, {P::D_entf, P::D_arb_geb_ers}, {P::Dr_10std, P::Az_beruf},
    P::Drdg_nachgewiesenek, P::Drdg_agerstattet, {P::Steuerfreilohn, P::Entf_kilometer_1},
    {P::Fahrzeug_2, P::Entf_kilometer_2}, {P::Fahrzeug_3, P::Entf_kilometer_3}, {P::Bau_sparzul, P::Rat_sparzul}});

const Numbers further_values_of_both = numbers_of<P>({
    P::Religion, P::Kinder, P::Kirche_monate, {P::Korpbeh_1kind, P::Koerperbeh_prozent}, {P::Gehbeh, P::Kind2_gehbeh},
    P::Land_und_forstwirtschaft, P::Land_u_fpar13a, P::Gewerbe_gewinn, P::V_gewerbe_veraeuss_gewinn,
    P::Selbst_taet_einnahmen, P::V_selbst_taet_veraeuss_gewinn, {P::Sparguthaben, P::Aktien},
    P::W_kapital_werbungskosten, P::K_lebensversicherung, P::Kapital_solidarit,
    {P::Kaufp_objekt, P::Afa_wohnzw_prozent}, P::Erh_7_10, P::Abschreibung_7b, P::Nutzungswert,
    P::S_schuldzinsen_vor_selbstn, P::Afa_insg, P::Sonst_mieteinnahmen, P::Werb_sonst_mietein,
    P::S_schuldzinsen_nach_selbstn, P::Afa_4_jahre, P::Innerh_2_jahre, {P::Sonderabschreibung, P::Kinderzulagek},
    P::Renten_wied_bezuege, P::Renten_ertrag, {P::Alter_erste_rentenbezug, P::Renten3_ertrag},
    {P::W_wied_bezuege_werb, P::Kr_wied_bezuege_keine_renten}, {P::Entschaedigungen, P::Doppel_ausserord_stfr},
    P::An_sozialvers, P::Ag_sozialvers, {P::Sonstige_spenden, P::J2_verlustabzug},
    {P::Stundungszinsen, P::Ehegatten_unterhalt}, {P::Berufsausbildung, P::Grenten_proz},
    {P::Krankenversicherung, P::Wahl_summe_loehne}, P::Aufw_anz_kinder_a, P::M_aufw_anz_monate_1_kind_a,
    P::Aufw_hoehe, P::U_kein_opfergr, {P::Krankheit, P::Sonstig_ausser}, P::Heim_pflege,
    {P::Monate_2kind, P::Monate_14kind}, {P::U_ehepaar, P::Uu_eink}, P::U2_halber_ausb, P::U2_land,
    {P::Erhoehte_pflegepauschale, P::U2_bafoeg}, {P::U2x_land, P::U3_bafoeg}, {P::U3_land, P::Uu2_eink},
    P::U3_halber_ausb, P::U22_land, P::U2_kein_opfergr, P::Hausw_monate, P::Hilflos_2pflege,
    {P::Vermoegensw_argbg, P::Arbpl_schaffen}, {P::Vor_kapitalertrsteuer, P::Verg_koerperschsteuer}});

// These are looked for among the taxpayer's values only, unlike further_values_of_both, which has
// to be printed for the wife as well.
const Numbers household_values = numbers_of<P>({
    P::Familienstand, P::Zahl_ausl_kinder, P::Witwensplitting, P::Steuerklasse, P::Hinterbliebenenbezug,
    {P::Jan_kinder, P::Erh_kinderg}, {P::U_halber_ausb, P::U_bafoeg}, P::U_land, {P::U_kig, P::U_spar}, P::U_sters});

const Numbers household_texts = numbers_of<T>({
    {T::User_name, T::Alter_ef}, {T::Steuernummer, T::Kind3_wohnort}, {T::Kind4_vorn, T::Bwohnherstellungsdatum},
    {T::Stber_name, T::Stber_plz_wohnort}});
// clang-format on

const Numbers taxpayers_texts =
    numbers_of<T>({T::Vorn_em, {T::A_vertr_20, T::A_ds_4_ortstr}, T::A_besond_beruf, T::A_d_haush_ort});
const Numbers wifes_texts =
    numbers_of<T>({T::Vorn_ef, {T::Vertr_20, T::Ds_4_ortstr}, T::Besond_beruf, T::D_haush_ort});

class DeliveredFormsTest : public CaseTest {
protected:
    std::vector<FormField> fields_of(const QString& code) const { return parse_form_page(bytes_, code); }

    // The source has to be compared because a slot is only an index: the same number can mean the
    // taxpayer's value, the wife's or a text. A slot printed on several pages counts once.
    Numbers printed(const QStringList& codes, FormSource source) const {
        Numbers numbers;
        for (const QString& code : codes) {
            for (const FormField& field : fields_of(code)) {
                if (field.source == source)
                    numbers.insert(field.slot);
            }
        }
        return numbers;
    }

private:
    QByteArray bytes_ = read_file(program_file(form_template_file));
};

TEST_F(DeliveredFormsTest, EverythingThatCanBeKeyedIsOnSomePage) {
    // A superset is enough here, as the pages may also print slots that are not in these lists.
    EXPECT_THAT(printed(page_codes, FormSource::taxpayer_value), IsSupersetOf(further_values_of_both));
    EXPECT_THAT(printed(page_codes, FormSource::wife_value), IsSupersetOf(further_values_of_both));
    EXPECT_THAT(printed(page_codes, FormSource::taxpayer_value), IsSupersetOf(household_values));
    EXPECT_THAT(printed(page_codes, FormSource::case_text), IsSupersetOf(household_texts));
}

TEST_F(DeliveredFormsTest, EachEmploymentAnnexHoldsAllOfItsOwnPersonAndNothingOfTheOther) {
    const QStringList his = {"n0", "n1"};
    const QStringList hers = {"m0", "m1"};
    EXPECT_THAT(printed(his, FormSource::taxpayer_value), IsSupersetOf(employment_values));
    EXPECT_THAT(printed(hers, FormSource::wife_value), IsSupersetOf(employment_values));
    EXPECT_THAT(printed(his, FormSource::wife_value), IsEmpty());
    EXPECT_THAT(printed(hers, FormSource::taxpayer_value), IsEmpty());

    // The texts have to match exactly, so one that belongs to the other person fails here.
    // User_name and Steuernummer are on both annexes, Ehefr_nachname only on hers.
    Numbers his_texts = numbers_of<T>({T::User_name, T::Steuernummer});
    Numbers her_texts = numbers_of<T>({T::User_name, T::Steuernummer, T::Ehefr_nachname});
    his_texts.insert(taxpayers_texts.begin(), taxpayers_texts.end());
    her_texts.insert(wifes_texts.begin(), wifes_texts.end());
    EXPECT_EQ(printed(his, FormSource::case_text), his_texts);
    EXPECT_EQ(printed(hers, FormSource::case_text), her_texts);
}

// Fills values, results, joint values and texts, so that none of them prints short. The amount
// takes 14 characters: sign, ten digits, point and two decimals. The dates are set last, because
// the fill before has overwritten them, and get the eight characters of a stored date.
void fill_case_to_the_brim() {
    constexpr double widest_amount = -2147483647.99;
    for (const std::size_t person : {taxpayer, wife}) {
        person_values[person].cells.fill(widest_amount);
        person_results[person].cells.fill(widest_amount);
    }
    joint_values.cells.fill(widest_amount);
    case_texts.cells.fill(QString(case_text_length, 'W'));
    for (const T date : {T::Alter_em, T::Alter_ef, T::Kind1_gebdat, T::Kind2_gebdat, T::Kind3_gebdat,
                         T::Kind4_gebdat, T::Awohnherstellungsdatum, T::Bwohnherstellungsdatum})
        case_texts[date] = "31.12.96";
}

TEST_F(DeliveredFormsTest, AFullCaseNeitherOverlapsNorLeavesThePaperWithAnyMargin) {
    constexpr int margin = 10 * units_per_mm;
    // This is the printable area less 10 mm on each side, measured from its own corner at 0,0.
    const QRectF room =
        QRect({}, printer_paper().printable.size()).adjusted(margin, margin, -margin, -margin);
    fill_case_to_the_brim();
    for (const QString& code : page_codes) {
        // Starts empty for each page, as only texts on the same page can collide.
        std::vector<QRectF> taken;
        for (const PlacedText& placed : fill_form_page(fields_of(code), {})) {
            const QPoint top_left = placed.top_left;
            SCOPED_TRACE(QString("%1 at %2,%3").arg(code).arg(top_left.x()).arg(top_left.y()).toStdString());
            // Each character takes one cell, so the width follows from the length: 14 characters
            // are 14 × cell_width.
            const QRectF box(top_left,
                             QSizeF(static_cast<double>(placed.text.size()) * cell_width, cell_height));
            EXPECT_TRUE(room.contains(box));
            // Each box is held against those before it and then added, so every pair on the page
            // is compared once. Boxes that merely touch do not intersect.
            EXPECT_TRUE(
                std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); }));
            taken.push_back(box);
        }
    }
}

} // namespace
} // namespace orv
