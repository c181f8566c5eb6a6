#pragma once

#include "platform/focus_frame.h"
#include "platform/printer.h"

#include <QAbstractScrollArea>

namespace orv {

/// Shows pages as they will be printed, one below the other, and its focus.
class PagePreview : public FocusFramed<QAbstractScrollArea> {
public:
    /// How many times the height of the box a sheet is.
    enum class Zoom { whole_page = 1, doubled = 2 };

    PagePreview();

    /// Without pages it shows a blank sheet.
    void set_preview(std::vector<Page> pages, const Paper& paper, Zoom zoom);

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void place_scrollbars();
    double pixels_per_unit() const;
    QSize content_size() const;

    std::vector<Page> pages_;
    Paper paper_;
    Zoom zoom_ = Zoom::whole_page;
};

} // namespace orv
