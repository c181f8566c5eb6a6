/*
 * Computes a home's yearly depreciation as a percentage of its cost up to a maximum, both chosen
 * by the purchase date. The dialog is handed that date and only displays it, while the amount is
 * recalculated from the working values. On OK it checks the percentage, may ask about the four
 * years, and then stores the fields and the result together.
 */
#include "input/property/zvafains.h"

#include "app/fields/edits.h"
#include "app/fields/field_checks.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace orv {
namespace {

/// The higher rate holds for this many years.
constexpr int first_years = 4;

constexpr double percent_before_1987 = 2.5;
constexpr double percent_since_1987 = 5;
constexpr double percent_in_first_years = 6;

constexpr double maximum_before_1987 = 10000;
constexpr double maximum_since_1987 = 15000;
constexpr double maximum_since_1991 = 16500;
constexpr double maximum_in_first_years = 19800;
constexpr double maximum_for_old_building = 7500;
constexpr double maximum_for_old_building_in_first_years = 9000;

// A purchase since 1 October 1991 gets 6 % in the first years and falls back to 5 % afterwards.
double afa_percent(const HomePurchase& purchase, bool in_first_years) {
    if (purchase.sets(P::Obj_nach_91) && in_first_years)
        return percent_in_first_years;
    return purchase.sets(P::Wohnung_nach_87) ? percent_since_1987 : percent_before_1987;
}

double afa_maximum(const HomePurchase& purchase, bool in_first_years) {
    // A purchase since 1994 sets the older flags as well, so this case has to come first;
    // otherwise the cap would be 19800 or 16500 instead of 9000 or 7500.
    if (purchase.sets(P::Obj_nach_93) && !purchase.within_two_years)
        return in_first_years ? maximum_for_old_building_in_first_years : maximum_for_old_building;
    if (purchase.sets(P::Obj_nach_91) && in_first_years)
        return maximum_in_first_years;
    // Later purchases get here too once the first years are over: bought in 1992 with the box
    // ticked, the cap is 16500.
    if (purchase.sets(P::Obj_nach_90))
        return maximum_since_1991;
    return purchase.sets(P::Wohnung_nach_87) ? maximum_since_1987 : maximum_before_1987;
}

} // namespace

double calc_afa(const PersonValues& values, const HomePurchase& purchase) {
    // A building at 200000 and land at 100000 give 250000. Fully used as a home and bought in
    // 1992, that makes 15000 at 6 %, below the cap of 19800.
    const double price = values[P::Kaufp_objekt] + values[P::Kaufp_grundst] / 2;
    const double basis = std::max(price * values[P::Afa_wohnzw_prozent] / 100, 0.0);
    const bool in_first_years = values[P::Afa_4_jahre] == 0;
    const double yearly =
        std::min(basis * afa_percent(purchase, in_first_years) / 100, afa_maximum(purchase, in_first_years));
    // The floor of zero and the cap apply to the yearly share only; these two amounts are added in
    // full.
    return yearly + values[P::Afa_baumassnahmen] + values[P::Afa_nachtrag];
}

// The dialog keeps its own purchase, because the recalculation and confirm still need it after the
// constructor has returned.
TForm20::TForm20(QWidget* opener, HomePurchase purchase)
    : InputDialog(opener, "AfA insgesamt", Help{93}, {.ok = "BitBtn1", .cancel = "BitBtn2"}),
      purchase_(std::move(purchase)) {
    amount("Edit1", "Kaufpreis vom Objekt", P::Kaufp_objekt, Help{95});
    amount("Edit2", "Kaufpreis Grund und Boden", P::Kaufp_grundst, Help{96});
    check_box("CheckBox1", "Bereits 4 Jahre AfA abgezogen", P::Afa_4_jahre, Help{97});
    amount("Edit3", "Wohnzwecke %", P::Afa_wohnzw_prozent, Help{99});
    amount("Edit4", "AfA § 82 EStG (Baumaßnahmen)", P::Afa_baumassnahmen, Help{100});
    amount("Edit5", "AfA Nachtrag", P::Afa_nachtrag, Help{101});
    result("Fedit1", "Berechneter AfA Wert", afa_, Help{93});
    purchase_date_row();
    recalculate_with([this] { afa_ = calc_afa(working_values(), purchase_); });
}

void TForm20::purchase_date_row() {
    auto* shown = new DateEdit;
    shown->set_date_text(purchase_.date_text);
    shown->make_read_only();
    shown->setFocusPolicy(Qt::NoFocus);
    shown->setAccessibleName("Kaufdatum");
    add_control(*shown, "Fedit2", Help{});

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(new QLabel("(Kaufdatum:"));
    layout->addWidget(shown);
    // The stretch goes to the closing bracket, so spare width falls behind it and the date stays
    // next to its label.
    layout->addWidget(new QLabel(")"), 1);
    place(row);
}

/// Four years cannot have passed yet if the home is younger than that.
bool TForm20::confirm_four_years() {
    // Only calendar years count: a home bought in December 1994 has age 3 in tax year 1997, so a
    // ticked box leads to the question, but age 4 in 1998. An unreadable date throws here.
    const int age = tax_year() - purchase_.require_date().year();
    if (age < 0 || age >= first_years || working(P::Afa_4_jahre) != 1)
        return true;
    return ask_yes_no("Wirklich schon 4 Jahre Afa abgezogen? Kaufdatum=" + purchase_.date_text,
                      Severity::information);
}

bool TForm20::confirm() {
    if (!check_prozent(field("Edit3")) || !confirm_four_years())
        return false;
    put_all();
    current_values()[P::Afa_insg] = afa_;
    return true;
}

} // namespace orv
