#pragma once

#include "app/fields/dialog.h"
#include "platform/page.h"

class QButtonGroup;
class QRadioButton;

namespace orv {

class PagePreview;

/// The base of the two printing dialogs: a choice of documents on the left, the preview on the right.
/// Their documents are laid out for an upright sheet and printed so, whatever the printer set-up says.
class PrintDialog : public Dialog {
protected:
    /// About the size of the print on the screen: the small font shows the whole page, the large one
    /// doubles it.
    enum PreviewFont { small_font = 5, large_font = 12 };

    PrintDialog(QWidget* opener, const QString& title, Help help, PreviewFont font);

    /// The pages of the document with that number, and what its print job is called.
    virtual std::vector<Page> lay_out(int document) const = 0;
    virtual QString job_title(int document) const = 0;

    /// Declares the body and the buttons. `documents` and `preview_head` declare the dialog's own rows.
    void arrange(const Action& documents, const Action& preview_head);

    /// The radio button of the next document; they are numbered from 0.
    QRadioButton* document_button(const QString& caption);

    /// -1 until the user has chosen one.
    int chosen_document() const;

    /// A tool button after whose action the preview is drawn again.
    void refreshing_button(const QString& name, Glyph glyph, const QString& hint, Action action);

    void opened() override;
    virtual void refresh();
    void print();

private:
    void font_group();

    QButtonGroup* documents_;
    PagePreview* preview_;
    double font_;
};

} // namespace orv
