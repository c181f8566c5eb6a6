/*
 * Lays out the window for provident expenses, with one column for the taxpayer and one for the
 * wife above a shared block of results. Inputs and results are bound to the Vors slots of
 * zusatz_values, and the library call given to the base class does the calculating. After
 * clear_inputs has zeroed the slots, the base class runs that calculation and then opened(), which
 * brings the preset year back through vorbereiten.
 */
#include "app/calculators/zvvors.h"

#include "app/store/library.h"

namespace orv {

TBtnBottomDlg11::TBtnBottomDlg11(QWidget* opener)
    : SideCalculator(opener, "Vorsorgepauschale und Höchstbetrag", Help{241}, vorsorge_berechnen) {
    side_by_side({
        [this] {
            radio_group("Familienstand", W::Vors_familienstand, Help{243},
                        {{"RadioButton1", "Ledig", 1},
                         {"RadioButton2", "Verheiratet", 2},
                         {"RadioButton3", "Witwensplitting", 3}},
                        Qt::Horizontal);
        },
        [this] {
            // The values count from 1990, so 7 selects 1997.
            radio_group("Jahr", W::Vors_jahr, Help{242},
                        {{"RadioButton4", "1996", 6}, {"RadioButton5", "1997", 7}}, Qt::Horizontal);
        },
    });
    side_by_side({[this] { taxpayer_column(); }, [this] { wife_column(); }});
    group({}, [this] {
        amount("Fedit9", "Gezahlte Versich.", W::Vors_versicherungen, Help{250});
        result("Fedit11", "Höchstbetrag", W::Vors_hoechstbetrag, Help{252});
        result("Fedit13", beside("Noch abz.fähig/Jahr"), W::Vors_abziehbar_jahr, Help{252});
        result("Fedit12", "Pauschbetrag", W::Vors_pauschbetrag, Help{252});
        result("Fedit14", beside("Noch abz.fähig/Monat"), W::Vors_abziehbar_monat, Help{252});
    });

    clear_button();
    page_tools("Diese Seite ausdrucken");
    cancel_button("CancelBtn", "&Schließen");
    help_button("HelpBtn", Help{242});
}

// The rows mirror those of wife_column, with the same help topics and the odd field numbers where
// the wife has the even ones. A row added to one column needs its partner in the other to keep the
// two level.
void TBtnBottomDlg11::taxpayer_column() {
    heading("Steuerpflichtige(r)/Ehemann");
    radio_group("Alter", W::Vors_ueber_64_stpfl, Help{235},
                {{"RadioButton6", "Unter 64 J.", 0}, {"RadioButton7", "Über 64 J.", 1}}, Qt::Horizontal);
    amount("Fedit1", "Arbeitslohn", W::Vors_lohn_stpfl, Help{245});
    amount("Fedit3", "Lohnersatzleistungen", W::Vors_lohnersatz_stpfl, Help{246});
    amount("Fedit5", "Versorgungsbezüge", W::Vors_versorgung_stpfl, Help{233});
    amount("Fedit7", "AN. Anteil Sozialvers.", W::Vors_an_anteil_stpfl, Help{248});
    // This slot has three states and is no plain flag: 1 for a share received, 0 for civil
    // servants and pensioners, -1 for no compulsory pension insurance. Code that tests it for
    // being nonzero would lump 1 and -1 together.
    radio_group("Arbeitgeberanteil/Sozvers", W::Vors_ag_anteil_stpfl, Help{128},
                {{"RadioButton10", "Erhalten", 1},
                 {"RadioButton11", "Beamter,Rentner", 0},
                 {"RadioButton12", "Keine Rentenvers.Pflicht", -1}});
}

void TBtnBottomDlg11::wife_column() {
    heading("Ehefrau");
    radio_group("Alter", W::Vors_ueber_64_ehefrau, Help{235},
                {{"RadioButton8", "Unter 64 J.", 0}, {"RadioButton9", "Über 64 J.", 1}}, Qt::Horizontal);
    amount("Fedit2", "Arbeitslohn", W::Vors_lohn_ehefrau, Help{245});
    amount("Fedit4", "Lohnersatzleistungen", W::Vors_lohnersatz_ehefrau, Help{246});
    amount("Fedit6", "Versorgungsbezüge", W::Vors_versorgung_ehefrau, Help{233});
    amount("Fedit8", "AN.Anteil Sozialvers.", W::Vors_an_anteil_ehefrau, Help{248});
    radio_group("Arbeitgeberantei/Sozvers", W::Vors_ag_anteil_ehefrau, Help{128},
                {{"RadioButton13", "Erhalten", 1},
                 {"RadioButton14", "Beamte,Rentn.", 0},
                 {"RadioButton15", "Keine Rentenvers.Pflicht", -1}});
}

void TBtnBottomDlg11::vorbereiten() {
    zusatz_values[W::Vors_jahr] = default_year_code();
}

void TBtnBottomDlg11::clear_inputs() {
    // The loop covers the slots from Vors_jahr through Vors_reserviert, both included, and so
    // depends on their order in the enumeration. A new input declared between them is cleared
    // without a change here; one declared outside is not.
    for (W input = W::Vors_jahr; input <= W::Vors_reserviert; input = slot_after(input, 1))
        zusatz_values[input] = 0;
}

} // namespace orv
