#pragma once

#include <QMap>
#include <QStringList>

#include <list>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QWidget;

namespace orv {

/// A field's label, and whether the field starts a row or continues the last one.
struct Caption {
    Caption(const char* label) : text(label) {}
    Caption(QString label) : text(std::move(label)) {}

    QString text;
    bool same_row = false;
};

/// Continues the row: under the next column head, or with a label of its own.
Caption beside(const QString& label = {});

/// The rows of a dialog, page or group: labels in the first column, fields in the next ones.
class Grid {
public:
    explicit Grid(QWidget& owner);

    /// Adds a control after its label and gives it its accessible name. Returns its cell.
    QBoxLayout* add_field(const Caption& caption, QWidget* control);

    /// Adds a control that carries its own caption, such as a check box.
    void add_captioned(const Caption& caption, QWidget* control);

    /// Adds a row of full width. One that `expands` takes whatever height is left.
    void add_row(QWidget* widget, bool expands = false);

    /// Adds a row of heads over the field columns, and `corner` over the labels.
    void add_heads(const QStringList& heads, const QString& corner);

    /// The grid of a widget within this one. If `aligned`, its fields line up with ours.
    Grid& nest(QWidget& owner, bool aligned);

    /// Shares spare height among the rows, here and in the grids nested from now on.
    void spread() { spread_ = true; }
    bool is_spread() const { return spread_; }

    /// Called once, when all rows are there.
    void finish();

    QGridLayout& layout() const { return *layout_; }

private:
    void start_row();
    QString accessible_name(const Caption& caption) const;
    void align_heads();
    void stretch_rows_by_height();
    int inset() const;
    int label_width() const;
    void set_label_width(int width);

    QGridLayout* layout_;
    std::list<Grid> nested_;
    bool aligned_ = false;
    bool expands_ = false;
    bool spread_ = false;
    int row_ = -1;
    int column_ = 0;
    QList<QWidget*> row_labels_;
    QString row_label_;
    QList<QLabel*> heads_;
    /// Each head with a right-aligned field below it.
    QMap<QLabel*, QWidget*> heads_over_figures_;
};

} // namespace orv
