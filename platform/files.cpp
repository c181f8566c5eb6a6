#include "platform/files.h"

#include "platform/error.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

#include <cerrno>

namespace orv {

QByteArray read_file(const QString& path) {
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw Error("Kann Datei " + path + " nicht lesen");
    return bytes;
}

void replace_file(const QString& path, QByteArrayView bytes) {
    // commit() alone can report success after a failed write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() ||
        !file.flush() || !file.commit())
        throw Error("Kann in Datei " + path + " nicht schreiben");
}

bool remove_file(const QString& path) {
    // Unlike QFile::exists, this tells a missing file from one in a directory that cannot be entered.
    struct stat status {};
    return QFile::remove(path) || (lstat(QFile::encodeName(path), &status) != 0 && errno == ENOENT);
}

QList<QByteArray> split_lines(const QByteArray& bytes) {
    QList<QByteArray> lines = (bytes.endsWith('\x1a') ? bytes.chopped(1) : bytes).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace orv
