#pragma once

#include <QFileDialog>

namespace orv {

/// The product's file dialog. It tells a file's type from its name alone: from the content it would read
/// every file it lists, and some, such as /proc/kmsg, never answer. Its size and type columns are wide
/// enough for what they show, and a name with * or ? filters the list, as on the desktop, instead of
/// being chosen.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(QWidget* parent, const QString& caption, const QString& directory = {},
                        const QString& filter = {});

protected:
    void accept() override;
    void showEvent(QShowEvent* event) override;

private:
    void fit_columns();
    void filter_by(const QString& typed);
};

} // namespace orv
