/*
 * Takes the number of children, the months each belonged to the household and the child-care
 * expenses, with the months laid out in two rows of seven.
 */
#include "input/deductions/zvkindbe.h"

namespace orv {
namespace {

constexpr int most_children = 14;
constexpr int children_per_row = 7;

// The first child has a slot apart; the others are counted from P::Monate_2kind, so child 2 is
// offset 0 and child 14 offset 12.
P months_slot(int child) {
    return child == 1 ? P::M_aufw_anz_monate_1_kind_a : slot_after(P::Monate_2kind, child - 2);
}

} // namespace

TBtnBottomDlg6::TBtnBottomDlg6(QWidget* opener) : InputDialog(opener, "Kinderbetreuungskosten", Help{143}) {
    amount("Edit1", "Für wieviele Kinder sind Aufwendungen \nentstanden:", P::Aufw_anz_kinder_a, Help{146})
        .range(0, most_children);
    group("Für wieviele Monate gehörten die Kinder zur Haushalt:", [this] {
        months_row(1, children_per_row);
        months_row(children_per_row + 1, most_children);
    });
    amount("Edit2", "Wie hoch waren die Aufwendungen: ", P::Aufw_hoehe, Help{148});
}

void TBtnBottomDlg6::months_row(int first_child, int last_child) {
    QStringList heads;
    for (int child = first_child; child <= last_child; ++child)
        heads << (child == 1 ? " Kind 1" : "Kind " + QString::number(child));
    column_heads(heads);
    for (int child = first_child; child <= last_child; ++child) {
        // An empty caption starts the row, and beside() keeps the other boxes on it.
        month_list("ComboBox" + QString::number(child), child == first_child ? Caption("") : beside(),
                   months_slot(child), Help{147});
    }
}

} // namespace orv
