/*
 * Fills the placeholders of a format one after another. The loop eats the format from the front:
 * it copies the text before a "%", has the placeholder behind it taken off and parsed, and appends
 * the next argument, padded on the left. Inserted text is never searched for "%", so an argument
 * may contain one.
 */
#include "calc/report/format_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace orv::calc {
namespace {

/// What follows a "%" in a format.
struct Placeholder {
    char padding = ' ';
    std::size_t width = 0;
    int decimals = 0;
    char type = '%';
};

// Without digits at the front, from_chars leaves `number` as it was and nothing is removed, so the
// default of the placeholder stays.
template <typename Number> void take_number(std::string_view& format, Number& number) {
    const char* end = std::from_chars(format.data(), format.data() + format.size(), number).ptr;
    format.remove_prefix(static_cast<std::size_t>(end - format.data()));
}

Placeholder take_placeholder(std::string_view& format) {
    Placeholder placeholder;
    if (format.starts_with('0'))
        placeholder.padding = '0';
    // The 0 that chose the padding is still in the format, but "05" gives the width 5 all the
    // same.
    take_number(format, placeholder.width);
    if (format.starts_with('.')) {
        format.remove_prefix(1);
        take_number(format, placeholder.decimals);
    }
    placeholder.type = format.front();
    format.remove_prefix(1);
    return placeholder;
}

void append_padded(std::string& text, std::string_view piece, const Placeholder& placeholder) {
    if (piece.size() < placeholder.width)
        text.append(placeholder.width - piece.size(), placeholder.padding);
    text.append(piece);
}

void append_number(std::string& text, double number, const Placeholder& placeholder) {
    // The largest double has 309 digits before the point; with sign and point that leaves room for
    // 19 decimals.
    constexpr std::size_t room_for_any_double = 330;
    std::array<char, room_for_any_double> buffer;
    // Fixed output rounds, so 3.9 without decimals would become 4, where "%d" has to give 3.
    const double shown = placeholder.type == 'd' ? std::trunc(number) : number;
    const auto result =
        std::to_chars(buffer.begin(), buffer.end(), shown, std::chars_format::fixed, placeholder.decimals);
    std::string_view digits(buffer.begin(), result.ptr);
    // -0.004 with two decimals comes out as "-0.00". The minus goes before the padding, so that
    // the width counts only what is printed.
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == std::string_view::npos)
        digits.remove_prefix(1);
    append_padded(text, digits, placeholder);
}

} // namespace

// Each placeholder but "%%" uses up one argument, and its kind must match: std::get throws if "%d"
// meets a text.
std::string format_arguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const FormatArgument* argument = arguments.begin();
    for (std::size_t percent = format.find('%'); percent != std::string_view::npos;
         percent = format.find('%')) {
        text.append(format.substr(0, percent));
        format.remove_prefix(percent + 1);
        const Placeholder placeholder = take_placeholder(format);
        if (placeholder.type == '%')
            text += '%';
        else if (placeholder.type == 's')
            append_padded(text, std::get<std::string_view>(*argument++), placeholder);
        else
            append_number(text, std::get<double>(*argument++), placeholder);
    }
    text.append(format);
    return text;
}

} // namespace orv::calc
