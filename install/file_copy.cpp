#include "install/file_copy.h"

#include "install/checksums.h"
#include "install/paths.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/setup/lz_expand.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace orv {
namespace {

/// The contents of an open disk file; nothing if it is unreadable, truncated or damaged. A name that ends
/// in "_" is that of a compressed file, so such a file without the mark of one is damaged too.
std::optional<QByteArray> read_expanded(QFile& source, QByteArrayView checksum) {
    const QByteArray bytes = source.readAll();
    const bool damaged =
        (source.fileName().endsWith('_') && !is_lz_compressed(bytes)) || checksum_of(bytes) != checksum;
    return source.error() != QFile::NoError || damaged ? std::nullopt : lz_expand(bytes);
}

/// Whether a file can be created or replaced there: its directory may be written, and no directory or
/// file that may not be written has its name. A link of its name is replaced, so it does not count.
bool may_be_written(const QString& path) {
    const QFileInfo file(path);
    const bool in_the_way = !file.isSymLink() && (file.isDir() || (file.exists() && !file.isWritable()));
    return !in_the_way && DirExists(file.path()) && access(QFile::encodeName(file.path()), W_OK | X_OK) == 0;
}

/// Neither the compressed format nor a DOS disk keeps permissions, so the contents decide.
bool is_program(const QByteArray& contents) {
    return contents.startsWith("\177ELF") || contents.startsWith("#!");
}

/// Lets whoever may read the file run it.
bool make_executable(const QString& path) {
    QFile::Permissions permissions = QFile::permissions(path) | QFile::ExeOwner;
    permissions.setFlag(QFile::ExeGroup, permissions.testFlag(QFile::ReadGroup));
    permissions.setFlag(QFile::ExeOther, permissions.testFlag(QFile::ReadOther));
    return QFile::setPermissions(path, permissions);
}

bool write_in_place_of(const QString& path, const QByteArray& contents) {
    try {
        replace_file(path, contents, AtLink::replace);
    } catch (const Error&) {
        return false;
    }
    return !is_program(contents) || make_executable(path);
}

} // namespace

QByteArray ExpandCopyFile(const QString& source, const QString& destination, QByteArrayView checksum) {
    QFile input(source);
    // Opening a pipe or a device could wait for ever, or read without end.
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly))
        throw Error(QString("Error opening source file \"%1\"").arg(source));
    if (!may_be_written(destination))
        throw Error(QString("Error opening destination file \"%1\"").arg(destination));
    const std::optional<QByteArray> contents = read_expanded(input, checksum);
    if (!contents || !write_in_place_of(destination, *contents))
        throw Error(QString("Error copying file \"%1\"").arg(source));
    return checksum_of(*contents);
}

} // namespace orv
