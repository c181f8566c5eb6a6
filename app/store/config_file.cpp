/*
 * Reads and rewrites steuer.cnf by position: a label is skipped or copied but never interpreted,
 * so a line's place decides which slot of `config_values` it belongs to. Loading sends the file's
 * bytes through `parse_config`, which holds each number against `config_range` before it accepts
 * it. Saving reads the file again for its labels and sets the stored values behind them. Both ways
 * go through `config_lines`, which keeps line index and slot index in step.
 */
#include "app/store/config_file.h"

#include "app/store/case_store.h"
#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr ConfigRange percentage{0, 100};
constexpr ConfigRange fraction{0, 1};
constexpr ConfigRange left_margin_mm{-20, 20};
constexpr ConfigRange form_shift_mm{-10, 10};

struct BoundedValue {
    C slot;
    ConfigRange range;
};

constexpr BoundedValue bounded_values[] = {
    {C::Kirchensteuer_satz, percentage},
    {C::Pflegevers_satz, percentage},
    {C::Arbeitslosenvers_satz_steuerjahr, percentage},
    {C::Arbeitslosenvers_satz_folgejahr, percentage},
    {C::Rentenvers_satz_steuerjahr, percentage},
    {C::Rentenvers_satz_folgejahr, percentage},
    {C::Soli_satz, percentage},
    {C::Soli_satz_folgejahr, percentage},
    {C::Linker_rand, left_margin_mm},
    {C::Krankenkasse_satz, percentage},
    {C::Kuerzung_satz_steuerjahr, fraction},
    {C::Kuerzung_satz_folgejahr, fraction},
    {C::Kuerzung_satz_ag_steuerjahr, fraction},
    {C::Kuerzung_satz_ag_folgejahr, fraction},
    {C::Vorsorgepauschale_satz_steuerjahr, fraction},
    {C::Vorsorgepauschale_satz_folgejahr, fraction},
};

QString config_path() {
    return program_file("steuer.cnf");
}

/// Exactly one line per value: missing ones are empty, further ones dropped.
QList<QByteArray> config_lines(const QByteArray& bytes) {
    QList<QByteArray> lines = split_lines(bytes);
    // Padding has a different effect on each side: `parse_config` refuses the first missing line,
    // because empty text is no number, while saving writes that value without a label.
    lines.resize(config_value_count);
    return lines;
}

/// Up to and including the colon; nothing in a line without one.
QByteArray label_of(const QByteArray& line) {
    // Without a colon `indexOf` gives -1, so the label is empty and `parse_config` tries the whole
    // line as the number.
    return line.left(line.indexOf(':') + 1);
}

} // namespace

ConfigRange config_range(C slot, const SlotArray<C, double>& values) {
    // Relies on the form shifts standing side by side in `C`: a slot inserted between these two
    // gets the millimetre range too.
    if (slot >= C::Rand_links_mantel1 && slot <= C::Rand_oben_kinder2)
        return form_shift_mm;
    if (slot == C::Jahr_voreinstellung) {
        // A tax year of 2003 allows 2003 to 2004. `parse_config` passes the array that it is still
        // filling, so the tax year must have an earlier slot than the default year.
        const double year = std::trunc(values[C::Steuerjahr]);
        return {year, year + 1};
    }
    const auto* bounded = std::ranges::find(bounded_values, slot, &BoundedValue::slot);
    return bounded == std::end(bounded_values) ? ConfigRange{-largest_amount, largest_amount}
                                               : bounded->range;
}

SlotArray<C, double> parse_config(const QByteArray& bytes) {
    SlotArray<C, double> values;
    std::size_t index = 0;
    for (const QByteArray& line : config_lines(bytes)) {
        const auto value = parse_real(QString::fromLatin1(line.mid(label_of(line).size()).trimmed()));
        const auto bad_line = [&](const QString& reason) {
            return Error(QString("Datei steuer.cnf, Zeile %1: \"%2\" %3")
                             .arg(QString::number(index + 1), decode(line.left(80), CodePage::ansi), reason));
        };
        if (!value)
            throw bad_line("enthält keine gültige Zahl");
        const auto [low, high] = config_range(static_cast<C>(index), values);
        if (!(low <= *value && *value <= high))
            throw bad_line("liegt außerhalb " + range_text(low, high));
        values.cells[index++] = *value;
    }
    return values;
}

bool read_config_file() {
    if (!QFile::exists(config_path())) {
        show_message("Kann Datei " + config_path() + " nicht finden", Severity::error);
        return false;
    }
    // `parse_config` returns a complete array or throws, so a bad line leaves the previous
    // configuration untouched.
    config_values = parse_config(read_file(config_path()));
    return true;
}

void save_config_file() {
    if (!QFile::exists(config_path()))
        return show_message("Kann Datei steuer.cnf nicht finden", Severity::error);

    // The whole text is built before `replace_file` is called, so an error while reading leaves
    // the file as it was.
    QByteArray bytes;
    std::size_t index = 0;
    for (const QByteArray& line : config_lines(read_file(config_path())))
        bytes += label_of(line) + ' ' + real_to_text(config_values.cells[index++]).toLatin1() + "\r\n";
    try {
        replace_file(config_path(), bytes);
    } catch (const Error&) {
        show_message("Kann in Datei steuer.cnf nicht schreiben", Severity::error);
    }
}

} // namespace orv
