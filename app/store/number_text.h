#pragma once

// Amounts as text. The decimal separator is the point, whatever the locale.

#include <QString>

#include <optional>

namespace orv {

/// Two decimals, rounded half away from zero, right-aligned in at least `width` characters.
QString format_real_fixed(double amount, int width = 0);

/// As fields and files show an amount: at most two decimals and no trailing zeros.
QString real_to_text(double amount);

/// The number, if the whole text is one: a sign, digits, a point and an exponent, and finite.
std::optional<double> parse_real(QStringView text);

/// "low...high", as messages name a range.
QString range_text(double low, double high);

/// As fields read an amount: what is no number counts as 0.
double text_to_real(QStringView text);

} // namespace orv
