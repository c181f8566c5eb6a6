#include "calc/wage_tax/wage_tax.h"

namespace orv::calc {
namespace {

/// The contribution ceiling of health and care insurance, as a share of that of pension insurance.
constexpr double health_ceiling_share = 0.75;

} // namespace

void wage_tax_setup(WorkArea& work_area, const Config& config) {
    if (config[C::Ermittlung_ein] == 0)
        return;
    work_area[W::Erm_kv_prozent] = config[C::Krankenkasse_satz];
    work_area[W::Erm_jahr] = config[C::Jahr_voreinstellung] - year_code_origin;
    work_area.tax_year_code = config[C::Steuerjahr] - year_code_origin;
    work_area.health_ceiling_tax_year = health_ceiling_share * config[C::Beitragsbemessungsgrenze_steuerjahr];
    work_area.health_ceiling_following_year =
        health_ceiling_share * config[C::Beitragsbemessungsgrenze_folgejahr];
    if (work_area[W::Erm_kist_prozent] < church_rate_not_chosen / 2)
        work_area[W::Erm_kist_prozent] = config[C::Kirchensteuer_satz];
}

} // namespace orv::calc
