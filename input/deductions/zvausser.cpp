/*
 * Edits one person's extraordinary burdens on two pages, one with and one without an own share,
 * and keeps a single total for display. The fields work on the person's slots, while child care
 * has a dialog of its own that is opened from here. On OK the fields are read, the couple's months
 * are checked, the values are stored, and the total is then added up from the stored values.
 */
#include "input/deductions/zvausser.h"

#include "app/fields/field_checks.h"
#include "app/store/number_text.h"
#include "input/deductions/zvkindbe.h"

#include <algorithm>

namespace orv {
namespace {

constexpr double household_employment_per_month = 1000;

} // namespace

double calc_csum_aussergew(const PersonValues& values) {
    // The expenses count up to 1000 for each month entered: 4000 over 3 months gives 3000, and
    // with 0 months nothing counts.
    const double household_employment =
        std::min(values[P::Hausw_besch], values[P::Hausw_monate] * household_employment_per_month);
    return values.sum(P::Aufw_hoehe, P::Krankheit, P::Umzug, P::Ehescheidung, P::Beerdigung,
                      P::Sonstig_ausser, P::Heim_pflege, P::Erhoehte_pflegepauschale) +
           household_employment;
}

TTabbedNotebookDlg2::TTabbedNotebookDlg2(QWidget* opener)
    : InputDialog(opener, "Außergewöhnliche Belastungen", Help{144},
                  {.ok = "BitBtn3", .cancel = "BitBtn1", .help = "BitBtn2"}) {
    page("Zumutbar", Help{144}, [this] { burdens_with_own_share(); });
    page("Unbeschränkt", Help{149}, [this] { burdens_without_own_share(); });
}

void TTabbedNotebookDlg2::burdens_with_own_share() {
    total("Edit1", "Kinderbetreuungskosten", P::Aufw_hoehe, Help{143}).opens("Button1", [this] {
        open_child_care();
    });
    amount("Edit2", "Krankheitskosten", P::Krankheit, Help{144});
    amount("Edit3", "Umzugskosten", P::Umzug, Help{144});
    amount("Edit4", "Ehescheidungskosten", P::Ehescheidung, Help{144});
    amount("Edit5", "Beerdigungskosten", P::Beerdigung, Help{144});
    amount("Edit9", "Sonstige", P::Sonstig_ausser, Help{144});
}

void TTabbedNotebookDlg2::burdens_without_own_share() {
    amount("Edit6", "Nach §33a Aufwendungen für  Haushaltsgehilfin, Heim- \noder Pflegeunterbringung",
           P::Heim_pflege, Help{149});
    check_box("CheckBox1", "Erhöhte Pflegepauschale", P::Erhoehte_pflegepauschale, Help{150});
    group("Hauswirtschaftliche Beschäftigung", [this] {
        amount("Fedit1", "Aufwendungen (§10 Abs.1 Nr8)", P::Hausw_besch, Help{151}).on_f2([this] {
            open_child_care();
        });
        month_list("ComboBox1", "Anzahl Monate", P::Hausw_monate, Help{284});
    });
    note("Bitte Ausbildungsfreibeträge ,  Unterstützung  Bedürftiger  und  Behinderung\n"
         "bei den Grundangaben eingeben");
}

void TTabbedNotebookDlg2::open_child_care() {
    run_dialog<TBtnBottomDlg6>(this);
    // TBtnBottomDlg6 edits the same slot, P::Aufw_hoehe, so this field has to be reloaded to show
    // the new figure.
    field("Edit1").reload();
}

/// A couple shares one year of household employment.
bool TTabbedNotebookDlg2::check_twelve_months() const {
    // One side comes from the open dialog and the other from the stored case, because the check
    // runs before put_all.
    const PersonValues own = working_values();
    const PersonValues& other = person_values[current_person == wife ? taxpayer : wife];
    const bool both_employ = own[P::Hausw_besch] > 0 && other[P::Hausw_besch] > 0;
    // The limit applies only if both persons have expenses: 8 + 5 months is refused, 8 + 4 passes.
    if (!both_employ || own[P::Hausw_monate] + other[P::Hausw_monate] <= months_per_year)
        return true;
    return refuse("Stpfl/Em und Ehefrau max. 12 Monate, eingegeben:" + real_to_text(own[P::Hausw_monate]) +
                  '+' + real_to_text(other[P::Hausw_monate]));
}

bool TTabbedNotebookDlg2::confirm() {
    read_all();
    if (!check_twelve_months())
        return false;
    put_all();
    // The total is built from the stored values, so it has to follow put_all; a refused check
    // skips both steps.
    current_results()[S::Anzeige_aussergew_belastungen] = calc_csum_aussergew(current_values());
    return true;
}

} // namespace orv
