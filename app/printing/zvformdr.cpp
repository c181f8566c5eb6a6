/*
 * Fills pages of the official forms with the values of the current case, for preview and for
 * print. Each document is a single page, and its number is an index into `form_pages`. The results
 * are computed when the dialog opens and after another case is read, because filling a page just
 * copies what the store holds. `lay_out` then reads the template, places the values with the
 * page's configured offsets and refuses a page that does not fit the paper.
 */
#include "app/printing/zvformdr.h"

#include "app/cases/cases.h"
#include "app/printing/form_template.h"
#include "app/printing/sections.h"
#include "app/settings/zvseitr.h"
#include "app/store/library.h"
#include "platform/application.h"
#include "platform/error.h"
#include "platform/messages.h"
#include "platform/printer.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace orv {
namespace {

struct FormPage {
    // The key of the page's section in form.out.
    const char* code;
    const char* title;
    // Configuration entries, in millimetres, that shift the whole page right and down.
    C left_offset;
    C top_offset;
};

// The order must agree with the buttons that `page_buttons` makes. The wife's pages m0 and m1 use
// the offsets of n0 and n1, so one setting moves both.
constexpr FormPage form_pages[] = {
    {"a0", "Mantelbogen Seite 1", C::Rand_links_mantel1, C::Rand_oben_mantel1},
    {"a1", "Mantelbogen Seite 2", C::Rand_links_mantel2, C::Rand_oben_mantel2},
    {"a2", "Mantelbogen Seite 3", C::Rand_links_mantel3, C::Rand_oben_mantel3},
    {"a3", "Mantelbogen Seite 4", C::Rand_links_mantel4, C::Rand_oben_mantel4},
    {"i0", "Anlage Kinder Seite 1", C::Rand_links_kinder1, C::Rand_oben_kinder1},
    {"i1", "Anlage Kinder Seite 2", C::Rand_links_kinder2, C::Rand_oben_kinder2},
    {"n0", "Anlage N Seite 1", C::Rand_links_n1, C::Rand_oben_n1},
    {"n1", "Anlage N Seite 2", C::Rand_links_n2, C::Rand_oben_n2},
    {"m0", "Anlage N Ehefrau Seite 1", C::Rand_links_n1, C::Rand_oben_n1},
    {"m1", "Anlage N Ehefrau Seite 2", C::Rand_links_n2, C::Rand_oben_n2},
    {"k0", "Anlage KSO Seite 1", C::Rand_links_kso1, C::Rand_oben_kso1},
    {"k1", "Anlage KSO Seite 2", C::Rand_links_kso2, C::Rand_oben_kso2},
    {"v0", "Anlage V Seite 1", C::Rand_links_v1, C::Rand_oben_v1},
    {"v1", "Anlage V Seite 2", C::Rand_links_v2, C::Rand_oben_v2},
    {"f0", "Anlage FW Seite 1", C::Rand_links_fw1, C::Rand_oben_fw1},
    {"f1", "Anlage FW Seite 2", C::Rand_links_fw2, C::Rand_oben_fw2},
    {"g0", "Anlage GSE Seite 1", C::Rand_links_gse1, C::Rand_oben_gse1},
    {"g1", "Anlage GSE Seite 2", C::Rand_links_gse2, C::Rand_oben_gse2},
    {"l0", "Anlage L.u.F Seite 1", C::Rand_links_luf1, C::Rand_oben_luf1},
};

/// The buttons of `form_pages` in their order, two to a line; a row without pages heads those below it.
struct ButtonRow {
    const char* label;
    // The counts add up to 18; with the button added after the loop they match the 19 entries of
    // `form_pages`. A page added in one table needs its button at the same place in the other.
    int pages;
    bool indented = false;
};

constexpr int buttons_per_line = 2;

// The first row takes documents 0 to 3, so "Kinder" stands for 4 and 5; the heading without pages
// uses up no number.
constexpr ButtonRow button_rows[] = {
    {"Mantelbogen (Hauptformular)", 4},
    {"Kinder", 2},
    {"Nichtselbständige Tätigkeit", 0},
    {"Stpfl/Em", 2, true},
    {"Ehefrau", 2, true},
    {"Kapital/Sonstiges", 2},
    {"Vermietung/Verpachtung", 2},
    {"Förderung des WohnEig.", 2},
    {"Gewerbe/Selbst", 2},
};

/// The paper that the forms are made for, upright, and the part of it that a printer reaches, in tenths of
/// a millimetre.
constexpr QSize a4(2100, 2970);
constexpr QSize a4_printable(2000, 2870);

/// The results in the store may be older than the inputs: the result view does not take its own over.
void compute_case() {
    const Hourglass waiting;
    steuer_berechnen();
    int_to_fall();
}

/// A field cut off or left out would go unnoticed on the return, so such a page is not printed at all.
void refuse_unless_on_paper(const Page& filled, const QString& title) {
    const Paper paper = printer_paper(Orientation::upright);
    // Placed texts are measured from the corner of the printable area, not of the sheet, so the
    // room begins at 0, 0.
    const QRectF room(QPointF(), paper.printable.size());
    const auto is_on_paper = [&](const PlacedText& text) {
        const QRectF box = box_of(text);
        // An item with an empty box has nothing that could be cut off, wherever it lies.
        return box.isEmpty() || room.contains(box);
    };
    if (std::ranges::all_of(filled, is_on_paper))
        return;
    const auto is_smaller = [](QSize size, QSize than) {
        // One short side is enough: a sheet of 2970 by 2100 counts as smaller than A4 because of
        // its height.
        return size.width() < than.width() || size.height() < than.height();
    };
    // The causes are tried from the paper inwards. A sheet of 1480 by 2100 is blamed on the
    // format, although its printable area is too small as well; an A4 sheet with 1900 by 2770
    // printable is blamed on the printer's margins. If both are large enough, the configured
    // offsets remain.
    QString cause = "Bitte die Randeinstellung prüfen.";
    if (is_smaller(paper.sheet, a4))
        cause = "Die Formulare brauchen A4 im Hochformat.";
    else if (is_smaller(paper.printable.size(), a4_printable))
        cause = "Bitte in den Druckereigenschaften kleinere Ränder wählen.";
    // Thrown out of `lay_out`, this leaves the preview blank and keeps `print` from starting a
    // job.
    throw Error(title + " passt nicht auf das Papier " + paper.name +
                ": ein Feld stünde außerhalb des bedruckbaren Bereichs. " + cause);
}

} // namespace

TBtnBottomDlg12::TBtnBottomDlg12(QWidget* opener)
    : PrintDialog(opener, "Formulardruck", Help{253}, large_font) {
    arrange([this] { page_buttons(); }, [this] { text("Edit1", "Fall:", fall_name, Help{}).read_only(); });
    tool_button("SpeedButton2", Glyph::print, "Formular ausdrucken", [this] { print(); });
    // The offsets edited here are read from the configuration at the next layout, which the redraw
    // brings about.
    refreshing_button("SpeedButton1", Glyph::margins, "Randeinstellung",
                      [this] { run_dialog<TBtnBottomDlg9>(this); });
    refreshing_button("SpeedButton3", Glyph::open_case, "Fall einlesen", [this] { read_case(); });
    refreshing_button("SpeedButton5", Glyph::printer_setup, "Druckereinstellen", set_up_printer);
    calculator_button("SpeedButton4");
    status_line("Bitte wählen Sie das Formular aus. S1 bedeutet: Seite 1, usw...");
}

void TBtnBottomDlg12::page_buttons() {
    auto* frame = new QGroupBox("Formular");
    auto* grid = new QGridLayout(frame);
    for (const ButtonRow& row : button_rows) {
        const int line = grid->count() == 0 ? 0 : grid->rowCount();
        auto* label = new QLabel(row.label);
        label->setIndent(row.indented ? fontMetrics().height() : 0);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        grid->addWidget(label, line, 0);
        for (int page = 0; page < row.pages; ++page)
            grid->addWidget(document_button("S" + QString::number(page + 1)), line + page / buttons_per_line,
                            1 + page % buttons_per_line);
    }
    // Has to be made last to get number 18, the entry "l0". The button serves as its own label and
    // spans the full width of the grid.
    grid->addWidget(document_button("Land u. Forstw. S1"), grid->rowCount(), 0, 1, -1);
    place(frame, true);
}

void TBtnBottomDlg12::opened() {
    // Runs before the base class draws, so that no page is filled from results older than the
    // inputs.
    compute_case();
    PrintDialog::opened();
}

void TBtnBottomDlg12::read_case() {
    // The new case is asked for only if the first check agrees; a refusal there and a failed
    // reading both end in the message below.
    const bool is_read = check_geaendert() && fall_einlesen("Fall für den Formulardruck");
    // Saving the old case may have renamed it.
    field("Edit1").reload();
    // The tool button redraws the preview after this method, so the new case's results must be in
    // place by then.
    if (is_read)
        compute_case();
    else
        show_message("Es wird kein Fall eingelesen");
}

std::vector<Page> TBtnBottomDlg12::lay_out(int document) const {
    const FormPage& page = form_pages[document];
    // Read again for each layout, so the preview and the print each use the file as it is at that
    // moment.
    const QByteArray bytes = read_section_file(form_template_file, form_template_file);
    const QPointF offset(config_values[page.left_offset], config_values[page.top_offset]);
    Page filled = fill_form_page(parse_form_page(bytes, page.code), offset);
    // Applies to the preview too, so a page that does not fit is reported as soon as it is chosen.
    refuse_unless_on_paper(filled, page.title);
    return {std::move(filled)};
}

QString TBtnBottomDlg12::job_title(int document) const {
    return form_pages[document].title;
}

} // namespace orv
