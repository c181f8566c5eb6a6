#pragma once

#include <QPlainTextEdit>

namespace orv {

/// The result view's text: read-only, fixed-pitch, and never narrower than a report line. Ctrl+Home and
/// Ctrl+End lead to the report's start and end.
class ReportView : public QPlainTextEdit {
public:
    ReportView();

    void show_lines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }

    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList lines_;
};

} // namespace orv
