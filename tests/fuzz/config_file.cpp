#include "app/store/config_file.h"

#include "app/printing/form_template.h"
#include "app/printing/text_printing.h"
#include "app/store/case_store.h"
#include "app/store/library.h"
#include "orvcalc/orvcalc.h"
#include "platform/error.h"
#include "tests/fuzz/fuzz.h"

namespace orv {

void fuzz(std::string_view input) {
    try {
        config_values = parse_config(QByteArray(input.data(), std::ssize(input)));
    } catch (const Error&) {
        return;
    }
    setup_calc_dll();
    fill_form_page({{1, 1, 1, FormSource::taxpayer_value, 0, false}},
                   {config_values[C::Rand_links_mantel1], config_values[C::Rand_oben_mantel1]});
    try {
        fall_init();
        person_values[taxpayer][P::V_arbeitslohn] = 80000;
        person_values[taxpayer][P::Kinder] = person_values[taxpayer][P::Jan_kinder] = 3;
        require(steuer_berechnen() <= report_line_limit, "a small case has a report");
    } catch (const Error&) {
        // A calculation that the rates carry beyond what a case holds is refused with a message, which
        // the program shows.
        return;
    }
    Paper a4;
    a4.printable = QRect(50, 50, 2000, 2870);
    try {
        lay_out_lines(report_lines(), a4);
    } catch (const Error&) {
        // A left margin far beyond the paper is refused with a message.
    }
}

} // namespace orv
