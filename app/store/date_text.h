#pragma once

// Dates as text: day, month and year, separated by points. Two-digit years lie in the 1900s.

#include <QDate>
#include <QString>

#include <optional>

namespace orv {

/// What an empty date field holds.
inline const QString blank_date = QStringLiteral("  .  .  ");

std::optional<QDate> parse_datum(const QString& text);

inline bool is_datum(const QString& text) {
    return parse_datum(text).has_value();
}

/// Whether the text is a date after 31 December of the year.
bool datum_nach_jahresende(const QString& text, int year);

} // namespace orv
