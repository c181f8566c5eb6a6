/*
 * Lays out text fields bound to text slots, so nothing is calculated here. The first part takes a
 * couple's names, occupations, address and bank details; the part under the heading takes another
 * recipient of the tax assessment.
 */
#include "input/personal/zvhform.h"

namespace orv {

TForm4::TForm4(QWidget* opener)
    : InputDialog(opener, "Daten für den Formulardruck", Help{1}, {"BitBtn1", "BitBtn2", "BitBtn3"}) {
    text("Edit1", "Vorname Em", T::Vorn_em, Help{1});
    text("Edit2", beside("Beruf Em."), T::Beruf_em, Help{1});
    text("Edit3", "Vorname Ef.", T::Vorn_ef, Help{1});
    text("Edit4", beside("Beruf Ef."), T::Beruf_ef, Help{1});
    text("Sedit1", "Nachname Ef.", T::Ehefr_nachname, Help{1});
    text("Edit5", "PlZ/Wohnort", T::Plz_wohnort, Help{1});
    text("Edit6", beside("Str/HausN."), T::Str_hausnummer, Help{1});
    // A text field, like the account number below: a code held as a number would lose its leading
    // zeros.
    text("Edit7", "Bankleitzahl", T::Bankleitzahl, Help{1});
    text("Edit8", beside("Geldinstitut"), T::Geldinstitut, Help{1});
    text("Sedit2", "Kontonummer", T::Kontonummer, Help{1});
    heading("Falls Steuerbescheid an eine andere Person:");
    text("Edit9", "Name", T::Stber_name, Help{1});
    text("Edit10", beside("Vorname"), T::Stber_vorname, Help{1});
    text("Edit11", "Str./HausN.", T::Stber_str_hausnummer, Help{1});
    text("Edit12", beside("PLZ/Wohnort"), T::Stber_plz_wohnort, Help{1});
}

} // namespace orv
