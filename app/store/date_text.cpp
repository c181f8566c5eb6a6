#include "app/store/date_text.h"

#include <QRegularExpression>

namespace orv {

std::optional<QDate> parse_datum(const QString& text) {
    // A date field leaves a blank beside a day or month of one digit.
    static const QRegularExpression form(R"(\A *(\d\d?) *\. *(\d\d?) *\.(\d\d|\d{4})\z)");
    const QRegularExpressionMatch parts = form.match(text);
    if (!parts.hasMatch())
        return std::nullopt;
    const int century = parts.capturedLength(3) == 2 ? 1900 : 0;
    const QDate date(century + parts.captured(3).toInt(), parts.captured(2).toInt(),
                     parts.captured(1).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

bool datum_nach_jahresende(const QString& text, int year) {
    const auto date = parse_datum(text);
    return date && date->year() > year;
}

} // namespace orv
