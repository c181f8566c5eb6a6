#include "install/removal.h"

#include "install/paths.h"
#include "install/pm.h"
#include "install/record.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/single_copy.h"

#include <QFileInfo>

#include <algorithm>

namespace orv {
namespace {

/// The entries of the menu group that lead into the target.
struct GroupEntries {
    QList<MenuItem> items;
    bool are_all = false; ///< whether the group exists and has no other entry
};

/// Whether the folder is the target or one of its sub-directories of the settings; one further below
/// may hold another installation.
bool is_installation_folder(const QString& folder, const SetupSettings& settings, const QString& target) {
    return folder.startsWith('/') &&
           std::ranges::any_of(installation_folders(settings, target), [&](const QString& installed) {
               return lies_in(folder, installed) && lies_in(installed, folder);
           });
}

/// An entry that cannot be read leads nowhere that is known, and so keeps its group.
GroupEntries entries_into(const SetupSettings& settings, const QString& target) {
    GroupEntries entries;
    if (settings.PMGroup.isEmpty())
        return entries;
    const std::optional<QList<MenuItem>> items = items_of_group(settings.PMGroup);
    if (!items)
        return entries;
    for (const MenuItem& item : *items) {
        if (is_installation_folder(item.folder, settings, target))
            entries.items << item;
    }
    entries.are_all = entries.items.size() == items->size();
    return entries;
}

QString removal_question(const GroupEntries& entries, const QString& target) {
    const QString files = " Nachher lösche ich die Dateien";
    if (entries.are_all)
        return "\"Ok\" drücken um Program Manager Gruppe zu löschen." + files;
    if (!entries.items.isEmpty())
        return "\"Ok\" drücken um die Einträge der Program Manager Gruppe zu löschen, die in diesen Zielpfad "
               "führen." +
               files;
    return QString("\"Ok\" drücken um die Dateien in \"%1\" zu löschen").arg(RemoveBackslash(target));
}

/// The file that an entry opens: the entry is named after it, and leads into its folder.
QString file_of(const MenuItem& item) {
    return item.folder + '/' + item.caption;
}

/// Whether a file or a link is there; a directory is none of ours.
bool holds_a_file_at(const QString& path) {
    const Standing standing = standing_of(path, {});
    return standing != Standing::absent && standing != Standing::directory;
}

/// Deletes the entries whose files are gone, and then the group if it has no entry left; gives the files
/// whose entries stay.
QStringList remove_entries(TProgMan& program_manager, const QString& group, const GroupEntries& entries) {
    QStringList staying;
    if (!program_manager.ShowGroup(group))
        return staying;
    for (const MenuItem& item : entries.items) {
        if (holds_a_file_at(file_of(item)))
            staying << file_of(item);
        else
            program_manager.DeleteItem(item.caption);
    }
    // Also a group that an item could not be added to, and so has none.
    if (const auto left = items_of_group(group); left && left->isEmpty())
        program_manager.DeleteGroup(group);
    return staying;
}

/// Whether a file of the settings is in the target, so that even without a record there is something to
/// remove.
bool holds_a_file(const SetupSettings& settings, const QString& target) {
    return std::ranges::any_of(settings.disks, [&](const FileLines& lines) {
        return std::ranges::any_of(lines, [&](const FileLine& line) {
            return line.code == location::target && holds_a_file_at(target + line.name);
        });
    });
}

/// Whether nothing of ORVMAIN runs from the target, or the user chooses to go on all the same.
bool may_remove_while_running(const SetupSettings& settings, const QString& target) {
    while (const std::optional<QString> program = running_copy(main_program_copy)) {
        if (!is_installation_folder(QFileInfo(*program).path(), settings, target))
            return true;
        const Obstacle answer = ask_retry_ignore_cancel(
            QString("Orvanta läuft noch aus \"%1\". Bitte beenden Sie es zuerst und drücken Sie dann "
                    "\"Wiederholen\". \"Ignorieren\" löscht die Dateien trotzdem, \"Abbrechen\" nichts.")
                .arg(RemoveBackslash(target)));
        if (answer != Obstacle::retry)
            return answer == Obstacle::ignore;
    }
    return true;
}

/// Asks before it deletes a file that no installation put there or that has been changed since; a
/// directory is never deleted. Adds a file that cannot be deleted to `undeletable`.
void remove_installed(const QString& path, InstalledFiles& ours, QStringList& undeletable) {
    QString question;
    switch (standing_of(path, ours)) {
    case Standing::absent:
    case Standing::directory:
        return;
    case Standing::ours:
        break;
    case Standing::foreign:
        question = "Datei \"%1\" stammt nicht aus einer Installation. Löschen?";
        break;
    case Standing::changed:
        question = "Datei \"%1\" wurde seit der Installation geändert. Löschen?";
        break;
    }
    if (!question.isEmpty() && !ask_yes_no_default_no(question.arg(path), Severity::question))
        return;
    if (remove_file(path))
        ours.remove(path);
    else
        undeletable << path;
}

/// Only target-directory files are removed; the shared and sub-directories keep theirs. False if the
/// window has been closed.
bool remove_files(const SetupSettings& settings, const QString& target, const RemovalProgress& progress,
                  InstalledFiles& ours, QStringList& undeletable) {
    for (const FileLines& lines : settings.disks) {
        for (const auto& [name, code] : lines) {
            if (code == location::target) {
                progress.show_file("Lösche:" + target + name);
                remove_installed(target + name, ours, undeletable);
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
    InstalledFiles ours = read_record(target);
    if (ours.isEmpty() && !holds_a_file(settings, target))
        return show_message(QString("In \"%1\" ist keine Installation von %2. Nichts wurde gelöscht.")
                                .arg(RemoveBackslash(target), settings.Program),
                            Severity::error);
    const GroupEntries entries = entries_into(settings, target);
    if (!ask_ok_cancel(removal_question(entries, target)) || !may_remove_while_running(settings, target))
        return;
    for (const QString& folder : installation_folders(settings, target))
        remove_leftovers(folder);
    // The link comes first, so that the menu can be reached once the files are gone.
    std::optional<TProgMan> program_manager;
    if (!entries.items.isEmpty() || entries.are_all)
        program_manager.emplace();

    QStringList undeletable;
    const bool went_through = remove_files(settings, target, progress, ours, undeletable);
    const QString unrecorded = keep_record(target, ours);
    // An entry that leads to a file that stays is kept, and so is its group.
    const QStringList staying =
        program_manager ? remove_entries(*program_manager, settings.PMGroup, entries) : QStringList();
    QStringList report;
    if (!undeletable.isEmpty())
        report << "Diese Dateien konnten nicht gelöscht werden:\n" + undeletable.join('\n');
    if (!unrecorded.isEmpty())
        report << unrecorded;
    const bool failed = !report.isEmpty();
    if (!failed)
        report << "DeInstallation erfolgreich abgeschlossen";
    if (!staying.isEmpty())
        report << "Die Einträge der Program Manager Gruppe zu diesen Dateien bleiben:\n" + staying.join('\n');
    if (failed)
        show_message(report.join('\n'), Severity::error);
    else if (went_through)
        show_message(report.join('\n'));
}

} // namespace orv
