/*
 * Validates what a field holds and gives the verdict as a bool, so that checks can be joined with
 * `||`. Failures run through the two `refuse` overloads, whose constant false becomes the result
 * of the failed check.
 */
#include "app/fields/field_checks.h"

#include "app/store/date_text.h"
#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"
#include "platform/messages.h"

namespace orv {
namespace {

// Both ends belong to the range: with 0 and 100 as bounds, 0 and 100 pass while 100.01 fails.
bool lies_within(const Field& field, double low, double high) {
    return field.value() >= low && field.value() <= high;
}

} // namespace

bool refuse(const QString& message) {
    show_message(message, Severity::warning);
    return false;
}

bool refuse(Field& field, const QString& message) {
    refuse(message);
    field.focus();
    return false;
}

bool check_bereich(Field& field, double low, double high) {
    return lies_within(field, low, high) ||
           refuse(field, "Bitte Wert im Bereich " + range_text(low, high) + " eingeben");
}

bool check_prozent(Field& field) {
    return lies_within(field, 0, 100) || refuse(field, "Prozent muß 0..100 sein!");
}

bool check_betrag(Field& field) {
    return check_bereich(field, -largest_amount, largest_amount);
}

bool check_datum(Field& field) {
    const QString text = field.text();
    // The form of the text is tested first, so `datum_nach_jahresende` only gets text that
    // `is_datum` has accepted.
    if (!is_datum(text))
        return refuse(field,
                      "Falsches Datum:" + text + ". Bitte ttmmjj z.B. 250487 für 20. April, 1987 eingeben");
    if (datum_nach_jahresende(text, tax_year()))
        return refuse(field, "Datum muß vor 31.12." + QString::number(tax_year()) + " liegen");
    return true;
}

bool check_datum_opt(Field& field) {
    return field.text() == blank_date || check_datum(field);
}

} // namespace orv
