#include "platform/file_types.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

namespace orv {
namespace {

class TypesByName : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::icon(info);
        return QIcon::fromTheme(by_name(info).iconName(), icon(QAbstractFileIconProvider::File));
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType type = by_name(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType by_name(const QFileInfo& info) const {
        return database_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }

    QMimeDatabase database_;
};

} // namespace

void show_types_by_name(QFileDialog& dialog) {
    // The dialog's model keeps the pointer and may still use it while the dialog is taken down.
    static auto* const types = new TypesByName;
    dialog.setIconProvider(types);
}

} // namespace orv
