/*
 * Reads the input as setup settings and, if check_settings accepts them, checks where their names
 * lead. Files and group items must lie directly in the target, while directories may lie deeper.
 * Only check_settings may refuse with an Error; one from read_settings is a finding.
 */
#include "install/settings.h"

#include "platform/error.h"
#include "tests/fuzz/fuzz.h"

#include <QFile>

#include <filesystem>

namespace orv {
namespace {

const std::filesystem::path target = "/home/target/";

/// Where the system would look, which reads a name only up to its first NUL.
std::filesystem::path in_target(const QString& name) {
    // An absolute name replaces the target here, and "../x" becomes "/home/x", so both are seen by
    // the checks. Nothing is looked up on the disk.
    return (target / QFile::encodeName(name).constData()).lexically_normal();
}

void require_plain_names(const FileLines& lines) {
    for (const FileLine& line : lines) {
        const std::filesystem::path path = in_target(line.name);
        // The target ends in a slash, so its parent path is "/home/target", the same as that of a
        // file directly in it; "a/b" has another parent, and an empty name has no file name.
        require(path.has_filename() && path.parent_path() == target.parent_path(),
                "a file lies in its directory");
    }
}

} // namespace

void fuzz(std::string_view input) {
    const SetupSettings settings = read_settings(QByteArray(input.data(), std::ssize(input)));
    try {
        check_settings(settings);
    } catch (const Error&) {
        return;
    }
    for (const FileLines& lines : settings.disks) {
        require(!lines.isEmpty(), "a disk has a file to be recognised by");
        require_plain_names(lines);
    }
    require_plain_names(settings.group_items);
    for (const QString& directory : settings.SubDirs)
        require(in_target(directory).native().starts_with(target.native()), "a directory lies in the target");
}

} // namespace orv
