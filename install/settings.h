#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace orv {

constexpr auto settings_file_name = "zvsetup.ini";

/// The location codes with a fixed meaning; any other is a key of `SubDirs`.
namespace location {
constexpr char16_t target = 'i';
constexpr char16_t windows = 'w';
constexpr char16_t system = 's';
} // namespace location

/// A file by its installed name, and the location code of the directory it belongs in.
struct FileLine {
    QString name;
    QChar code;
};

using FileLines = QList<FileLine>;

/// What the settings file says. Names and paths have "/" for its "\".
struct SetupSettings {
    QString Program;
    QString Version;
    QString Copyright;
    QString PMGroup;
    QString DefaultDir;
    bool InstallBDE = false;
    bool InstallSQL = false;
    bool InstallRpt = false;
    QMap<int, FileLines> disks;     ///< those of 1 to NumDisks that list a file
    QMap<QString, QString> SubDirs; ///< by key in lower case
    FileLines group_items;
    QStringList stray_lines; ///< lines that are no section, no key and no comment
};

/// Takes any bytes; what is missing gets its default.
SetupSettings read_settings(const QByteArray& bytes);

/// The folders of an installation in the target, which ends in "/": the target and the sub-directories
/// of the settings within it, each ending in "/".
QStringList installation_folders(const SetupSettings& settings, const QString& target);

/// Throws an `Error` for the first name that is too long, leads out of its directory, or could pass for
/// part of a Program Manager command, and for settings that are damaged: with a line that is no
/// `name=location` with a known location, or without a file on any disk.
void check_settings(const SetupSettings& settings);

} // namespace orv
