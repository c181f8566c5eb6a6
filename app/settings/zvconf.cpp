/*
 * Builds the configuration dialog out of two pages, whose fields are each bound to a slot of the
 * store, `config_values`. The constructor registers one builder for each page, and `opened()` then
 * moves the focus if the caller asked for the left margin. `confirm()` carries the entries to the
 * store, to the configuration file if that is switched on, and last to the calculation library.
 * Until the file step is over, a failure puts the whole store back.
 */
#include "app/settings/zvconf.h"

#include "app/settings/zvseitr.h"
#include "app/store/config_file.h"
#include "app/store/library.h"

#include <QScopeGuard>

namespace orv {

TTabbedNotebookDlg::TTabbedNotebookDlg(QWidget* opener, Start start)
    : Dialog(opener, "Orvanta konfigurieren", Help{254}), start_(start) {
    page("Allgemein", Help{}, [this] { general_page(); });
    page("Ermittl./Vorsorge", Help{}, [this] { calculators_page(); });
    standard_buttons();
    hint_line("Panel1");
    hints_for_fields_only();
}

// The limits come from `config_range()`, asked with the values in force as the field is made, so
// no page states limits of its own.
Field& TTabbedNotebookDlg::setting(const QString& name, const Caption& label, C slot, Help help) {
    const auto [low, high] = config_range(slot, config_values);
    return amount(name, label, slot, help).range(low, high);
}

void TTabbedNotebookDlg::general_page() {
    number_list("ComboBox1", "Kirchensteuer %", C::Kirchensteuer_satz, Help{265}, {"8", "9", "0"});
    setting("Fedit1", "Ausdruck linker Rand (-20..20)", C::Linker_rand, Help{257});
    total("Sedit1", "Formulardruck  Randabstand", C::Formulardruck_randabstand, Help{259})
        .opens("Button1", [this] { run_dialog<TBtnBottomDlg9>(this); });
    check_box("CheckBox1", "Vorsorge Pausch- und Höchstbetrag detailliert", C::Vorsorge_detailliert,
              Help{266});
    check_box("CheckBox2", "Konfiguration  abspeichern in Datei steuer.cnf ", C::Konfiguration_speichern,
              Help{267});
    check_box("CheckBox3", "Password aktivieren", C::Passwort_aktiv, Help{297});
}

void TTabbedNotebookDlg::calculators_page() {
    setting("Fedit2", "Jahr Voreinstellung", C::Jahr_voreinstellung, Help{263});
    setting("Fedit3", "Krankenkasse %", C::Krankenkasse_satz, Help{264});
    setting("Fedit4", "Arbeitsl.Vers. % '96", C::Arbeitslosenvers_satz_steuerjahr, Help{265});
    setting("Fedit5", "Arbeitsl.Vers.%'97", C::Arbeitslosenvers_satz_folgejahr, Help{265});
    setting("Fedit6", "Rentenvers. % '96", C::Rentenvers_satz_steuerjahr, Help{265});
    setting("Fedit7", "Rentenvers.%'97", C::Rentenvers_satz_folgejahr, Help{265});
    setting("Fedit8", "Pflegevers. %", C::Pflegevers_satz, Help{265});
}

void TTabbedNotebookDlg::opened() {
    // The base class goes first, so that nothing it does on opening can take the focus away again.
    Dialog::opened();
    if (start_ == Start::left_margin)
        field("Fedit1").focus();
}

bool TTabbedNotebookDlg::confirm() {
    // If the file cannot be read, the dialog stays open and the library hears nothing. The store must
    // then not run ahead of the library.
    auto undo = qScopeGuard([before = config_values] { config_values = before; });
    // The snapshot above is a full copy taken before the fields are read, so leaving by an
    // exception here restores every slot, not just the failing one.
    read_all();
    put_all();
    if (config_values[C::Konfiguration_speichern] == 1)
        save_config_file();
    // From here on the new values stay, even if the library's set-up throws; otherwise the store
    // could fall behind a file already written.
    undo.dismiss();
    setup_calc_dll();
    return true;
}

} // namespace orv
