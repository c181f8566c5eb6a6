#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace orv {

/// The dialog that asks for the target directory, or for the directory of an extra set-up.
class TDirectoryForm : public QDialog {
public:
    explicit TDirectoryForm(QWidget* opener);

    /// The entered text; nothing if the dialog was cancelled.
    std::optional<QString> AskDirectory(const QString& prompt, const QString& proposed);

private:
    QLabel* DirLabel_;
    QLineEdit* DirEdit_;
};

} // namespace orv
