/*
 * Carries the flow that the printing dialogs share. Choosing a document, changing the font or
 * using a refreshing tool button leads to `refresh`, which has the derived class lay out the
 * chosen document and hands the pages to the preview. `print` lays the document out again instead
 * of taking the preview's pages. A document's number is its button's id in `documents_`, so the
 * order in which buttons are made fixes what `lay_out` and `job_title` are asked for.
 */
#include "app/printing/print_dialog.h"

#include "app/printing/page_preview.h"
#include "platform/messages.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QScrollBar>

namespace orv {
namespace {

QString radio_button_name(qsizetype index) {
    return "RadioButton" + QString::number(index + 1);
}

} // namespace

PrintDialog::PrintDialog(QWidget* opener, const QString& title, Help help, PreviewFont font)
    : Dialog(opener, title, help), documents_(new QButtonGroup(this)), preview_(new PagePreview),
      font_(font) {}

void PrintDialog::arrange(const Action& documents, const Action& preview_head) {
    side_by_side({[&] {
                      documents();
                      // Must follow `documents`, because the font buttons are named after the
                      // number of document buttons made so far.
                      font_group();
                  },
                  [&] {
                      preview_head();
                      preview_->setAccessibleName("Vorschau");
                      add_control(*preview_, "PaintBox1", Help{});
                      place(preview_, true);
                  }});
    cancel_button("CancelBtn", "&Schließen");
    help_button("HelpBtn");
}

void PrintDialog::font_group() {
    // With ten documents, the font buttons become RadioButton11 and RadioButton12.
    const qsizetype first = documents_->buttons().size();
    radio_group(
        "Schrift (pt)", font_, Help{},
        {{radio_button_name(first), "5", small_font}, {radio_button_name(first + 1), "12", large_font}},
        Qt::Horizontal)
        .on_change([this] { refresh(); })
        .control()
        .setToolTip("Vorschau-Schriftgröße");
}

QRadioButton* PrintDialog::document_button(const QString& caption) {
    const auto document = static_cast<int>(documents_->buttons().size());
    auto* button = new QRadioButton(caption);
    // A virtual call, so buttons must not be made in this class's own constructor, where the
    // derived override is not yet in place.
    button->setAccessibleName(job_title(document));
    add_control(*button, radio_button_name(document), Help{});
    documents_->addButton(button, document);
    // The arrow keys check a button without clicking it.
    connect(button, &QRadioButton::toggled, guarded([this, button] {
                // The button that loses the check is toggled too; without this test one choice
                // would lay out the document twice.
                if (!button->isChecked())
                    return;
                preview_->verticalScrollBar()->setValue(0);
                refresh();
            }));
    return button;
}

int PrintDialog::chosen_document() const {
    return documents_->checkedId();
}

void PrintDialog::refreshing_button(const QString& name, Glyph glyph, const QString& hint, Action action) {
    // The action has to be finished when it returns, since the preview is redrawn right after it.
    // If it throws, the redraw is skipped.
    tool_button(name, glyph, hint, [this, action = std::move(action)] {
        action();
        refresh();
    });
}

void PrintDialog::opened() {
    Dialog::opened();
    refresh();
}

/// The sheet is blanked first, so that a faulty document never leaves another one on show.
void PrintDialog::refresh() {
    read_all();
    const bool is_small = static_cast<int>(working(font_)) == small_font;
    const auto zoom = is_small ? PagePreview::Zoom::whole_page : PagePreview::Zoom::doubled;
    const Paper paper = printer_paper(Orientation::upright);
    preview_->set_preview({}, paper, zoom);
    if (chosen_document() >= 0)
        preview_->set_preview(lay_out(chosen_document()), paper, zoom);
}

void PrintDialog::print() {
    // The pages are laid out before `print_pages` is entered, so a document whose layout throws
    // starts no job.
    if (chosen_document() >= 0)
        print_pages(job_title(chosen_document()), lay_out(chosen_document()), Orientation::upright);
}

} // namespace orv
