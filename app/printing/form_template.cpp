#include "app/printing/form_template.h"

#include "app/printing/sections.h"
#include "app/store/case_store.h"
#include "app/store/number_text.h"
#include "orvcalc/marital_status.h"
#include "platform/error.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

namespace orv {
namespace {

constexpr int items_per_line = 5;
constexpr int longest_item = 30;

/// Numbers are placed as if they had ten characters to the inch.
constexpr double character_step = 25.4;

struct SourceLetter {
    char letter;
    FormSource source;
    std::size_t slots;
};

constexpr SourceLetter source_letters[] = {
    {'a', FormSource::taxpayer_value, slot_count<P>},  {'b', FormSource::wife_value, slot_count<P>},
    {'c', FormSource::taxpayer_result, slot_count<S>}, {'d', FormSource::wife_result, slot_count<S>},
    {'e', FormSource::joint_value, slot_count<J>},     {'s', FormSource::case_text, slot_count<T>},
};

std::optional<int> whole_number(const QString& item) {
    const QByteArray digits = item.toLatin1();
    const char* end = digits.data() + digits.size();
    std::int16_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

const SourceLetter* source_of(const QString& item) {
    const auto* found = std::ranges::find_if(
        source_letters, [&](const SourceLetter& each) { return item.toLower() == QChar(each.letter); });
    return found == std::end(source_letters) ? nullptr : found;
}

std::optional<FormField> parse_field(const QString& line) {
    const QStringList items = line.split(' ');
    if (items.size() != items_per_line)
        return std::nullopt;
    const auto x = whole_number(items[0]);
    const auto y = whole_number(items[1]);
    const auto box_width = whole_number(items[2]);
    const SourceLetter* letter = source_of(items[3]);
    const auto slot = whole_number(items[4]);
    if (!x || !y || !box_width || !letter || !slot || *slot < 0 ||
        std::cmp_greater_equal(*slot, letter->slots))
        return std::nullopt;
    return FormField{*x, *y, *box_width, letter->source, static_cast<std::size_t>(*slot), items[3].isLower()};
}

/// The wife's texts: her name, birth date, religion and profession, the texts of her own pages, and the date
/// of her own home.
constexpr T wifes_texts[] = {
    T::Alter_ef,
    T::Vorn_ef,
    T::Beruf_ef,
    T::Religion_ef,
    T::Ehefr_nachname,
    T::Salter_ef,
    T::Bwohnherstellungsdatum,
    T::Bfertigstdatum,
    T::Vertr_20,
    T::D_vertr_20,
    T::Vertr_10_bau,
    T::Vertr_10_lebensvers,
    T::D_vertr_10_lebensvers,
    T::Vertr_10_ratenspar,
    T::D_vertr_10_ratenspar,
    T::Vertr_10_wertpspar,
    T::D_vertr_10_wertpspar,
    T::Vertr_10_wohnung,
    T::Amtl_kennz,
    T::Ds_1_ortstr,
    T::Ds_2_ortstr,
    T::Ds_3_ortstr,
    T::Ds_4_ortstr,
    T::Mehr_verpfl_art,
    T::Besond_beruf,
    T::D_haush_ort,
};

bool is_single() {
    return person_values[taxpayer][P::Familienstand] == familienstand::single;
}

/// A single person's case keeps the wife's entries for when the marriage is entered again, but its return
/// takes none of them, and so its forms show none of them either. Her religion and months in the church
/// stay in her column for the calculation, but they are hers.
bool is_set_aside(const FormField& field) {
    const auto slot = static_cast<P>(field.slot);
    return is_single() && (!is_household_slot(slot) || slot == P::Religion || slot == P::Kirche_monate);
}

bool is_wifes_text(const FormField& field) {
    return is_single() && std::ranges::find(wifes_texts, static_cast<T>(field.slot)) != std::end(wifes_texts);
}

QString text_of(const FormField& field) {
    const auto text = [&](double amount) { return real_to_text(amount) + (field.ends_early ? "   " : ""); };
    const auto number = [&](const auto& values) { return text(values.cells.at(field.slot)); };
    switch (field.source) {
    case FormSource::taxpayer_value:
        return number(person_values[taxpayer]);
    case FormSource::wife_value:
        return is_set_aside(field) ? text(0) : number(person_values[wife]);
    case FormSource::taxpayer_result:
        return number(person_results[taxpayer]);
    case FormSource::wife_result:
        return number(person_results[wife]);
    case FormSource::joint_value:
        return number(joint_values);
    case FormSource::case_text:
        break;
    }
    return is_wifes_text(field) ? QString() : case_texts.cells.at(field.slot);
}

/// Halves go to the even unit. The bound is far off any paper, and reached only by hand-edited margins.
QPoint rounded(QPointF position) {
    constexpr double far_off = 1e6;
    const auto whole = [](double units) {
        return static_cast<int>(std::nearbyint(std::clamp(units, -far_off, +far_off)));
    };
    return {whole(position.x()), whole(position.y())};
}

void place_text(Page& page, const QString& text, QPointF start, double box_width) {
    if (box_width == 0) {
        page.push_back({rounded(start), text});
        return;
    }
    for (qsizetype index = 0; index < text.size(); ++index)
        page.push_back({rounded(start + QPointF(box_width, 0) * static_cast<double>(index)), text[index]});
}

/// Wide boxes only move the start: the number is drawn in one piece.
void place_number(Page& page, const QString& text, QPointF end, double box_width) {
    const auto length = static_cast<double>(text.size());
    const double width = character_step * length + std::max(box_width - character_step, 0.0) * (length - 1);
    page.push_back({rounded(end - QPointF(width, 0)), text});
}

} // namespace

std::vector<FormField> parse_form_page(const QByteArray& bytes, const QString& page_code) {
    std::vector<FormField> fields;
    for (const auto& [number, text] : section_lines(bytes, form_template_file, page_code, 1)) {
        const std::optional<FormField> field = parse_field(text);
        if (!field)
            throw Error("Zeile " + QString::number(number) + " der Datei " + form_template_file +
                        " ist fehlerhaft: \"" + text + '"');
        fields.push_back(*field);
    }
    return fields;
}

Page fill_form_page(const std::vector<FormField>& fields, QPointF offset) {
    Page page;
    for (const FormField& field : fields) {
        const auto place = field.source == FormSource::case_text ? place_text : place_number;
        place(page, text_of(field).left(longest_item), (QPointF(field.x, field.y) + offset) * units_per_mm,
              field.box_width * units_per_mm);
    }
    return page;
}

} // namespace orv
