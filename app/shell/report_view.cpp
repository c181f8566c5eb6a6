/*
 * Shows a report as plain text and keeps its lines for callers that need them singly. Each call of
 * `show_lines()` sets the font and replaces the earlier report. Lines are not wrapped, and the
 * minimum width is reckoned from the length of a report line.
 */
#include "app/shell/report_view.h"

#include "orvcalc/orvcalc.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

namespace orv {
namespace {

constexpr int text_margin = 12;
constexpr double font_scale = 1.2;

} // namespace

ReportView::ReportView() {
    setObjectName("memo1");
    setStatusTip("Ergebnisse");
    setAccessibleName(statusTip());
    setReadOnly(true);
    setLineWrapMode(NoWrap);
    // With the bar always there, the width reserved for it in `minimumSizeHint()` is right for
    // short reports too.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document()->setDocumentMargin(text_margin);
}

void ReportView::show_lines(const QStringList& lines) {
    // Loaded only now, to keep the start-up short.
    QFont fixed_pitch("Courier New");
    fixed_pitch.setStyleHint(QFont::TypeWriter);
    // Scaled from the window's font, not the view's own, so that repeated calls do not add up: 10
    // points give 12 each time, not 12 and then 14.4.
    fixed_pitch.setPointSizeF(window()->fontInfo().pointSizeF() * font_scale);
    setFont(fixed_pitch);

    lines_ = lines;
    setPlainText(lines.join('\n'));
}

// A read-only view has no cursor of its own to take there.
void ReportView::keyPressEvent(QKeyEvent* event) {
    const bool to_start = event->matches(QKeySequence::MoveToStartOfDocument);
    if (!to_start && !event->matches(QKeySequence::MoveToEndOfDocument))
        return QPlainTextEdit::keyPressEvent(event);
    horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    verticalScrollBar()->triggerAction(to_start ? QAbstractSlider::SliderToMinimum
                                                : QAbstractSlider::SliderToMaximum);
}

QSize ReportView::minimumSizeHint() const {
    // In a fixed-pitch font any character is as wide as a zero, so this is the width of a full
    // line.
    const int line = fontMetrics().horizontalAdvance(QString(report_line_size, '0'));
    // Margin and frame count on both sides; the margins alone come to 24 pixels.
    const int around = 2 * (text_margin + frameWidth()) + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return {line + around, QPlainTextEdit::minimumSizeHint().height()};
}

} // namespace orv
