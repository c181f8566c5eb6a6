/*
 * Lays out labelled fields on a QGridLayout and lines up labels across nested grids. `row_` and
 * `column_` form a cursor that the add functions advance, so the order of calls decides the
 * positions. Heads stay in force for the rows below them until a full-width row or new heads
 * replace them. `finish` then settles widths and stretches, which need the complete set of rows.
 */
#include "app/fields/grid.h"

#include "app/fields/edits.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace orv {

Caption beside(const QString& label) {
    Caption caption(label);
    caption.same_row = true;
    return caption;
}

Grid::Grid(QWidget& owner) : layout_(new QGridLayout(&owner)) {
    layout_->setHorizontalSpacing(owner.fontMetrics().height() * 2 / 3);
}

void Grid::start_row() {
    ++row_;
    column_ = 0;
}

// Relies on `column_` being the control's own column. Column 1 belongs to `heads_[0]`, so an
// unlabelled field in column 2 of the row "Rent" under the second head "Wife" is named "Rent
// Wife". Beyond the last head, `value` gives null and the label stands alone.
QString Grid::accessible_name(const Caption& caption) const {
    const QString label = caption.text.isEmpty() ? row_label_ : caption.text;
    const QLabel* head = heads_.value(column_ - 1);
    return (head ? label + ' ' + head->text() : label).simplified();
}

QBoxLayout* Grid::add_field(const Caption& caption, QWidget* control) {
    if (!caption.same_row) {
        start_row();
        row_label_ = caption.text;
    }
    if (!caption.text.isEmpty()) {
        auto* label = new QLabel(caption.text);
        label->setIndent(caption.same_row ? label->fontMetrics().height() : 0);
        layout_->addWidget(label, row_, column_++);
        if (!caption.same_row)
            row_labels_ << label;
    }
    // Column 0 is kept for labels, so a field that starts a row without a label still stands in
    // column 1.
    column_ = std::max(column_, 1);
    control->setAccessibleName(accessible_name(caption));
    // A later figure under the same head replaces the earlier one, so the last one added sets the
    // head's width.
    if (QLabel* head = heads_.value(column_ - 1); head && dynamic_cast<TFedit*>(control))
        heads_over_figures_[head] = control;

    auto* cell = new QHBoxLayout;
    layout_->addLayout(cell, row_, column_++);
    cell->setSpacing(2);
    cell->addWidget(control);
    cell->addStretch();
    return cell;
}

void Grid::add_captioned(const Caption& caption, QWidget* control) {
    if (caption.same_row) {
        control->setAccessibleName((row_label_ + ' ' + accessible_name(caption)).simplified());
        layout_->addWidget(control, row_, column_++);
    } else {
        control->setAccessibleName(caption.text.simplified());
        add_row(control);
    }
}

void Grid::add_row(QWidget* widget, bool expands) {
    start_row();
    heads_.clear();
    layout_->addWidget(widget, row_, 0, 1, -1);
    layout_->setRowStretch(row_, expands ? 1 : 0);
    expands_ |= expands;
}

void Grid::add_heads(const QStringList& heads, const QString& corner) {
    start_row();
    heads_.clear();
    if (!corner.isEmpty())
        layout_->addWidget(new QLabel(corner), row_, 0, Qt::AlignBottom);
    for (const QString& head : heads) {
        heads_ << new QLabel(head);
        layout_->addWidget(heads_.last(), row_, ++column_, Qt::AlignBottom | Qt::AlignLeft);
    }
}

Grid& Grid::nest(QWidget& owner, bool aligned) {
    // A list keeps its elements in place as it grows; `Form` holds pointers to these grids, which
    // a vector would invalidate.
    Grid& grid = nested_.emplace_back(owner);
    grid.aligned_ = aligned;
    grid.spread_ = spread_;
    return grid;
}

/// How far a group's frame moves its labels to the right.
int Grid::inset() const {
    // Polishing applies the widget's style first, so that the margins read next are the final
    // ones.
    layout_->parentWidget()->ensurePolished();
    return layout_->parentWidget()->contentsMargins().left() + layout_->contentsMargins().left();
}

// Measured in this grid's coordinates: with own labels of 80 and an aligned group of inset 12 and
// labels of 90, the result is 102. `set_label_width` takes the inset off again and gives the group
// 90.
int Grid::label_width() const {
    int width = 0;
    for (const QWidget* label : row_labels_)
        width = std::max(width, label->sizeHint().width());
    for (const Grid& grid : nested_) {
        if (grid.aligned_ && grid.label_width() > 0)
            width = std::max(width, grid.inset() + grid.label_width());
    }
    return width;
}

void Grid::set_label_width(int width) {
    if (!row_labels_.empty())
        layout_->setColumnMinimumWidth(0, width);
    for (Grid& grid : nested_) {
        if (grid.aligned_)
            grid.set_label_width(width - grid.inset());
    }
}

void Grid::stretch_rows_by_height() {
    for (int row = 0; row <= row_; ++row) {
        int height = 0;
        for (int column = 0; column < layout_->columnCount(); ++column) {
            if (const QLayoutItem* item = layout_->itemAtPosition(row, column))
                height = std::max(height, item->sizeHint().height());
        }
        // Stretch factors are shares, so rows 20 and 40 high divide the spare height 1 to 2, and
        // an empty row gets none.
        layout_->setRowStretch(row, height);
    }
}

/// A head ends where the figures below it end.
void Grid::align_heads() {
    for (const auto& [head, field] : heads_over_figures_.asKeyValueRange()) {
        head->setAlignment(Qt::AlignRight);
        head->setIndent(head->fontMetrics().height() / 3);
        head->setMinimumWidth(std::max(field->maximumWidth(), head->sizeHint().width()));
    }
}

void Grid::finish() {
    align_heads();
    // An empty column after the last one takes the spare width, so the fields stay at the left.
    layout_->setColumnStretch(layout_->columnCount(), 1);
    if (!expands_ && !spread_) {
        // A spacer, unlike an empty row, takes no spacing when there is no height left.
        layout_->addItem(new QSpacerItem(0, 0), row_ + 1, 0);
        layout_->setRowStretch(row_ + 1, 1);
    }
    for (Grid& grid : nested_)
        grid.finish();
    if (spread_)
        stretch_rows_by_height();
    // An aligned grid waits for its parent; the outermost grid of an aligned set measures them all
    // and passes the width down.
    if (!aligned_)
        set_label_width(label_width());
}

} // namespace orv
