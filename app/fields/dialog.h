#pragma once

#include "app/fields/form.h"
#include "platform/glyphs.h"

class QBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;

namespace orv {

/// The object names of the four buttons that most dialogs have.
struct ButtonNames {
    QString ok = "OKBtn";
    QString cancel = "CancelBtn";
    QString help = "HelpBtn";
    QString calculator = "SpeedButton1";
};

/// The base of every dialog: one row of buttons below the fields, and the keys. Enter moves on, F1
/// opens the control's help topic, F2 a total's dialog, Ctrl+Tab turns the page and Esc is Abbruch.
/// No way forward leads past a field whose check fails; Abbruch and help are never held up.
class Dialog : public Form {
public:
    /// Loads the dialog when it is first shown, and hands the focus back to its opener at the end.
    void setVisible(bool visible) override;

    /// Abbruch, by its button or by Esc.
    void reject() override;

protected:
    Dialog(QWidget* opener, const QString& title, Help help);

    // What a dialog can make its own. Each of the last three says whether the dialog closes.

    /// Once per opening: `get_all`, `write_all`, `recalculate`. Unless it sets the focus, the first field
    /// gets it.
    virtual void opened();
    /// OK: `read_all`, `put_all`.
    virtual bool confirm();
    /// Abbruch and Esc: nothing is stored.
    virtual bool discard() { return true; }
    /// The window's close box: nothing is stored.
    virtual bool close_requested() { return true; }
    /// The case as it was when the dialog opened.
    const std::array<PersonValues, 2>& opened_with() const { return opened_with_; }

    // The row of buttons, and the line below it

    void standard_buttons(const ButtonNames& names = {});
    void ok_button(const QString& name, const QString& caption = "&OK");
    void cancel_button(const QString& name, const QString& caption = "&Abbruch");
    /// Without a topic of its own it opens that of the page shown, or else the dialog's.
    void help_button(const QString& name, Help help = {});
    void calculator_button(const QString& name);
    void tool_button(const QString& name, Glyph glyph, const QString& hint, Action action);
    /// A button among the fields, in a row of its own.
    void push_button(const QString& name, const QString& caption, Help help, Action action);

    /// A line at the bottom that shows the hint text of the control with the focus.
    void hint_line(const QString& name);
    /// Shows the hints in the hint line of the opener, if it has one.
    void share_hint_line(const QWidget* opener);
    /// A line at the bottom with a fixed text.
    QLabel& status_line(const QString& caption);

    /// Shows a hint text in the hint line.
    void CallHelp(Help help);
    /// For a dialog whose own help context serves F1 and the help button alone: only the fields
    /// change the hint line.
    void hints_for_fields_only() { hints_for_fields_only_ = true; }

    /// Runs the check of the field that the user is in or has just left.
    bool may_leave() override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void prepare();
    void fit_screen();
    bool confirm_within_bound();
    bool passes_check(Field* entered);
    QPushButton* add_button(const QString& name, const QString& caption, Action action);
    bool key_pressed(QWidget& control, const QKeyEvent& key);
    bool mouse_pressed(const QWidget& control);
    void focus_entered(QWidget& control);
    void move_focus(int step, bool by_tab_key);
    bool is_passed_by_enter(const QWidget& control) const;
    void focus_first_in(const QWidget& area);
    void step_page(int step);
    void page_turned(Notebook& notebook) override;
    bool is_tab_stop(const QWidget& control) const;
    QList<QWidget*> tab_order() const;
    Help topic_of(const QWidget& control) const;

    QBoxLayout* tools_;
    QBoxLayout* buttons_;
    QList<QWidget*> row_buttons_;
    QWidget* cancel_button_ = nullptr;
    QWidget* help_button_ = nullptr;
    QLabel* hint_line_ = nullptr;
    /// Holds the fields where they need more room than the screen has.
    QScrollArea* scroller_ = nullptr;
    std::array<PersonValues, 2> opened_with_;
    /// A field that lost the focus without having been checked.
    Field* unchecked_ = nullptr;
    bool checking_ = false;
    bool prepared_ = false;
    bool hints_for_fields_only_ = false;
};

/// A dialog of the case input: it has the standard buttons and uses its opener's hint line.
class InputDialog : public Dialog {
protected:
    InputDialog(QWidget* opener, const QString& title, Help help, const ButtonNames& names = {});
};

/// Creates a dialog, shows it modally and releases it.
template <typename Window, typename... Arguments> void run_dialog(QWidget* opener, Arguments&&... arguments) {
    Window(opener, std::forward<Arguments>(arguments)...).exec();
}

} // namespace orv
