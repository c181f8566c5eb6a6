#include "app/fields/edits.h"

#include "app/store/case_store.h"
#include "app/store/date_text.h"

#include <QApplication>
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

} // namespace

Edit::Edit(int characters) {
    set_width(characters);
    connect(this, &QLineEdit::inputRejected, &QApplication::beep);
}

void Edit::set_width(int characters) {
    const int digit = fontMetrics().horizontalAdvance('0');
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

/// Looks at the whole text, even at what is selected and about to be typed over.
bool TFedit::repeats_point_or_sign(const QString& typed) const {
    if (typed == "." || typed == ",")
        return text().contains('.');
    return (typed == "+" || typed == "-") && (text().startsWith('+') || text().startsWith('-'));
}

void TFedit::keyPressEvent(QKeyEvent* event) {
    if (repeats_point_or_sign(event->text()))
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
}

QString DateEdit::date_text() const {
    const QString typed = displayText().replace('_', ' ');
    // The library reads only dates whose day and month have two digits.
    const auto date = parse_datum(typed);
    return date ? date->toString("dd.MM.yy") : typed;
}

void DateEdit::set_date_text(const QString& text) {
    setText(text.trimmed());
}

ChoiceList::ChoiceList(const QStringList& items) {
    addItems(items);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(count());
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    const bool is_character = !event->text().trimmed().isEmpty() && event->text().front().isPrint();
    if (!is_character)
        QComboBox::keyPressEvent(event);
}

} // namespace orv
