/*
 * Draws a column of sheets in a scrolling view. `set_preview` stores pages, paper and zoom; the
 * scale and the content size are worked out from these and the view's size on each use. The scroll
 * bars hold a range derived from the same values, so `place_scrollbars` has to run after a change
 * of pages, paper, zoom or size.
 */
#include "app/printing/page_preview.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace orv {
namespace {

/// Room for an A4 sheet's width at double size, in a dialog that still fits the smallest screen.
constexpr QSize box_size(780, 540);

/// The pixels around and between the sheets.
constexpr int gap = 6;

constexpr int scroll_step = 20;

// Content of 1074 pixels in a view of 540 scrolls from 0 to 534; content that fits gets the range
// 0 to 0.
void set_range(QScrollBar& bar, int content, int visible) {
    bar.setRange(0, std::max(content - visible, 0));
    bar.setPageStep(visible);
    bar.setSingleStep(scroll_step);
}

} // namespace

PagePreview::PagePreview() {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
}

void PagePreview::set_preview(std::vector<Page> pages, const Paper& paper, Zoom zoom) {
    pages_ = std::move(pages);
    if (pages_.empty())
        pages_.emplace_back();
    paper_ = paper;
    zoom_ = zoom;
    place_scrollbars();
    viewport()->update();
}

QSize PagePreview::sizeHint() const {
    return box_size;
}

double PagePreview::pixels_per_unit() const {
    // Avoids dividing by a height of zero below.
    if (paper_.sheet.isEmpty())
        return 0;
    // This size leaves the scroll bars out of account. With the current viewport size, the scale
    // would depend on the bars whose range it decides.
    const QSizeF room = maximumViewportSize() - 2 * QSize(gap, gap);
    const double whole_page = QSizeF(paper_.sheet).scaled(room, Qt::KeepAspectRatio).height();
    // With room for 768 by 528 pixels, a sheet of 2100 by 2970 units is 528 high, or 1056 when
    // doubled, which gives about 0.36 pixels per unit.
    return whole_page * static_cast<int>(zoom_) / paper_.sheet.height();
}

QSize PagePreview::content_size() const {
    const QSize sheet = paper_.sheet * pixels_per_unit();
    return {sheet.width() + 2 * gap, static_cast<int>(pages_.size()) * (sheet.height() + gap) + gap};
}

void PagePreview::place_scrollbars() {
    set_range(*verticalScrollBar(), content_size().height(), viewport()->height());
    set_range(*horizontalScrollBar(), content_size().width(), viewport()->width());
}

void PagePreview::resizeEvent(QResizeEvent*) {
    place_scrollbars();
}

void PagePreview::paintEvent(QPaintEvent*) {
    const double scale = pixels_per_unit();
    const int centring = std::max(viewport()->width() - content_size().width(), 0) / 2;
    QRect sheet(QPoint(gap + centring - horizontalScrollBar()->value(), gap - verticalScrollBar()->value()),
                paper_.sheet * scale);

    QPainter painter(viewport());
    for (const Page& page : pages_) {
        // Only the drawing is skipped for a sheet out of view; the step to the next position must
        // still be taken.
        if (sheet.intersects(viewport()->rect())) {
            painter.save();
            painter.fillRect(sheet, Qt::white);
            painter.setClipRect(sheet);
            // The sheet's corner is in pixels and so comes before the scaling; the printable
            // corner is in paper units and comes after it.
            painter.translate(sheet.topLeft());
            painter.scale(scale, scale);
            painter.translate(paper_.printable.topLeft());
            draw_page(painter, page);
            painter.restore();
        }
        sheet.translate(0, sheet.height() + gap);
    }
}

} // namespace orv
