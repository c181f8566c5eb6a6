#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace orv {

/// What the edit controls share: a width in characters, and the text selected on entry.
class Edit : public QLineEdit {
public:
    void set_width(int characters);

    /// Read-only, and visibly so.
    void make_read_only();

    /// Ignores the cursor keys and Delete; the text is changed by typing and Backspace alone.
    void make_typed_only() { typed_only_ = true; }

protected:
    explicit Edit(int characters);

    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool entered_by_mouse_ = false;
    bool typed_only_ = false;
};

/// Takes digits, one decimal point and a leading sign, typed or pasted. A comma becomes the point.
class TFedit : public Edit {
public:
    TFedit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Takes the characters that a case text can hold, typed or pasted.
class TSedit : public Edit {
public:
    TSedit();
};

/// Takes a date as TTMMJJ and shows it with points. Of a year such as 1965 it keeps the 65, not the 19.
class DateEdit : public Edit {
public:
    DateEdit();

    /// Always eight characters; `blank_date` when the field is empty.
    QString date_text() const;
    void set_date_text(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void drop_century_before(const QString& typed);
};

/// A list whose item is chosen with the mouse or the arrow keys, never by typing, nor by a wheel that is
/// turned while the pointer happens to rest on it.
class ChoiceList : public QComboBox {
public:
    explicit ChoiceList(const QStringList& items);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace orv
