/*
 * Writes either the listing alone or the calculation followed by its explanations, all to the same
 * writer.
 */
#include "calc/report/report.h"

namespace orv::calc {

void write_report(const Household& household, bool listing, ReportWriter& writer) {
    if (listing) {
        write_listing(household, writer);
    } else {
        write_calculation(household, writer);
        write_explanations(household, writer);
    }
}

} // namespace orv::calc
