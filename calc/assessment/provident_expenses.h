#pragma once

#include "calc/household.h"

namespace orv::calc {

/// What the provident expenses of one person depend on.
struct Insured {
    double wages;
    double versorgungsbezuege;
    double employee_share;
    /// 1 the employer pays into the pension insurance, 0 civil servant or pensioner, -1 not liable to it.
    double employer_share_code;
    bool employer_pays_health_costs;
    bool over_64;
};

/// A household as the assessment or the provident-expense calculator describes it.
struct VorsorgeCase {
    Year year;
    Insured taxpayer;
    Insured wife;
    double premiums;
    double assessed_persons;
    bool widowed;
};

/// The deduction: the larger of the maximum amount and the lump sum. Both go into `joint` with their
/// workings.
double vorsorge_amounts(const Config& config, const VorsorgeCase& vorsorge, SlotArray<J, Single>& joint);

/// The part of the old-age relief that falls on wages.
double altersentlastung_on_wages(const Insured& person);

/// Gives the provident-expense calculator its default year.
void vorsorge_year_setup(WorkArea& work_area, const Config& config);

/// The provident-expense calculator.
void vorsorge_run(WorkArea& work_area, const Config& config);

} // namespace orv::calc
