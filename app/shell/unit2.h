#pragma once

#include "app/shell/command_bars.h"
#include "app/store/library.h"

#include <QMainWindow>

class QLabel;

namespace orv {

class ReportView;
class StartScreen;

/// The main window. Its two faces are the start screen and the result view, which always shows the
/// case that is in the store.
class TForm2 : public QMainWindow {
public:
    TForm2();

    /// The work to do once, when the window has come up: help file, empty case, password.
    /// False if the program stays locked.
    bool FormActivate();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    enum class Face { start_screen, result_view };

    void add_menus();
    void add_start_menu(MenuBar& bar);
    void add_output_menu(MenuBar& bar);
    void add_option_menu(MenuBar& bar);
    void add_start_tools();
    void add_result_tools();
    /// The action as a command; however it ends, the case name and the check marks follow.
    Command command(void (TForm2::*action)());

    void new_case();
    void change_stored_case();
    void compute_stored_case();
    void convert_case();
    void edit_case();
    void save_case();
    void save_shown_data();
    void print_shown_data();
    void show_report();
    void show_listing();
    void leave_results();
    template <typename Window, auto... arguments> void launch();
    template <typename Calculator> void launch_calculator();

    void do_output(AusgabeModus modus);
    /// Fills and shows the result view; false, after a message, if the text has too many lines.
    bool Berechne_Zeige();
    void show_start_screen();
    void show_face(Face face);
    void show_state();
    void hinweis_anzeigen(const QString& hint);

    ToolBar* start_tools_;
    ToolBar* result_tools_;
    StartScreen* start_screen_;
    ReportView* memo_;
    QLabel* status_line_;
    /// What the status line said when the result view came up; the start screen shows it again.
    QString saved_status_;
    bool shows_results_ = false;
    bool hints_begun_ = false;
    QList<QMenu*> start_screen_menus_;
    QMenu* output_menu_ = nullptr;
    QAction* listing_item_ = nullptr;
    QAction* report_item_ = nullptr;
};

} // namespace orv
