/*
 * Works out the special-expense deduction for a self-used home from depreciation, interest and
 * rental value, with the purchase date deciding which of them count. The dialog recomputes the
 * depreciation, marks the home as self-used where the amounts call for it and shows the deduction.
 * OK stores the depreciation, the deduction and the mark.
 */
#include "input/property/zvbausa.h"

#include "input/property/zvafains.h"

#include <algorithm>

namespace orv {
namespace {

constexpr double max_interest_after_moving_in = 12000;

} // namespace

double calc_bausa(const PersonValues& values, const HomePurchase& purchase) {
    const double deduction = values.sum(P::S_schuldzinsen_vor_selbstn, P::Afa_insg);
    const double later_interest = values[P::S_schuldzinsen_nach_selbstn];
    // Later interest counts in full here and the rental value comes off: 3000 of depreciation,
    // 2000 of later interest and a rental value of 6000 give -1000. An unreadable date takes this
    // branch too.
    if (!purchase.sets(P::Wohnung_nach_87))
        return deduction + later_interest - values[P::Nutzungswert];
    // For purchases from October 1991 to the end of 1994, later interest of 15000 adds only 12000.
    if (purchase.sets(P::Obj_nach_91) && !purchase.sets(P::Obj_nach_95))
        return deduction + std::min(later_interest, max_interest_after_moving_in);
    return deduction;
}

// Sets the mark but never clears it: with no amount above zero, an existing 1 stays.
void mark_self_used(PersonValues& values) {
    for (const P slot :
         {P::Afa_insg, P::S_schuldzinsen_vor_selbstn, P::S_schuldzinsen_nach_selbstn, P::Nutzungswert}) {
        if (values[slot] > 0)
            values[P::Selbstgen_haus] = 1;
    }
}

// Takes the values by copy, so zeroing slots does not touch the caller's data.
double deduction_taken(PersonValues values, const HomePurchase& purchase) {
    if (values[P::Selbstgen_haus] == 0) {
        for (const P slot : {P::S_schuldzinsen_vor_selbstn, P::Afa_insg, P::Nutzungswert})
            values[slot] = 0;
    }
    return calc_bausa(values, purchase);
}

// The lambdas copy the purchase because they run after the constructor, when the reference may no
// longer be valid.
TBtnBottomDlg14::TBtnBottomDlg14(QWidget* opener, const HomePurchase& purchase)
    : InputDialog(opener, "Sonderausgaben nach §7b/10e EStG", Help{94}) {
    heading("Gekauft: vor 1.Jan 1996, keine Eigenheimzulage");
    amount("Fedit1", "Schuldzinsen vor Selbstnutzung", P::S_schuldzinsen_vor_selbstn, Help{90});
    amount("Fedit2", "Schuldzinsen nach Selbstnutzung", P::S_schuldzinsen_nach_selbstn, Help{92});
    // Worked out from the stored prices for the date that the property dialog shows, as the calculation
    // will do, since that date need not be stored yet.
    result("Fedit3", "AfA insgesamt", afa_insg_, Help{93}).opens("Button1", [this, purchase] {
        run_dialog<TForm20>(this, purchase);
    });
    amount("Fedit5", "Kauf vor 1987: Nutzungswert", P::Nutzungswert, Help{112});
    remark("(Baukindergeld) wird eine erhöhte AfA nach §7b");
    check_box("CheckBox1", "oder §10e berücksichtigt?", P::Erh_7_10, Help{109});
    result("Fedit4", "Berücksichtigungsfähig ", bausa_ergebnis_, Help{94});
    // The result is the one that OK leaves for the calculation.
    recalculate_with([this, purchase] {
        PersonValues values = working_values();
        // The fresh depreciation goes in first, since both mark_self_used and deduction_taken read
        // it from this slot.
        values[P::Afa_insg] = afa_insg_ = calc_afa(values, purchase);
        mark_self_used(values);
        bausa_ergebnis_ = deduction_taken(values, purchase);
    });
}

bool TBtnBottomDlg14::confirm() {
    put_all();
    PersonValues& values = current_values();
    values[P::Afa_insg] = afa_insg_;
    values[P::Absonderausg_7b_10e] = field("Fedit4").value();
    mark_self_used(values);
    return true;
}

} // namespace orv
