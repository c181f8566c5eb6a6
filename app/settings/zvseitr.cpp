/*
 * Lays out the dialog for the form margins from a single table, with one row for each printed
 * page. The same builder runs once for the left margins and once for the top ones, and pointers to
 * members tell it which half of a row to use. Since both columns walk the table in the same order,
 * a page's two fields stand level with each other.
 */
#include "app/settings/zvseitr.h"

#include "app/store/config_file.h"

namespace orv {
namespace {

constexpr Help margins_help{259};
constexpr int shift_width = 6;

// One form page: its label, shown in both columns, and for each direction the field's name and the
// slot that holds its value.
struct PageMargins {
    const char* label;
    const char* left_edit;
    C left;
    const char* top_edit;
    C top;
};

// The names cannot be worked out from a row's position. Up to Anlage KSO the top field's number is
// the left one's plus 15, as in Fedit8 and Fedit23, but the last two rows pair Fedit31 with
// Fedit33 and Fedit32 with Fedit34. A new page needs a row with two unused names and two slots of
// its own.
constexpr PageMargins pages[] = {
    {"Mantelbogen Seite 1", "Fedit1", C::Rand_links_mantel1, "Fedit16", C::Rand_oben_mantel1},
    {"Mantelbogen Seite 2", "Fedit2", C::Rand_links_mantel2, "Fedit17", C::Rand_oben_mantel2},
    {"Mantelbogen Seite 3", "Fedit3", C::Rand_links_mantel3, "Fedit18", C::Rand_oben_mantel3},
    {"Mantelbogen Seite 4", "Fedit4", C::Rand_links_mantel4, "Fedit19", C::Rand_oben_mantel4},
    {"Anlage L.u.F Seite 1", "Fedit5", C::Rand_links_luf1, "Fedit20", C::Rand_oben_luf1},
    {"Anlage GSE Seite 1", "Fedit6", C::Rand_links_gse1, "Fedit21", C::Rand_oben_gse1},
    {"Anlage GSE Seite 2", "Fedit7", C::Rand_links_gse2, "Fedit22", C::Rand_oben_gse2},
    {"Anlage N Seite 1", "Fedit8", C::Rand_links_n1, "Fedit23", C::Rand_oben_n1},
    {"Anlage N Seite 2", "Fedit9", C::Rand_links_n2, "Fedit24", C::Rand_oben_n2},
    {"Anlage V Seite 1", "Fedit10", C::Rand_links_v1, "Fedit25", C::Rand_oben_v1},
    {"Anlage V Seite 2", "Fedit11", C::Rand_links_v2, "Fedit26", C::Rand_oben_v2},
    {"Anlage FW Seite 1", "Fedit12", C::Rand_links_fw1, "Fedit27", C::Rand_oben_fw1},
    {"Anlage FW Seite 2", "Fedit13", C::Rand_links_fw2, "Fedit28", C::Rand_oben_fw2},
    {"Anlage KSO Seite 1", "Fedit14", C::Rand_links_kso1, "Fedit29", C::Rand_oben_kso1},
    {"Anlage KSO Seite 2", "Fedit15", C::Rand_links_kso2, "Fedit30", C::Rand_oben_kso2},
    {"Anlage Kinder Seite 1", "Fedit31", C::Rand_links_kinder1, "Fedit33", C::Rand_oben_kinder1},
    {"Anlage Kinder Seite 2", "Fedit32", C::Rand_links_kinder2, "Fedit34", C::Rand_oben_kinder2},
};

} // namespace

TBtnBottomDlg9::TBtnBottomDlg9(QWidget* opener)
    : Dialog(opener, "Seitenränder für Formulardruck", margins_help) {
    const auto column = [this](const QString& title, const char* PageMargins::*edit, C PageMargins::*slot) {
        // The title and both member pointers are captured by copy, because they are parameters of
        // `column` and end with its call, while the returned builder runs later.
        return [=, this] {
            heading(title);
            for (const PageMargins& row : pages) {
                // The limits come from the store's rules for this slot; the hint at the bottom
                // only tells the user about them.
                const auto [low, high] = config_range(row.*slot, config_values);
                amount(row.*edit, row.label, row.*slot, margins_help).width(shift_width).range(low, high);
            }
        };
    };
    side_by_side({column("Abstand vom: Linken Seitenrand", &PageMargins::left_edit, &PageMargins::left),
                  column("Oberen Rand", &PageMargins::top_edit, &PageMargins::top)});
    standard_buttons();
    status_line("Bitte den gewünschten Abstand eingeben  (max. +- 10 mm)");
}

} // namespace orv
