#pragma once

// The main window's menus and tool bars. Hints are status tips, which the status line shows.

#include "platform/glyphs.h"

#include <QFrame>
#include <QMenuBar>

#include <functional>

class QBoxLayout;
class QLineEdit;

namespace orv {

using Command = std::function<void()>;

/// Makes the application's style one that menu bars need. Called before the first window is made.
void use_menu_bar_style();

/// A menu bar that opens by F10, by Alt, and by Alt with a menu's initial, although no caption marks one.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* window);

    QMenu& add_menu(const QString& caption, const QString& hint);

private:
    void add_key(QKeyCombination key, Command command);
    void drop_down(QAction& title);
};

QAction& add_item(QMenu& menu, const QString& caption, const QString& hint, Command command);

/// A row of tool buttons with the case name at its right end.
class ToolBar : public QFrame {
public:
    ToolBar(const QString& name, const QString& case_field_name);

    void add_button(const QString& name, Glyph glyph, const QString& hint, Command command);
    void add_gap();
    void show_case_name(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QBoxLayout* buttons_;
    QLineEdit* case_name_;
};

} // namespace orv
