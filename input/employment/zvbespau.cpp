/*
 * Takes the months worked in three professions with special flat rates and turns them into one
 * deduction, which add_up stores as a total.
 */
#include "input/employment/zvbespau.h"

#include <algorithm>

namespace orv {
namespace {

// The captions in TForm5 repeat these three rates as text, so both have to change together.
constexpr double journalist_per_month = 115;
constexpr double artiste_per_month = 265;
constexpr double soloist_per_month = 365;
constexpr double arbeitnehmer_pauschbetrag = 2000;

} // namespace

double calc_bes_pausch(const PersonValues& values) {
    // Negative months count as 0, so they cannot reduce another profession's amount.
    const auto months = [&values](P slot) { return std::max(values[slot], 0.0); };
    const double flat_rates = months(P::Arb_l_15) * journalist_per_month +
                              months(P::Arb_l_20) * artiste_per_month +
                              months(P::Arb_l_25) * soloist_per_month;
    // The lump sum is added once, however many professions have months: 12 months as a journalist
    // give 1380 + 2000 = 3380.
    return flat_rates > 0 ? flat_rates + arbeitnehmer_pauschbetrag : 0;
}

TForm5::TForm5(QWidget* opener)
    : DetailDialog(opener, "Besondere Pauschsätze für bestimmte Berufe", Help{55}) {
    heading("Besondere Pauschsätze für bestimmte Berufsgruppen:");
    remark("Bitte immer die Anzahl der Monate eingeben (0..12)");
    group("Ihre Kategorie:", [this] {
        month_list("ComboBox1", "Journalist (115/Monat)", P::Arb_l_15, Help{55});
        month_list("Combobox2", "Artist (265/Monat)", P::Arb_l_20, Help{55});
        month_list("ComboBox3", "Solist (365/Monat)", P::Arb_l_25, Help{55});
    });
    description("Edit1", "Art der Tätigkeit", {T::A_besond_beruf, T::Besond_beruf});
    // The names are the defaults of DetailDialog and have to match them, since findChild returns
    // null for an unknown name.
    for (const char* button : {"BitBtn1", "BitBtn2"})
        set_help(*findChild<QWidget*>(button), Help{55});
}

void TForm5::add_up(PersonValues& values) const {
    values[P::Besond_pausch] = calc_bes_pausch(values);
}

} // namespace orv
