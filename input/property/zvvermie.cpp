#include "input/property/zvvermie.h"

#include "app/fields/field_checks.h"
#include "app/store/date_text.h"
#include "input/property/zvafains.h"
#include "input/property/zvbausa.h"
#include "input/property/zveighz.h"
#include "platform/messages.h"

#include <QTabBar>

#include <algorithm>

namespace orv {
namespace {

constexpr char either_or_message[] =
    "Bitte entweder Daten für Sonderausgaben oder für Eigenheimzulage eingeben - beides geht nicht";

constexpr double flat_rate_per_square_metre = 42;
constexpr double max_vorkosten = 26000;

struct RentalInput {
    const char* name;
    const char* label;
    P slot;
};

struct RentalPage {
    const char* title;
    RentalInput rent, depreciation, interest, special_depreciation, expenses, area, flat_rate_chosen;
    const char* flat_rate_name;
    const char* flat_rate_label;
    const char* income_name;
};

constexpr std::array<RentalPage, 2> rental_pages{{
    {.title = "Vermietete Immob. 1",
     .rent = {"Fedit5", "Sonstige Mieteinnahmen", P::Sonst_mieteinnahmen},
     .depreciation = {"Fedit6", "Abschreibungen (z.B. §7b)", P::Abschreibung_7b},
     .interest = {"Fedit8", "Schuldzinsen", P::Verm_schuldzinsen},
     .special_depreciation = {"Fedit9", "Sonderabschreibungen", P::Sonderabschreibung},
     .expenses = {"Fedit7", "Werbungskosten", P::Werb_sonst_mietein},
     .area = {"Fedit10", "oder: Wohnungsfläche (qm) für Pauschale:", P::Wohnungsflaeche},
     .flat_rate_chosen = {"CheckBox2", "Pauschale gewählt", P::Pauschale_gewaehlt},
     .flat_rate_name = "Fedit11",
     .flat_rate_label = "Berechneter  Pauschbetrag",
     .income_name = "Fedit12"},
    {.title = "Vermietete Immob. 2",
     .rent = {"Fedit13", "Sonstige Mieteinnahmen", P::Ksonst_mieteinnahmen},
     .depreciation = {"Fedit14", "Abschreibungen (z.B. §7b)", P::Kabschreibung_7b},
     .interest = {"Fedit16", "Schuldzinsen", P::Kverm_schuldzinsen},
     .special_depreciation = {"Fedit15", "Sonderabschreibungen", P::Ksonderabschreibung},
     .expenses = {"Fedit17", "Sonstige Werbungskosten", P::Kwerb_sonst_mietein},
     .area = {"Fedit18", "oder: Wohnungsfläche  in qm", P::Kwohnungsflaeche},
     .flat_rate_chosen = {"CheckBox3", "Pauschale gewählt", P::Kpauschale_gewaehlt},
     .flat_rate_name = "Fedit19",
     .flat_rate_label = "Berechnete Pauschale",
     .income_name = "Fedit20"},
}};

/// The deduction that the calculation will take, with the depreciation worked out anew, since the date
/// may have changed.
double current_deduction(PersonValues values, const HomePurchase& purchase) {
    values[P::Afa_insg] = calc_afa(values, purchase);
    return deduction_taken(values, purchase);
}

} // namespace

RentalSums calc_verm(const PersonValues& values, std::size_t property) {
    const RentalPage& rental = rental_pages[property];
    const double flat_rate = values[rental.area.slot] * flat_rate_per_square_metre;
    const double expenses =
        values[rental.flat_rate_chosen.slot] == 1 ? flat_rate : values[rental.expenses.slot];
    const double write_offs_and_interest =
        values.sum(rental.depreciation.slot, rental.interest.slot, rental.special_depreciation.slot);
    return {flat_rate, values[rental.rent.slot] - write_offs_and_interest - expenses};
}

double calc_ezulage(const PersonValues& values, const HomePurchase& purchase, double children) {
    if (purchase.eigenheim_altrecht())
        return 0;
    const Eigenheimzulage allowance = calc_eigenheimzulage(values, purchase, children);
    return allowance.basic + allowance.for_children + std::min(values[P::Vorkosten], max_vorkosten);
}

TForm19::TForm19(QWidget* opener)
    : InputDialog(opener, "", Help{22}, {.ok = "BitBtn1", .cancel = "BitBtn5", .help = "BitBtn4"}) {
    line_up_pages();
    page("Selbstgen.Wohnimmob.", Help{89}, [this] { own_home_page(); });
    for (std::size_t property = 0; property < rental_pages.size(); ++property)
        page(rental_pages[property].title, Help{22}, [this, property] { rental_page(property); });
    recalculate_with([this] {
        rental_sums_ = {calc_verm(working_values(), 0), calc_verm(working_values(), 1)};
    });
}

void TForm19::own_home_page() {
    date("MaskEdit1", "Datum Bauantrag/Anschaffung", {T::Awohnherstellungsdatum, T::Bwohnherstellungsdatum},
         Help{91})
        .check([this](Field& entered) { return accept_date(entered); });
    check_box("CheckBox1", "Kauf  innerhalb 2 Jahren nach dem Jahr der Fertigstellung", P::Innerh_2_jahre,
              Help{98})
        .on_change([this] { recalc_afa_ezul(); });
    group("Vor 1. Jan.1996 gekauft, keine Eigenheimzulage", [this] {
        result("Fedit3", "Sonderausgaben §7b/10e EStG", bausa_ergebnis_, Help{94}).opens("Button1", [this] {
            open_deduction();
        });
    });
    group("Nach 1.1.1996 gekauft oder: nach 26.10.1995 und Antrag", [this] {
        result("Fedit4", "Daten zur Eigenheimzulage", eigenheim_summe_, Help{288}).opens("Button2", [this] {
            open_allowance();
        });
    });
    note("Für selbstgenutzte Immobilien: entweder Sonderausgaben oder Eigenheimzulage!");
}

void TForm19::rental_page(std::size_t property) {
    const RentalPage& rental = rental_pages[property];
    const auto changed = [this] { report_invalid_date(); };
    const auto input = [&](const RentalInput& row, Help help) {
        amount(row.name, row.label, row.slot, help).typed_only().on_change(changed).on_f2([this] {
            open_deduction();
        });
    };
    input(rental.rent, Help{106});
    input(rental.depreciation, Help{107});
    input(rental.interest, Help{286});
    input(rental.special_depreciation, Help{287});
    input(rental.expenses, Help{285});
    group("Werbungskosten oder Pauschale", [&] {
        input(rental.area, Help{285});
        const RentalInput& chosen = rental.flat_rate_chosen;
        check_box(chosen.name, chosen.label, chosen.slot, Help{285}).on_change(changed);
        result(rental.flat_rate_name, rental.flat_rate_label, rental_sums_[property].flat_rate, Help{285});
        result(rental.income_name, "Insgesamt", rental_sums_[property].income, Help{22});
    });
}

HomePurchase TForm19::purchase() const {
    return {field("MaskEdit1").text(), field("CheckBox1").value() == 1};
}

bool TForm19::accept_date(Field& entered) {
    if (!check_datum(entered))
        return false;
    recalc_afa_ezul();
    return true;
}

/// Only a date that came with the case can be invalid here; a typed one is checked on leaving.
void TForm19::report_invalid_date() const {
    if (const QString date_text = purchase().date_text; !is_datum(date_text))
        show_message("Datum fehlerhaft:" + date_text, Severity::warning);
}

void TForm19::recalc_afa_ezul() {
    bausa_ergebnis_ = current_deduction(current_values(), purchase());
    eigenheim_summe_ = calc_ezulage(current_values(), purchase());
    show_results();
}

// The sub-dialog works the depreciation out for the date shown here, which need not be the one stored
// yet. After its Abbruch the stored deduction may be one for another date or other purchase prices.
void TForm19::open_deduction() {
    run_dialog<TBtnBottomDlg14>(this, purchase());
    bausa_ergebnis_ = current_deduction(current_values(), purchase());
    show_results();
}

void TForm19::open_allowance() {
    report_invalid_date();
    run_dialog<TBtnBottomDlg13>(this, purchase());
    eigenheim_summe_ = calc_ezulage(current_values(), purchase());
}

// The two subsidies exclude each other. They are judged by what the calculation will take, which works
// the depreciation out again from the stored purchase prices, whatever was typed as its total.
bool TForm19::check_either_or(const PersonValues& values, const HomePurchase& purchase) {
    const double deduction = current_deduction(values, purchase);
    const double allowance = calc_ezulage(values, purchase);
    if (allowance <= 0 || deduction == 0)
        return true;
    bausa_ergebnis_ = deduction;
    eigenheim_summe_ = allowance;
    show_results();
    return refuse(either_or_message);
}

// Abbruch and the close box leave the case as it was when the dialog opened, and take back what the
// sub-dialogs stored too. While the dialog shows both subsidies they are refused all the same, unless
// nothing has changed: a case may have held both already.
bool TForm19::discard() {
    const bool unchanged = working_values() == opened_values_ && purchase().date_text == opened_date_;
    if (!unchanged && eigenheim_summe_ > 0 && bausa_ergebnis_ != 0)
        return refuse(either_or_message);
    person_values = opened_with();
    return true;
}

void TForm19::opened() {
    bausa_ergebnis_ = current_values()[P::Absonderausg_7b_10e];
    eigenheim_summe_ = current_values().sum(P::Ezulage, P::Kizulage);
    InputDialog::opened();
    opened_values_ = working_values();
    opened_date_ = purchase().date_text;
    // A date field that refuses to be left would bar the way to the other pages.
    if (!is_datum(purchase().date_text))
        notebooks().first()->tabBar()->setFocus();
    purchase().require_date();
    recalc_afa_ezul();
}

bool TForm19::confirm() {
    report_invalid_date();
    purchase().require_date();
    if (!check_either_or(working_values(), purchase()))
        return false;
    put_all();
    set_datevars(current_values(), purchase());
    current_values()[P::Absonderausg_7b_10e] = field("Fedit3").value();
    return true;
}

} // namespace orv
