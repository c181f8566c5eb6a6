/*
 * Runs the main window: it builds menus and tool bars once, then switches between a start screen
 * and a result view that share one column. Commands on cases check for unsaved changes where they
 * would replace the case, work on the globals of the case store, and end in Berechne_Zeige when
 * there is a result to show. show_face makes the switch between the two views, and show_state
 * copies case name and output mode from the globals into the widgets. Actions wrapped by command()
 * get that copy after every run, so they need not call it themselves. The constructor must finish
 * before FormActivate, which sets the empty case and asks for the password.
 */
#include "app/shell/unit2.h"

#include "app/calculators/zvermit.h"
#include "app/calculators/zvvors.h"
#include "app/cases/cases.h"
#include "app/cases/file_dialogs.h"
#include "app/printing/text_printing.h"
#include "app/printing/zvanldr.h"
#include "app/printing/zvformdr.h"
#include "app/settings/zvconf.h"
#include "app/shell/password.h"
#include "app/shell/report_view.h"
#include "app/shell/start_screen.h"
#include "app/store/case_store.h"
#include "input/form/unit3.h"
#include "orvcalc/orvcalc.h"
#include "platform/application.h"
#include "platform/calculator.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "platform/help.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>

namespace orv {
namespace {

constexpr QSize window_size(900, 660);
// Subtracted from the free screen area before the window size is limited to it. With 800 x 600
// free, the limit is 790 x 560, and the window takes that instead of 900 x 660.
constexpr QSize room_for_frame(10, 40);
constexpr Help input_example{274};
constexpr qsizetype saved_status_length = 80;

const QString no_case = QStringLiteral("Kein Fall");

} // namespace

// The tool bars, the start screen and the report view are created without a parent; adding them to
// the column hands them to the central widget, which then owns and deletes them. The label goes to
// the status bar in the same way.
TForm2::TForm2()
    : start_tools_(new ToolBar("Panel1", "Edit2")), result_tools_(new ToolBar("Panel2", "Edit1")),
      start_screen_(new StartScreen), memo_(new ReportView), status_line_(new QLabel) {
    setObjectName("TForm2");
    setWindowTitle("Orvanta Plus");
    // event() compares incoming hints with this text to recognise the window's own one.
    setStatusTip("Orvanta berechnet Ihre zu zahlende Steuer - schnell und zuverlässig.");
    add_menus();
    add_start_tools();
    add_result_tools();
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, guarded(show_help_index));

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(start_tools_);
    column->addWidget(result_tools_);
    column->addWidget(start_screen_, 1);
    column->addWidget(memo_, 1);

    status_line_->setObjectName("Panel4");
    status_line_->setIndent(fontMetrics().averageCharWidth());
    statusBar()->addWidget(status_line_, 1);

    // Has to follow the building of menus and column: show_face goes through start_screen_menus_
    // and dereferences output_menu_, which is null until add_output_menu has run.
    show_start_screen();
    resize(window_size.boundedTo(screen()->availableSize() - room_for_frame));
    move(0, 0);
}

// Called once, after show() and before the event loop starts. A missing help file is reported but
// does not stop the start; only a password dialog that is not accepted gives false, and it opens
// only if the configuration value is 1.
bool TForm2::FormActivate() {
    // The window manager takes a while to map the window, time enough to draw the start screen's picture.
    start_screen_->draw_ahead();
    if (const QString help_file = program_file("zvhelp.hlp"); QFile::exists(help_file))
        set_help_file(help_file);
    else
        show_message("Kann Datei zvhelp.hlp nicht finden", Severity::error);
    fall_verzeichnis = programm_verzeichnis;
    kein_fall(no_case);
    // This runs outside command(), so the tool bars and check marks have to be brought up to date
    // here.
    show_state();
    return config_values[C::Passwort_aktiv] != 1 || TPasswordDlg(this).exec() == QDialog::Accepted;
}

void TForm2::add_menus() {
    auto* bar = new MenuBar(this);
    setMenuBar(bar);

    QMenu& info = bar->add_menu("Info", "Information über Orvanta");
    add_item(info, "&Info", "Allgemeine Programminformation", [this] { start_screen_->show_about(); });
    add_start_menu(*bar);
    add_output_menu(*bar);
    QMenu& forms = bar->add_menu("Formular", "Formulare für das Finanzamt drucken");
    add_item(forms, "&Formular drucken", "Formulare für das Finanzamt drucken",
             command(&TForm2::launch<TBtnBottomDlg12>));
    add_option_menu(*bar);
    add_item(bar->add_menu("Hilfe", "Orvanta Hilfe"), "&Hilfe", "Hilfeindex aufrufen", show_help_index);
    // Menus in this list vanish while results are shown. "Hilfe" is left out and stays on both
    // faces; "Ausgabe" is handled through output_menu_, whose items are disabled instead of
    // hidden.
    start_screen_menus_ << &info << &forms;
}

void TForm2::add_start_menu(MenuBar& bar) {
    QMenu& menu = bar.add_menu("Start", "Steuerfälle bearbeiten");
    add_item(menu, "&Berechnen", "Einen gespeicherten Fall berechnen", command(&TForm2::compute_stored_case));
    add_item(menu, "&Neu", "Einen neuen Fall eingeben", command(&TForm2::new_case));
    add_item(menu, "Än&dern", "Einen abgespeicherten Fall ändern", command(&TForm2::change_stored_case));
    add_item(menu, "&Konversion", "Fall vom Vorjahr konvertieren", command(&TForm2::convert_case));
    menu.addSeparator();
    add_item(menu, "&Ende", "Orvanta verlassen", [this] { close(); });
    start_screen_menus_ << &menu;
}

void TForm2::add_output_menu(MenuBar& bar) {
    QMenu& menu = bar.add_menu("Ausgabe", {});
    add_item(menu, "Ein anderer Fall", "Einen anderen Fall wählen", command(&TForm2::change_stored_case));
    add_item(menu, "Fall abspeichern", "Diesen Fall anspeichern", command(&TForm2::save_case));
    add_item(menu, "Gezeigte Daten abspeichern", "Die  auf dem Bildschirm gezeigten Daten abspeichern",
             command(&TForm2::save_shown_data));
    add_item(menu, "Gezeigte Daten drucken", "Die gezeigten Daten ausdrucken",
             command(&TForm2::print_shown_data));
    add_item(menu, "Linken Rand (Drucker) einstellen", "Den linken Rand für den Drucker einstellen",
             command(&TForm2::launch<TTabbedNotebookDlg, TTabbedNotebookDlg::Start::left_margin>));
    menu.addSeparator();
    listing_item_ =
        &add_item(menu, "Eingabedaten Zeigen", "Eingabedaten zeigen", command(&TForm2::show_listing));
    report_item_ = &add_item(menu, "Ausgabedaten Zeigen", "Ausgabedaten zeigen (Voreinstellung)",
                             command(&TForm2::show_report));
    // A click on a checkable item flips its mark before the command runs. show_state then sets
    // both marks from ausgabe_modus, so choosing the mode already shown does not lose its mark.
    listing_item_->setCheckable(true);
    report_item_->setCheckable(true);
    menu.addSeparator();
    add_item(menu, "Genug gesehen", "Zurück zum Hauptbildschirm", command(&TForm2::leave_results));
    output_menu_ = &menu;
}

void TForm2::add_option_menu(MenuBar& bar) {
    QMenu& menu = bar.add_menu("Option", "Zusatzfunktionen");
    add_item(menu, "&Ermittlung", "Lohnabzüge berechnen", command(&TForm2::launch_calculator<TForm30>));
    add_item(menu, "&Vorsorge", "Vorsorge Pausch- und Höchstbetrag berechnen",
             command(&TForm2::launch_calculator<TBtnBottomDlg11>));
    add_item(menu, "&Konfiguration", "Orvanta konfigurieren", command(&TForm2::launch<TTabbedNotebookDlg>));
    add_item(menu, "&Anlagen drucken", "Anlagen für die Steuererkärung drucken",
             command(&TForm2::launch<TBtnBottomDlg10>));
    start_screen_menus_ << &menu;
}

void TForm2::add_start_tools() {
    ToolBar& bar = *start_tools_;
    bar.add_button("SpeedButton1", Glyph::new_case, "Neuer Fall", command(&TForm2::new_case));
    bar.add_button("SpeedButton2", Glyph::open_case, "Gespeicherten Fall ändern",
                   command(&TForm2::change_stored_case));
    bar.add_gap();
    bar.add_button("SpeedButton4", Glyph::print_form, " Formulardruck",
                   command(&TForm2::launch<TBtnBottomDlg12>));
    bar.add_button("SpeedButton3", Glyph::wage_deductions, "Lohnabzüge ermitteln",
                   command(&TForm2::launch_calculator<TForm30>));
    bar.add_gap();
    bar.add_button("SpeedButton6", Glyph::example, "Eingabebeispiel", [] { show_help(input_example); });
    bar.add_button("SpeedButton7", Glyph::quit, "Orvanta Verlassen", [this] { close(); });
    bar.add_gap();
    bar.add_button("SpeedButton5", Glyph::printer_setup, "Druckereinstellung", set_up_printer);
    bar.add_button("SpeedButton9", Glyph::calculator, "Taschenrechner", rechner_starten);
}

void TForm2::add_result_tools() {
    ToolBar& bar = *result_tools_;
    bar.add_button("SpeedButton8", Glyph::open_case, "Einen anderen Fall ändern",
                   command(&TForm2::change_stored_case));
    bar.add_button("Button2", Glyph::save_case, "Fall abspeichern", command(&TForm2::save_case));
    bar.add_button("SpeedButton11", Glyph::save_listing, "Angezeigte Daten speichern",
                   command(&TForm2::save_shown_data));
    bar.add_button("SpeedButton10", Glyph::margins, "Linken Rand (Drucker!) einstellen",
                   command(&TForm2::launch<TTabbedNotebookDlg, TTabbedNotebookDlg::Start::left_margin>));
    bar.add_gap();
    bar.add_button("Button1", Glyph::back, "Genug gesehen", command(&TForm2::leave_results));
    bar.add_button("SpeedButton14", Glyph::show_input, "Eingabedaten zeigen", command(&TForm2::show_listing));
    bar.add_button("SpeedButton13", Glyph::show_results, "Ergebnisse zeigen", command(&TForm2::show_report));
    bar.add_gap();
    bar.add_button("SpeedButton15", Glyph::printer_setup, "Druckereinstellung", set_up_printer);
    bar.add_button("SpeedButton16", Glyph::calculator, "Taschenrechner", rechner_starten);
}

// The guard runs on a normal return, an early return and an exception alike, so an action may
// leave at any point.
Command TForm2::command(void (TForm2::*action)()) {
    return [this, action] {
        const auto afterwards = qScopeGuard([this] { show_state(); });
        (this->*action)();
    };
}

// Opens a modal dialog with this window as parent and passes the further template arguments to its
// constructor, as with left_margin for TTabbedNotebookDlg. The result of exec() is dropped;
// edit_case learns the outcome from eingabe_ergebnis instead. The guard comes first, so the
// shading ends even if the constructor throws.
template <typename Window, auto... arguments> void TForm2::launch() {
    const auto restore_background = qScopeGuard([this] { start_screen_->set_shaded(false); });
    std::optional<Hourglass> hourglass(std::in_place);
    // The caller may just have changed the case, as new_case does with "Neuer Fall". The
    // show_state of command() comes only after the dialog has closed, too late for the name to be
    // seen behind it.
    show_state();
    start_screen_->set_shaded(true);
    Window dialog(this, arguments...);
    // The hourglass covers only the construction of the dialog and must be gone before the user
    // works in it; hence the optional, which can end it ahead of the scope.
    hourglass.reset();
    dialog.exec();
}

/// The side calculators work in the store, on a case of their own.
template <typename Calculator> void TForm2::launch_calculator() {
    // This check has to come before kein_fall, which replaces the case in the store. On false the
    // command ends with the case as it was.
    if (!check_geaendert())
        return;
    kein_fall(no_case);
    launch<Calculator>();
}

void TForm2::new_case() {
    if (!check_geaendert())
        return;
    kein_fall("Neuer Fall");
    edit_case();
}

void TForm2::change_stored_case() {
    // The file is read only if the check lets the command go on. If either step fails, the face
    // stays as it is.
    if (!check_geaendert() || !fall_einlesen("Gespeicherten Fall ändern"))
        return;
    // A report that is still shown belongs to the case before, and must not outlast an Abbruch.
    show_start_screen();
    steuer_berechnen();
    int_to_fall();
    edit_case();
}

void TForm2::edit_case() {
    launch<TForm3>();
    if (!eingabe_ergebnis)
        return;
    // Set before the output, so that the case counts as changed even if its text turns out too
    // long to show. A cancelled input returns above and leaves the mark as it was.
    fall_geaendert = true;
    Berechne_Zeige();
}

void TForm2::compute_stored_case() {
    if (check_geaendert() && fall_einlesen("Gespecherten Fall berechnen"))
        Berechne_Zeige();
}

void TForm2::convert_case() {
    if (check_geaendert() && !filekopieren())
        show_message("Fehler bei der Konversion", Severity::error);
}

void TForm2::save_case() {
    abspeichern();
}

void TForm2::save_shown_data() {
    // The suggested extension follows the mode: "ein" for the listing, "aus" for the report. This
    // relies on ausgabe_modus matching the text in view, which do_output sees to when a switch
    // fails.
    const QString extension = ausgabe_modus == AusgabeModus::listing ? "ein" : "aus";
    const auto path = choose_file_to_write({"Memo-Daten abspeichern", {"aus", "ein"}, extension});
    // join puts line ends only between lines, so the last one gets its own: "A" and "B" become
    // "A\r\nB\r\n".
    if (path && check_ueberschreiben(*path))
        replace_file(*path, encode(memo_->lines().join("\r\n") + "\r\n", CodePage::ansi));
}

void TForm2::print_shown_data() {
    print_lines(fall_name, memo_->lines());
}

void TForm2::show_report() {
    do_output(AusgabeModus::report);
}

void TForm2::show_listing() {
    do_output(AusgabeModus::listing);
}

void TForm2::leave_results() {
    if (check_geaendert())
        show_start_screen();
}

// Sets the new mode before calculating and takes it back if the text is too long. With the report
// in view and a listing over the limit, the report stays, the mode returns to report, and
// command() moves the check mark back.
void TForm2::do_output(AusgabeModus modus) {
    const AusgabeModus shown = std::exchange(ausgabe_modus, modus);
    steuer_berechnen();
    int_to_fall();
    if (!Berechne_Zeige())
        ausgabe_modus = shown;
}

bool TForm2::Berechne_Zeige() {
    const Hourglass hourglass;
    // The count is tested before the view is touched, so on failure the previous text and face
    // remain. A text of exactly report_line_limit lines is still shown.
    if (const int line_count = steuer_berechnen(); line_count > report_line_limit) {
        show_message("realloc ca !!" + QString::number(line_count), Severity::error);
        return false;
    }
    memo_->show_lines(report_lines());
    show_face(Face::result_view);
    memo_->setFocus();
    return true;
}

void TForm2::show_start_screen() {
    // The next result thus starts as a report, even if the listing was shown last.
    ausgabe_modus = AusgabeModus::report;
    show_face(Face::start_screen);
    start_screen_->show_picture();
}

void TForm2::show_face(Face face) {
    const bool results = face == Face::result_view;
    // The earlier face tells a real change from a repeated call. Recalculating while results are
    // shown must not save the result view's own text over that of the start screen.
    const bool shown_before = std::exchange(shows_results_, results);
    if (results && !shown_before)
        saved_status_ = status_line_->text().left(saved_status_length);
    start_tools_->setVisible(!results);
    start_screen_->setVisible(!results);
    result_tools_->setVisible(results);
    memo_->setVisible(results);
    for (QMenu* menu : start_screen_menus_)
        menu->menuAction()->setVisible(!results);
    for (QAction* item : output_menu_->actions())
        item->setEnabled(results);
    // Has to follow the setVisible calls, because hinweis_anzeigen chooses its text by whether
    // memo_ is hidden. It also comes after the old text was saved and before it is restored, or it
    // would overwrite one or the other.
    hinweis_anzeigen({});
    if (!results && shown_before)
        status_line_->setText(saved_status_);
}

void TForm2::show_state() {
    start_tools_->show_case_name(fall_name);
    result_tools_->show_case_name(fall_name);
    listing_item_->setChecked(ausgabe_modus == AusgabeModus::listing);
    report_item_->setChecked(ausgabe_modus == AusgabeModus::report);
}

/// Without a hint, the status line shows the text of the face.
void TForm2::hinweis_anzeigen(const QString& hint) {
    // The choice below asks isHidden() and not isVisible(): in the constructor the window is not
    // yet shown, so isVisible() would be false on either face.
    if (!hint.isEmpty())
        status_line_->setText(hint);
    else if (memo_->isHidden())
        status_line_->setText("Für ein Eingabebeispiel drücken Sie bitte auf den '?' Knopf.");
    else
        status_line_->setText("Ausgabe und Abspeichern der Ergebnisse");
}

// Status tips end here and do not reach QMainWindow, which would show them as temporary messages
// covering status_line_.
bool TForm2::event(QEvent* event) {
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    // The window mostly comes up under the mouse, where its own hint would hide the first text at once.
    const QString hint = static_cast<QStatusTipEvent*>(event)->tip();
    // Stays true once set. Until then, empty tips and the window's own are swallowed; the first
    // other tip starts the display, and from then on an empty tip brings back the text of the
    // face.
    hints_begun_ = hints_begun_ || (!hint.isEmpty() && hint != statusTip());
    if (hints_begun_)
        hinweis_anzeigen(hint);
    return true;
}

void TForm2::closeEvent(QCloseEvent* event) {
    // Refusing first keeps the window open if the check says no or an exception ends the guarded
    // part; accept() is reached only after both steps have succeeded. The "Ende" menu item and the
    // quit button come through here too, as they call close().
    event->ignore();
    run_guarded([event] {
        if (!check_geaendert())
            return;
        quit_help();
        event->accept();
    });
}

} // namespace orv
