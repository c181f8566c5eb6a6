#pragma once

#include "app/fields/field.h"
#include "app/fields/grid.h"
#include "app/fields/notebook.h"
#include "platform/help.h"

#include <QDialog>

#include <map>
#include <memory>
#include <optional>

namespace orv {

/// The help context that a widget carries itself.
Help help_of(const QWidget& widget);
void set_help(QWidget& widget, Help help);

/// The items of a list of whole numbers.
QStringList numbers(int first, int last);

/// One button of a radio group. It has the group's help context unless it is given its own.
struct Option {
    QString name;
    QString caption;
    int code;
    std::optional<Help> help = {};
};

/// A window made of declared fields. Each field is one line in a dialog's constructor; the order of
/// the lines is the order on the screen and the tab order. `Dialog` adds keys and buttons.
class Form : public QDialog {
protected:
    explicit Form(QWidget* opener);

    // Fields

    Field& amount(const QString& name, const Caption& label, AmountSlot slot, Help help);
    /// A read-only amount that is read back and stored as shown, such as a sub-dialog's total.
    Field& total(const QString& name, const Caption& label, AmountSlot slot, Help help);
    /// An amount that is only shown, by `show_results`. It is no tab stop unless it `opens` a dialog.
    Field& result(const QString& name, const Caption& label, AmountSlot slot, Help help);
    Field& text(const QString& name, const Caption& label, TextSlot slot, Help help);
    /// A text of no more characters than the library keeps, in a field wide enough for them.
    Field& short_text(const QString& name, const Caption& label, TextSlot slot, Help help);
    Field& date(const QString& name, const Caption& label, TextSlot slot, Help help);
    Field& check_box(const QString& name, const Caption& caption, AmountSlot slot, Help help);
    /// A list whose items are the amounts themselves.
    Field& number_list(const QString& name, const Caption& label, AmountSlot slot, Help help,
                       const QStringList& items);
    /// A list of the numbers from 0 to 12.
    Field& month_list(const QString& name, const Caption& label, AmountSlot slot, Help help);
    /// A list whose items stand for the codes from `first_code` on.
    Field& code_list(const QString& name, const Caption& label, AmountSlot slot, Help help,
                     const QStringList& items, int first_code);
    Field& radio_group(const QString& title, AmountSlot slot, Help help, const std::vector<Option>& options,
                       Qt::Orientation orientation = Qt::Vertical);

    // Texts and arrangement; `content` declares what lies inside.

    void heading(const QString& caption);
    void remark(const QString& caption);
    /// A remark in a frame.
    void note(const QString& caption);
    /// Heads for the field columns of the rows that follow; see `beside`.
    void column_heads(const QStringList& heads, const QString& corner = {});
    void group(const QString& title, const Action& content);
    /// Rows whose columns owe nothing to the rows around them.
    void block(const Action& content);
    void side_by_side(const std::vector<Action>& columns);
    /// A tabbed page; pages declared at the same level share one notebook. Its help context, if it has
    /// one, is the help button's while it is shown.
    Notebook& page(const QString& title, Help help, const Action& content);
    /// For pages that are alike: their fields stand at the same place on each. Precedes the pages.
    void line_up_pages() { pages_line_up_ = true; }
    /// For a page with height to spare: its rows share that, instead of leaving it below them.
    void spread_rows() { grid_->spread(); }
    /// For a few rows in a large window: wide gaps between the rows and columns.
    void widen_gaps();
    /// A row for a widget that is no field. Controls within it are announced by `add_control`.
    void place(QWidget* widget, bool expands = false);
    /// Names a control and gives it its help context, the dialog's keys and the next place in the tab order.
    void add_control(QWidget& control, const QString& name, Help help);

    // Data: slots to working values to controls, and back.

    void get_all();
    void write_all();
    void read_all();
    void put_all();
    /// Shows in every `result` what its slot holds now. A dialog with live sums leaves a figure blank that
    /// lies beyond what the calculation carries.
    void show_results();
    /// Leaves every `result` blank.
    void blank_results();

    /// The working value of the field that is tied to the slot.
    double& working(AmountSlot slot);
    /// The current person's values as `put_all` would leave them: the input of a dialog's live sum.
    PersonValues working_values() const;
    Field& field(const QString& name) const;

    /// For a dialog with live sums: on opening and after every change it reads all controls into the
    /// working values, runs `sums` and shows the results.
    void recalculate_with(Action sums);
    void recalculate();

    // For `Dialog`

    virtual bool may_leave() = 0;
    virtual void page_turned(Notebook& notebook) = 0;
    Field* field_of(const QObject* control) const;
    const QList<QWidget*>& controls() const { return controls_; }
    const QList<Notebook*>& notebooks() const { return notebooks_; }
    QWidget* body() const { return body_; }
    void finish_body() { root_.finish(); }

private:
    template <typename Kind, typename Control, typename... Arguments>
    Field& add_labelled(Control* control, const QString& name, const Caption& label, Help help,
                        Arguments... arguments);
    Field& keep(std::unique_ptr<Field> added, QBoxLayout* cell = nullptr);
    void declare_in(Grid& grid, const Action& content);
    void declare_unframed(QWidget& owner, const Action& content);
    Notebook& notebook_here();

    QWidget* body_;
    Grid root_;
    Grid* grid_ = &root_;
    std::vector<std::unique_ptr<Field>> fields_;
    QList<QWidget*> controls_;
    QList<Notebook*> notebooks_;
    std::map<const Grid*, Notebook*> notebook_of_;
    bool pages_line_up_ = false;
    Action sums_;
    bool sums_refused_ = false;
};

} // namespace orv
