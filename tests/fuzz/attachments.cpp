/*
 * Parses the input as an attachment, lays its lines out on a small sheet and checks that each
 * line's box ends within the printable area. The texts are gathered page by page and must equal
 * the parsed lines, so a lost, doubled or reordered line ends the run. Input that the parser
 * refuses is passed over.
 */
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
    paper.printable.setSize({2000, 10 * cell_height});
    QStringList printed;
    for (const Page& page : lay_out_lines(lines, paper)) {
        for (const PlacedText& line : page) {
            const QRectF box = box_of(line);
            require(box.bottom() <= paper.printable.height() && box.right() <= paper.printable.width() + 1e-6,
                    "a line is on the paper");
            printed << line.text;
        }
    }
    require(printed == lines, "every line is printed once");
}

} // namespace orv
