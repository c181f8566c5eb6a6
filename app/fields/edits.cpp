/*
 * Keeps malformed input out of the edit controls and the list while the user types or pastes.
 * Validators and the date mask judge each change, and input they refuse makes an edit beep. The
 * key handlers of the edits act before that and pass what they let through to Edit, which applies
 * the typed-only rule. Dates are normalised when set, when read and when the focus leaves.
 */
#include "app/fields/edits.h"

#include "app/store/case_store.h"
#include "app/store/date_text.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

#include <algorithm>

namespace orv {
namespace {

constexpr int amount_width = 12;
constexpr int text_width = 24;
constexpr int date_width = 9;

/// Short enough that every text of digits fits a double.
constexpr int longest_number = 255;

class NumberValidator : public QValidator {
public:
    using QValidator::QValidator;

    // The answer is never Intermediate, so an empty text or a lone sign passes too. The comma is
    // replaced in the caller's own text: "1,5" becomes "1.5" and is taken, while "1.234,50"
    // becomes "1.234.50" and is refused whole.
    State validate(QString& text, int&) const override {
        static const QRegularExpression number(R"(\A[+-]?[0-9]*\.?[0-9]*\z)");
        return number.match(text.replace(',', '.')).hasMatch() ? Acceptable : Invalid;
    }
};

class CaseTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int&) const override {
        return std::ranges::all_of(text, is_case_text_character) ? Acceptable : Invalid;
    }
};

bool is_cursor_key(int key) {
    constexpr int keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete};
    return std::ranges::count(keys, key) > 0;
}

/// The library reads only dates whose day, month and year have two digits each.
QString with_two_digits(const QString& text) {
    const auto date = parse_datum(text);
    return date ? date->toString("dd.MM.yy") : text;
}

} // namespace

Edit::Edit(int characters) {
    set_width(characters);
    connect(this, &QLineEdit::inputRejected, &QApplication::beep);
}

void Edit::set_width(int characters) {
    const int digit = fontMetrics().horizontalAdvance('0');
    // Multiplying before dividing keeps the half digit: with digits 7 pixels wide, 12 characters
    // give 84 + 10 = 94 pixels.
    setFixedWidth(digit * characters + digit * 3 / 2);
}

void Edit::make_read_only() {
    setReadOnly(true);
    // A grey veil over whatever lies behind suits a light palette and a dark one.
    QPalette veiled;
    veiled.setColor(QPalette::Base, QColor(128, 128, 128, 40));
    setPalette(veiled);
}

void Edit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    entered_by_mouse_ = event->reason() == Qt::MouseFocusReason;
    // Coming back from a menu or another window is no entry: the user is in the middle of typing.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void Edit::mousePressEvent(QMouseEvent* event) {
    // Qt gives the focus before it delivers the press. That first click is swallowed because it
    // would undo the selection; clearing the flag lets the next one place the cursor.
    if (!std::exchange(entered_by_mouse_, false))
        QLineEdit::mousePressEvent(event);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (!typed_only_ || !is_cursor_key(event->key()))
        QLineEdit::keyPressEvent(event);
}

TFedit::TFedit() : Edit(amount_width) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(longest_number);
    setValidator(new NumberValidator(this));
}

void TFedit::keyPressEvent(QKeyEvent* event) {
    // A second point is refused even where the first is selected and about to be typed over.
    if ((event->text() == "." || event->text() == ",") && text().contains('.'))
        QApplication::beep();
    else
        Edit::keyPressEvent(event);
}

TSedit::TSedit() : Edit(text_width) {
    setMaxLength(case_text_length);
    setValidator(new CaseTextValidator(this));
}

DateEdit::DateEdit() : Edit(date_width) {
    setInputMask("00.00.00;_");
    // These two would paste past `keyPressEvent`.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
}

QString DateEdit::date_text() const {
    // The mask shows an underscore for each missing digit. They become blanks, so an incomplete
    // date keeps its eight characters.
    return with_two_digits(displayText().replace('_', ' '));
}

void DateEdit::set_date_text(const QString& text) {
    setText(with_two_digits(text).trimmed());
}

void DateEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Paste)) {
        drop_century_before(event->text());
        return Edit::keyPressEvent(event);
    }
    // Characters go in singly so that a pasted century is dropped just like a typed one.
    for (const QChar character : QApplication::clipboard()->text().trimmed()) {
        drop_century_before(character);
        insert(character);
    }
}

void DateEdit::drop_century_before(const QString& typed) {
    const bool at_end = !hasSelectedText() && cursorPosition() == maxLength();
    // After 010219 the display is "01.02.19" and full. A further 6 removes the 19 and takes its
    // place, and a 5 then completes "01.02.65". Without another digit the 19 stays as the year.
    if (at_end && displayText().endsWith("19") && typed.size() == 1 && typed.front().isDigit()) {
        backspace();
        backspace();
    }
}

void DateEdit::focusOutEvent(QFocusEvent* event) {
    // This precedes the base handler, which emits editingFinished, so listeners find the completed
    // date. A text that is no date stays as typed.
    if (is_datum(date_text()) && date_text() != displayText())
        setText(date_text());
    Edit::focusOutEvent(event);
}

ChoiceList::ChoiceList(const QStringList& items) {
    addItems(items);
    // The default policy would let the wheel give the list the focus, and wheelEvent would then
    // accept the turn.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(count());
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    // Arrows, Enter, Esc and the space bar still reach the base class; printable characters would
    // start its search by typing.
    const bool is_character = !event->text().trimmed().isEmpty() && event->text().front().isPrint();
    if (!is_character)
        QComboBox::keyPressEvent(event);
}

void ChoiceList::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

} // namespace orv
