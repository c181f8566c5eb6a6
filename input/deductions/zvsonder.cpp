/*
 * Takes one person's special expenses on three pages: insurance, expenses deductible without
 * limit, and donations with losses. Nearly everything is a plain field tied to a slot, and nothing
 * is calculated while the user types. On OK the fields are stored first and the insurance premiums
 * are then added up into a slot of their own.
 */
#include "input/deductions/zvsonder.h"

namespace orv {
namespace {

/// Narrower than other amounts, so that seven years fit into one row.
constexpr int loss_width = 9;

} // namespace

double sum_versicherungen(const PersonValues& values) {
    // A premium added to the insurance page counts in P::Versicherungen only if its slot is listed
    // here too.
    return values.sum(P::Krankenversicherung, P::Unfallversicherung, P::Lebensversicherung, P::Hoehervers,
                      P::Haftpflichtversicherung);
}

TForm24::TForm24(QWidget* opener)
    : InputDialog(opener, "Sonderausgaben", Help{127}, {"BitBtn1", "BitBtn8", "BitBtn2"}) {
    page("Versicherungen", Help{127}, [this] { insurance_page(); });
    page("Unbeschr. abziehbare", Help{131}, [this] { unlimited_page(); });
    page("Spenden,Verluste", Help{138}, [this] { donations_page(); });
}

void TForm24::insurance_page() {
    amount("Edit1", "Sozialversicherung Arbeitnehmeranteil", P::An_sozialvers, Help{127});
    // The code has three values, so a test for non-zero would lump 1, share received, together
    // with -1, no duty to insure.
    radio_group("Sozalvers. Arbeitgeberanteil", P::Ag_sozialvers, Help{128},
                {{"RadioButton1", "Erhalten", 1},
                 {"RadioButton2", "Beamter, Rentner", 0},
                 {"RadioButton3", "Keine Rent.Vers.Pflicht", -1}},
                Qt::Horizontal);
    amount("Edit2", "Freiw. Rentenhöherv. abzüglich Arbeitg.ant.", P::Hoehervers, Help{129});
    amount("Edit3", "Kranken+Pflegev.", P::Krankenversicherung, Help{129});
    amount("Edit4", "Unfallv.", P::Unfallversicherung, Help{129});
    amount("Edit5", "Lebensversich.", P::Lebensversicherung, Help{129});
    amount("Edit6", "Haftpflv.", P::Haftpflichtversicherung, Help{129});
}

void TForm24::unlimited_page() {
    amount("Edit8", "Gezahlte Renten", P::Gezahlte_renten, Help{131});
    amount("Edit9", beside("Gez.Renten Abziehb. %"), P::Grenten_proz, Help{131});
    amount("Edit10", "Unterhaltsleistungen an gesch.\nEhegatten", P::Ehegatten_unterhalt, Help{132});
    amount("Edit11", beside("Im Vorjahr erstattete\nKirchensteuer"), P::Kist_erstattung, Help{133});
    amount("Edit12", "Steuerber.K.", P::St_ber_kosten, Help{134});
    amount("Edit13", beside("Berufsausbildung"), P::Berufsausbildung, Help{135});
    amount("Edit14", "Dauernde Lasten", P::Dauernde_lasten, Help{136});
    amount("Edit15", beside("Stundungszinsen"), P::Stundungszinsen, Help{137});
    note("Bitte Daten zur Förderung  des Wohneigentums bei den Einkünften aus Vermietung eingeben\n"
         "Bitte  Daten zur hauswirtschaftlichen Beschäftigung bei den außergew. Belastungen eingeben");
}

void TForm24::donations_page() {
    amount("Edit16", "Polit.Parteien", P::Polit_part_spenden, Help{139});
    amount("Edit17", "Sonstige Spenden", P::Sonstige_spenden, Help{140});
    amount("Edit18", "Spenden für wissentschaftliche und besonders förderungswürdige\nZwecke:",
           P::Besonders_foerderungsw_sp, Help{140});
    // The choice is stored as 1 or 2, not as a flag; the sum of wages below belongs to choice 2.
    radio_group("Begrenzung des Spendenabzugs auf:", P::Wahl_summe_loehne, Help{141},
                {{"RadioButton4", "5% der  gesBetr. Einkünfte", 1},
                 {"RadioButton5", "2.v.T. der gez.Löhne und Geh.", 2}},
                Qt::Horizontal);
    amount("Edit19", "Falls  2.v.T gewählt: Summe gez. Löhne u. Geh.", P::Summe_loehne_gehaelter, Help{141});
    group({}, [this] { block([this] { loss_row(); }); });
}

void TForm24::loss_row() {
    // Heads and fields are matched by position alone, so both need the same order and number. The
    // slots run from J5 for 1990 down to J1 for 1994, then Jp1 for 1996 and Jp2 for 1997; 1995 has
    // no column. The years are fixed text and do not follow from the slots.
    column_heads({"1990", "1991", "1992", "1993", "1994", "1996", "1997"});
    amount("Edit20", "Verluste:", P::J5_verlustabzug, Help{142}).width(loss_width);
    amount("Edit21", beside(), P::J4_verlustabzug, Help{142}).width(loss_width);
    amount("Edit22", beside(), P::J3_verlustabzug, Help{142}).width(loss_width);
    amount("Edit23", beside(), P::J2_verlustabzug, Help{142}).width(loss_width);
    amount("Edit24", beside(), P::J1_verlustabzug, Help{142}).width(loss_width);
    amount("Edit25", beside(), P::Jp1_verlustabzug, Help{142}).width(loss_width);
    amount("Edit26", beside(), P::Jp2_verlustabzug, Help{142}).width(loss_width);
}

bool TForm24::confirm() {
    read_all();
    put_all();
    // P::Versicherungen has no field on the pages, so it is renewed here. This has to follow
    // put_all, or the sum would be made of the premiums from before the dialog.
    current_values()[P::Versicherungen] = sum_versicherungen(current_values());
    return true;
}

} // namespace orv
