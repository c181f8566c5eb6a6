#include "app/store/case_file.h"

#include "app/store/date_text.h"
#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr qsizetype value_lines = slot_count<P>;
constexpr qsizetype value_tokens = 2 * value_lines;
constexpr qsizetype text_count = slot_count<T>;
/// Characters of a bad line that its message quotes, once made visible.
constexpr qsizetype quoted_length = 40;
constexpr qsizetype sniffed_bytes = 80;

constexpr T date_texts[] = {
    T::Alter_em,       T::Alter_ef,       T::Kind1_gebdat,           T::Kind2_gebdat,
    T::Kind3_gebdat,   T::Kind4_gebdat,   T::Awohnherstellungsdatum, T::Bwohnherstellungsdatum,
    T::Afertigstdatum, T::Bfertigstdatum,
};

/// What the reader would refuse is not written either: no file is saved that cannot be opened again.
QByteArray encode_amount(double amount, std::size_t slot) {
    if (!(std::abs(amount) <= largest_amount)) {
        throw Error(QString("Fall nicht gespeichert: Betrag %1 in Zeile %2 liegt außerhalb %3")
                        .arg(real_to_text(amount), QString::number(slot + 1),
                             range_text(-largest_amount, largest_amount)));
    }
    return real_to_text(amount).toLatin1();
}

QByteArray encode_text(const QString& text) {
    // Only a token file can bring a line end into a text; here it would shift all later texts.
    QByteArray bytes = encode(text, CodePage::oem).replace('\r', ' ').replace('\n', ' ');
    while (bytes.startsWith(' '))
        bytes.remove(0, 1);
    return bytes.isEmpty() ? "_" : bytes.replace(' ', '@');
}

QString decode_text(QByteArray bytes) {
    if (bytes.startsWith('_'))
        bytes[0] = ' ';
    return decode(bytes.left(case_text_length).replace('@', ' '), CodePage::oem);
}

std::optional<double> number_in(const QByteArray& text) {
    return parse_real(QString::fromLatin1(text.trimmed()));
}

bool within_bound(double amount) {
    return std::abs(amount) <= largest_amount;
}

/// The text with each control character written as its code, which a box neither hides nor ends at. A long
/// one is cut short with an ellipsis, so that the box fits it on one line and the explanation after it.
QString visible(const QString& text) {
    QString shown;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        const QString piece =
            character.category() == QChar::Other_Control
                ? "\\x" + QString::number(character.unicode(), 16).rightJustified(2, '0').toUpper()
                : QString(character);
        const bool is_last = index + 1 == text.size();
        if (shown.size() + piece.size() > quoted_length - (is_last ? 0 : 1))
            return shown + "…";
        shown += piece;
    }
    return shown;
}

/// A line or token that holds no number, or one beyond what the calculation carries.
Error bad_value(const QString& path, const QString& unit, qsizetype index, const QByteArray& text,
                bool is_number) {
    return Error(QString("Datei %1, %2 %3: \"%4\" %5")
                     .arg(shortened_path(path), unit, QString::number(index + 1),
                          visible(decode(text.left(quoted_length + 1), CodePage::oem)),
                          is_number ? "liegt außerhalb " + range_text(-largest_amount, largest_amount)
                                    : "enthält keine gültige Zahl"));
}

/// The first line ends early, or at least before a third value.
bool has_lines(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\n');
    return end >= 0 && (end < sniffed_bytes - 1 || bytes.first(end).count(' ') == 1);
}

/// Every line that is written has its end, so a file without one at the end was cut inside a line: it ends,
/// for the reader, with the line before.
QList<QByteArray> whole_lines(const QByteArray& bytes) {
    QList<QByteArray> lines = split_lines(bytes);
    if (!(bytes.endsWith('\x1a') ? bytes.chopped(1) : bytes).endsWith('\n'))
        lines.removeLast();
    return lines;
}

CaseFile read_lines(const QByteArray& bytes, const QString& path) {
    const QList<QByteArray> lines = whole_lines(bytes);
    CaseFile file;
    for (qsizetype index = 0; index < std::min(lines.size(), value_lines); ++index) {
        const QByteArray& line = lines[index];
        const qsizetype blank = line.indexOf(' ');
        const auto first = number_in(line.left(blank));
        const auto second = number_in(line.mid(blank + 1));
        if (blank < 0 || !first || !second || !within_bound(*first) || !within_bound(*second))
            throw bad_value(path, "Zeile", index, line, blank >= 0 && first && second);
        file.amounts << *first << *second;
    }
    for (const QByteArray& line : lines.mid(value_lines, text_count))
        file.texts << decode_text(line);
    if (lines.size() < value_lines + text_count)
        file.breaks_off_after = lines.size();
    return file;
}

/// Every token that is written has its blank, so one without it was cut by the end of the file: it is not
/// read, like a line without its end.
CaseFile read_tokens(const QByteArray& bytes, const QString& path) {
    CaseFile file;
    qsizetype start = 0;
    for (qsizetype index = 0; index < value_tokens + text_count; ++index) {
        const qsizetype blank = bytes.indexOf(' ', start);
        if (blank <= start) {
            file.breaks_off_after = index;
            break;
        }
        const QByteArray token = bytes.sliced(start, blank - start);
        start = blank + 1;
        if (index >= value_tokens) {
            file.texts << decode_text(token);
            continue;
        }
        const auto amount = number_in(token);
        if (!amount || !within_bound(*amount))
            throw bad_value(path, "Wert", index, token, amount.has_value());
        file.amounts << *amount;
    }
    return file;
}

/// Older files hold a date as six digits, and a blank date loses its leading blanks in any file.
void do_correct_date(QString& date) {
    static const QRegularExpression six_digits(R"(\A[0-9]{6}\z)");
    if (six_digits.match(date).hasMatch())
        date.insert(4, '.').insert(2, '.');
    else if (date.trimmed() == blank_date.trimmed())
        date = blank_date;
}

} // namespace

QByteArray format_case_file(const StoredCase& stored) {
    QByteArray bytes;
    for (std::size_t slot = 0; slot < slot_count<P>; ++slot) {
        bytes += encode_amount(stored.values[taxpayer].cells[slot], slot) + ' ' +
                 encode_amount(stored.values[wife].cells[slot], slot) + "\r\n";
    }
    for (const QString& text : stored.texts.cells)
        bytes += encode_text(text) + "\r\n";
    return bytes;
}

std::optional<CaseFile> parse_case_file(const QByteArray& bytes, const QString& path) {
    if (bytes.size() < sniffed_bytes)
        return std::nullopt;
    return has_lines(bytes) ? read_lines(bytes, path) : read_tokens(bytes, path);
}

StoredCase case_of(const CaseFile& file, StoredCase defaults) {
    StoredCase stored = std::move(defaults);
    for (qsizetype index = 0; index < file.amounts.size(); ++index)
        stored.values[index % 2].cells[index / 2] = file.amounts[index];
    std::ranges::copy(file.texts, stored.texts.cells.begin());
    for (const T slot : date_texts)
        do_correct_date(stored.texts[slot]);
    return stored;
}

void adapt_previous_year(StoredCase& stored) {
    constexpr double nutzungswert_rate = 0.014;
    constexpr double limit_by_income = 1;
    constexpr double limit_by_wages = 2;

    // The wife's array counts the children with half an allowance.
    const double children = stored.values[taxpayer][P::Kinder] + 0.5 * stored.values[wife][P::Kinder];
    for (P month = P::Jan_kinder; month <= P::Dez_kinder; month = slot_after(month, 1))
        stored.values[taxpayer][month] = children;
    stored.texts[T::Afertigstdatum] = stored.texts[T::Bfertigstdatum] = "21.04.95";
    for (PersonValues& person : stored.values) {
        person[P::Hausw_monate] = months_per_year;
        person[P::Nutzungswert] = person[P::Vorjahr_eigennutzung_prozent] / 100 *
                                  (person[P::Vorjahr_einheitswert] * nutzungswert_rate);
        person[P::Wahl_summe_loehne] =
            person[P::Summe_loehne_gehaelter] > 0 ? limit_by_wages : limit_by_income;
        person[P::Pflegeversicherung] = 0;
    }
}

std::optional<QString> converted_path(const QString& path) {
    if (!path.endsWith(".s95") && !path.endsWith(".S95"))
        return std::nullopt;
    return path.chopped(1) + '6';
}

} // namespace orv
