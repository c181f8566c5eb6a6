/*
 * Turns the bytes of the settings file into a SetupSettings, and checks such settings before an
 * installer acts on them. The two steps are separate: read_settings takes over what it finds
 * without judging names, paths or location codes, and check_settings later throws an Error for the
 * first thing it refuses. Code that builds paths or menu entries from the settings has to call
 * check_settings first. installation_folders joins target and sub-directories as plain text and
 * relies on that check too.
 */
#include "install/settings.h"

#include "platform/error.h"
#include "platform/setup/control_characters.h"
#include "platform/setup/ini_file.h"
#include "platform/setup/program_manager.h"

#include <QRegularExpression>

namespace orv {
namespace {

constexpr auto general = "General";
constexpr qsizetype max_file_name = 12;
constexpr qsizetype max_group_name = 64;

QString host_path(QString path) {
    return path.replace('\\', '/');
}

// The key is the file name and the first character of the value its location code, so "a.txt=i"
// gives the name "a.txt" with the code 'i'. An empty value gives a null code, which is left for
// check_locations to judge.
FileLines file_lines(const IniFile& ini, const QString& section) {
    FileLines lines;
    for (const auto& [key, value] : ini.section(section))
        lines.append({host_path(key), value.isEmpty() ? QChar() : value.front()});
    return lines;
}

/// Goes by the sections that are there, so that no NumDisks is too large.
QMap<int, FileLines> read_disks(const IniFile& ini) {
    const QString prefix = "disk";
    const int NumDisks = ini.integer(general, "NumDisks", 1);
    QMap<int, FileLines> disks;
    for (const QString& section : ini.section_names()) {
        // Text that is no number gives 0 and fails the range test: "General" is cut to "ral". The
        // comparison with the rebuilt name then drops other spellings of a number, such as
        // "disk01", which also reads as 1.
        const int number = section.mid(prefix.size()).toInt();
        if (number >= 1 && number <= NumDisks && section == prefix + QString::number(number) &&
            !ini.section(section).isEmpty())
            disks[number] = file_lines(ini, section);
    }
    return disks;
}

[[noreturn]] void refuse(const QString& name, const QString& reason) {
    throw Error(QString("Der Name \"%1\" in %2 ist %3.").arg(printable(name), settings_file_name, reason));
}

[[noreturn]] void damaged(const QString& fault) {
    throw Error(QString("Die Datei %1 ist beschädigt: %2").arg(settings_file_name, fault));
}

// The three fixed codes match in lower case only, as in TSetupForm::GetDestDir. The other codes
// match in either case, because read_settings stores the keys of SubDirs in lower case.
bool is_known(const SetupSettings& settings, QChar code) {
    return code == location::target || code == location::windows || code == location::system ||
           settings.SubDirs.contains(code.toLower());
}

void check_locations(const SetupSettings& settings, const FileLines& lines) {
    for (const FileLine& line : lines) {
        if (!is_known(settings, line.code))
            damaged(QString("Die Datei \"%1\" hat keinen bekannten Ort.").arg(printable(line.name)));
    }
}

void check_name(const QString& name, qsizetype max_length) {
    // Refuses a slash, backslash, quote or square bracket anywhere, but dots only where they are
    // the whole name: ".." fails and "a..b" passes. An empty name passes as well, which a missing
    // PMGroup needs.
    static const QRegularExpression forbidden(R"([/\\"\[\]]|\A\.\.?\z)");
    if (name.contains(forbidden) || has_control_character(name))
        refuse(name, "nicht zulässig");
    if (name.size() > max_length)
        refuse(name, "zu lang");
}

void check_file_names(const FileLines& lines) {
    for (const FileLine& line : lines)
        check_name(line.name, max_file_name);
}

void check_sub_directory(const QString& path) {
    // Paths have "/" by now, so "/data", "C:data" and "data/../x" are caught in either spelling of
    // the separator. A folder called "a..b" is allowed, since ".." counts only as a whole part of
    // the path.
    static const QRegularExpression absolute(R"(\A(/|[A-Za-z]:))");
    if (path.contains(absolute) || has_control_character(path) || path.split('/').contains(".."))
        refuse(path, "nicht zulässig");
}

} // namespace

SetupSettings read_settings(const QByteArray& bytes) {
    const IniFile ini(bytes);
    SetupSettings settings;
    settings.Program = ini.text(general, "Program", "ZV Setup");
    settings.Version = ini.text(general, "Version");
    settings.Copyright = ini.text(general, "Copyright");
    settings.PMGroup = ini.text(general, "PMGroup");
    settings.DefaultDir = host_path(ini.text(general, "DefaultDir"));
    settings.InstallBDE = ini.flag(general, "InstallBDE");
    settings.InstallSQL = ini.flag(general, "InstallSQL");
    settings.InstallRpt = ini.flag(general, "InstallRpt");
    settings.disks = read_disks(ini);
    // Keys that differ only in case share one entry, and the later one wins.
    for (const auto& [key, value] : ini.section("SubDirs"))
        settings.SubDirs[key.toLower()] = host_path(value);
    settings.group_items = file_lines(ini, "PMGroup");
    settings.stray_lines = ini.stray_lines();
    return settings;
}

QStringList installation_folders(const SetupSettings& settings, const QString& target) {
    QStringList folders = {target};
    // Plain joining, so the target must end in "/": "C:/orv/" and "data" give "C:/orv/data/". The
    // target itself stays first in the list.
    for (const QString& sub_directory : settings.SubDirs)
        folders << (sub_directory.endsWith('/') ? target + sub_directory : target + sub_directory + '/');
    return folders;
}

void check_settings(const SetupSettings& settings) {
    for (const FileLines& lines : settings.disks)
        check_file_names(lines);
    check_file_names(settings.group_items);
    for (const QString& path : settings.SubDirs)
        check_sub_directory(path);
    check_name(settings.PMGroup, max_group_name);
    QStringList captions;
    for (const FileLine& item : settings.group_items)
        captions << item.name;
    // An empty PMGroup means that no menu group is wanted, so there is no room to ask about.
    if (!settings.PMGroup.isEmpty() && !menu_has_room(settings.PMGroup, captions))
        refuse(settings.PMGroup, "zu lang");

    if (!settings.stray_lines.isEmpty())
        damaged(QString("Die Zeile \"%1\" ist nicht von der Form Name=Wert.")
                    .arg(printable(settings.stray_lines.first())));
    for (const FileLines& lines : settings.disks)
        check_locations(settings, lines);
    check_locations(settings, settings.group_items);
    // The set-up window takes the first disk without asking whether there is one, so settings
    // without a disk must not get past here.
    if (settings.disks.isEmpty())
        damaged("Sie nennt keine Datei.");
}

} // namespace orv
