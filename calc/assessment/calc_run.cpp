/*
 * Takes one household through the whole assessment in a fixed order, with the household as the
 * only carrier of results between the steps.
 */
#include "calc/assessment/calc_run.h"

#include "calc/assessment/assessment.h"
#include "calc/assessment/extraordinary_burdens.h"
#include "calc/assessment/incomes.h"
#include "calc/assessment/loss_deduction.h"
#include "calc/assessment/preparation.h"
#include "calc/assessment/sonderausgaben.h"
#include "calc/assessment/taxable_income.h"

namespace orv::calc {

void calc_run(Household& household) {
    // Later steps add to slots such as S::Pauschbetrag_behinderung, so sums left from an earlier
    // run would be counted again.
    init_case(household, Init::results_only);
    prepare_case(household);
    build_display_name(household);
    income_per_kind(household);
    income_sums(household);
    total_income(household);
    sonderausgaben(household);
    extraordinary_burdens(household);
    loss_deduction(household);
    taxable_income_and_tariff(household);
    assessment(household);
}

} // namespace orv::calc
