#include "app/printing/attachments.h"

#include "app/printing/text_printing.h"
#include "platform/error.h"
#include "tests/fuzz/fuzz.h"

namespace orv {

void fuzz(std::string_view input) {
    QStringList lines;
    try {
        lines = parse_attachment(QByteArray(input.data(), std::ssize(input)), "Unfallkosten");
    } catch (const Error&) {
        return;
    }
    Paper paper;
    paper.printable.setHeight(10 * cell_height);
    QStringList printed;
    for (const Page& page : lay_out_lines(lines, paper)) {
        for (const auto& [top_left, text] : page) {
            require(top_left.y() + cell_height <= paper.printable.height(), "a line is on the paper");
            printed << text;
        }
    }
    require(printed == lines, "every line is printed once");
}

} // namespace orv
