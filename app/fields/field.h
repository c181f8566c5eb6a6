#pragma once

#include "app/store/case_store.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QButtonGroup;

namespace orv {

class ChoiceList;
class DateEdit;
class Edit;

using Action = std::function<void()>;

/// Where an amount is kept. A value or result slot means that of the current person; any other
/// person's slot, or a variable, is given as such.
struct AmountSlot {
    AmountSlot(P slot) : place(current_values()[slot]) {}
    AmountSlot(S slot) : place(current_results()[slot]) {}
    AmountSlot(W slot) : place(zusatz_values[slot]) {}
    AmountSlot(C slot) : place(config_values[slot]) {}
    AmountSlot(double& variable) : place(variable) {}

    double& place;
};

/// Where a text is kept. Of a pair of texts, the current person's is meant.
struct TextSlot {
    TextSlot(T slot) : place(case_texts[slot]) {}
    TextSlot(T of_taxpayer, T of_wife) : place(case_texts[current_person == wife ? of_wife : of_taxpayer]) {}
    TextSlot(QString& variable) : place(variable) {}

    QString& place;
};

/// One control of a dialog, tied to a slot through a working value.
class Field {
public:
    explicit Field(QWidget& control) : control_(control) {}
    virtual ~Field() = default;
    Q_DISABLE_COPY_MOVE(Field)

    // What a declaration can add to its field.

    /// Runs when the user leaves the field; false, after its own message, keeps the focus here.
    Field& check(std::function<bool(Field&)> accepts);
    /// Checks on leaving that the amount lies within the bounds.
    Field& range(double low, double high);
    /// Puts an "F2" button beside the field. The button and the key run `open_dialog`; then the
    /// field shows what its slot holds now.
    Field& opens(const QString& button_name, Action open_dialog);
    /// What the F2 key does in a field that has no button of its own.
    Field& on_f2(Action action);
    /// Runs after each change by the user, never when the dialog fills the field.
    Field& on_change(Action action);
    /// These three are for edit controls only.
    Field& width(int characters);
    Field& read_only();
    Field& typed_only();

    // Slot to working value to control, and back.
    virtual void get() = 0;
    virtual void write() = 0;
    virtual void read() = 0;
    virtual void put() = 0;

    /// Shows what the slot holds now.
    void reload();

    /// What the control shows at this moment.
    virtual QString text() const = 0;
    virtual double value() const;

    QWidget& control() const { return control_; }

    /// Shows the field, gives it the focus and selects its text.
    void focus();

    bool has_check() const { return check_ || checks_amount(); }
    bool may_be_left();
    /// Holds a typed amount that leaving will refuse: one outside the field's range, or beyond what the
    /// calculation can carry.
    bool holds_refused_amount() const;

    bool takes_f2() const { return static_cast<bool>(f2_); }
    void press_f2();

    /// Told by the form: what to call after every change, and the layout cell that holds the control.
    void attach(Action changed, QBoxLayout* cell);

protected:
    /// Whether an amount typed here must lie within what the calculation can carry.
    virtual bool checks_amount() const { return false; }

    /// Called by a control's change signal.
    void notify();

    /// Fills the control without that counting as a change.
    void fill(const Action& set_control);

private:
    Edit& edit() const;

    QWidget& control_;
    QBoxLayout* cell_ = nullptr;
    std::function<bool(Field&)> check_;
    std::optional<std::pair<double, double>> range_;
    Action f2_;
    Action own_change_;
    Action form_change_;
    bool filling_ = false;
};

/// A field whose slot holds an amount.
class AmountField : public Field {
public:
    AmountField(QWidget& control, AmountSlot slot) : Field(control), slot_(slot.place) {}

    void get() override { working_ = slot_; }
    void write() override;
    void read() override { working_ = value(); }
    void put() override { slot_ = working_; }
    QString text() const override;

    bool is_tied_to(AmountSlot slot) const { return &slot_ == &slot.place; }
    double& working() { return working_; }

    /// If the slot is one of the current person's, sets it to the working value in a copy of those.
    void copy_into(PersonValues& copy) const;

protected:
    virtual void show(double amount) = 0;

private:
    double& slot_;
    double working_ = 0;
};

/// An amount in a number edit.
class NumberField : public AmountField {
public:
    NumberField(Edit& number_edit, AmountSlot slot);
    QString text() const override;

protected:
    bool checks_amount() const override;
    void show(double amount) override;

    Edit& edit_;
};

/// An amount that is only shown: it is neither read back nor stored.
class ResultField : public NumberField {
public:
    ResultField(Edit& number_edit, AmountSlot slot);
    void read() override {}
    void put() override {}
    /// The figure as shown, or as it would be shown if it were not left blank.
    double value() const override;

    /// Shows no figure, until the next one.
    void blank();
    /// Whether the figure lies beyond what the calculation carries.
    bool beyond_bound() const;

private:
    void show(double amount) override;

    double figure_ = 0;
};

/// A flag: ticked exactly when the amount is 1.
class CheckField : public AmountField {
public:
    CheckField(QAbstractButton& box, AmountSlot slot);
    double value() const override;

private:
    void show(double amount) override;

    QAbstractButton& box_;
};

/// A code among radio buttons, whose ids are their positions. The last button stands for every code
/// that none of the others has.
class RadioField : public AmountField {
public:
    RadioField(QWidget& frame, QButtonGroup& buttons, std::vector<int> codes, AmountSlot slot);
    double value() const override;

private:
    void show(double amount) override;

    QButtonGroup& buttons_;
    std::vector<int> codes_;
};

/// A number among the items of a list. A stored number that is not among them is added, not lost.
class NumberListField : public AmountField {
public:
    NumberListField(ChoiceList& list, AmountSlot slot);
    QString text() const override;

private:
    void show(double amount) override;

    ChoiceList& list_;
};

/// A code that is a position in a list. Any other code leaves the list without a selection.
class CodeListField : public AmountField {
public:
    CodeListField(ChoiceList& list, int first_code, AmountSlot slot);
    double value() const override;

private:
    void show(double amount) override;

    ChoiceList& list_;
    int first_code_;
};

/// A text in a text edit.
class TextField : public Field {
public:
    TextField(Edit& text_edit, TextSlot slot);

    void get() override { working_ = slot_; }
    void write() override;
    void read() override { working_ = stored_form(text()); }
    void put() override { slot_ = working_; }
    QString text() const override;

protected:
    virtual void show(const QString& content);
    /// What the store keeps of the text shown.
    virtual QString stored_form(const QString& shown) const;

private:
    Edit& edit_;
    QString& slot_;
    QString working_;
};

/// A date text in a date edit.
class DateField : public TextField {
public:
    DateField(DateEdit& date_edit, TextSlot slot);
    QString text() const override;

private:
    void show(const QString& content) override;
    QString stored_form(const QString& shown) const override { return shown; }

    DateEdit& date_edit_;
};

} // namespace orv
