/*
 * Builds the main window's menu bar and tool bar and sees to their keyboard handling. Commands are
 * wrapped by `guarded()` before they are connected, whether they come from a menu item, a shortcut
 * or a tool button. F10 and Alt with an initial both end in `drop_down()`, which opens a menu as
 * if it had been reached by keyboard. The tool bar keeps its buttons in a layout of their own, so
 * those added later still stand left of the case name.
 */
#include "app/shell/command_bars.h"

#include "app/fields/edits.h"
#include "platform/messages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>

namespace orv {
namespace {

constexpr QSize glyph_size(24, 24);
constexpr int bar_margin = 6;
constexpr int button_spacing = 2;
constexpr int group_gap = 14;
constexpr int case_field_width = 14;

/// The desktop's style, except that Alt alone always leads into the menu bar, and that the bar's button
/// for menus that do not fit shows a glyph. The style's own picture for it would load every image plug-in.
class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        // Every other hint is left to the desktop's style, here as in `standardIcon()`.
        return hint == SH_MenuBar_AltKeyNavigation ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }

    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        return picture == SP_ToolBarHorizontalExtensionButton
                   ? glyph_icon(Glyph::more)
                   : QProxyStyle::standardIcon(picture, option, widget);
    }
};

} // namespace

void use_menu_bar_style() {
    // The application takes ownership of the style.
    QApplication::setStyle(new MenuBarStyle);
}

MenuBar::MenuBar(QWidget* window) : QMenuBar(window) {
    add_key(Qt::Key_F10, [this] {
        // `actions()` returns a copy of the list, which has to outlive the iterator into it.
        // Hidden titles are skipped, so F10 opens the first menu that can be seen.
        const QList<QAction*> titles = actions();
        drop_down(**std::ranges::find_if(titles, &QAction::isVisible));
    });
}

QMenu& MenuBar::add_menu(const QString& caption, const QString& hint) {
    QMenu* menu = addMenu(caption);
    menu->menuAction()->setStatusTip(hint);
    // Qt's code for a letter key is that of the capital: "Datei" starts with 0x44, which is
    // `Qt::Key_D`, and so opens by Alt+D. The caption must therefore start with a capital letter,
    // and no two menus may share one, since Qt does not activate an ambiguous shortcut.
    const auto initial = static_cast<Qt::Key>(caption.front().unicode());
    add_key(Qt::ALT | initial, [this, menu] { drop_down(*menu->menuAction()); });
    return *menu;
}

void MenuBar::add_key(QKeyCombination key, Command command) {
    // The shortcut belongs to the window and not to the bar, so it works wherever in the window
    // the focus is.
    connect(new QShortcut(key, window()), &QShortcut::activated, guarded(std::move(command)));
}

void MenuBar::drop_down(QAction& title) {
    // The shortcut of a hidden menu is still there, and must do nothing.
    if (!title.isVisible())
        return;
    setActiveAction(&title);
    // Opening the menu from code highlights no item, so the first one is chosen here and its hint
    // shown. If it is disabled, the menu opens with nothing highlighted. The menu must have at
    // least one item by now.
    if (QAction* first = title.menu()->actions().first(); first->isEnabled()) {
        title.menu()->setActiveAction(first);
        first->showStatusText(this);
    }
}

QAction& add_item(QMenu& menu, const QString& caption, const QString& hint, Command command) {
    QAction* item = menu.addAction(caption);
    item->setStatusTip(hint);
    QObject::connect(item, &QAction::triggered, guarded(std::move(command)));
    return *item;
}

ToolBar::ToolBar(const QString& name, const QString& case_field_name) : buttons_(new QHBoxLayout) {
    setObjectName(name);
    buttons_->setSpacing(button_spacing);

    auto* label = new QLabel("Fall:");
    auto* field = new TSedit;
    field->setObjectName(case_field_name);
    field->setAccessibleName(label->text());
    field->setStatusTip("Der aktuelle Steuerfall");
    field->set_width(case_field_width);
    field->make_read_only();
    // Keeps both Tab and mouse clicks from moving the focus into a field that only displays.
    field->setFocusPolicy(Qt::NoFocus);
    case_name_ = field;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(bar_margin, bar_margin / 2, bar_margin, bar_margin / 2);
    row->addLayout(buttons_);
    row->addStretch();
    row->addWidget(label);
    row->addWidget(case_name_);
}

void ToolBar::add_button(const QString& name, Glyph glyph, const QString& hint, Command command) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(glyph_icon(glyph));
    button->setIconSize(glyph_size);
    button->setAutoRaise(true);
    button->setStatusTip(hint);
    // Blanks around a hint are kept for the status line but have no place in a tool tip or an
    // accessible name.
    button->setToolTip(hint.trimmed());
    button->setAccessibleName(hint.trimmed());
    connect(button, &QToolButton::clicked, guarded(std::move(command)));
    buttons_->addWidget(button);
}

void ToolBar::add_gap() {
    buttons_->addSpacing(group_gap);
}

void ToolBar::show_case_name(const QString& name) {
    case_name_->setText(name);
}

void ToolBar::keyPressEvent(QKeyEvent* event) {
    // A tool button does not react to Enter and passes the key on to its parent, the bar, which
    // clicks the focused button on its behalf.
    auto* button = qobject_cast<QToolButton*>(focusWidget());
    const bool is_enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (button && is_enter)
        button->click();
    else
        QFrame::keyPressEvent(event);
}

} // namespace orv
