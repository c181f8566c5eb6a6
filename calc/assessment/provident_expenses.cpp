#include "calc/assessment/provident_expenses.h"

namespace orv::calc {

void vorsorge_year_setup(WorkArea& work_area, const Config& config) {
    work_area[W::Vors_jahr] = config[C::Jahr_voreinstellung] - year_code_origin;
}

} // namespace orv::calc
