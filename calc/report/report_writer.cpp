/*
 * Builds each line in a fixed array of blanks, then appends it, trimmed and closed by a NUL, to
 * one growing string. Placing a text only overwrites its own columns, so the array has to be blank
 * again after every flush. The caller gets the collected lines in a single copy at the end.
 */
#include "calc/report/report_writer.h"

#include "calc/characters.h"

namespace orv::calc {
namespace {

// A label has columns 1 to 48; amounts of ten characters take 49 to 58 and 65 to 74.
constexpr std::size_t label_width = 48;
constexpr std::size_t first_amount_column = label_width + 1;
constexpr std::size_t second_amount_column = 65;
constexpr std::size_t min_line_length = 73;

/// Blanks, rules and other marks are not worth a line longer than the minimum.
bool is_trailing_filler(char character) {
    const auto code = static_cast<unsigned char>(character);
    // Letters, digits and the point, whose code is just above that of '-', stop the trimming.
    return code <= '-' || code > 127;
}

} // namespace

ReportWriter::ReportWriter() {
    line_.fill(' ');
}

void ReportWriter::report_line(std::string_view text) {
    report_place(text, 1);
    flush_line();
}

void ReportWriter::report_amount_line(std::string label, std::optional<double> first,
                                      std::optional<double> second) {
    // An amount of 0 is not an empty one: it still makes a line, with "0" in its column.
    if (label.empty() && !first && !second)
        return;
    blank_zero_cents(label);
    report_place(std::string_view(label).substr(0, label_width), 1);
    place_amount(first, first_amount_column);
    place_amount(second, second_amount_column);
    flush_line();
}

// The lines follow each other without gaps, each at most report_line_size bytes with its NUL. The
// count includes the end mark, and a second call would add another.
std::int16_t ReportWriter::deliver(char* buffer, std::int16_t line_limit) {
    report_line(report_end_mark);
    if (buffer != nullptr && line_count_ <= line_limit)
        lines_.copy(buffer, lines_.size());
    return line_count_;
}

/// Columns count from 1, and what does not fit into the line is lost.
void ReportWriter::report_place(std::string_view text, std::size_t column) {
    text.copy(&line_[column - 1], line_.size() - (column - 1));
}

void ReportWriter::place_amount(std::optional<double> amount, std::size_t column) {
    if (!amount)
        return;
    std::string text = format_text("%10.2f", *amount);
    blank_zero_cents(text);
    report_place(text, column);
}

void ReportWriter::flush_line() {
    std::size_t length = line_.size();
    while (length > min_line_length && is_trailing_filler(line_[length - 1]))
        --length;
    lines_.append(line_.data(), length).push_back('\0');
    ++line_count_;
    line_.fill(' ');
}

void blank_zero_cents(std::string& text) {
    constexpr std::string_view zero_cents = ".00";
    for (std::size_t at = text.find(zero_cents); at != std::string::npos;
         at = text.find(zero_cents, at + 1)) {
        // "12.00" loses its cents, while "1.005" stays. At the end of the text the index meets the
        // string's own NUL, which is no digit.
        if (!is_digit(text[at + zero_cents.size()]))
            text.replace(at, zero_cents.size(), zero_cents.size(), ' ');
    }
}

} // namespace orv::calc
