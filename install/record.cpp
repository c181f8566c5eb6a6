#include "install/record.h"

#include "install/checksums.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace orv {
namespace {

// A few lines; anything larger in a target is no record of ours.
constexpr qint64 max_record_size = 1 << 20;

/// The path within the target, or an empty one for a path that leads out of it.
QString path_within(const QString& target, const QString& path) {
    const QString within = path.mid(target.size());
    const QString clean = QDir::cleanPath(within);
    const bool leaves =
        clean.isEmpty() || clean == "." || clean == ".." || clean.startsWith("../") || clean.startsWith('/');
    return path.startsWith(target) && !leaves ? within : QString();
}

/// An installed file is a file of its own, never a link that someone put in its place, whatever it
/// points to.
bool is_plain_file(const QFileInfo& file) {
    return file.isFile() && !file.isSymLink();
}

/// The bytes of the record for the files, as `sha256sum` writes them: the checksum, two blanks and the
/// path within the target, a line for each in the order of their paths. A file that an earlier record
/// named alone keeps a line of its path alone.
QByteArray record_of(const QString& target, const InstalledFiles& ours) {
    QList<std::pair<QString, QByteArray>> lines;
    for (const auto& [file, checksum] : ours.asKeyValueRange()) {
        if (const QString within = path_within(target, file);
            !within.isEmpty() && is_plain_file(QFileInfo(file)))
            lines.append({within, checksum});
    }
    std::ranges::sort(lines);
    QByteArray bytes;
    for (const auto& [within, checksum] : lines)
        bytes += (checksum.isEmpty() ? QByteArray() : checksum + "  ") + within.toUtf8() + '\n';
    return bytes;
}

} // namespace

InstalledFiles read_record(const QString& target) {
    QByteArray bytes;
    try {
        bytes = read_own_file(target + record_file_name, max_record_size);
    } catch (const Error&) {
        return {};
    }
    return parse_record(target, bytes);
}

InstalledFiles parse_record(const QString& target, const QByteArray& bytes) {
    static const QRegularExpression line_format(R"(\A(?:([0-9a-f]{64})  )?(.+)\z)");
    InstalledFiles files;
    for (const QByteArray& line : split_lines(bytes)) {
        const QRegularExpressionMatch match = line_format.match(QString::fromUtf8(line));
        if (const QString file = target + match.captured(2);
            match.hasMatch() && !path_within(target, file).isEmpty())
            files.insert(file, match.captured(1).toLatin1());
    }
    return files;
}

void write_record(const QString& target, const InstalledFiles& ours) {
    const QString record = target + record_file_name;
    const QByteArray bytes = record_of(target, ours);
    if (bytes.isEmpty()) {
        // A record left behind that names a file would make the user's file that later takes its name ours.
        if (!remove_file(record) && !read_record(target).isEmpty())
            throw Error("Kann Datei " + record + " nicht löschen");
        return;
    }
    // A folder that may not be written keeps a record that is still true.
    try {
        if (read_own_file(record, max_record_size) == bytes)
            return;
    } catch (const Error&) {
    }
    replace_file(record, bytes, AtLink::replace, Writers::owner_only);
}

QString keep_record(const QString& target, const InstalledFiles& ours) {
    try {
        write_record(target, ours);
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

Standing standing_of(const QString& path, const InstalledFiles& ours) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return Standing::absent;
    if (file.isDir() && !file.isSymLink())
        return Standing::directory;
    if (!is_plain_file(file) || !ours.contains(path))
        return Standing::foreign;
    const QByteArray installed = ours.value(path);
    return installed.isEmpty() || checksum_of_file(path) == installed ? Standing::ours : Standing::changed;
}

} // namespace orv
