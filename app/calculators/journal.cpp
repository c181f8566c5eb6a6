/*
 * Turns the figures of a wage calculation into a block of text lines and sends that block to a
 * file or a printer. journal_lines builds the block from the head and the slots and touches
 * neither target. append_journal and print_journal take the finished lines, so both targets can
 * receive identical text.
 */
#include "app/calculators/journal.h"

#include "app/calculators/side_calculator.h"
#include "app/printing/text_printing.h"
#include "app/store/number_text.h"
#include "platform/code_page.h"
#include "platform/error.h"

#include <QFile>

namespace orv {
namespace {

constexpr int line_length = 80;
constexpr int amount_width = 10;
constexpr char write_failure[] = "Kann in Datei erm.jou nicht schreiben";

using Pay = SlotArray<W, double>;

QString column(double amount) {
    return format_real_fixed(amount, amount_width);
}

// The words are padded to five characters, which keeps what follows in its column. A value other
// than 1, 2 or 3 reads as a day.
QString period_word(double period) {
    if (period == 1)
        return "Jahr ";
    if (period == 2)
        return "Monat";
    return period == 3 ? "Woche" : "Tag  ";
}

QStringList input_lines(const Pay& pay) {
    // The slot holds the year as an offset, so 7 is printed as 1997.
    QStringList lines{
        "Jahr                  :" + column(pay[W::Erm_jahr] + year_code_base) +
            "  Bruttolohn    :" + column(pay[W::Erm_bruttolohn]),
        "Zeitraum              :" + period_word(pay[W::Erm_zeitraum]) +
            "       Steuerklasse  :" + column(pay[W::Erm_steuerklasse]),
    };
    // Up to the church tax line, an entry appears when its input departs from the plain case: an
    // amount above 0, a flag that is 1, or a pension insurance flag that is 0.
    if (pay[W::Erm_kinder] > 0)
        lines << "Kinder                :" + column(pay[W::Erm_kinder]);
    if (pay[W::Erm_versorgungsbezuege] > 0)
        lines << "Versorgungsbezüge     :" + column(pay[W::Erm_versorgungsbezuege]);
    if (pay[W::Erm_vermw_leistungen] > 0)
        lines << "Vermögenswirks. Leist.:" + column(pay[W::Erm_vermw_leistungen]);
    if (pay[W::Erm_ueber_64] == 1)
        lines << "Alter                 : Über 64 Jahre";
    if (pay[W::Erm_rv_pflichtig] == 0)
        lines << "Es besteht keine Rentenversicherungspflicht";
    if (pay[W::Erm_beschr_steuerpflichtig] == 1)
        lines << "Es besteht eine beschränkte Steuerpflicht";
    lines << "Kirchensteuer         :" + column(pay[W::Erm_kist_prozent]) +
                 "% Krankenkasse % :" + column(pay[W::Erm_kv_prozent]) + "%";
    return lines;
}

QStringList result_lines(const Pay& pay) {
    const auto line = [&](const char* left_label, W left, const char* right_label, W right) {
        return QString(left_label + column(pay[left]) + right_label + column(pay[right]));
    };
    return {
        line("Massgeb. Arbeitslohn      :", W::Erm_mass_arbeitslohn,
             "  Auszahlungsbetrag   :", W::Erm_auszahlung),
        line("Zu versteuerndes Einkommen:", W::Erm_zu_verst_eink,
             "  Krankenkasse        :", W::Erm_krankenvers),
        line("Lohnsteuer                :", W::Erm_lohnsteuer,
             "  Arbeitslosenvers.   :", W::Erm_arbeitslosenvers),
        line("Kirchensteuer             :", W::Erm_kirchensteuer,
             "  Rentenversicherung  :", W::Erm_rentenvers),
        line("Solidaritätszuschlag      :", W::Erm_solidaritaet,
             "  Pflegeversicherung  :", W::Erm_pflegevers),
    };
}

} // namespace

QStringList journal_lines(const JournalHead& head, const Pay& pay) {
    QStringList lines{"Name                  :" + head.name, "Zahlungsmonat/Jahr    :" + head.payment_month};
    lines << input_lines(pay) << QString(48, '.') << result_lines(pay) << QString(50, '-');
    // The labels of the head take 23 characters, so a name longer than 57 is cut.
    for (QString& line : lines)
        line.truncate(line_length);
    return lines;
}

void append_journal(const QStringList& lines) {
    QFile file(program_file("erm.jou"));
    if (!file.open(QIODevice::Append))
        throw Error("Kann Datei " + file.fileName() + " nicht öffnen");
    // The closing line break lets the next block start on a line of its own. Without
    // QIODevice::Text, the line ends reach the file as written here.
    const QByteArray block = encode(lines.join("\r\n") + "\r\n", CodePage::ansi);
    // QFile buffers its output, so a full disk may show up at the flush and not at the write.
    if (file.write(block) != block.size() || !file.flush())
        throw Error(write_failure);
}

void print_journal(const QStringList& lines) {
    try {
        print_lines("Journal", lines);
    } catch (const PrintFinishError&) {
        throw Error(write_failure);
    }
}

} // namespace orv
