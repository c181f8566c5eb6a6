/*
 * Builds the input dialog for one person's wages and work expenses on two pages. The first page
 * takes typed amounts and one total, the second consists of totals alone. Each total has a button
 * that runs a detail dialog through details(), with this dialog as the opener. Nothing comes back
 * as a return value: the detail dialog and the total beside the button meet in the person's value
 * slot, as TForm12 and TForm13 show with the sums they write.
 */
#include "input/employment/zvnichts.h"

#include "input/employment/zvarbzi.h"
#include "input/employment/zvbespau.h"
#include "input/employment/zvdiensr.h"
#include "input/employment/zvdoppha.h"
#include "input/employment/zvfahrta.h"
#include "input/employment/zvvermw.h"
#include "input/employment/zvwwerb.h"

namespace orv {

TTabbedNotebookDlg1::TTabbedNotebookDlg1(QWidget* opener)
    : InputDialog(opener, "Einkünfte/Werb.Kosten bei Nichtselbständiger Tätigkeit", Help{20},
                  {"BitBtn1", "BitBtn3", "BitBtn4"}) {
    page("Einkünfte", Help{20}, [this] { income_page(); });
    page("Werbungskosten", Help{53}, [this] { expenses_page(); });
}

void TTabbedNotebookDlg1::income_page() {
    side_by_side({
        [this] {
            amount("Edit1", "Bruttoarbeitslohn", P::V_arbeitslohn, Help{43});
            amount("Edit2", "Lohnsteuer", P::Lohnsteuer, Help{44});
            amount("Edit3", "Lohn-Kist rk.", P::Rk_lohn_kirchensteuer, Help{45});
            amount("Edit4", "Lohn-Kist ev.", P::Ev_lohn_kirchensteuer, Help{45});
            amount("Edit5", "Mehrjährige Tät.", P::Mehrj_taet, Help{46});
            amount("Edit6", "Vers.Bezüge", P::Versorgungsbezuege, Help{47});
        },
        [this] {
            // Edit9 stands above Edit8 in this column, so the position on the page cannot be read
            // off the field names.
            amount("Edit7", "Solid.Zuschlag", P::Solidaritaetszuschlag, Help{48});
            amount("Edit9", "ArbLohn o. Stabz.", P::Steuerfreilohn, Help{49});
            amount("Edit8", "Aufw.Entschädig.", P::Aufwandentschaed, Help{50});
            amount("Edit10", "LohnersatzLeist.", P::Arb_hilfegelder, Help{51});
            // The one figure on this page that is added up elsewhere: calc_sparzul writes this
            // slot when TForm13 runs.
            total("Edit11", "Vermw. Leist", P::Summe_vermw, Help{52}).opens("Button1", details<TForm13>());
        },
    });
    note("Bitte Abfindungen  zum Arbeitslohn addieren und die nochmal bei den außerordentlichen\n"
         "Einkünften eingeben. (Bitte nur den über den Freibetrag hinausgehenden Teil!)");
}

void TTabbedNotebookDlg1::expenses_page() {
    total("Edit12", "Fahrten zur Arbeit", P::Summe_fahrt_zur_arbeit, Help{54})
        .opens("Button2", details<TForm7>());
    total("Edit13", "Besondere Pauschale", P::Besond_pausch, Help{55}).opens("Button3", details<TForm5>());
    total("Edit14", "Doppelte Haush.Führung", P::Doppelte_haushaltsfuehrung, Help{56})
        .opens("Button4", details<TForm8>());
    total("Edit16", "Dienstreisen,\nMehraufwand für Verpflegung", P::Dienstreisen, Help{58})
        .opens("Button6", details<Tform10>());
    total("Edit17", "Arbeitszimmer", P::Arbeitszimmer, Help{59}).opens("Button7", details<TForm11>());
    // TForm12 sets this slot with calc_weitere as soon as it opens, so the figure can change
    // without a new entry.
    total("Edit18", "Weitere WK.", P::Summe_weitere_wk, Help{60}).opens("Button8", details<TForm12>());
}

} // namespace orv
