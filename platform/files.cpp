#include "platform/files.h"

#include "platform/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace orv {
namespace {

constexpr qint64 mebibyte = qint64{1} << 20;

/// The temporary file of a save is named by this and a few random characters, never by the file that it
/// replaces: then any name that the file system takes can be replaced.
constexpr char temporary_prefix[] = ".orvanta-";
constexpr int temporary_random_characters = 6;
constexpr int temporary_attempts = 100;
constexpr int deepest_link_chain = 40;

constexpr mode_t written_by_others = S_IWGRP | S_IWOTH;

Error unreadable(const QString& path, const QString& reason = {}) {
    return Error("Kann Datei " + path + " nicht lesen" + (reason.isEmpty() ? "" : ": " + reason));
}

Error too_large(const QString& path, qint64 largest) {
    return unreadable(path, "größer als " + QString::number(largest / mebibyte) + "\u00a0MB");
}

Error unwritable(const QString& path) {
    return Error("Kann in Datei " + path + " nicht schreiben");
}

/// A FIFO or a device may never answer or never end; only a regular file of a bounded size is read.
void check_readable(const QString& path, const struct stat& status, qint64 largest) {
    if (!S_ISREG(status.st_mode))
        throw unreadable(path, "keine gewöhnliche Datei");
    if (status.st_size > largest)
        throw too_large(path, largest);
}

bool is_own(const struct stat& status) {
    return status.st_uid == geteuid() && (status.st_mode & written_by_others) == 0;
}

/// What a file holds, only if it is the user's own where `own` says so.
QByteArray read_checked(const QString& path, qint64 largest, bool own) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (stat(name.constData(), &status) == 0)
        check_readable(path, status, largest);
    // Whatever has taken the file's place meanwhile must not block the opening either.
    const int descriptor =
        open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (own ? O_NOFOLLOW : 0));
    if (descriptor < 0)
        throw unreadable(path);
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        close(descriptor);
        throw unreadable(path);
    }
    if (fstat(descriptor, &status) != 0)
        throw unreadable(path);
    check_readable(path, status, largest);
    if (own && !is_own(status))
        throw unreadable(path, "nicht Ihre eigene");
    // A byte beyond the size shows a file that grows meanwhile; it is read up to a byte beyond the bound.
    QByteArray bytes = file.read(std::min<qint64>(status.st_size, largest) + 1);
    if (bytes.size() > status.st_size)
        bytes += file.read(largest + 1 - bytes.size());
    if (file.error() != QFile::NoError)
        throw unreadable(path);
    if (bytes.size() > largest)
        throw too_large(path, largest);
    return bytes;
}

/// Where a save writes: a link is kept, and the file that it points to replaced.
QString written_path(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < deepest_link_chain && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.filePath();
}

constexpr char temporary_characters[] = "abcdefghijklmnopqrstuvwxyz0123456789";

bool is_temporary_name(const QString& name) {
    static const QRegularExpression temporary(QString(R"(\A\Q%1\E[%2]{%3}\z)")
                                                  .arg(QLatin1StringView(temporary_prefix),
                                                       QLatin1StringView(temporary_characters),
                                                       QString::number(temporary_random_characters)));
    return temporary.match(name).hasMatch();
}

/// A new file in the directory, which no one else has opened; its name goes to `name`. It stays locked
/// while it is open, so that no one takes it for the leftover of a killed save.
int create_temporary(const QByteArray& directory, mode_t mode, QByteArray& name) {
    for (int attempt = 0; attempt < temporary_attempts; ++attempt) {
        name = directory + '/' + temporary_prefix;
        for (int count = 0; count < temporary_random_characters; ++count)
            name += temporary_characters[QRandomGenerator::global()->bounded(
                int{sizeof temporary_characters} - 1)];
        const int descriptor = open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EEXIST)
            continue;
        // A file system without locks has no leftovers removed either.
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return descriptor;
        // Taken for a leftover in the very moment of its making.
        close(descriptor);
    }
    return -1;
}

bool write_all(int descriptor, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

QByteArray read_file(const QString& path, qint64 largest) {
    return read_checked(path, largest, false);
}

QByteArray read_own_file(const QString& path, qint64 largest) {
    return read_checked(path, largest, true);
}

void replace_file(const QString& path, QByteArrayView bytes, AtLink at_link, Writers writers) {
    const bool follows = at_link == AtLink::follow;
    const QString target = follows ? written_path(path) : path;
    const QByteArray target_name = QFile::encodeName(target);
    struct stat old {};
    // A link that is replaced hands on nothing of the file that it points to.
    const bool replaces =
        (follows ? stat(target_name.constData(), &old) : lstat(target_name.constData(), &old)) == 0 &&
        !S_ISLNK(old.st_mode);
    // A file that may not be written is not replaced either, though its directory would allow it.
    if (replaces && access(target_name.constData(), W_OK) != 0)
        throw unwritable(path);
    const mode_t others = writers == Writers::owner_only ? written_by_others : 0;
    QByteArray temporary;
    // Until it has the old file's permissions, the new one is the user's alone.
    const int descriptor = create_temporary(QFile::encodeName(QFileInfo(target).path()),
                                            replaces ? S_IRUSR | S_IWUSR : 0666 & ~others, temporary);
    if (descriptor < 0)
        throw unwritable(path);
    // Its lock lasts until the file has its name.
    const int lock = dup(descriptor);
    bool written =
        (!replaces || fchmod(descriptor, old.st_mode & 0777 & ~others) == 0) && write_all(descriptor, bytes);
    // Some file systems cannot sync, and the bytes are written all the same.
    fsync(descriptor);
    written = close(descriptor) == 0 && written;
    const bool renamed = written && rename(temporary.constData(), target_name.constData()) == 0;
    if (!renamed)
        unlink(temporary.constData());
    if (lock >= 0)
        close(lock);
    if (!renamed)
        throw unwritable(path);
}

void remove_leftovers(const QString& directory) {
    const QDir folder(directory);
    for (const QString& name :
         folder.entryList({QString(temporary_prefix) + '*'}, QDir::Files | QDir::Hidden)) {
        if (!is_temporary_name(name))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        const int descriptor = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat status {};
        // A save that is still at work holds its lock.
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
            flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            unlink(path.constData());
        close(descriptor);
    }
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
