/*
 * Checks payslips: wage tax, church tax, surcharge, social insurance and payout for a wage, tax
 * class and pay period. Entries are built by pay and extended with +, then compute_wage_tax fills
 * the result slots that are compared. Expected values are worked out from the table steps given in
 * the comments.
 */
#include "tests/calc/examples.h"

namespace orv {
namespace {

void check_payslips(const std::vector<Example>& examples) {
    check(examples, &Caller::compute_wage_tax);
}

// The period is 1 for a year, 2 for a month, 3 for a week and 4 for a day. Half of the 13.4 %
// health insurance falls to the employee.
SlotValues pay(double gross, double tax_class, double period = 2) {
    return {{W::Erm_bruttolohn, gross},
            {W::Erm_steuerklasse, tax_class},
            {W::Erm_zeitraum, period},
            {W::Erm_kv_prozent, 13.4}};
}

// The year is entered by its last digit.
const SlotValues in_1997{{W::Erm_jahr, 7}};

TEST(WageTax, AMonthInClass3WithTwoChildren) {
    // The table step of 84000 is 83972 to 84025; allowances 2216 and Vorsorgepauschale 7830 leave 73926.
    Caller caller(pay(7000, 3) + SlotValues{{W::Erm_kinder, 2}, {W::Erm_vermw_leistungen, 78}});
    caller.compute_wage_tax();
    // Splitting doubles the step to 108, so 61398 goes down to 61344. The payout is 7000 less all
    // taxes and contributions and less the 78 of savings; the child benefit of 400 is not in it.
    expect_values(caller, {
                              {W::Erm_lohnsteuer, 1164},     // twice 2805.656 * 2.4894, a twelfth
                              {W::Erm_zu_verst_eink, 61344}, // 73926 - 12528, down to the step
                              {W::Erm_kirchensteuer,
                               72.375}, // twice 2751.391 * 1.863 is 854.16 a month; 9 % of all but 50
                              {W::Erm_solidaritaet, 64.062},
                              {W::Erm_krankenvers, 402}, // 6.7 % of the ceiling 6000
                              {W::Erm_pflegevers, 51},
                              {W::Erm_arbeitslosenvers, 227.50},
                              {W::Erm_rentenvers, 672},
                              {W::Erm_auszahlung, 4269.063},
                              {W::Erm_kindergeld_monat, 400},
                          });
}

TEST(WageTax, TaxableAmountByClassAndYear) {
    // The table step of 60000 is 59996 to 60049, and the Vorsorgepauschale 3888.
    constexpr W taxable = W::Erm_zu_verst_eink;
    const SlotValues one_child{{W::Erm_kinder, 1}};
    // For class 1, 59996 - 2108 - 3888 = 54000; class 2 takes off 5616 more, and class 4 half a
    // child, 3132. A week's tax is 12392 * 7 / 360, a day's 12392 / 360.
    check_payslips({
        {"class 1", pay(60000, 1, 1), {{taxable, 54000}, {W::Erm_lohnsteuer, 12392}}},
        {"class 2", pay(60000, 2, 1), {{taxable, 48384}}},
        {"class 4 halves the child", pay(60000, 4, 1) + one_child, {{taxable, 50868}}},
        {"class 5 has none", pay(60000, 5, 1) + one_child, {{taxable, 57996}}},
        {"class 6", pay(60000, 6, 1), {{taxable, 59994}}},
        {"1997 takes the child off twice",
         pay(60000, 1, 1) + one_child + in_1997,
         {{taxable, 40176}, {W::Erm_kindergeld_monat, 220}}},
        {"no pension insurance",
         pay(60000, 1, 1) + SlotValues{{W::Erm_rv_pflichtig, 0}},
         {{taxable, 55674}, {W::Erm_rentenvers, 0}, {W::Erm_arbeitslosenvers, 0}}},
        {"a week", pay(1166.67, 1, 3), {{taxable, 54000}, {W::Erm_lohnsteuer, 240.95}}},
        {"a day", pay(166.67, 1, 4), {{taxable, 54000}, {W::Erm_lohnsteuer, 34.42}}},
    });
}

TEST(WageTax, Classes5And6) {
    // 5402 comes down to 5400: 19 % is 1026, and 25.9 % is 1398.6, cut to 1398. In the last case
    // 75060 and 45036 are 125 % and 75 % of 60048, and 81648 - 60048 leaves the 21600.
    check_payslips({
        {"at least 19 %", pay(5402, 6, 1), {{W::Erm_lohnsteuer, 1026}}},
        {"25.9 % in 1997", pay(5402, 6, 1) + in_1997, {{W::Erm_lohnsteuer, 1398}}},
        // Twice the tariff of 75060 less that of 45036 is 2 * (20006 - 9488), then 53 % of 21600.
        {"above the limit", pay(81650, 6, 1), {{W::Erm_lohnsteuer, 21036 + 11448}}},
    });
}

TEST(WageTax, AllowancesAndCeilings) {
    // The 412.05 is 6.7 % of 6150, not of the 9000 earned. Without pay the savings are still
    // deducted, so the payout turns negative.
    check_payslips({
        {"pension, age and tax card",
         pay(3000, 1) +
             SlotValues{{W::Erm_versorgungsbezuege, 2000}, {W::Erm_ueber_64, 1}, {W::Erm_freibetrag, 100}},
         {{W::Erm_mass_arbeitslohn, 3000 - 500 - 310 - 100}}},
        {"ceilings of 1997",
         pay(9000, 1) + in_1997,
         {{W::Erm_krankenvers, 412.05}, {W::Erm_rentenvers, 832.30}}},
        {"no pay",
         pay(0, 1) + SlotValues{{W::Erm_vermw_leistungen, 78}},
         {{W::Erm_lohnsteuer, 0}, {W::Erm_auszahlung, -78}}},
    });
}

TEST(WageTax, RejectsWhatNoTaxCardHas) {
    for (const SlotValue& wrong : SlotValues{{W::Erm_jahr, 5},
                                             {W::Erm_jahr, 8},
                                             {W::Erm_zeitraum, 0},
                                             {W::Erm_zeitraum, 5},
                                             {W::Erm_steuerklasse, 0},
                                             {W::Erm_steuerklasse, 7}}) {
        Caller caller(pay(7000, 3) + SlotValues{{W::Erm_kinder, 1}});
        // A valid run first fills the results, so that the zeros below prove that old values are
        // cleared.
        caller.compute_wage_tax();
        caller.set({wrong});
        caller.compute_wage_tax();
        // Relies on the result slots lying next to each other between these two.
        for (W result = W::Erm_mass_arbeitslohn; result <= W::Erm_kindergeld_monat;
             result = slot_after(result, 1))
            EXPECT_EQ(caller[result], 0) << wrong.value;
    }
}

} // namespace
} // namespace orv
