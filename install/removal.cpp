#include "install/removal.h"

#include "install/pm.h"
#include "install/record.h"
#include "install/target.h"
#include "platform/files.h"
#include "platform/messages.h"

#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

/// The entries of the menu group that lead into the target.
struct GroupEntries {
    QStringList captions;
    bool are_all = false; ///< whether the group has no other entry
};

/// Whether the folder is the target or one of its sub-directories of the settings; one further below
/// may hold another installation.
bool is_installation_folder(const QString& folder, const SetupSettings& settings, const QString& target) {
    QStringList folders = {target};
    for (const QString& sub_directory : settings.SubDirs)
        folders << target + sub_directory;
    return folder.startsWith('/') && std::ranges::any_of(folders, [&](const QString& installed) {
               return lies_in(folder, installed) && lies_in(installed, folder);
           });
}

/// An entry that cannot be read leads nowhere that is known, and so keeps its group.
GroupEntries entries_into(const SetupSettings& settings, const QString& target) {
    GroupEntries entries;
    if (settings.PMGroup.isEmpty())
        return entries;
    const QList<MenuItem> items = items_of_group(settings.PMGroup);
    for (const auto& [caption, folder] : items) {
        if (is_installation_folder(folder, settings, target))
            entries.captions << caption;
    }
    entries.are_all = !entries.captions.isEmpty() && entries.captions.size() == items.size();
    return entries;
}

QString removal_question(const GroupEntries& entries, const QString& target) {
    const QString files = " Nachher lösche ich die Dateien";
    if (entries.are_all)
        return "\"Ok\" drücken um Program Manager Gruppe zu löschen." + files;
    if (!entries.captions.isEmpty())
        return "\"Ok\" drücken um die Einträge der Program Manager Gruppe zu löschen, die in diesen Zielpfad "
               "führen." +
               files;
    return QString("\"Ok\" drücken um die Dateien in \"%1\" zu löschen").arg(RemoveBackslash(target));
}

void DeletePMGroup(const QString& group, const GroupEntries& entries) {
    if (entries.captions.isEmpty())
        return;
    TProgMan program_manager;
    if (!program_manager.ShowGroup(group))
        return;
    for (const QString& caption : entries.captions)
        program_manager.DeleteItem(caption);
    if (entries.are_all)
        program_manager.DeleteGroup(group);
}

/// Whether a file of the settings is in the target, so that even without a record there is something to
/// remove.
bool holds_a_file(const SetupSettings& settings, const QString& target) {
    return std::ranges::any_of(settings.disks, [&](const FileLines& lines) {
        return std::ranges::any_of(lines, [&](const FileLine& line) {
            const QFileInfo file(target + line.name);
            return line.code == location::target && (file.exists() || file.isSymLink());
        });
    });
}

/// Asks before it deletes a file that is not ours; adds one that cannot be deleted to `stayed`.
void remove_installed(const QString& path, QSet<QString>& ours, QStringList& stayed) {
    if (is_foreign(path, ours) &&
        !ask_yes_no(QString("Datei \"%1\" stammt nicht aus einer Installation. Löschen?").arg(path),
                    Severity::question))
        return;
    if (remove_file(path))
        ours.remove(path);
    else
        stayed << path;
}

/// Only target-directory files are removed; the shared and sub-directories keep theirs. False if the
/// window has been closed.
bool remove_files(const SetupSettings& settings, const QString& target, const RemovalProgress& progress,
                  QSet<QString>& ours, QStringList& stayed) {
    for (const FileLines& lines : settings.disks) {
        for (const auto& [name, code] : lines) {
            if (code == location::target) {
                progress.show_file("Lösche:" + target + name);
                remove_installed(target + name, ours, stayed);
            }
            if (!progress.advance())
                return false;
        }
    }
    return true;
}

} // namespace

void remove_installation(const SetupSettings& settings, const QString& target,
                         const RemovalProgress& progress) {
    // Without a record no file is ours, and each is asked about.
    const std::optional<QSet<QString>> record = read_record(target);
    if (!record && !holds_a_file(settings, target))
        return show_message(QString("In \"%1\" ist keine Installation von %2. Nichts wurde gelöscht.")
                                .arg(RemoveBackslash(target), settings.Program),
                            Severity::error);
    // Deleting the files but not the entries would leave entries that lead to deleted programs; an error of
    // the menu ends the removal for the same reason.
    const GroupEntries entries = entries_into(settings, target);
    if (!ask_ok_cancel(removal_question(entries, target)))
        return;
    DeletePMGroup(settings.PMGroup, entries);

    QSet<QString> ours = record.value_or(QSet<QString>());
    QStringList stayed;
    const bool went_through = remove_files(settings, target, progress, ours, stayed);
    QStringList failures;
    if (!stayed.isEmpty())
        failures << "Diese Dateien konnten nicht gelöscht werden:\n" + stayed.join('\n');
    if (const QString unrecorded = keep_record(target, ours); !unrecorded.isEmpty())
        failures << unrecorded;
    if (!failures.isEmpty())
        show_message(failures.join('\n'), Severity::error);
    else if (went_through)
        show_message("DeInstallation erfolgreich abgeschlossen");
}

} // namespace orv
