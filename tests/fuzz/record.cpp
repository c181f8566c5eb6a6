/*
 * Parses the input as an install record and checks the path and checksum of each entry; no Error
 * is caught, so one thrown by the parser is a finding.
 */
#include "install/record.h"

#include "tests/fuzz/fuzz.h"

#include <QDir>
#include <QRegularExpression>

namespace orv {

void fuzz(std::string_view input) {
    const QString target = "/home/target/";
    static const QRegularExpression checksum(R"(\A([0-9a-f]{64})?\z)");
    const InstalledFiles files = parse_record(target, QByteArray(input.data(), std::ssize(input)));
    for (const auto& [file, installed] : files.asKeyValueRange()) {
        // Cleaning folds ".." first: "/home/target/../x" becomes "/home/x" and fails the prefix
        // check.
        const QString clean = QDir::cleanPath(file);
        require(clean.startsWith(target) && clean.size() > target.size(), "a file lies in the target");
        require(checksum.match(QString::fromLatin1(installed)).hasMatch(), "a checksum is one or none");
    }
}

} // namespace orv
