/*
 * Calls the employment calculations directly on values built by hand, without a dialog or the
 * store behind it. Most of these functions return their sum, but calc_sum_fahrten writes its
 * results into the values it is given, so its tests need an object that can be changed. The rates
 * come from the shared configuration.
 */
#include "app/store/dependent_totals.h"
#include "input/employment/zvarbzi.h"
#include "input/employment/zvbespau.h"
#include "input/employment/zvdiensr.h"
#include "input/employment/zvdoppha.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

/// The rates are those of the delivered configuration.
using EmploymentSums = CaseTest;

// Slots that are not named keep what a default-constructed PersonValues holds.
PersonValues values_of(std::initializer_list<std::pair<P, double>> amounts) {
    PersonValues values;
    for (const auto& [slot, amount] : amounts)
        values[slot] = amount;
    return values;
}

} // namespace

TEST_F(EmploymentSums, TheCommutingRateFollowsVehicleAndDisability) {
    // 100 days of 10 km make 1000 km, so 700 means a rate of 0.70. The higher rate needs 70
    // percent, or 50 percent with a walking flag of exactly 1, and exists for vehicles 1 and 2
    // only. A code of 2.9 counts as 2. Codes outside 1 to 4 cost nothing, even 1e30, which no int
    // can hold.
    const struct {
        double vehicle, percentage, walking_flag, cost_of_1000_km;
    } cases[] = {
        {1, 0, 0, 700},   {2, 0, 0, 330},   {3, 0, 0, 280},  {4, 0, 0, 140},  {2.9, 0, 0, 330},
        {1, 70, 0, 1040}, {2, 70, 0, 460},  {3, 70, 0, 280}, {4, 70, 0, 140}, {1, 69, 0, 700},
        {1, 50, 1, 1040}, {1, 49, 1, 700},  {1, 50, 2, 700}, {0, 0, 0, 0},    {5, 0, 0, 0},
        {0, 70, 0, 0},    {1e30, 70, 0, 0},
    };
    for (const auto& [vehicle, percentage, walking_flag, cost] : cases) {
        PersonValues values = values_of({{P::Fahrzeug, vehicle},
                                         {P::Arbeitstage, 100},
                                         {P::Entf_kilometer, 10},
                                         {P::Koerperbeh_prozent, percentage},
                                         {P::Gehbeh, walking_flag}});
        calc_sum_fahrten(values);
        EXPECT_NEAR(values[P::Fahrt_zur_arbeit], cost, 1e-6)
            << vehicle << ' ' << percentage << ' ' << walking_flag;
    }

    // As delivered, the bicycle's two rates come to the same.
    config_values[C::Km_satz_fahrrad] = 0.25;
    // The result is twice the 0.25 just configured.
    EXPECT_EQ(calc_pausch(4, true), 0.5);
}

TEST_F(EmploymentSums, TheHomeOfficeIsLimitedByProfession) {
    // Code 1 cuts 2400.01 to 2400 but leaves 2399 alone; code 2 has no limit.
    const struct {
        double profession, costs, deductible;
    } cases[] = {{0, 1000, 0}, {1, 2399, 2399}, {1, 2400.01, 2400}, {2, 2400.01, 2400.01}};
    for (const auto& [profession, costs, deductible] : cases)
        EXPECT_EQ(calc_arbzi(values_of({{P::Az_beruf, profession}, {P::Az_ant_afa, costs}})), deductible);
}

TEST_F(EmploymentSums, TheLumpSumIsAddedOnlyToAFlatRate) {
    EXPECT_EQ(calc_bes_pausch({}), 0);
    // A negative count adds nothing: 115 + 2000 = 2115.
    EXPECT_EQ(calc_bes_pausch(values_of({{P::Arb_l_15, 1}, {P::Arb_l_25, -3}})), 2115);
    // 12 * (115 + 265 + 365) + 2000 = 10940.
    EXPECT_EQ(calc_bes_pausch(values_of({{P::Arb_l_15, 12}, {P::Arb_l_20, 12}, {P::Arb_l_25, 12}})), 10940);
}

TEST_F(EmploymentSums, AReimbursementNeverMakesATotalNegative) {
    // Each of the three groups is reimbursed one more than it cost, which would make -1.
    PersonValues values = values_of({{P::Fahrt_oeff_verk, 100},
                                     {P::Arb_geber_ersetzt, 101},
                                     {P::Dr_reisekosten, 100},
                                     {P::Drdg_agerstattet, 101},
                                     {P::D_unterkunft, 100},
                                     {P::D_arb_geb_ers, 101}});
    calc_sum_fahrten(values);
    EXPECT_EQ(values[P::Summe_fahrt_zur_arbeit], 0);
    EXPECT_EQ(calc_dienst(values), 0);
    EXPECT_EQ(calc_dopp(values), 0);
}

} // namespace orv
