#include "calc/assessment/calc_run.h"

#include "calc/assessment/children.h"

namespace orv::calc {

void calc_run(Household& household) {
    init_case(household, Init::results_only);
    child_step(household);
}

} // namespace orv::calc
