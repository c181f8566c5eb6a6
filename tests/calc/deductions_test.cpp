/*
 * Checks what is taken off between the total of incomes and the taxable income: special and
 * provident expenses, extraordinary burdens and losses. The rows sit where a cap, a rate or a flat
 * amount takes over, and expect intermediate steps beside the final deduction. Two of the child
 * care tests run one Caller repeatedly without a new case, because a run writes the number of
 * children back into the inputs.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

SlotValues total_income(double amount) {
    // Self-employed income bears no flat deduction of its own, unlike a wage, so the amount
    // entered is the total of incomes itself.
    return {{P::Selbst_taet_einnahmen, amount}};
}

TEST(SpecialExpenses, DonationsAndUnlimitedItems) {
    // At 100000 DM two limits of 5 % allow 5000 each, so 10000 of the 11000 given count. By
    // payroll the limit is 500000 * 2 / 1000 = 1000. A party credit of 1000 uses up 2000 of the
    // 3000 donated, and the other 1000 are deducted. In the row of caps, 10.10 is rounded up to 11
    // and 27 % of the 1000 paid count as 270.
    check({
        {"flat rate", {}, {{S::Sonderausgaben, 108}}},
        {"flat rate of a couple", married, {{S::Sonderausgaben, 216}}},
        {"5 % twice",
         total_income(100000) + SlotValues{{P::Besonders_foerderungsw_sp, 8000}, {P::Sonstige_spenden, 3000}},
         {{S::Spenden_abzug, 10000}}},
        {"2 per mille of the payroll",
         {{P::Wahl_summe_loehne, 2},
          {P::Summe_loehne_gehaelter, 500000},
          {P::Besonders_foerderungsw_sp, 8000}},
         {{S::Spenden_abzug, 1000}}},
        {"party donations",
         married + SlotValues{{C::Parteispenden_ermaessigung_max, 1000}, {P::Polit_part_spenden, 3000}},
         {{S::Ermaessigung_parteispenden, 1000}, {S::Spenden_abzug, 1000}}},
        {"caps and rounding",
         {{P::Ehegatten_unterhalt, 30000},
          {P::Berufsausbildung, 2500},
          {P::St_ber_kosten, 10.10},
          {P::Gezahlte_renten, 1000},
          {P::Grenten_proz, 27},
          {P::Vor_ev_kirchensteuer, 50}},
         {{S::Sonderausgaben, 27000 + 2400 + 11 + 270 + 50}}},
        {"a refund makes no income",
         {{P::Rk_lohn_kirchensteuer, 100}, {P::Kist_erstattung, 300}},
         {{P::Kirchensteuer, 0}}},
    });
}

TEST(ProvidentExpenses, MaximumAmountAgainstLumpSum) {
    constexpr J maximum = J::Vorsorge_hoechstbetrag;
    constexpr J lump_sum = J::Vorsorgepauschale;
    // A liable wage of 50000 uses up the advance deduction of 6000. That leaves 2610 and half as
    // much again, 1305, together 3915, just above the lump sum of 3888. Without the cut the
    // maximum is 6000 higher.
    const SlotValues employee{
        {P::V_arbeitslohn, 50000}, {P::Lebensversicherung, 8000}, {P::An_sozialvers, 10000}};
    const SlotValues two_wages =
        married + SlotValues{{P::V_arbeitslohn, 40000}, {Wife{P::V_arbeitslohn}, 5000}};
    // Of 9000 paid by the self-employed, 6000 and 2610 count in full and the remaining 390 by
    // half. Two civil servants get 2 * 2214 = 4428.
    check({
        {"employee", employee, {{maximum, 3915}, {lump_sum, 3888}, {S::Vorsorgeaufwendungen, 3915}}},
        {"not liable, so no cut",
         employee + SlotValues{{P::Ag_sozialvers, -1}},
         {{maximum, 9915}, {lump_sum, 2214}}},
        {"self-employed", {{P::Krankenversicherung, 9000}}, {{maximum, 6000 + 2610 + 195}, {lump_sum, 0}}},
        {"two employees", two_wages, {{lump_sum, 8964}}},
        {"two civil servants",
         two_wages + SlotValues{{P::Ag_sozialvers, 0}, {Wife{P::Ag_sozialvers}, 0}},
         {{lump_sum, 4428}}},
        {"he is a civil servant",
         two_wages + SlotValues{{P::Ag_sozialvers, 0}},
         {{J::Mischfall_schritt1, 3214}, {lump_sum, 4428}}},
        {"she is",
         two_wages + SlotValues{{Wife{P::Ag_sozialvers}, 0}},
         {{J::Mischfall_schritt2, 1000}, {lump_sum, 8964}}},
    });
}

TEST(ProvidentExpenses, Calculator) {
    // Of the 3000 paid, 2610 count in full and the other 390 by half, which makes 2805. The lump
    // sum of 3888 is larger and exceeds the 3000 by 888, or 74 a month. In the following year the
    // configured 2000 takes the place of 2610: 2000 + 1000 / 2 = 2500.
    const SlotValues employee{{W::Vors_lohn_stpfl, 50000},
                              {W::Vors_an_anteil_stpfl, 3000},
                              {C::Vorsorge_hoechstbetrag_folgejahr, 2000}};
    // Her column must not count for a single person, so the second row repeats the results of the
    // first.
    check(
        {
            {"single",
             employee,
             {{W::Vors_hoechstbetrag, 2805},
              {W::Vors_pauschbetrag, 3888},
              {W::Vors_abziehbar_jahr, 888},
              {W::Vors_abziehbar_monat, 74}}},
            {"single, with her column filled in",
             employee + SlotValues{{W::Vors_lohn_ehefrau, 40000}, {W::Vors_an_anteil_ehefrau, 8000}},
             {{W::Vors_hoechstbetrag, 2805}, {W::Vors_pauschbetrag, 3888}, {W::Vors_abziehbar_jahr, 888}}},
            {"widowed",
             employee + SlotValues{{W::Vors_familienstand, 3}},
             {{W::Vors_hoechstbetrag, 2805}, {W::Vors_pauschbetrag, 9558}}},
            {"following year",
             employee + SlotValues{{W::Vors_jahr, 7}},
             {{W::Vors_hoechstbetrag, 2500}, {W::Vors_abziehbar_jahr, 0}}},
            {"her wage, over 64",
             {{W::Vors_familienstand, 2}, {W::Vors_lohn_ehefrau, 20000}, {W::Vors_ueber_64_ehefrau, 1}},
             {{W::Vors_pauschbetrag, 3240}}},
        },
        &Caller::compute_vorsorge);
}

TEST(Burdens, ReasonableBurden) {
    constexpr J burden = J::Zumutbare_belastung;
    // An income of 30000 still bears 5 %, while 30001 bears 6 %, cut from 1800.06 to 1800. More
    // than two children bring the couple's rate down to 1 %, and a loss gives 0 rather than a
    // negative burden.
    check({
        {"5 %",
         total_income(30000) + SlotValues{{P::Krankheit, 5000}},
         {{burden, 1500}, {S::Aussergew_belastungen, 3500}}},
        {"6 %", total_income(30001), {{burden, 1800}}},
        {"couple", married + total_income(150000), {{burden, 9000}}},
        {"two children", married + total_income(100000) + SlotValues{{P::Kinder, 2}}, {{burden, 3000}}},
        {"more children", married + total_income(50000) + SlotValues{{P::Kinder, 2.5}}, {{burden, 500}}},
        {"a loss", total_income(-5000), {{burden, 0}}},
    });
}

TEST(Burdens, ChildCare) {
    // A reasonable burden of 1 % of 50000 DM, a flat amount of 480 DM and a maximum of 4000 DM.
    const auto costs = [](double amount) {
        // Three children lead to the 1 % rate, but only one of them is in care.
        return married + total_income(50000) +
               SlotValues{{P::Kinder, 3}, {P::Aufw_anz_kinder_a, 1}, {P::Aufw_hoehe, amount}};
    };
    // Zumutbare_belastung is what remains of the 500 DM for other burdens. Costs of 300 stay below
    // the flat 480 and use none of it, 490 exceed the flat amount by 10 and leave 490, and 3000
    // use it up and deduct 2500.
    check({
        {"none entered",
         costs(0),
         {{J::Betreuung_abzug, 0},
          {J::Betreuung_pauschbetrag_ohne_kosten, 480},
          {J::Zumutbare_belastung, 500}}},
        {"below the flat amount", costs(300), {{J::Betreuung_abzug, 480}, {J::Zumutbare_belastung, 500}}},
        {"below the reasonable burden",
         costs(490),
         {{J::Betreuung_abzug, 480}, {J::Zumutbare_belastung, 490}}},
        {"above it", costs(3000), {{J::Betreuung_abzug, 2500}, {J::Zumutbare_belastung, 0}}},
        // § 33c Abs. 3 EStG caps the costs, which then bear the reasonable burden.
        {"above the maximum", costs(9000), {{J::Betreuung_abzug, 3500}}},
        {"single parent",
         {{P::Kinder, 2}},
         {{S::Betreuung_kinder, 2}, {J::Betreuung_pauschbetrag_ohne_kosten, 2 * 480}}},
    });
}

// § 33c Abs. 4 EStG: at least 480 DM a child, whatever the reasonable burden, beside what the other burdens
// exceed it by. Costs of 1 DM claim it.
TEST(Burdens, TheChildCareFlatAmountIsNeverLessenedByTheReasonableBurden) {
    constexpr S deducted = S::Aussergew_belastungen;
    // 3 % of 58000 DM is 1740 DM.
    const SlotValues two_children{{P::V_arbeitslohn, 60000}, {P::Kinder, 2}};
    // 2 % of 30000 DM is 600 DM.
    const SlotValues ill{{P::Gewerbe_gewinn, 30000}, {P::Kinder, 1}, {P::Krankheit, 20000}};
    // The reasonable burden is charged once. Sickness costs of 1000 stay under 1740 and add
    // nothing to the flat 960. Child care costs of 2000 bear the whole 600 and leave 1400, so the
    // 1000 for sickness beside them count in full, 2400 together.
    check({
        {"the flat amount alone",
         two_children + SlotValues{{P::Aufw_hoehe, 1}},
         {{deducted, 960}, {J::Betreuung_abzug, 960}, {J::Betreuung_pauschbetrag_ohne_kosten, 0}}},
        {"beside a smaller burden",
         two_children + SlotValues{{P::Aufw_hoehe, 1}, {P::Krankheit, 1000}},
         {{deducted, 960}}},
        {"not claimed", ill, {{deducted, 19400}, {J::Betreuung_pauschbetrag_ohne_kosten, 480}}},
        {"claimed", ill + SlotValues{{P::Aufw_hoehe, 1}}, {{deducted, 480 + 19400}}},
        {"costs above it bear the burden",
         ill + SlotValues{{P::Aufw_hoehe, 2000}, {P::Krankheit, 1000}},
         {{deducted, 2000 + 1000 - 600}, {J::Betreuung_abzug, 1400}}},
    });
}

// The main program keeps the values that a run hands back, the raised number of children among them.
TEST(Burdens, ASingleParentsCaseComputesAlikeTheSecondTime) {
    Caller caller(total_income(50000) +
                  SlotValues{{P::Kinder, 2}, {P::Aufw_anz_kinder_a, 1}, {P::Aufw_hoehe, 9000}});
    // The first run raises the entered count of 1 to the two children of the case. The second
    // starts from that 2 and has to reach the same 4500.
    for (int run = 0; run < 2; ++run) {
        caller.compute();
        // 4000 + 2000 DM at most, less 3 % of 50000 DM.
        expect_values(caller, {{J::Betreuung_abzug, 4000 + 2000 - 1500}});
    }
}

// § 33c Abs. 4 EStG: 480 DM for each child. The count that a run hands back follows the children of the case
// when they change, up and down, and a count typed above them falls to them.
TEST(Burdens, ASingleParentsChildrenInCareFollowTheChildrenOfTheCase) {
    Caller caller(total_income(50000) + SlotValues{{P::Kinder, 2}, {P::Aufw_hoehe, 1}});
    // One Caller serves all four counts, so each run finds the number left by the run before. A
    // number that could only rise would fail at 0, and one that stuck at 0 would fail at 1.
    for (const auto& [children, deduction] :
         {std::pair{2.0, 960.0}, {0.0, 0.0}, {1.0, 480.0}, {3.0, 1440.0}}) {
        SCOPED_TRACE(children);
        caller.set({{P::Kinder, children}});
        caller.compute();
        expect_values(caller, {{S::Betreuung_kinder, children}, {J::Betreuung_abzug, deduction}});
    }
    // The typed 3 falls to the single child of the case and brings 480 rather than 1440.
    caller.set({{P::Kinder, 1}, {P::Aufw_anz_kinder_a, 3}});
    caller.compute();
    expect_values(caller, {{S::Betreuung_kinder, 1}, {J::Betreuung_abzug, 480}});
}

TEST(Burdens, SupportAndLumpSums) {
    constexpr S lump_sum = S::Pauschbetrag_behinderung;
    // The limit of 25 % of 40000 DM allows 10000 of the 12000 paid.
    const SlotValues support =
        married + total_income(40000) + SlotValues{{P::Kinder, 2}, {P::Unter_halt_kein_kindfr, 12000}};
    // An exempt part of 2000 lifts the limit from the whole 12000. Degree 24 earns nothing, 25 the
    // first 600. Care shared by two counts half, so 900 + 1800 = 2700. A new case gives him 12
    // months of household help; her one month makes 13, which sets the flag.
    check({
        {"sacrifice limit", support, {{S::Opfergrenze_prozent, 25}, {S::Belastungen_par33a, 10000}}},
        {"partly exempt",
         support + SlotValues{{P::Betr_kein_opfergr, 2000}},
         {{S::Opfergrenze_prozent, 0}, {S::Belastungen_par33a, 12000}}},
        {"degrees 24 and 25",
         married + SlotValues{{P::Koerperbeh_prozent, 24}, {Wife{P::Koerperbeh_prozent}, 25}},
         {{lump_sum, 600}}},
        {"degrees 90 and 100",
         {{P::Korpbeh_1kind, 90}, {Wife{P::Korpbeh_2kind}, 100}},
         {{lump_sum, 2400 + 2760}}},
        {"helpless survivor",
         {{P::Koerperbeh_prozent, 300}, {P::Hinterbliebenenbezug, 1}},
         {{lump_sum, 7920}}},
        {"car costs",
         {{P::Korpbeh_1kind, 70}, {P::Kind1_gehbeh, 1}, {P::Korpbeh_2kind, 75}},
         {{S::Kfz_kosten_behinderung, 1560}}},
        {"shared care",
         {{P::Hilflos_pflege, 2}, {Wife{P::Hilflos_2pflege}, 1}},
         {{S::Pflegepauschbetrag, 2700}}},
        {"in a home",
         married + SlotValues{{P::Heim_pflege, 5000}, {Wife{P::Erhoehte_pflegepauschale}, 1}},
         {{S::Heim_pflege_abzug, 1800}}},
        {"household help",
         married + SlotValues{{P::Hausw_besch, 15000}, {Wife{P::Hausw_monate}, 1}},
         {{S::Hausw_besch_abzug, 12000}, {J::Hausw_monate_zu_viele, 1}}},
    });
}

TEST(Losses, AreUsedInTheirOrder) {
    // A couple, whose flat 216 DM of special expenses leave 10000, 20000 and -500 of Einkommen.
    const SlotValues losses = married + SlotValues{{P::J5_verlustabzug, 4000},
                                                   {Wife{P::Jp1_verlustabzug}, 1000},
                                                   {P::J4_verlustabzug, 8000},
                                                   {P::J1_verlustabzug, 300}};
    // At 10000 the 4000 and 1000 go first, then 5000 of the 8000, which leaves 3000 and an
    // untouched 300. At 20000 all 13300 are used and 6700 remain. An Einkommen of -500 uses up no
    // loss, and the taxable income stops at 0.
    check({
        {"not all",
         total_income(10216) + losses,
         {{S::Verlustabzug, 10000},
          {S::Einkommen, 0},
          {J::Restverlust_1996, 0},
          {J::Restverlust_1991, 3000},
          {J::Restverlust_1994, 300}}},
        {"all", total_income(20216) + losses, {{S::Verlustabzug, 13300}, {S::Einkommen, 6700}}},
        {"none",
         total_income(-284) + losses,
         {{S::Verlustabzug, 0},
          {S::Einkommen, -500},
          {S::Zu_verst_einkommen, 0},
          {J::Restverlust_1991, 8000}}},
    });
}

} // namespace
} // namespace orv
