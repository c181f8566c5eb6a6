/*
 * Shows the file dialogs for reading and writing through one shared routine, which starts in the
 * directory last chosen and remembers the new one.
 */
#include "app/cases/file_dialogs.h"

#include "app/store/case_store.h"
#include "platform/file_types.h"
#include "platform/messages.h"
#include "platform/title_bar.h"

#include <QFileDialog>

namespace orv {
namespace {

QString filter_for(const QString& extension) {
    // For "s96" this gives "*.s96 (*.s96 *.S96)"; with the filter details hidden, the user sees
    // the part before the bracket.
    return QString("*.%1 (*.%1 *.%2)").arg(extension, extension.toUpper());
}

std::optional<QString> choose_file(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QStringList filters;
    for (const QString& extension : request.extensions)
        filters << filter_for(extension);

    FileDialog dialog(front_window(), request.title);
    make_room_for_title(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own question is switched off because check_ueberschreiben asks it; otherwise the user
    // would answer twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    // The filter is selected by its text, so it has to come from the same function as the list.
    dialog.selectNameFilter(filter_for(request.default_extension));
    dialog.setDefaultSuffix(request.default_extension);
    dialog.setDirectory(fall_verzeichnis.isEmpty() ? programm_verzeichnis : fall_verzeichnis);
    dialog.selectFile(request.proposed_path);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;

    const QString path = dialog.selectedFiles().first();
    // A cancelled dialog has returned above and leaves the remembered directory alone.
    fall_verzeichnis = QFileInfo(path).path();
    return path;
}

} // namespace

std::optional<QString> choose_file_to_read(const FileRequest& request) {
    return choose_file(request, QFileDialog::AcceptOpen);
}

std::optional<QString> choose_file_to_write(const FileRequest& request) {
    return choose_file(request, QFileDialog::AcceptSave);
}

bool check_ueberschreiben(const QString& path) {
    return !QFileInfo::exists(path) ||
           ask_yes_no_default_no("Datei " + shortened_path(path) + " gibt es bereits - Überschreiben?");
}

} // namespace orv
