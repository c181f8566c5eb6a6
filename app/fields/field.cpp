/*
 * Carries values between the slots and the controls by way of a working value, so that edits reach
 * the store only through put(). Each control's change signal ends in notify(), which runs the
 * field's own action and then the form's, unless the field is just being filled. A field has to be
 * attached before opens() is called or a change is reported, because both rely on what attach()
 * sets.
 */
#include "app/fields/field.h"

#include "app/fields/edits.h"
#include "app/fields/field_checks.h"
#include "app/fields/notebook.h"
#include "app/store/number_text.h"
#include "orvcalc/value_pair.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace orv {

// There is one check per field, and a later call replaces it, including the one set by range().
Field& Field::check(std::function<bool(Field&)> accepts) {
    check_ = std::move(accepts);
    return *this;
}

Field& Field::range(double low, double high) {
    // The bounds are also kept apart from the check so that holds_refused_amount() can compare the
    // value without running it.
    range_ = {low, high};
    return check([low, high](Field& field) { return check_bereich(field, low, high); });
}

Field& Field::opens(const QString& button_name, Action open_dialog) {
    auto* button = new QToolButton;
    button->setObjectName(button_name);
    button->setText("F2");
    button->setAccessibleName(control_.accessibleName() + " F2");
    // A click must not take the focus from the field, as the key press is sent to the field's
    // control.
    button->setFocusPolicy(Qt::NoFocus);
    cell_->insertWidget(cell_->indexOf(&control_) + 1, button);
    // A result field takes the focus by click alone; with a dialog to open it must be reachable by
    // Tab too.
    control_.setFocusPolicy(Qt::StrongFocus);

    // The button takes the key's way through the dialog, so both meet the same checks.
    QObject::connect(button, &QToolButton::clicked, [this] {
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(&control_, &f2);
    });
    // Reloading fills the control silently, so the form is told explicitly. The field's own change
    // action does not run here.
    return on_f2([this, open_dialog = std::move(open_dialog)] {
        open_dialog();
        reload();
        form_change_();
    });
}

Field& Field::on_f2(Action action) {
    f2_ = std::move(action);
    return *this;
}

Field& Field::on_change(Action action) {
    own_change_ = std::move(action);
    return *this;
}

Field& Field::width(int characters) {
    edit().set_width(characters);
    return *this;
}

Field& Field::read_only() {
    edit().make_read_only();
    return *this;
}

Field& Field::typed_only() {
    edit().make_typed_only();
    return *this;
}

bool Field::may_be_left() {
    // A field's own range, which lies within the bound, says first what it takes.
    return (!check_ || check_(*this)) && (!checks_amount() || check_betrag(*this));
}

bool Field::holds_refused_amount() const {
    // The negated comparison also refuses a value that is not a number, which would fail both
    // tests. With a range of 0 to 100, 120 is refused here even if it lies within the general
    // bound.
    if (range_ && !(value() >= range_->first && value() <= range_->second))
        return true;
    return checks_amount() && !(std::abs(value()) <= largest_amount);
}

void Field::reload() {
    get();
    write();
}

double Field::value() const {
    return text_to_real(text());
}

void Field::focus() {
    reveal(control_);
    control_.setFocus();
    // If the control already has the focus, setFocus() triggers no focus event and Edit would not
    // select the text itself.
    if (auto* line = dynamic_cast<Edit*>(&control_))
        line->selectAll();
}

// Callers ask takes_f2() first: calling an empty action throws.
void Field::press_f2() {
    focus();
    f2_();
}

void Field::attach(Action changed, QBoxLayout* cell) {
    form_change_ = std::move(changed);
    cell_ = cell;
}

void Field::notify() {
    if (filling_)
        return;
    // The own action comes first, so the form's reaction already sees whatever it changed.
    run_guarded([this] {
        if (own_change_)
            own_change_();
        form_change_();
    });
}

void Field::fill(const Action& set_control) {
    // The flag belongs to this field alone and is restored even if filling throws.
    const QScopedValueRollback filling(filling_, true);
    set_control();
}

Edit& Field::edit() const {
    return dynamic_cast<Edit&>(control_);
}

void AmountField::write() {
    fill([this] { show(working_); });
}

void AmountField::copy_into(PersonValues& copy) const {
    // Slots are matched by address. A field tied to anything but the current person's values finds
    // no match and leaves the copy as it is.
    for (std::size_t index = 0; index < slot_count<P>; ++index) {
        if (is_tied_to(current_values().cells[index]))
            copy.cells[index] = working_;
    }
}

QString AmountField::text() const {
    // Field::value() in turn calls text(), so every amount field must override at least one of the
    // two, or they call each other without end.
    return real_to_text(value());
}

NumberField::NumberField(Edit& number_edit, AmountSlot slot)
    : AmountField(number_edit, slot), edit_(number_edit) {
    // textChanged also fires when the program sets the text, which is why show() has to run inside
    // fill().
    QObject::connect(&edit_, &QLineEdit::textChanged, [this] { notify(); });
}

QString NumberField::text() const {
    return edit_.text();
}

/// What cannot be typed needs no check, such as a total that the dialog shows.
bool NumberField::checks_amount() const {
    return !edit_.isReadOnly();
}

void NumberField::show(double amount) {
    // Setting the same text again would cost a repaint and the selection.
    if (const QString shown = real_to_text(amount); shown != edit_.text())
        edit_.setText(shown);
}

ResultField::ResultField(Edit& number_edit, AmountSlot slot) : NumberField(number_edit, slot) {
    number_edit.make_read_only();
    number_edit.setFocusPolicy(Qt::ClickFocus);
}

double ResultField::value() const {
    // Taken from the figure and not from the edit, which may be blank; the trip through text gives
    // it the precision shown.
    return text_to_real(real_to_text(figure_));
}

void ResultField::blank() {
    fill([this] { edit_.clear(); });
}

bool ResultField::beyond_bound() const {
    return !(std::abs(figure_) <= largest_amount);
}

void ResultField::show(double amount) {
    // The exact figure is kept for beyond_bound(), even where the text stays the same.
    figure_ = amount;
    NumberField::show(amount);
}

CheckField::CheckField(QAbstractButton& box, AmountSlot slot) : AmountField(box, slot), box_(box) {
    QObject::connect(&box_, &QAbstractButton::toggled, [this] { notify(); });
}

double CheckField::value() const {
    return box_.isChecked() ? 1 : 0;
}

void CheckField::show(double amount) {
    box_.setChecked(amount == 1);
}

RadioField::RadioField(QWidget& frame, QButtonGroup& buttons, std::vector<int> codes, AmountSlot slot)
    : AmountField(frame, slot), buttons_(buttons), codes_(std::move(codes)) {
    // Choosing a button before connecting raises no change during construction, and it gives
    // value() a valid id from the start.
    buttons_.buttons().last()->setChecked(true);
    QObject::connect(&buttons_, &QButtonGroup::idToggled, [this](int, bool checked) {
        // Each choice toggles two buttons, one off and one on; only the second counts.
        if (checked)
            notify();
    });
}

double RadioField::value() const {
    return codes_[static_cast<std::size_t>(buttons_.checkedId())];
}

void RadioField::show(double amount) {
    // The search leaves out the last code, so a miss lands on it: with codes 0, 1 and 4, an amount
    // of 1 gives button 1, and 7 gives button 2, which reads back as 4.
    const auto chosen = std::find(codes_.begin(), codes_.end() - 1, saturate_to_int32(amount));
    buttons_.button(static_cast<int>(chosen - codes_.begin()))->setChecked(true);
}

NumberListField::NumberListField(ChoiceList& list, AmountSlot slot) : AmountField(list, slot), list_(list) {
    QObject::connect(&list_, &QComboBox::currentIndexChanged, [this] { notify(); });
}

QString NumberListField::text() const {
    return list_.currentText();
}

void NumberListField::show(double amount) {
    const QString item = real_to_text(amount);
    // Items are compared as text, and setCurrentText() selects nothing in a list that lacks the
    // item, so it is added first.
    if (list_.findText(item) < 0)
        list_.addItem(item);
    list_.setCurrentText(item);
}

CodeListField::CodeListField(ChoiceList& list, int first_code, AmountSlot slot)
    : AmountField(list, slot), list_(list), first_code_(first_code) {
    QObject::connect(&list_, &QComboBox::currentIndexChanged, [this] { notify(); });
}

double CodeListField::value() const {
    // Without a selection the index is -1, which yields the code just below the first.
    return first_code_ + list_.currentIndex();
}

void CodeListField::show(double amount) {
    // Truncating before subtracting matters: with a first code of 1, an amount of 0.5 gives 0 - 1
    // = -1 and no selection, whereas truncating -0.5 would pick the first item. Saturating keeps
    // huge amounts from overflowing the int.
    const int position = saturate_to_int32(std::trunc(amount) - first_code_);
    list_.setCurrentIndex(position >= 0 && position < list_.count() ? position : -1);
}

TextField::TextField(Edit& text_edit, TextSlot slot) : Field(text_edit), edit_(text_edit), slot_(slot.place) {
    QObject::connect(&edit_, &QLineEdit::textChanged, [this] { notify(); });
}

void TextField::write() {
    fill([this] { show(working_); });
}

QString TextField::text() const {
    return edit_.text();
}

void TextField::show(const QString& content) {
    // A stored text is never cut, even if it is longer than what can be typed here.
    edit_.setMaxLength(std::max(edit_.maxLength(), static_cast<int>(content.size())));
    edit_.setText(content);
    // Shows the beginning of a text that is wider than the edit.
    edit_.setCursorPosition(0);
}

// The case file keeps no leading blanks, so neither does the store: a case is reported alike before it is
// saved and after it is read again.
QString TextField::stored_form(const QString& shown) const {
    const auto first = std::ranges::find_if(shown, [](QChar character) { return character != ' '; });
    // A text of blanks alone becomes empty; trailing blanks stay, so "  ab " is stored as "ab ".
    return shown.sliced(first - shown.begin());
}

DateField::DateField(DateEdit& date_edit, TextSlot slot)
    : TextField(date_edit, slot), date_edit_(date_edit) {}

QString DateField::text() const {
    // Blanks for missing digits hold their places here, so the date's stored_form() does not strip
    // leading ones.
    return date_edit_.date_text();
}

void DateField::show(const QString& content) {
    date_edit_.set_date_text(content);
}

} // namespace orv
