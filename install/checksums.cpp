#include "install/checksums.h"

#include "platform/error.h"
#include "platform/files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv {
namespace {

// A line for each file of a disk of a few dozen files.
constexpr qint64 max_list_size = 64 << 10;

Error damaged() {
    return Error(QString("Die Liste der Prüfsummen %1 auf der Diskette fehlt oder ist beschädigt")
                     .arg(checksums_file_name));
}

} // namespace

QByteArray checksum_of(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

std::optional<QByteArray> checksum_of_file(const QString& path) {
    // Neither a link nor a FIFO that has taken the file's place is followed or waited for.
    const int descriptor =
        open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        close(descriptor);
        return std::nullopt;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFile::NoError)
        return std::nullopt;
    return hash.result().toHex();
}

QHash<QString, QByteArray> read_checksums(const QString& disk_directory) {
    QByteArray bytes;
    try {
        bytes = read_file(disk_directory + checksums_file_name, max_list_size);
    } catch (const Error&) {
        throw damaged();
    }
    // As sha256sum writes them: the checksum, two blanks and the name.
    static const QRegularExpression line_format(R"(\A([0-9a-f]{64})  ([^/\\]+)\z)");
    QHash<QString, QByteArray> checksums;
    for (const QByteArray& line : split_lines(bytes)) {
        const QRegularExpressionMatch match = line_format.match(QString::fromUtf8(line));
        if (!match.hasMatch() || checksums.contains(match.captured(2)))
            throw damaged();
        checksums.insert(match.captured(2), match.captured(1).toLatin1());
    }
    // The last line is the list's own: the checksum of the lines before it.
    const qsizetype own_line = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    if (checksums.value(checksums_file_name) != checksum_of(QByteArrayView(bytes).first(own_line)) ||
        !bytes.mid(own_line).startsWith(checksums.value(checksums_file_name)))
        throw damaged();
    checksums.remove(checksums_file_name);
    return checksums;
}

} // namespace orv
