/*
 * Builds a window from declarations and moves data between its fields and their slots. A field
 * declaration makes a control, registers it through `add_control`, places it in the grid that
 * `grid_` points to and hands a Field to `keep`. Containers redirect `grid_` while their content
 * runs, so the same calls fill groups, pages and columns. Later the data passes walk `fields_` in
 * declaration order, and the callback that `keep` attaches leads to `recalculate`, which reads the
 * controls, runs `sums_` and refreshes the results.
 */
#include "app/fields/form.h"

#include "app/fields/edits.h"
#include "platform/error.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orv {
namespace {

constexpr char help_property[] = "helpContext";
constexpr int short_text_length = 29;

} // namespace

Help help_of(const QWidget& widget) {
    return Help{widget.property(help_property).toInt()};
}

void set_help(QWidget& widget, Help help) {
    widget.setProperty(help_property, help.context);
}

// Both ends are included, so `numbers(0, 12)` gives 13 items; a `last` below `first` gives an
// empty list.
QStringList numbers(int first, int last) {
    QStringList items;
    for (int number = first; number <= last; ++number)
        items << QString::number(number);
    return items;
}

Form::Form(QWidget* opener) : QDialog(opener), body_(new QWidget(this)), root_(*body_) {
    root_.layout().setContentsMargins({});
}

// The returned reference stays valid while more fields are added, because the vector owns pointers
// and its growth moves those, not the fields. The callback captures this form, so a field must not
// call it after the form is gone.
Field& Form::keep(std::unique_ptr<Field> added, QBoxLayout* cell) {
    added->attach([this] { recalculate(); }, cell);
    return *fields_.emplace_back(std::move(added));
}

// The trailing arguments go to the constructor of `Kind` after the control, in the order given;
// `code_list` therefore passes `first_code` before `slot`.
template <typename Kind, typename Control, typename... Arguments>
Field& Form::add_labelled(Control* control, const QString& name, const Caption& label, Help help,
                          Arguments... arguments) {
    add_control(*control, name, help);
    QBoxLayout* cell = grid_->add_field(label, control);
    return keep(std::make_unique<Kind>(*control, arguments...), cell);
}

Field& Form::amount(const QString& name, const Caption& label, AmountSlot slot, Help help) {
    return add_labelled<NumberField>(new TFedit, name, label, help, slot);
}

Field& Form::total(const QString& name, const Caption& label, AmountSlot slot, Help help) {
    return amount(name, label, slot, help).read_only();
}

Field& Form::result(const QString& name, const Caption& label, AmountSlot slot, Help help) {
    return add_labelled<ResultField>(new TFedit, name, label, help, slot);
}

Field& Form::text(const QString& name, const Caption& label, TextSlot slot, Help help) {
    return add_labelled<TextField>(new TSedit, name, label, help, slot);
}

Field& Form::short_text(const QString& name, const Caption& label, TextSlot slot, Help help) {
    auto* edit = new TSedit;
    edit->setMaxLength(short_text_length);
    return add_labelled<TextField>(edit, name, label, help, slot).width(short_text_length);
}

Field& Form::date(const QString& name, const Caption& label, TextSlot slot, Help help) {
    return add_labelled<DateField>(new DateEdit, name, label, help, slot);
}

Field& Form::number_list(const QString& name, const Caption& label, AmountSlot slot, Help help,
                         const QStringList& items) {
    return add_labelled<NumberListField>(new ChoiceList(items), name, label, help, slot);
}

Field& Form::month_list(const QString& name, const Caption& label, AmountSlot slot, Help help) {
    return number_list(name, label, slot, help, numbers(0, months_per_year));
}

Field& Form::code_list(const QString& name, const Caption& label, AmountSlot slot, Help help,
                       const QStringList& items, int first_code) {
    return add_labelled<CodeListField>(new ChoiceList(items), name, label, help, first_code, slot);
}

Field& Form::check_box(const QString& name, const Caption& caption, AmountSlot slot, Help help) {
    auto* box = new QCheckBox(caption.text);
    add_control(*box, name, help);
    grid_->add_captioned(caption, box);
    return keep(std::make_unique<CheckField>(*box, slot));
}

Field& Form::radio_group(const QString& title, AmountSlot slot, Help help, const std::vector<Option>& options,
                         Qt::Orientation orientation) {
    auto* frame = new QGroupBox(title);
    set_help(*frame, help);
    grid_->add_row(frame);
    auto* layout = new QBoxLayout(
        orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, frame);
    auto* buttons = new QButtonGroup(frame);
    std::vector<int> codes;
    for (const Option& option : options) {
        auto* button = new QRadioButton(option.caption);
        button->setAccessibleName(option.caption.simplified());
        add_control(*button, option.name, option.help.value_or(help));
        layout->addWidget(button);
        // A button's id is its index in `codes`, not its code: options with the codes 3 and 7 get
        // the ids 0 and 1. The id is taken before `push_back`, so both lists stay in step.
        buttons->addButton(button, static_cast<int>(codes.size()));
        codes.push_back(option.code);
    }
    // The stretch keeps the buttons together at the start of the frame; in a spread grid they
    // share the frame's spare room instead.
    if (!grid_->is_spread())
        layout->addStretch();
    return keep(std::make_unique<RadioField>(*frame, *buttons, std::move(codes), slot));
}

void Form::heading(const QString& caption) {
    auto* label = new QLabel(caption);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // A heading that comes first in its grid gets no gap above it.
    if (grid_->layout().count() > 0)
        label->setContentsMargins(0, label->fontMetrics().height() / 3, 0, 0);
    grid_->add_row(label);
}

void Form::remark(const QString& caption) {
    auto* label = new QLabel(caption);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid_->add_row(label);
}

void Form::note(const QString& caption) {
    auto* label = new QLabel(caption);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMargin(label->fontMetrics().height() / 3);
    grid_->add_row(label);
}

void Form::column_heads(const QStringList& heads, const QString& corner) {
    grid_->add_heads(heads, corner);
}

// The rollback restores the outer grid even if `content` throws, so later declarations land beside
// the container and not inside it. Calls may be nested to any depth.
void Form::declare_in(Grid& grid, const Action& content) {
    const QScopedValueRollback within(grid_, &grid);
    content();
}

void Form::declare_unframed(QWidget& owner, const Action& content) {
    Grid& grid = grid_->nest(owner, false);
    grid.layout().setContentsMargins({});
    declare_in(grid, content);
}

void Form::group(const QString& title, const Action& content) {
    auto* frame = new QGroupBox(title);
    grid_->add_row(frame);
    declare_in(grid_->nest(*frame, true), content);
}

void Form::block(const Action& content) {
    auto* rows = new QWidget;
    rows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid_->add_row(rows);
    declare_unframed(*rows, content);
}

void Form::side_by_side(const std::vector<Action>& columns) {
    auto* row = new QWidget;
    grid_->add_row(row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->setSpacing(fontMetrics().height());
    for (const Action& content : columns) {
        auto* column = new QWidget;
        layout->addWidget(column);
        declare_unframed(*column, content);
    }
}

Notebook& Form::notebook_here() {
    // A reference into the map: the first lookup for a grid inserts null, and the assignment below
    // fills that entry. Later pages declared in the same grid then find the notebook, while a page
    // within a page has another grid and so gets a notebook of its own.
    Notebook*& notebook = notebook_of_[grid_];
    if (!notebook) {
        notebook =
            new Notebook([this] { return may_leave(); }, [this](Notebook& turned) { page_turned(turned); });
        notebooks_ << notebook;
        // Counted after the append, so the first notebook is "TabbedNotebook1" and its tab bar
        // "TabbedNotebook1Tabs".
        notebook->setObjectName("TabbedNotebook" + QString::number(notebooks_.size()));
        add_control(*notebook->tabBar(), notebook->objectName() + "Tabs", Help{});
        grid_->add_row(notebook, true);
    }
    return *notebook;
}

Notebook& Form::page(const QString& title, Help help, const Action& content) {
    Notebook& notebook = notebook_here();
    auto* sheet = new QWidget;
    set_help(*sheet, help);
    notebook.addTab(sheet, title);
    // Sheets are aligned only directly below the root grid, where one label width is then shared
    // by the pages. `grid_` is still the outer grid here; `declare_in` switches it afterwards.
    declare_in(grid_->nest(*sheet, pages_line_up_ && grid_ == &root_), content);
    return notebook;
}

// Acts on the current grid alone. With a line height of 18 the side and bottom margins are 36, the
// top margin 18, the column gap 72 and the row gap 24.
void Form::widen_gaps() {
    const int line = fontMetrics().height();
    grid_->layout().setContentsMargins(2 * line, line, 2 * line, 2 * line);
    grid_->layout().setHorizontalSpacing(4 * line);
    grid_->layout().setVerticalSpacing(line * 4 / 3);
}

void Form::place(QWidget* widget, bool expands) {
    grid_->add_row(widget, expands);
}

void Form::add_control(QWidget& control, const QString& name, Help help) {
    control.setObjectName(name);
    set_help(control, help);
    // The form sees the control's events before the control does. The order of these calls is also
    // the order of `controls_`.
    control.installEventFilter(this);
    controls_ << &control;
}

void Form::get_all() {
    for (const auto& each : fields_)
        each->get();
}

void Form::write_all() {
    for (const auto& each : fields_)
        each->write();
}

void Form::read_all() {
    for (const auto& each : fields_)
        each->read();
}

void Form::put_all() {
    for (const auto& each : fields_)
        each->put();
}

void Form::show_results() {
    for (const auto& each : fields_) {
        if (auto* shown = dynamic_cast<ResultField*>(each.get())) {
            shown->reload();
            // The bound applies only when `sums_` is set; without live sums the reloaded figure
            // stays as it is.
            if (sums_ && shown->beyond_bound())
                shown->blank();
        }
    }
}

// If several fields are tied to the slot, the first one declared wins. The reference points into
// that field, so writing to it changes the field's working value.
double& Form::working(AmountSlot slot) {
    for (const auto& each : fields_) {
        auto* tied = dynamic_cast<AmountField*>(each.get());
        if (tied && tied->is_tied_to(slot))
            return tied->working();
    }
    throw std::logic_error("no field is tied to this slot");
}

// Starts from `current_values()` and lets the amount fields overlay theirs in declaration order.
// Values without such a field stay current, and text fields are not carried over.
PersonValues Form::working_values() const {
    PersonValues values = current_values();
    for (const auto& each : fields_) {
        if (const auto* tied = dynamic_cast<const AmountField*>(each.get()))
            tied->copy_into(values);
    }
    return values;
}

// An unknown name makes `findChild` give null, which matches no field, so it ends in the same
// exception as the name of a control that belongs to no field.
Field& Form::field(const QString& name) const {
    if (Field* found = field_of(findChild<QWidget*>(name)))
        return *found;
    throw std::logic_error("no field is named " + name.toStdString());
}

Field* Form::field_of(const QObject* control) const {
    for (const auto& each : fields_) {
        if (&each->control() == control)
            return each.get();
    }
    return nullptr;
}

void Form::recalculate_with(Action sums) {
    sums_ = std::move(sums);
}

void Form::blank_results() {
    for (const auto& each : fields_) {
        if (auto* shown = dynamic_cast<ResultField*>(each.get()))
            shown->blank();
    }
}

// No figure is shown that was worked out from an amount that is to be refused, or by a calculation that
// refused the amounts. Such a refusal is said once, not again at every key while the results stay blank.
void Form::recalculate() {
    if (!sums_)
        return;
    // This comes before `read_all`, so a refused amount leaves the working values of all fields as
    // they were.
    if (std::ranges::any_of(fields_, [](const auto& field) { return field->holds_refused_amount(); })) {
        blank_results();
        return;
    }
    read_all();
    try {
        sums_();
    } catch (const Error&) {
        blank_results();
        // `exchange` sets the flag and gives its old value: the first refusal finds false and is
        // thrown on, the second finds true and ends quietly. A successful run clears the flag, so
        // the next refusal is reported again. Exceptions other than Error pass through without
        // blanking the results.
        if (!std::exchange(sums_refused_, true))
            throw;
        return;
    }
    sums_refused_ = false;
    show_results();
}

} // namespace orv
