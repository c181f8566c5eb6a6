#include "app/fields/dialog.h"

#include "app/fields/hint_texts.h"
#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"
#include "platform/calculator.h"
#include "platform/messages.h"
#include "platform/screen_room.h"
#include "platform/title_bar.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QToolButton>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace orv {
namespace {

/// Whether the case holds an amount beyond what the calculation carries that it did not hold before.
bool holds_new_amount_beyond_bound(const std::array<PersonValues, 2>& before) {
    for (const std::size_t person : {taxpayer, wife}) {
        for (std::size_t slot = 0; slot < slot_count<P>; ++slot) {
            const double amount = person_values[person].cells[slot];
            if (amount != before[person].cells[slot] && !(std::abs(amount) <= largest_amount))
                return true;
        }
    }
    return false;
}

/// The hint line is at least this many average characters wide, so that every hint fits.
constexpr int hint_line_width = 64;

QString class_name(const QObject& object) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), &std::free);
    return QString(name.get()).section("::", -1);
}

bool is_tab_bar(const QWidget& control) {
    return qobject_cast<const QTabBar*>(&control) != nullptr;
}

/// Which way the key turns the pages: 1, -1, or 0 for any other key.
int page_step(const QKeyEvent& key) {
    if (!key.modifiers().testFlag(Qt::ControlModifier))
        return 0;
    if (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_PageUp)
        return -1;
    if (key.key() == Qt::Key_Tab)
        return key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    return key.key() == Qt::Key_PageDown ? 1 : 0;
}

/// The notebooks and page indexes that show one page, outermost first.
using PagePath = std::vector<std::pair<Notebook*, int>>;

Notebook* enclosing_notebook(const QWidget& control) {
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* notebook = dynamic_cast<Notebook*>(outer))
            return notebook;
    }
    return nullptr;
}

void add_pages(const QList<Notebook*>& notebooks, Notebook& notebook, const PagePath& outer,
               std::vector<PagePath>& order) {
    for (int index = 0; index < notebook.count(); ++index) {
        PagePath path = outer;
        path.emplace_back(&notebook, index);
        const auto lies_on_page = [&](const Notebook* inner) {
            return notebook.widget(index)->isAncestorOf(inner) && enclosing_notebook(*inner) == &notebook;
        };
        if (const auto inner = std::ranges::find_if(notebooks, lies_on_page); inner != notebooks.end())
            add_pages(notebooks, **inner, path, order);
        else
            order.push_back(std::move(path));
    }
}

/// Every page in the order in which the page keys visit them. A page that holds a notebook stands for
/// that notebook's pages.
std::vector<PagePath> page_order(const QList<Notebook*>& notebooks) {
    std::vector<PagePath> order;
    if (!notebooks.empty())
        add_pages(notebooks, *notebooks.first(), {}, order);
    return order;
}

} // namespace

Dialog::Dialog(QWidget* opener, const QString& title, Help help)
    : Form(opener), tools_(new QHBoxLayout), buttons_(new QHBoxLayout) {
    // Qt would fill an empty title bar with the application's name.
    setWindowTitle(title.isEmpty() ? " " : title);
    set_help(*this, help);

    auto* row = new QHBoxLayout;
    row->addLayout(tools_);
    row->addStretch();
    row->addSpacing(fontMetrics().height());
    row->addLayout(buttons_);

    auto* frame = new QVBoxLayout(this);
    frame->setSizeConstraint(QLayout::SetFixedSize);
    frame->addWidget(body(), 1);
    frame->addSpacing(fontMetrics().height() / 4);
    frame->addLayout(row);
}

void Dialog::setVisible(bool visible) {
    if (visible && !std::exchange(prepared_, true))
        prepare();
    const bool closes = !visible && isVisible();
    Form::setVisible(visible);
    if (closes)
        hand_focus_back(*this);
}

void Dialog::prepare() {
    setObjectName(class_name(*this));
    finish_body();
    opened_with_ = person_values;
    run_guarded([this] { opened(); });
    if (!focusWidget())
        focus_first_in(*this);
    ensurePolished();
    make_room_for_title(*this);
    layout()->activate();
    fit_screen();
    const QRect framed = rect().marginsAdded(frame_margins(*this));
    move(screen()->availableGeometry().center() - framed.center() + framed.topLeft());
}

/// With a large font a dialog can need more room than the screen has. Its fields then scroll.
void Dialog::fit_screen() {
    scroller_ = scroll_to_fit(*this, *body());
}

void Dialog::opened() {
    get_all();
    write_all();
    recalculate();
}

bool Dialog::confirm() {
    read_all();
    put_all();
    return true;
}

void Dialog::reject() {
    run_guarded([this] {
        if (discard())
            done(Rejected);
    });
}

void Dialog::closeEvent(QCloseEvent* event) {
    run_guarded([this] {
        if (isVisible() && close_requested())
            done(Rejected);
    });
    event->setAccepted(!isVisible());
}

void Dialog::standard_buttons(const ButtonNames& names) {
    calculator_button(names.calculator);
    ok_button(names.ok);
    cancel_button(names.cancel);
    help_button(names.help);
}

QPushButton* Dialog::add_button(const QString& name, const QString& caption, Action action) {
    auto* button = new QPushButton(caption);
    button->setAutoDefault(false);
    add_control(*button, name, Help{});
    connect(button, &QPushButton::clicked, guarded(std::move(action)));
    return button;
}

void Dialog::ok_button(const QString& name, const QString& caption) {
    row_buttons_ << add_button(name, caption, [this] {
        if (may_leave() && confirm_within_bound())
            done(Accepted);
    });
    buttons_->addWidget(row_buttons_.last());
}

// Each amount typed lies within the bound, but a sum formed of them may not; no file could keep it and no
// calculation take it, so what OK stored is taken back and the dialog stays open.
bool Dialog::confirm_within_bound() {
    const std::array<PersonValues, 2> values_before = person_values;
    const SlotArray<T, QString> texts_before = case_texts;
    if (!confirm())
        return false;
    if (!holds_new_amount_beyond_bound(opened_with_))
        return true;
    person_values = values_before;
    case_texts = texts_before;
    show_message("Eine Summe dieser Eingaben liegt außerhalb " + range_text(-largest_amount, largest_amount) +
                     ". Bitte prüfen Sie die Eingaben.",
                 Severity::error);
    return false;
}

void Dialog::cancel_button(const QString& name, const QString& caption) {
    cancel_button_ = add_button(name, caption, [this] { reject(); });
    row_buttons_ << cancel_button_;
    buttons_->addWidget(cancel_button_);
}

void Dialog::help_button(const QString& name, Help help) {
    help_button_ = add_button(name, "&Hilfe", [this] { show_help(topic_of(*help_button_)); });
    set_help(*help_button_, help);
    row_buttons_ << help_button_;
    buttons_->addWidget(help_button_);
}

void Dialog::calculator_button(const QString& name) {
    tool_button(name, Glyph::calculator, "Taschenrechner", rechner_starten);
}

void Dialog::tool_button(const QString& name, Glyph glyph, const QString& hint, Action action) {
    auto* button = new QToolButton;
    button->setIcon(glyph_icon(glyph));
    const int icon_size = fontMetrics().height() * 4 / 3;
    button->setIconSize({icon_size, icon_size});
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFocusPolicy(Qt::TabFocus);
    add_control(*button, name, Help{});
    tools_->addWidget(button);
    connect(button, &QToolButton::clicked, guarded(std::move(action)));
}

void Dialog::push_button(const QString& name, const QString& caption, Help help, Action action) {
    QPushButton* button = add_button(name, caption, [this, action = std::move(action)] {
        if (may_leave())
            action();
    });
    set_help(*button, help);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place(button);
}

QLabel& Dialog::status_line(const QString& caption) {
    auto* line = new QLabel(caption);
    line->setFrameShape(QFrame::StyledPanel);
    line->setMargin(fontMetrics().height() / 5);
    layout()->addWidget(line);
    return *line;
}

void Dialog::hint_line(const QString& name) {
    hint_line_ = &status_line({});
    hint_line_->setObjectName(name);
    hint_line_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    hint_line_->setMinimumWidth(fontMetrics().averageCharWidth() * hint_line_width);
}

void Dialog::share_hint_line(const QWidget* opener) {
    if (const auto* dialog = dynamic_cast<const Dialog*>(opener))
        hint_line_ = dialog->hint_line_;
}

void Dialog::CallHelp(Help help) {
    if (hint_line_)
        hint_line_->setText(hint_text(help));
}

/// The control's own topic, or that of the nearest thing around it that has one. For the buttons
/// below the pages, that is the page shown.
Help Dialog::topic_of(const QWidget& control) const {
    const QWidget* outer = &control;
    if (help_of(control).context == 0 && !notebooks().empty() && !notebooks().first()->isAncestorOf(outer))
        outer = notebooks().first()->currentWidget();
    while (outer != this && help_of(*outer).context == 0)
        outer = outer->parentWidget();
    return help_of(*outer);
}

bool Dialog::passes_check(Field* entered) {
    const QScopedValueRollback checking(checking_, true);
    return !entered || entered->may_be_left();
}

bool Dialog::may_leave() {
    if (checking_)
        return false;
    Field* left = std::exchange(unchecked_, nullptr);
    Field* current = field_of(focusWidget());
    return (left == current || passes_check(left)) && passes_check(current);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    auto& control = *static_cast<QWidget*>(watched);
    bool handled = false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return !run_guarded([&] { handled = key_pressed(control, *static_cast<QKeyEvent*>(event)); }) ||
               handled;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return !run_guarded([&] { handled = mouse_pressed(control); }) || handled;
    case QEvent::Shortcut:
        // Qt would press the button a moment later, when the next key may have opened another dialog.
        if (auto* button = qobject_cast<QPushButton*>(&control)) {
            button->click();
            return true;
        }
        return false;
    case QEvent::FocusIn:
        focus_entered(control);
        return false;
    case QEvent::FocusOut:
        // Only noted here: a message box or another program takes the focus as well.
        if (Field* left = field_of(&control); left && left->has_check() && !checking_)
            unchecked_ = left;
        return false;
    default:
        return false;
    }
}

void Dialog::focus_entered(QWidget& control) {
    if (unchecked_ == field_of(&control))
        unchecked_ = nullptr;
    if (scroller_ && body()->isAncestorOf(&control))
        scroller_->ensureWidgetVisible(&control);
    if (hints_for_fields_only_ && !field_of(&control))
        return;
    if (&control == help_button_)
        CallHelp(topic_of(control));
    else if (&control == cancel_button_ || help_of(control).context != 0 ||
             (body()->isAncestorOf(&control) && !is_tab_bar(control)))
        CallHelp(help_of(control));
}

/// The click has moved the focus already. If the field it left refuses, the click is swallowed.
bool Dialog::mouse_pressed(const QWidget& control) {
    if (!control.hasFocus() || &control == cancel_button_ || &control == help_button_)
        return false;
    return !passes_check(std::exchange(unchecked_, nullptr));
}

bool Dialog::key_pressed(QWidget& control, const QKeyEvent& key) {
    if (const int step = page_step(key)) {
        step_page(step);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button is pressed only when it has the focus.
        if (auto* button = qobject_cast<QAbstractButton*>(&control); button && !button->isCheckable())
            button->click();
        else
            move_focus(1, false);
        return true;
    case Qt::Key_F1:
        show_help(topic_of(control));
        return true;
    case Qt::Key_F2:
        if (Field* entered = field_of(&control); entered && entered->takes_f2() && may_leave()) {
            entered->press_f2();
            unchecked_ = nullptr;
        }
        return true;
    default:
        return false;
    }
}

bool Dialog::focusNextPrevChild(bool next) {
    run_guarded([&] { move_focus(next ? 1 : -1, true); });
    return true;
}

/// The fields as they were declared, then the buttons, then the tools.
QList<QWidget*> Dialog::tab_order() const {
    QList<QWidget*> order = controls();
    std::ranges::stable_sort(order, {}, [this](QWidget* control) {
        return body()->isAncestorOf(control) ? 0 : row_buttons_.contains(control) ? 1 : 2;
    });
    return order;
}

bool Dialog::is_tab_stop(const QWidget& control) const {
    if (!control.isVisibleTo(this) || !control.isEnabled())
        return false;
    // A group of radio buttons is one stop; the arrow keys move within it.
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control); radio && radio->group()) {
        const QAbstractButton* checked = radio->group()->checkedButton();
        return radio == (checked ? checked : radio->group()->buttons().first());
    }
    return (control.focusPolicy() & Qt::TabFocus) != 0;
}

/// On a button among the fields, the next Enter would press it instead of moving on.
bool Dialog::is_passed_by_enter(const QWidget& control) const {
    return is_tab_bar(control) ||
           (qobject_cast<const QPushButton*>(&control) && body()->isAncestorOf(&control));
}

void Dialog::move_focus(int step, bool by_tab_key) {
    if (!may_leave())
        return;
    const QList<QWidget*> order = tab_order();
    const qsizetype start = order.indexOf(focusWidget());
    for (qsizetype distance = 1; distance <= order.size(); ++distance) {
        QWidget& control = *order[(start + step * distance + 2 * order.size()) % order.size()];
        if (is_tab_stop(control) && (by_tab_key || !is_passed_by_enter(control))) {
            // Qt marks a window for showing its focus after Tab and the arrow keys only; Enter moves on
            // as they do, and shows where to as well.
            setAttribute(Qt::WA_KeyboardFocusChange);
            control.setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    unchecked_ = nullptr;
}

void Dialog::focus_first_in(const QWidget& area) {
    for (QWidget* control : tab_order()) {
        if (!area.isAncestorOf(control) || !is_tab_stop(*control) || is_tab_bar(*control))
            continue;
        if (Field* first = field_of(control))
            first->focus();
        else
            control->setFocus();
        return;
    }
}

/// The pages go round: past the last one comes the very first, inner pages included, and back from the
/// first the very last.
void Dialog::step_page(int step) {
    // The focus that the page gives shows as after Tab, since a key turned it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    const std::vector<PagePath> order = page_order(notebooks());
    const auto is_shown = [](const PagePath& path) {
        return std::ranges::all_of(
            path, [](const auto& turn) { return turn.first->currentIndex() == turn.second; });
    };
    const auto shown = std::ranges::find_if(order, is_shown);
    if (shown == order.end())
        return;
    const auto count = std::ssize(order);
    const PagePath& wanted = order[((shown - order.begin()) + step + count) % count];
    // The pages not yet in view are turned first, so that the focus goes straight to the page shown.
    for (auto turn = wanted.rbegin(); turn != wanted.rend(); ++turn) {
        turn->first->turn_to(turn->second);
        if (turn->first->currentIndex() != turn->second)
            return;
    }
}

void Dialog::page_turned(Notebook& notebook) {
    if (focusWidget() != notebook.tabBar())
        focus_first_in(*notebook.currentWidget());
    unchecked_ = nullptr;
}

InputDialog::InputDialog(QWidget* opener, const QString& title, Help help, const ButtonNames& names)
    : Dialog(opener, title, help) {
    share_hint_line(opener);
    standard_buttons(names);
}

} // namespace orv
