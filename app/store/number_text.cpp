/*
 * Turns amounts into text and back. Writing rounds first, then prints two fixed decimals, from
 * which the short form strips what is superfluous. Reading rests on the strict `parse_real`, whose
 * refusal `text_to_real` turns into 0.
 */
#include "app/store/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orv {
namespace {

/// Rounds the decimal amount, not its binary neighbour: 1.005 becomes 1.01. Never gives -0.
double round_to_pfennig(double amount) {
    constexpr double largest_with_pfennig = 1e12;
    if (std::abs(amount) > largest_with_pfennig)
        return amount;
    // 1.005 * 100 is 100.49999999999999 in binary and would round to 100; the tiny factor lifts it
    // past the half, to 101.
    const double pfennig = std::round(amount * 100 * (1 + 1e-15));
    return pfennig == 0 ? 0 : pfennig / 100;
}

QString strip_zeros(QString text) {
    // The test for the point protects whole numbers: 100.00 shrinks to 100 and stops there.
    while (text.contains('.') && (text.endsWith('0') || text.endsWith('.')))
        text.chop(1);
    return text;
}

} // namespace

QString format_real_fixed(double amount, int width) {
    std::array<char, 320> digits{}; // room for the largest double
    const char* end =
        std::to_chars(digits.begin(), digits.end(), round_to_pfennig(amount), std::chars_format::fixed, 2)
            .ptr;
    return QString::fromLatin1(digits.data(), end - digits.data()).rightJustified(width);
}

QString real_to_text(double amount) {
    return strip_zeros(format_real_fixed(amount));
}

std::optional<double> parse_real(QStringView text) {
    // `from_chars` takes no leading plus. "+-5" keeps its plus and is therefore refused.
    if (text.startsWith('+') && !text.startsWith(u"+-"))
        text = text.mid(1);
    const QByteArray digits = text.toLatin1();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (error != std::errc() || end != digits.end() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QString range_text(double low, double high) {
    return real_to_text(low) + "..." + real_to_text(high);
}

double text_to_real(QStringView text) {
    return parse_real(text).value_or(0);
}

} // namespace orv
