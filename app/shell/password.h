#pragma once

#include <QDialog>

class QLineEdit;

namespace orv {

/// The start-up password dialog. However it is asked to close, only an accepted password lets it.
class TPasswordDlg : public QDialog {
public:
    /// Reads the accepted passwords' hashes from passwort.cnf; throws an `Error` if there are none.
    explicit TPasswordDlg(QWidget* opener);

    void done(int result) override;

private:
    const QList<QByteArray> hashes_;
    QLineEdit* password_;
};

} // namespace orv
