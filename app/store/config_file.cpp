#include "app/store/config_file.h"

#include "app/store/case_store.h"
#include "app/store/number_text.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QFile>

namespace orv {
namespace {

QString config_path() {
    return program_file("steuer.cnf");
}

/// Exactly one line per value: missing ones are empty, further ones dropped.
QList<QByteArray> config_lines(const QByteArray& bytes) {
    QList<QByteArray> lines = split_lines(bytes);
    lines.resize(config_value_count);
    return lines;
}

/// Up to and including the colon; nothing in a line without one.
QByteArray label_of(const QByteArray& line) {
    return line.left(line.indexOf(':') + 1);
}

} // namespace

SlotArray<C, double> parse_config(const QByteArray& bytes) {
    SlotArray<C, double> values;
    std::size_t index = 0;
    for (const QByteArray& line : config_lines(bytes)) {
        const auto value = parse_amount(QString::fromLatin1(line.mid(label_of(line).size()).trimmed()));
        if (!value) {
            throw Error(QString("Datei steuer.cnf, Zeile %1: \"%2\" enthält keine gültige Zahl")
                            .arg(QString::number(index + 1), decode(line.left(80), CodePage::ansi)));
        }
        values.cells[index++] = *value;
    }
    return values;
}

bool read_config_file() {
    if (!QFile::exists(config_path())) {
        show_message("Kann Datei " + config_path() + " nicht finden", Severity::error);
        return false;
    }
    config_values = parse_config(read_file(config_path()));
    return true;
}

void save_config_file() {
    if (!QFile::exists(config_path()))
        return show_message("Kann Datei steuer.cnf nicht finden", Severity::error);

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
