#include "platform/file_types.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

namespace orv {
namespace {

/// The list's columns are name, size, type and date.
constexpr int size_column = 1;
constexpr int type_column = 2;

/// The largest unit that a size is shown in here: no case, listing or print comes near a tebibyte.
constexpr qint64 largest_size_unit = qint64{1} << 30;

class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(by_name(info.fileName()).iconName(), icon(QAbstractFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override {
        return info.isFile() ? type_by_name(info.fileName()) : QFileIconProvider::type(info);
    }

    /// Also for a pattern, such as *.pdf.
    QString type_by_name(const QString& name) const {
        const QMimeType type = by_name(name);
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

/// The patterns of a filter such as "Listen (*.aus *.ein)", or of one that is only patterns.
QStringList patterns_in(const QString& filter) {
    const qsizetype open = filter.lastIndexOf('(');
    const bool has_label = open >= 0 && filter.endsWith(')');
    return (has_label ? filter.sliced(open + 1, filter.size() - open - 2) : filter)
        .split(' ', Qt::SkipEmptyParts);
}

/// Widens the column, if need be, to show each text whole, measured as the list measures a cell.
void fit_column(QTreeView& list, int column, const QStringList& texts) {
    QStyleOptionViewItem cell;
    cell.initFrom(&list);
    cell.font = list.font();
    cell.features = QStyleOptionViewItem::HasDisplay;
    int width = list.header()->sectionSize(column);
    for (const QString& text : texts) {
        cell.text = text;
        width = std::max(width,
                         list.style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, &list).width());
    }
    list.header()->resizeSection(column, width);
}

bool is_pattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

} // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const QString& directory,
                       const QString& filter)
    : QFileDialog(parent, caption, directory, filter) {
    // A desktop's own dialog would not know the types by name, nor keep a pattern from being chosen.
    setOption(DontUseNativeDialog);
    setIconProvider(&types());
}

void FileDialog::accept() {
    const auto* name = findChild<QLineEdit*>("fileNameEdit");
    if (name && is_pattern(name->text()))
        return filter_by(name->text());
    QFileDialog::accept();
}

void FileDialog::showEvent(QShowEvent* event) {
    QFileDialog::showEvent(event);
    fit_columns();
}

void FileDialog::fit_columns() {
    auto* list = findChild<QTreeView*>("treeView");
    if (!list)
        return;
    // Any folder but the root gives the word for folders; the root is listed as a drive.
    QStringList types_shown = {types().type(QFileInfo(QCoreApplication::applicationDirPath())),
                               types().type(QFileInfo(QDir::rootPath()))};
    for (const QString& filter : nameFilters()) {
        for (const QString& pattern : patterns_in(filter))
            types_shown << types().type_by_name(pattern);
    }
    // The widest number of each unit, such as "1.023 Bytes" or "1.024,00 KiB".
    QStringList sizes_shown;
    for (qint64 unit = 1; unit <= largest_size_unit; unit *= 1024)
        sizes_shown << QLocale::system().formattedDataSize(unit * 1024 - 1);
    fit_column(*list, size_column, sizes_shown);
    fit_column(*list, type_column, types_shown);
    // The dialog grows by what the columns came to more, so that the date stays in view.
    if (const int missing = list->header()->length() - list->viewport()->width(); missing > 0)
        resize(width() + missing, height());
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
    if (name.completer()) {
        name.completer()->setCompletionPrefix(pattern);
        name.completer()->popup()->hide();
    }
}

} // namespace orv
