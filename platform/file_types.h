#pragma once

#include <QFileDialog>

namespace orv {

/// The product's file dialog. It tells a file's type from its name alone: from the content it would read
/// every file it lists, and some, such as /proc/kmsg, never answer. Its columns fit what it lists whenever
/// the list changes, a name with * or ? filters the list, as on the desktop, instead of being chosen, and a
/// folder's name opens the folder.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(QWidget* parent, const QString& caption, const QString& directory = {},
                        const QString& filter = {});

protected:
    void accept() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void watch_list();
    void fit_columns_soon();
    void fit_columns();
    void filter_by(const QString& typed);

    bool fit_pending_ = false;
};

} // namespace orv
