#include "platform/file_types.h"

#include "platform/screen_room.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace orv {
namespace {

/// The list's columns are name, size, type and date; the name keeps the width that it has.
constexpr int name_column = 0;

class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(by_name(info.fileName()).iconName(), icon(QAbstractFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = by_name(info.fileName());
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType by_name(const QString& name) const {
        return database_.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase database_;
};

TypesByName& types() {
    // A dialog's model keeps the pointer and may still use it while the dialog is taken down.
    static auto* const types = new TypesByName;
    return *types;
}

/// The width that the column needs to show its header and each of its listed cells whole, measured as the
/// list measures them.
int needed_width(const QTreeView& list, int column) {
    QStyleOptionViewItem cell;
    cell.initFrom(&list);
    cell.font = list.font();
    cell.features = QStyleOptionViewItem::HasDisplay;
    int width = list.header()->sectionSizeHint(column);
    const QModelIndex folder = list.rootIndex();
    for (int row = 0; row < list.model()->rowCount(folder); ++row) {
        cell.text = list.model()->index(row, column, folder).data().toString();
        width = std::max(width,
                         list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, &list).width());
    }
    return width;
}

bool is_pattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

/// The name completion's list of offers.
void close_offers(const QLineEdit& name) {
    if (name.completer())
        name.completer()->popup()->hide();
}

} // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter)
    : QFileDialog(parent, caption, directory, filter) {
    // A desktop's own dialog would not know the types by name, nor keep a pattern from being chosen.
    setOption(DontUseNativeDialog);
    setIconProvider(&types());
    watch_list();
}

void FileDialog::accept() {
    auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (!name)
        return QFileDialog::accept();
    const QString typed = name->text();
    if (is_pattern(typed))
        return filter_by(typed);
    // Relative to the folder shown: Qt would take it relative to the working directory, and give a
    // folder the default suffix.
    if (const QFileInfo place(directory(), typed); !typed.isEmpty() && place.isDir()) {
        setDirectory(place.absoluteFilePath());
        name->clear();
        close_offers(*name);
        return;
    }
    QFileDialog::accept();
}

bool FileDialog::eventFilter(QObject* watched, QEvent* event) {
    // The list's scroll bar takes its room from the columns.
    if (qobject_cast<QScrollBar*>(watched) &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        fit_columns_soon();
    return QFileDialog::eventFilter(watched, event);
}

void FileDialog::showEvent(QShowEvent* event) {
    // Alt+A, as in every dialog of ours; Qt's German Abbrechen has no key of its own. Qt makes its buttons
    // anew whenever the accept mode is set.
    setLabelText(Reject, "&Abbrechen");
    QFileDialog::showEvent(event);
    fit_columns();
}

void FileDialog::watch_list() {
    auto* list = findChild<QTreeView*>("treeView");
    auto* model = findChild<QFileSystemModel*>();
    if (!list || !model)
        return;
    // Whatever the list comes to show: a folder read, a pattern typed, a type chosen, a folder entered.
    connect(model, &QFileSystemModel::directoryLoaded, this, &FileDialog::fit_columns_soon);
    connect(model, &QFileSystemModel::rowsInserted, this, &FileDialog::fit_columns_soon);
    connect(model, &QFileSystemModel::layoutChanged, this, &FileDialog::fit_columns_soon);
    connect(this, &QFileDialog::directoryEntered, this, &FileDialog::fit_columns_soon);
    connect(this, &QFileDialog::filterSelected, this, &FileDialog::fit_columns_soon);
    list->verticalScrollBar()->installEventFilter(this);
}

void FileDialog::fit_columns_soon() {
    if (fit_pending_)
        return;
    fit_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        fit_pending_ = false;
        fit_columns();
    });
}

void FileDialog::fit_columns() {
    auto* list = findChild<QTreeView*>("treeView");
    if (!list || !list->model())
        return;
    QHeaderView& header = *list->header();
    for (int column = 0; column < header.count(); ++column) {
        if (column == name_column || header.isSectionHidden(column))
            continue;
        if (const int width = needed_width(*list, column); width > header.sectionSize(column))
            header.resizeSection(column, width);
    }
    // The dialog grows by what the columns need more, so that the date stays in view, as far as the screen
    // has room for it and its frame; the application keeps it on the screen.
    if (const int missing = header.length() - list->viewport()->width(); missing > 0)
        resize(std::min(width() + missing, room_on_screen(*this).width()), height());
}

void FileDialog::filter_by(const QString& typed) {
    auto& name = *findChild<QLineEdit*>("fileNameEdit");
    const qsizetype slash = typed.lastIndexOf('/');
    const QString folder = typed.first(slash + 1);
    const QString pattern = typed.sliced(slash + 1);
    if (!folder.isEmpty()) {
        const QFileInfo place(directory(), folder);
        if (is_pattern(folder) || !place.isDir())
            return;
        setDirectory(place.absoluteFilePath());
    }
    if (auto* model = findChild<QFileSystemModel*>())
        model->setNameFilters({pattern});
    name.setText(pattern);
    name.selectAll();
    // Its offers for the typed name are of no use now, and it would open again once a new folder is read.
    if (name.completer())
        name.completer()->setCompletionPrefix(pattern);
    close_offers(name);
}

} // namespace orv
