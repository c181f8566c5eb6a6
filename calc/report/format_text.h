#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace orv::calc {

using FormatArgument = std::variant<double, std::string_view>;

/// Fills "%s", "%d", "%f" and "%%" as printf does, with width, leading zeros and decimals.
/// It writes a point under any locale, and never a minus before zero.
std::string format_arguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <typename... Arguments>
std::string format_text(std::string_view format, const Arguments&... arguments) {
    return format_arguments(format, {FormatArgument(arguments)...});
}

} // namespace orv::calc
