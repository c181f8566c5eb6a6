#include "install/record.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QDir>
#include <QFileInfo>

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

/// An installed file is a file of its own, never a link that someone put in its place.
bool is_installed_file(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink();
}

} // namespace

std::optional<QSet<QString>> read_record(const QString& target) {
    const QFileInfo record(target + record_file_name);
    if (!record.exists() && !record.isSymLink())
        return std::nullopt;
    QSet<QString> files;
    // A link is no record of ours, whatever it points to.
    if (record.isSymLink())
        return files;
    QByteArray bytes;
    try {
        bytes = read_file(record.filePath(), max_record_size);
    } catch (const Error&) {
        return files;
    }
    for (const QByteArray& line : split_lines(bytes)) {
        if (const QString file = target + QString::fromUtf8(line); !path_within(target, file).isEmpty())
            files << file;
    }
    return files;
}

void write_record(const QString& target, const QSet<QString>& ours) {
    QStringList paths;
    for (const QString& file : ours) {
        if (const QString within = path_within(target, file); !within.isEmpty() && is_installed_file(file))
            paths << within;
    }
    paths.sort();
    const QString record = target + record_file_name;
    if (!paths.isEmpty())
        replace_file(record, (paths.join('\n') + '\n').toUtf8(), AtLink::replace);
    // A record left behind that names a file would make the user's file that later takes its name ours.
    else if (!remove_file(record) && !read_record(target).value_or(QSet<QString>()).isEmpty())
        throw Error("Kann Datei " + record + " nicht löschen");
}

QString keep_record(const QString& target, const QSet<QString>& ours) {
    try {
        write_record(target, ours);
        return {};
    } catch (const Error& error) {
        return error.message();
    }
}

bool is_foreign(const QString& path, const QSet<QString>& ours) {
    const QFileInfo file(path);
    return file.isSymLink() || (file.exists() && !file.isDir() && !ours.contains(path));
}

} // namespace orv
