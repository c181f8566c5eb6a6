/*
 * Lays out two pages with two children on each. The constructor passes a child's number and text
 * slots to child_block, which builds the same three fields for every child.
 */
#include "input/personal/zvkindfo.h"

#include "app/fields/field_checks.h"

namespace orv {

TForm15::TForm15(QWidget* opener)
    : InputDialog(opener, "Formulardaten für Kinder", Help{1}, {"BitBtn1", "BitBtn3", "BitBtn4"}) {
    page("1. und 2. Kind", Help{1}, [this] {
        child_block(1, T::Kind1_vorn, T::Kind1_gebdat, T::Kind1_wohnort);
        child_block(2, T::Kind2_vorn, T::Kind2_gebdat, T::Kind2_wohnort);
    });
    page("3.und 4. Kind", Help{1}, [this] {
        child_block(3, T::Kind3_vorn, T::Kind3_gebdat, T::Kind3_wohnort);
        child_block(4, T::Kind4_vorn, T::Kind4_gebdat, T::Kind4_wohnort);
    });
}

void TForm15::child_block(int child, T first_name, T birth_date, T home) {
    // Each child takes three consecutive numbers: child 1 has Sedit1 to Sedit3, and row 2 of child
    // 4 is (4 - 1) * 3 + 2, Sedit11.
    const auto name = [child](int row) { return "Sedit" + QString::number((child - 1) * 3 + row); };
    heading(QString::number(child) + ".Kind:");
    text(name(1), "Vorname", first_name, Help{1});
    date(name(2), "Geburtsdatum TTMMJJ", birth_date, Help{1}).check(check_datum_opt);
    text(name(3), "Wohnort", home, Help{1});
}

} // namespace orv
