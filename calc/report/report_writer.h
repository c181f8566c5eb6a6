#pragma once

#include "calc/report/format_text.h"

#include <orvcalc/orvcalc.h>

#include <array>
#include <cstdint>
#include <optional>

namespace orv::calc {

/// Collects the lines of a report, so that the caller gets all of them or none.
class ReportWriter {
public:
    ReportWriter();

    void report_line(std::string_view text = "");

    template <typename... Arguments>
    void report_line(std::string_view format, const Arguments&... arguments) {
        report_line(format_text(format, arguments...));
    }

    /// A label and the columns of the taxpayer and the wife. With all three empty there is no line.
    void report_amount_line(std::string label, std::optional<double> first = {},
                            std::optional<double> second = {});

    /// Closes the report with its end mark and copies it to `buffer`, unless that is null or holds fewer
    /// lines than are needed. Returns the number needed.
    std::int16_t deliver(char* buffer, std::int16_t line_limit);

private:
    void report_place(std::string_view text, std::size_t column);
    void place_amount(std::optional<double> amount, std::size_t column);
    void flush_line();

    std::array<char, report_line_size - 1> line_;
    /// The finished lines, each with its NUL.
    std::string lines_;
    std::int16_t line_count_ = 0;
};

/// Replaces every ".00" that ends a number by three blanks.
void blank_zero_cents(std::string& text);

} // namespace orv::calc
