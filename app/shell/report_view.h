#pragma once

#include <QPlainTextEdit>

namespace orv {

/// The result view's text: read-only, fixed-pitch, and never narrower than a report line.
class ReportView : public QPlainTextEdit {
public:
    ReportView();

    void show_lines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }

    QSize minimumSizeHint() const override;

private:
    QStringList lines_;
};

} // namespace orv
