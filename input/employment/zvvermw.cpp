/*
 * Takes one person's capital-forming payments, with the contracts behind them, on two pages and
 * keeps two sums over them. The pages only bind fields to slots, while calc_sparzul does the
 * arithmetic and is reached through add_up. Opening the dialog already applies it to the stored
 * values, so the total shown by the opener does not depend on how the dialog is closed.
 */
#include "input/employment/zvvermw.h"

namespace orv {
namespace {

/// The dates are free texts, in fields as wide as the amounts.
constexpr int date_width = 12;

} // namespace

// The second sum contains the first, so the order of the two statements matters: reversed,
// Summe_vermw would be built from the previous Arb_sparzulage. With Bau_sparzul 500, Leb_sparzul
// 300, Arb20_sparzulage 400 and the rest zero, Arb_sparzulage becomes 800 and Summe_vermw 1200.
void calc_sparzul(PersonValues& values) {
    values[P::Arb_sparzulage] =
        values.sum(P::Bau_sparzul, P::Leb_sparzul, P::Rat_sparzul, P::Wertp_sparzul, P::Wohn_sparzul);
    values[P::Summe_vermw] = values.sum(P::Arb20_sparzulage, P::Arb_sparzulage);
}

TForm13::TForm13(QWidget* opener)
    : DetailDialog(opener, "Vermögenswirksame Leistungen", Help{52}, {"BitBtn1", "BitBtn3", "BitBtn4"}) {
    line_up_pages();
    page("Sparverträge/Bau", Help{52}, [this] { savings_page(); });
    page("Sonstige/WertP.", Help{52}, [this] { securities_page(); });
}

void TForm13::savings_page() {
    group({}, [this] {
        amount("Fedit1", "Bausparvertrag", P::Bau_sparzul, Help{52});
        description("Edit2", "BausparkassenNr.", {T::A_vertr_10_bau, T::Vertr_10_bau});
    });
    group({}, [this] {
        amount("Fedit2", "Ratensparvertrag", P::Rat_sparzul, Help{52});
        description("Edit4", "Kreditinst, Nr.", {T::A_vertr_10_ratenspar, T::Vertr_10_ratenspar});
        description("Edit5", "Vertragsabschlussdatum", {T::A_d_vertr_10_ratenspar, T::D_vertr_10_ratenspar})
            .width(date_width);
    });
    group({}, [this] {
        amount("Fedit3", "Wohnungsbau", P::Wohn_sparzul, Help{52});
        description("Edit7", "Empf., Anlageart, Nr.", {T::A_vertr_10_wohnung, T::Vertr_10_wohnung});
    });
}

void TForm13::securities_page() {
    group({}, [this] {
        // The only payment on the two pages that calc_sparzul leaves out of Arb_sparzulage; it
        // enters Summe_vermw directly.
        amount("Fedit4", "Vermögensbeteiligungen", P::Arb20_sparzulage, Help{52});
        description("Edit9", "Vertragsart, Unternehmen, Nr.", {T::A_vertr_20, T::Vertr_20});
        description("Edit10", "Abschlussdatum", {T::A_d_vertr_20, T::D_vertr_20}).width(date_width);
    });
    group({}, [this] {
        amount("Fedit5", "Lebensversicherung", P::Leb_sparzul, Help{52});
        description("Edit12", "Vers., Untern.,Nr.", {T::A_vertr_10_lebensvers, T::Vertr_10_lebensvers});
        description("Edit13", "Abschlussdatum", {T::A_d_vertr_10_lebensvers, T::D_vertr_10_lebensvers})
            .width(date_width);
    });
    group({}, [this] {
        amount("Fedit6", "Wertpapier-Sparvertrag", P::Wertp_sparzul, Help{52});
        description("Edit15", "Kreditinstitut, Nr.", {T::A_vertr_10_wertpspar, T::Vertr_10_wertpspar});
        description("Edit16", "Abschlussdatum", {T::A_d_vertr_10_wertpspar, T::D_vertr_10_wertpspar})
            .width(date_width);
    });
}

/// The stored sums agree with the stored payments from now on, also after Abbruch.
void TForm13::opened() {
    DetailDialog::opened();
    // Works on the stored values themselves. Both sums are rebuilt from the payments alone, so
    // running this again changes nothing.
    add_up(current_values());
}

void TForm13::add_up(PersonValues& values) const {
    calc_sparzul(values);
}

} // namespace orv
