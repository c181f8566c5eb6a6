#include "calc/report/stream_writer.h"

#include "calc/report/format_text.h"

#include <algorithm>

namespace orv::calc {
namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::size_t max_text_size = 80;

/// Wider than any paper; it keeps a mistyped margin from filling the memory.
constexpr int max_left_margin = 255;

constexpr int postscript_printer_type = 5;

// The PostScript page, in points.
constexpr double page_left = 20;
constexpr double page_top = 760;
constexpr double page_bottom = 40;
constexpr double line_height = 16;
constexpr double character_width = 7.2;

/// A German letter of the OEM code page and its forms on the two kinds of printer.
struct NationalCharacter {
    std::string_view codes;
    /// Its place in the German variant of ASCII.
    char plain;
    std::string_view escape;
    /// Codes that only PostScript output takes for this letter.
    std::string_view other_codes;
};

constexpr NationalCharacter national_characters[] = {
    {"\x81", '}', "\\362", "\x01"},     // ü
    {"\x84", '{', "\\331", "\x04"},     // ä
    {"\x8e", '[', "\\311", "\x0e"},     // Ä
    {"\x94", '|', "\\334", "\x14"},     // ö
    {"\x99", '\\', "\\333", "\x19"},    // Ö
    {"\x9a", ']', "\\342", "\x1a"},     // Ü
    {"\x9e\xe1", '~', "\\373", "\x1e"}, // ß
    {"\xdd", '@', "\\247", "\x15\xf5"}, // §
};

bool contains(std::string_view codes, char character) {
    return codes.find(character) != std::string_view::npos;
}

char plain_printer_form(char character) {
    for (const NationalCharacter& national : national_characters) {
        if (contains(national.codes, character))
            return national.plain;
    }
    return character == '@' ? ' ' : character;
}

std::string postscript_form(char character) {
    for (const NationalCharacter& national : national_characters) {
        if (contains(national.codes, character) || contains(national.other_codes, character))
            return std::string(national.escape);
    }
    return {character};
}

} // namespace

StreamWriter::StreamWriter(const Config& config, OutputTarget target)
    : target_(target), postscript_(to_int(config[C::Druckertyp]) == postscript_printer_type),
      left_margin_(static_cast<std::size_t>(std::clamp(to_int(config[C::Linker_rand]), 0, max_left_margin))),
      x_(page_left), y_(page_top) {}

void StreamWriter::stream_write(std::string_view text) {
    if (text.size() > max_text_size)
        text = text.substr(0, max_text_size - 1);
    if (postscript_)
        write_postscript(text);
    else if (target_ == OutputTarget::printer)
        write_to_plain_printer(text);
    else
        put(text);
}

void StreamWriter::stream_line(std::string_view text) {
    stream_write(text);
    stream_write(line_end);
}

void StreamWriter::write_postscript(std::string_view text) {
    if (text == line_end) {
        y_ = y_ - line_height > page_bottom ? y_ - line_height : page_top;
        x_ = page_left;
        return;
    }
    put(format_text("%4.2f %4.2f m\r\n", x_, y_));
    put("(");
    for (const char character : text)
        put(postscript_form(character));
    put(") s\r\n");
    x_ += static_cast<double>(text.size()) * character_width;
}

void StreamWriter::write_to_plain_printer(std::string_view text) {
    std::string printed(left_margin_, ' ');
    for (const char character : text)
        printed += plain_printer_form(character);
    put(printed);
}

/// As in a DOS text stream, every LF gets a CR before it, even one that already has one.
void StreamWriter::put(std::string_view text) {
    for (const char character : text) {
        if (character == '\n')
            bytes_ += '\r';
        bytes_ += character;
    }
}

} // namespace orv::calc
