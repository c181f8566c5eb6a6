#pragma once

#include "calc/config.h"

#include <string>
#include <string_view>

namespace orv::calc {

enum class OutputTarget { file, printer };

/// Encodes one page of text for a file or for the configured printer.
class StreamWriter {
public:
    StreamWriter(const Config& config, OutputTarget target);

    /// A piece of a line, in the OEM code page.
    void stream_write(std::string_view text);
    void stream_line(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    void write_postscript(std::string_view text);
    void write_to_plain_printer(std::string_view text);
    void put(std::string_view text);

    OutputTarget target_;
    bool postscript_;
    std::size_t left_margin_;
    double x_;
    double y_;
    std::string bytes_;
};

} // namespace orv::calc
