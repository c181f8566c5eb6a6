/*
 * Parses the input as a form page and fills it while each text cell is at full length and each
 * taxpayer amount is -1e300; an Error is an accepted outcome.
 */
#include "app/printing/form_template.h"

#include "app/store/case_store.h"
#include "platform/error.h"
#include "tests/fuzz/fuzz.h"

namespace orv {

void fuzz(std::string_view input) {
    case_texts.cells.fill(QString(case_text_length, 'W'));
    person_values[taxpayer].cells.fill(-1e300);
    try {
        fill_form_page(parse_form_page(QByteArray(input.data(), std::ssize(input)), "a0"), {});
    } catch (const Error&) {
    }
}

} // namespace orv
