/*
 * Holds the table that ties the "F2" buttons of the case-input form to the dialogs they open.
 * TForm3 walks it to build the rows of a page, to refill the wife's column and to decide what
 * follows when a dialog has closed. The first entry of persons is the taxpayer's and the second
 * the wife's, in the order of the person index, so a row with a single entry gets no field for
 * her. The total is an entered or added value (P), a calculated result (S) or NoTotal, for which
 * the form shows a prompt instead.
 */
#include "input/form/f2_rows.h"

#include "input/deductions/zvausbil.h"
#include "input/deductions/zvausser.h"
#include "input/deductions/zvsonder.h"
#include "input/deductions/zvunters.h"
#include "input/employment/zvnichts.h"
#include "input/income/zvbeserm.h"
#include "input/income/zvdoppab.h"
#include "input/income/zvgew.h"
#include "input/income/zvkapit.h"
#include "input/income/zvluf.h"
#include "input/income/zvrenten.h"
#include "input/income/zvselbst.h"
#include "input/income/zvvoraus.h"
#include "input/personal/zvhform.h"
#include "input/personal/zvkindfo.h"
#include "input/property/zvvermie.h"

namespace orv {

// The table is built on the first call and lives until the program ends; TForm3 relies on this,
// since its button actions keep references to single rows. For "Gewerbebetrieb" the taxpayer gets
// Edit4 and Button4, the wife Edit5 and Button9; both buttons run TBtnBottomDlg1, and a quick
// calculation follows. The kind of total does not settle that last step: "Sonderausgaben" shows a
// P value and still asks for the calculation.
const std::vector<F2Row>& f2_rows() {
    using enum FormPage;
    using enum F2Row::Afterwards;
    // clang-format off
    static const std::vector<F2Row> rows = {
        {grundangaben, "Formulardaten", Help{1}, {{"Sedit5", "Button16"}},
         run_dialog<TForm4>, F2Row::NoTotal{}, nothing},
        {grundangaben, "Unterstützung", Help{152}, {{"Sedit6", "Button28"}},
         run_dialog<TTabbedNotebookDlg3>, P::Unter_halt_kein_kindfr, nothing},

        {kinder, "Ausbildungsfreibeträge", Help{13}, {{"Edit23", "Button17"}},
         run_dialog<TForm14>, P::F_ausbildungsfreibetraege, nothing},
        {kinder, "Formulardaten", Help{1}, {{"Edit24", "Button18"}},
         run_dialog<TForm15>, F2Row::NoTotal{}, nothing},

        {einnahmen, "Land u. Forstw.", Help{17}, {{"Edit2", "Button2"}, {"Edit3", "Button3"}},
         run_dialog<TBtnBottomDlg>, S::Eink_land_u_forst, quick_calculation},
        {einnahmen, "Gewerbebetrieb", Help{18}, {{"Edit4", "Button4"}, {"Edit5", "Button9"}},
         run_dialog<TBtnBottomDlg1>, S::Eink_gewerbebetrieb, quick_calculation},
        {einnahmen, "Selbständ.Tät.", Help{19}, {{"Edit6", "Button5"}, {"Edit7", "Button10"}},
         run_dialog<TBtnBottomDlg2>, S::Eink_selbst_taet, quick_calculation},
        {einnahmen, "Nichtselbst.Tät.", Help{20}, {{"Edit8", "Button6"}, {"Edit9", "Button11"}},
         run_dialog<TTabbedNotebookDlg1>, S::Eink_nichtselbst_taet, quick_calculation},
        {einnahmen, "Kapitalvermögen", Help{21}, {{"Edit10", "Button7"}, {"Edit11", "Button12"}},
         run_dialog<TBtnBottomDlg3>, S::Eink_kapitalvermoegen, quick_calculation},
        {einnahmen, "Verm.u.Verp/FW", Help{22}, {{"Edit12", "Button8"}, {"Edit13", "Button13"}},
         run_dialog<TForm19>, S::Eink_vermietung, quick_calculation},
        {einnahmen, "Sonst (Renten,...)", Help{23}, {{"Edit14", "Button14"}, {"Edit15", "Button15"}},
         run_dialog<TBtnBottomDlg4>, S::Eink_sonstige, quick_calculation},

        {ausgaben, "Doppelbest/Außerord.Eink.", Help{32}, {{"Edit1", "Button1"}, {"Edit27", "Button23"}},
         run_dialog<TBtnBottomDlg5>, P::Doppel_steuerfrei, nothing},
        {ausgaben, "Sonderausgaben", Help{33}, {{"Edit21", "Button19"}, {"Edit28", "Button24"}},
         run_dialog<TForm24>, P::Versicherungen, quick_calculation},
        {ausgaben, "Außergewöhnliche Belast.", Help{34}, {{"Edit22", "Button20"}, {"Edit29", "Button25"}},
         run_dialog<TTabbedNotebookDlg2>, S::Anzeige_aussergew_belastungen, quick_calculation},
        {ausgaben, "Besond. Ermäß/Ausl.Steuer", Help{35}, {{"Edit25", "Button21"}, {"Edit30", "Button26"}},
         run_dialog<TBtnBottomDlg7>, S::Anzeige_bes_ermaessigung, quick_calculation},
        {ausgaben, "Steuervorauszahlungen", Help{36}, {{"Edit26", "Button22"}, {"Edit31", "Button27"}},
         run_dialog<TBtnBottomDlg8>, S::Anzeige_vorauszahlungen, quick_calculation},
    };
    // clang-format on
    return rows;
}

} // namespace orv
