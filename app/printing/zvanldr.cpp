/*
 * Offers a fixed list of topics and prints the chosen one's text as plain lines. The number of a
 * button is its index in `topics`, which leads to the caption and to the section key. `refresh`
 * updates the key on show before the base class draws the preview, and `lay_out` reads the data
 * file again each time.
 */
#include "app/printing/zvanldr.h"

#include "app/printing/attachments.h"
#include "app/printing/sections.h"
#include "app/printing/text_printing.h"
#include "app/settings/zvconf.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The caption labels the button and names the print job; the key finds the section in the file, so
// it must match a header there.
struct Topic {
    const char* caption;
    const char* key;
};

constexpr Topic topics[] = {
    {"Unfallkosten", "Unfallkosten"},
    {"Umzugskosten", "Umzugskosten"},
    {"Dopp. Haush. Führung", "Doppelte-Haushaltsfuehrung"},
    {"Bewerbungskosten", "Bewerbungskosten"},
    {"Krankheitskosten", "Krankheitskosten"},
    {"KFZ Kosten", "KFZ-Kosten"},
    {"Arbeitszimmer", "Arbeitszimmer"},
    {"Dienstreise", "Dienstreise"},
    {"Fortbildungskosten", "Fortbildungskosten"},
    {"Kinderbetreuungskosten", "Kinderbetreuungskosten"},
};

} // namespace

TBtnBottomDlg10::TBtnBottomDlg10(QWidget* opener)
    : PrintDialog(opener, "Anlagen drucken", Help{271}, small_font) {
    arrange([this] { topic_buttons(); },
            [this] { text("Edit1", "Anlage:", shown_key_, Help{}).read_only(); });
    tool_button("SpeedButton1", Glyph::print, "Anlage ausdrucken", [this] { print(); });
    // `lay_out_lines` takes its indent from the configuration, so the redraw after this dialog
    // shows a changed margin.
    refreshing_button("SpeedButton4", Glyph::margins, "Linken Rand einstellen", [this] {
        run_dialog<TTabbedNotebookDlg>(this, TTabbedNotebookDlg::Start::left_margin);
    });
    refreshing_button("SpeedButton2", Glyph::printer_setup, "Druckereinstellung", set_up_printer);
    calculator_button("SpeedButton3");
    status_line("Bitte Anlage wählen und dann Drucken aktivieren");
}

void TBtnBottomDlg10::topic_buttons() {
    auto* frame = new QGroupBox("Thema");
    auto* column = new QVBoxLayout(frame);
    for (const Topic& topic : topics)
        column->addWidget(document_button(topic.caption));
    place(frame, true);
}

void TBtnBottomDlg10::refresh() {
    // Before a choice the number is -1, which must not be used as an index. Document 2 shows
    // "Doppelte-Haushaltsfuehrung", the key and not the button's shorter caption.
    shown_key_ = chosen_document() < 0 ? "Vorschau" : topics[chosen_document()].key;
    // Comes before the base call, which can throw on a missing file or section; the field then
    // still names the chosen topic.
    field("Edit1").reload();
    PrintDialog::refresh();
}

// The number must be an index of `topics`; the base class calls this only once a document is
// chosen.
std::vector<Page> TBtnBottomDlg10::lay_out(int document) const {
    const QByteArray bytes = read_section_file(attachment_file, "Anlagen.dat");
    return lay_out_lines(parse_attachment(bytes, topics[document].key), printer_paper(Orientation::upright));
}

QString TBtnBottomDlg10::job_title(int document) const {
    return topics[document].caption;
}

} // namespace orv
