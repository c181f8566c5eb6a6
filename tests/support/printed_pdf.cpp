/*
 * Turns a printed PDF into words with their places, and counts its pictures, by running pdftotext
 * and pdfimages and reading their output. Places arrive in points from the corner of the sheet and
 * leave in millimetres from the corner of the printable area. A tool that fails raises
 * std::logic_error.
 */
#include "tests/support/printed_pdf.h"

#include "platform/printer.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <map>

namespace orv {
namespace {

// A point is 1/72 inch, so a width of 595 points gives about 209.9 mm.
constexpr double mm_per_point = 25.4 / 72;

QByteArray output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started, or after Qt's default limit of 30
    // seconds.
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::logic_error((program + " failed on " + arguments.join(' ')).toStdString());
    return process.readAllStandardOutput();
}

QRectF box_on_sheet(const QXmlStreamAttributes& word) {
    const auto corner = [&](const char* x, const char* y) {
        return QPointF(word.value(x).toDouble(), word.value(y).toDouble()) * mm_per_point;
    };
    return {corner("xMin", "yMin"), corner("xMax", "yMax")};
}

} // namespace

QRectF PrintedPage::box_of(const QString& text) const {
    for (const PrintedWord& word : words) {
        if (word.text == text)
            return word.box;
    }
    throw std::logic_error("not printed: " + text.toStdString());
}

QStringList PrintedPage::lines() const {
    std::map<int, std::map<double, QString>> rows;
    // Words whose tops round to the same whole unit form one line; the sorted maps then yield
    // lines from the top and words from the left.
    for (const PrintedWord& word : words)
        rows[qRound(word.box.top() * units_per_mm)][word.box.left()] = word.text;
    QStringList result;
    for (const auto& [top, row] : rows) {
        QStringList texts;
        for (const auto& [left, text] : row)
            texts << text;
        result << texts.join(' ');
    }
    return result;
}

std::vector<PrintedPage> read_pdf(const QString& path) {
    const QPointF origin = QPointF(printer_paper().printable.topLeft()) / units_per_mm;
    std::vector<PrintedPage> pages;
    QXmlStreamReader xml(output_of("pdftotext", {"-bbox", path, "-"}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            const QXmlStreamAttributes page = xml.attributes();
            pages.push_back(
                {QSizeF(page.value("width").toDouble(), page.value("height").toDouble()) * mm_per_point, {}});
        } else if (xml.name() == u"word") {
            // The attributes must be read first, because readElementText() moves the reader on to
            // the end of the word.
            const QRectF box = box_on_sheet(xml.attributes()).translated(-origin);
            pages.back().words.push_back({xml.readElementText(), box});
        }
    }
    return pages;
}

int pictures_in_pdf(const QString& path) {
    // The list opens with a heading and a rule, so five line ends mean three pictures.
    constexpr int head_lines = 2;
    return static_cast<int>(output_of("pdfimages", {"-list", path}).count('\n')) - head_lines;
}

} // namespace orv
