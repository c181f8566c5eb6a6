/*
 * Exported entry points, which work on one household and one journal kept for the whole process.
 * The case functions other than YINIT copy the caller's arrays in, run a calculation and copy the
 * outcome back. SETUPPROZ fills only the configuration, which stays in force for later calls. The
 * two side calculators share the household's work area, so each call replaces what the last one
 * left there.
 */
#include "calc/assessment/calc_run.h"
#include "calc/assessment/children.h"
#include "calc/assessment/preparation.h"
#include "calc/assessment/provident_expenses.h"
#include "calc/boundary/exchange.h"
#include "calc/message_box.h"
#include "calc/report/report.h"
#include "calc/wage_tax/wage_tax.h"

#include <orvcalc/orvcalc.h>

#include <cstdlib>

using namespace orv;
using namespace orv::calc;

namespace {

// All that the library keeps between calls.
Household household;
Journal journal;

} // namespace

/// Gathers the ORVCALC_CASE_PARAMETERS of an export.
#define CALLER_ARRAYS(text_cells)                                                                            \
    CallerArrays {                                                                                           \
        {p1_whole, p1_fraction}, {p2_whole, p2_fraction}, {s1_whole, s1_fraction}, {s2_whole, s2_fraction},  \
            {joint_whole, joint_fraction}, {zusatz_whole, zusatz_fraction}, text_cells                       \
    }

// The caller's array needs config_value_count + 1 whole parts, since the marker stands right
// behind the values. A wrong marker ends the whole process. On success, slot 0 is overwritten with
// the marker as the reply, after its value was read.
void SETUPPROZ(std::int32_t* whole_parts, std::int32_t* fraction_parts) {
    if (whole_parts[config_value_count] != library_version_marker) {
        show_message("runterfahren & restart", "Falsche dll- Bitte Windows");
        std::exit(EXIT_FAILURE);
    }
    values_from_caller({whole_parts, fraction_parts}, household.config, config_value_count);
    whole_parts[0] = library_version_marker;
}

// Reads nothing from the caller: the arrays are only filled.
std::int16_t YINIT(ORVCALC_CASE_PARAMETERS) {
    init_case(household, Init::new_case);
    arrays_to_caller(household, CALLER_ARRAYS(texts));
    return 0;
}

// Runs on its own the child step that taxable_income_and_tariff also runs.
std::int16_t YKINDER(ORVCALC_CASE_PARAMETERS) {
    arrays_from_caller(CALLER_ARRAYS(texts), household);
    child_step(household);
    arrays_to_caller(household, CALLER_ARRAYS(texts));
    return 0;
}

void YSTEUERBER(ORVCALC_CASE_PARAMETERS, std::int16_t* line_limit, std::int16_t listing_flag,
                std::int16_t compute_only) {
    arrays_from_caller(CALLER_ARRAYS(texts), household);
    // Copied before calc_run, which works on the household in place, so the entries are still
    // there for the hand-back below.
    const SlotArray<P, Single> wifes_entries = household.wife.values;
    calc_run(household);
    // Null texts keep the caller's cells untouched here; the same buffer later receives the
    // report.
    arrays_to_caller(household, CALLER_ARRAYS(nullptr));
    // A single person's case keeps the wife's entries that it did not count, so that marrying brings them
    // back.
    if (household.is_single())
        values_to_caller(wife_as_handed_back(household.wife, wifes_entries), {p2_whole, p2_fraction});
    // With 1, neither the texts nor line_limit is written.
    if (compute_only == 1)
        return;
    ReportWriter writer;
    write_report(household, listing_flag != 0, writer);
    *line_limit = writer.deliver(texts, *line_limit);
}

void VORSORGE_BERECHNEN(std::int32_t* whole_parts, std::int32_t* fraction_parts) {
    values_from_caller({whole_parts, fraction_parts}, household.work_area);
    vorsorge_run(household.work_area, household.config);
    values_to_caller(household.work_area, {whole_parts, fraction_parts});
}

void ERMITT_BERECHNEN(std::int32_t* whole_parts, std::int32_t* fraction_parts) {
    values_from_caller({whole_parts, fraction_parts}, household.work_area);
    wage_tax_run(household.work_area, household.config, journal);
    values_to_caller(household.work_area, {whole_parts, fraction_parts});
}

// Asks the journal that ERMITT_BERECHNEN hands to its calculation.
std::int16_t ERMITT_DRUCK_PRUEFEN() {
    return journal.look_at_printer() ? 1 : 0;
}
