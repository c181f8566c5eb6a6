/*
 * Drives the form and attachment print dialogs through their buttons and checks the preview and
 * the PDF they print. PrintDialogTest starts from a case marked as unchanged and restores the
 * printer's page layout afterwards. The tests replace form.out or anlagen.dat, or use the
 * delivered file. shown_in() measures the preview from the sheet's edge, whereas box_of() counts
 * from the printable area, so a field at 40 mm is found at 45 and at 40.
 */
#include "app/cases/cases.h"
#include "app/printing/zvanldr.h"
#include "app/printing/zvformdr.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "tests/support/case_test.h"
#include "tests/support/full_disk.h"
#include "tests/support/printed_pdf.h"

#include <QAbstractScrollArea>
#include <QFile>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>

namespace orv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

QString radio_button(int number) {
    return "RadioButton" + QString::number(number);
}

/// Where the preview shows paper and where ink, in pixels.
struct Shown {
    // The sheet is taken to be 210 mm wide, which gives ink_mm() its scale. The picture must show
    // a sheet, as ink_mm() divides by its width.
    QRect sheet;
    QRect ink;

    /// The ink's top left corner in millimetres from the sheet's.
    QPointF ink_mm() const { return QPointF(ink.topLeft() - sheet.topLeft()) * 210.0 / sheet.width(); }
};

// Takes the pixel in the top left corner as the background. Of the other pixels, white ones widen
// the sheet and the rest widen the ink, so the corner must stay free of paper and a coloured frame
// round the sheet would count as ink. On an empty sheet the ink stays null. Only the visible part
// of the viewport is grabbed.
Shown shown_in(const QWidget& dialog) {
    const QImage picture = control<QAbstractScrollArea>(dialog, "PaintBox1").viewport()->grab().toImage();
    Shown shown;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            if (colour != picture.pixel(0, 0))
                (colour == qRgb(255, 255, 255) ? shown.sheet : shown.ink) |= QRect(x, y, 1, 1);
        }
    }
    return shown;
}

class PrintDialogTest : public CaseTest {
protected:
    PrintDialogTest() {
        fall_name = "Kein Fall";
        fall_geaendert = false;
    }

    /// A test may change the paper as the set-up would.
    ~PrintDialogTest() override { printer().setPageLayout(set_up_); }

    std::vector<PrintedPage> print(QWidget& dialog, const QString& button) {
        const QString path = temp_path("Druck.pdf");
        // Removes the PDF of an earlier call, so that a job that printed nothing cannot pass with
        // the old pages. The file name is queued before the click, because it is asked for while
        // the click is being handled.
        QFile::remove(path);
        will_choose_file(path);
        click(dialog, button);
        return read_pdf(path);
    }

private:
    const QPageLayout set_up_ = printer().pageLayout();
};

class FormDialogTest : public PrintDialogTest {
protected:
    PrintedPage print_form(QWidget& dialog) { return print(dialog, "SpeedButton2").at(0); }
    static void write_template(const QByteArray& bytes) { replace_file(program_file("form.out"), bytes); }
};

TEST_F(FormDialogTest, EachButtonPrintsItsPageWithItsMargins) {
    struct Choice {
        const char* code;
        C left;
        C top;
    };
    // The rows follow the radio buttons, from RadioButton1 for a0 to RadioButton19 for l0. The m
    // pages share the margins of the n pages.
    const Choice choices[] = {{"a0", C::Rand_links_mantel1, C::Rand_oben_mantel1},
                              {"a1", C::Rand_links_mantel2, C::Rand_oben_mantel2},
                              {"a2", C::Rand_links_mantel3, C::Rand_oben_mantel3},
                              {"a3", C::Rand_links_mantel4, C::Rand_oben_mantel4},
                              {"i0", C::Rand_links_kinder1, C::Rand_oben_kinder1},
                              {"i1", C::Rand_links_kinder2, C::Rand_oben_kinder2},
                              {"n0", C::Rand_links_n1, C::Rand_oben_n1},
                              {"n1", C::Rand_links_n2, C::Rand_oben_n2},
                              {"m0", C::Rand_links_n1, C::Rand_oben_n1},
                              {"m1", C::Rand_links_n2, C::Rand_oben_n2},
                              {"k0", C::Rand_links_kso1, C::Rand_oben_kso1},
                              {"k1", C::Rand_links_kso2, C::Rand_oben_kso2},
                              {"v0", C::Rand_links_v1, C::Rand_oben_v1},
                              {"v1", C::Rand_links_v2, C::Rand_oben_v2},
                              {"f0", C::Rand_links_fw1, C::Rand_oben_fw1},
                              {"f1", C::Rand_links_fw2, C::Rand_oben_fw2},
                              {"g0", C::Rand_links_gse1, C::Rand_oben_gse1},
                              {"g1", C::Rand_links_gse2, C::Rand_oben_gse2},
                              {"l0", C::Rand_links_luf1, C::Rand_oben_luf1}};
    case_texts[T::User_name] = "Müller";
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    int number = 0;
    for (const auto& [code, left, top] : choices) {
        SCOPED_TRACE(code);
        // The template holds just the section under test, so a button that asks for another page
        // is refused. Unequal offsets tell left from top: 40 - 10 = 30 and 50 + 2.5 = 52.5.
        write_template("#" + QByteArray(code) + "\nTitel\n40 50 0 s 0\n");
        config_values[left] = -10;
        config_values[top] = 2.5;
        click(dialog, radio_button(++number));
        const QRectF box = print_form(dialog).box_of("Müller");
        EXPECT_NEAR(box.left(), 30, 0.1);
        EXPECT_NEAR(box.top(), 52.5, 0.1);
        config_values[left] = config_values[top] = 0;
    }
}

TEST_F(FormDialogTest, ThePreviewShowsThePrintOnATrueSheetAndFollowsTheMargins) {
    case_texts[T::User_name] = "HHH";
    write_template("#a0\nTitel\n40 50 0 s 0\n");
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    EXPECT_TRUE(shown_in(dialog).ink.isNull());

    // The printable area begins 5 mm inside the sheet, and a capital 0.7 mm below the top of its cell.
    press(dialog, Qt::Key_Space);
    const Shown large = shown_in(dialog);
    EXPECT_NEAR(large.ink_mm().x(), 45, 0.7);
    EXPECT_NEAR(large.ink_mm().y(), 55.7, 0.7);
    EXPECT_EQ(control<QAbstractScrollArea>(dialog, "PaintBox1").horizontalScrollBar()->maximum(), 0);

    click(dialog, "RadioButton20");
    // The handler is queued first, since the margins dialog runs inside the click. Fedit1 moves
    // the page 10 mm right and Fedit16 moves it 5 mm up: 45 + 10 = 55 and 55.7 - 5 = 50.7. The
    // preview is now half as large, yet the millimetres must still agree.
    will_handle("TBtnBottomDlg9", [](QWidget& margins) {
        enter(margins, "Fedit1", "10");
        enter(margins, "Fedit16", "-5");
        click(margins, "OKBtn");
    });
    click(dialog, "SpeedButton1");
    const Shown small = shown_in(dialog);
    EXPECT_NEAR(small.sheet.width() * 2, large.sheet.width(), 2);
    EXPECT_NEAR(small.sheet.height() * 210.0 / small.sheet.width(), 297, 1);
    EXPECT_NEAR(small.ink_mm().x(), 55, 0.7);
    EXPECT_NEAR(small.ink_mm().y(), 50.7, 0.7);
}

TEST_F(FormDialogTest, APageIsPrintedUprightWhateverTheSetUp) {
    case_texts[T::User_name] = "Müller";
    write_template("#a2\nTitel\n40 280 0 s 0\n");
    printer().setPageOrientation(QPageLayout::Landscape);
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    click(dialog, "RadioButton20");
    click(dialog, "RadioButton3");
    // The halved preview brings the foot of the sheet into view, where the field at 280 mm shows
    // at 280 + 5 + 0.7.
    const Shown shown = shown_in(dialog);
    EXPECT_NEAR(shown.sheet.height() * 210.0 / shown.sheet.width(), 297, 1);
    EXPECT_NEAR(shown.ink_mm().y(), 285.7, 0.7);
    PrintedPage page = print_form(dialog);
    EXPECT_NEAR(page.sheet.width(), 210, 0.1);
    EXPECT_NEAR(page.sheet.height(), 297, 0.1);
    EXPECT_NEAR(page.box_of("Müller").top(), 280, 0.1);

    // A page whose fields all lie within a smaller paper is printed on it.
    printer().setPageSize(QPageSize(QPageSize::A5));
    // Printing reads the template anew, as no radio button is clicked after this change. The field
    // at 180 mm lies within the 210 mm of an upright A5 sheet.
    write_template("#a2\nTitel\n40 180 0 s 0\n");
    page = print_form(dialog);
    EXPECT_NEAR(page.sheet.height(), 210, 0.1);
    EXPECT_NEAR(page.box_of("Müller").top(), 180, 0.1);
    EXPECT_EQ(printer().pageLayout().orientation(), QPageLayout::Landscape) << "the set-up keeps its choice";
}

TEST_F(FormDialogTest, APageWhoseFieldsWouldLeaveThePaperIsRefusedWithTheCause) {
    struct Refusal {
        QPageSize::PageSizeId paper;
        double printer_margin_mm;
        double left_offset_mm;
        const char* cause;
    };
    // A5 is only 148 mm wide, too narrow for a field at 180 mm. Margins of 20 mm leave A4 a
    // printable area of 170 by 257 mm. With margins of 5 mm it is 200 mm wide: "Müller" ends at
    // 180 + 6 * 2.54 = 195.24 and fits, but 10 mm further right it ends at 205.24.
    const Refusal refusals[] = {
        {QPageSize::A5, 5, 0,
         "A5: ein Feld stünde außerhalb des bedruckbaren Bereichs. Die Formulare brauchen "
         "A4 im Hochformat."},
        {QPageSize::A4, 20, 0,
         "A4: ein Feld stünde außerhalb des bedruckbaren Bereichs. Bitte in den "
         "Druckereigenschaften kleinere Ränder wählen."},
        {QPageSize::A4, 5, 10,
         "A4: ein Feld stünde außerhalb des bedruckbaren Bereichs. Bitte die "
         "Randeinstellung prüfen."},
    };
    case_texts[T::User_name] = "Müller";
    // On A4 within 5 mm of its edges, this page fits.
    write_template("#a2\nTitel\n40 50 0 s 0\n180 280 0 s 0\n");
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    click(dialog, "RadioButton3");
    EXPECT_FALSE(shown_in(dialog).ink.isNull());
    click(dialog, "RadioButton4");
    EXPECT_THAT(messages(), ElementsAre("Die Datei form.out hat keinen Abschnitt #a3"));
    for (const auto& [paper, printer_margin, left_offset, cause] : refusals) {
        SCOPED_TRACE(cause);
        printer().setPageSize(QPageSize(paper));
        printer().setPageMargins(QMarginsF(printer_margin, printer_margin, printer_margin, printer_margin),
                                 QPageLayout::Millimeter);
        config_values[C::Rand_links_mantel3] = left_offset;
        click(dialog, "RadioButton3");
        click(dialog, "SpeedButton2");
        const QString refusal = QString("Mantelbogen Seite 3 passt nicht auf das Papier ") + cause;
        // One message comes from choosing the page and one from the print button. messages() holds
        // just what came in since the last call. No file name is queued, because nothing gets as
        // far as printing.
        EXPECT_THAT(messages(), ElementsAre(refusal, refusal));
        EXPECT_TRUE(shown_in(dialog).ink.isNull());
        click(dialog, "RadioButton4");
        EXPECT_THAT(messages(), ElementsAre("Die Datei form.out hat keinen Abschnitt #a3"));
    }
}

TEST_F(FormDialogTest, NothingIsPrintedWithoutASoundPage) {
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    // With no page chosen the print button does nothing and says nothing. RadioButton1 then finds
    // its page in the delivered form.out, as no template has been written yet.
    click(dialog, "SpeedButton2");
    click(dialog, "RadioButton1");
    EXPECT_THAT(messages(), IsEmpty());

    write_template("#a1\nTitel\n40 50 0 A 1\n40 60 0 A 660\n");
    const auto expect_refusal = [&](const QString& button, const QString& message) {
        click(dialog, button);
        click(dialog, "SpeedButton2");
        EXPECT_THAT(messages(), ElementsAre(message, message));
        EXPECT_TRUE(shown_in(dialog).ink.isNull());
    };
    expect_refusal("RadioButton2", "Zeile 4 der Datei form.out ist fehlerhaft: \"40 60 0 A 660\"");
    expect_refusal("RadioButton3", "Die Datei form.out hat keinen Abschnitt #a2");
    QFile::remove(program_file("form.out"));
    expect_refusal("RadioButton4", "Kann Datei form.out nicht finden");
}

TEST_F(FormDialogTest, PrintsFreshResultsOfTheCurrentCaseAndOfOneReadIn) {
    // The saved case earns 30000 and the current one 50000, so the printed sums of 28000 and 48000
    // show which case was calculated.
    person_values[taxpayer][P::V_arbeitslohn] = 30000;
    ASSERT_TRUE(do_save(temp_path("alt.s96")));
    kein_fall("Neuer Fall");
    person_values[taxpayer][P::V_arbeitslohn] = 50000;
    fall_geaendert = true;

    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    EXPECT_EQ(text_of(dialog, "Edit1"), "Neuer Fall");
    click(dialog, "RadioButton2");
    EXPECT_THAT(print_form(dialog).lines(), Contains("48000 0")) << "less the lump sum of 2000 DM";

    // Yes to saving, then no file name: the save is given up, and with it the reading. The current
    // case keeps its 50000 and still counts as changed, so the question comes again below.
    will_answer(QMessageBox::Yes);
    will_choose_file({});
    click(dialog, "SpeedButton3");
    EXPECT_THAT(messages(), ElementsAre("Fall geändert- Abspeichern?", "Es wird kein Fall eingelesen"));
    EXPECT_EQ(person_values[taxpayer][P::V_arbeitslohn], 50000);

    will_answer(QMessageBox::No);
    will_choose_file(temp_path("alt.s96"));
    click(dialog, "SpeedButton3");
    EXPECT_THAT(messages(), ElementsAre("Fall geändert- Abspeichern?"));
    EXPECT_EQ(text_of(dialog, "Edit1"), "alt.s96");
    EXPECT_THAT(print_form(dialog).lines(), Contains("28000 0"));
}

TEST_F(FormDialogTest, AFailedJobIsReported) {
    TBtnBottomDlg12 dialog(nullptr);
    open(dialog);
    click(dialog, "RadioButton1");
    will_choose_file(temp_path("Druck.pdf"));
    {
        // The disk is full only while the job runs; the guard's scope ends before the messages are
        // read.
        const FullDisk full;
        click(dialog, "SpeedButton2");
    }
    EXPECT_THAT(messages(),
                ElementsAre("Kann den Druck in die Datei " + temp_path("Druck.pdf") + " nicht abschließen"));
}

class AttachmentDialogTest : public PrintDialogTest {
protected:
    std::vector<PrintedPage> print_attachment(QWidget& dialog) { return print(dialog, "SpeedButton1"); }
    static void write_attachments(const QByteArray& bytes) {
        replace_file(program_file("anlagen.dat"), bytes);
    }
};

TEST_F(AttachmentDialogTest, EachDeliveredTopicFitsOnePageAtTheWidestMargin) {
    // The rows follow RadioButton1 to RadioButton10, each with the key that Edit1 shows and a part
    // of the printed heading. The delivered anlagen.dat is used here. With the margin of 20 its
    // text starts at 40 mm and may reach 200, which leaves 160 mm for a line.
    const std::pair<QString, std::string> topics[] = {
        {"Unfallkosten", "Unfallkosten"},
        {"Umzugskosten", "veranlaßter Umzug"},
        {"Doppelte-Haushaltsfuehrung", "Doppelte Haushaltsführung"},
        {"Bewerbungskosten", "Bewerbungskosten"},
        {"Krankheitskosten", "Krankheitskosten"},
        {"KFZ-Kosten", "Kraftfahrzeug"},
        {"Arbeitszimmer", "Häusliches Arbeitszimmer"},
        {"Dienstreise", "Dienstreisen"},
        {"Fortbildungskosten", "Fortbildung"},
        {"Kinderbetreuungskosten", "Kinderbetreuungskosten (§ 33c"}};
    config_values[C::Linker_rand] = 20;
    TBtnBottomDlg10 dialog(nullptr);
    open(dialog);
    EXPECT_EQ(text_of(dialog, "Edit1"), "Vorschau");
    int number = 0;
    for (const auto& [key, heading] : topics) {
        SCOPED_TRACE(heading);
        click(dialog, radio_button(++number));
        EXPECT_EQ(text_of(dialog, "Edit1"), key);
        const std::vector<PrintedPage> pages = print_attachment(dialog);
        ASSERT_EQ(pages.size(), 1U);
        EXPECT_THAT(pages[0].lines().at(1).toStdString(), HasSubstr(heading));
        EXPECT_NEAR(pages[0].box_of("Summe").left(), 40, 0.1);
        EXPECT_EQ(pages[0].lines().last(), "Ort, Datum Unterschrift");
        for (const PrintedWord& word : pages[0].words)
            EXPECT_LE(word.box.right(), 200) << word.text.toStdString();
    }
}

TEST_F(AttachmentDialogTest, PrintsASectionLineForLine) {
    config_values[C::Linker_rand] = -20;
    // The blank line, the word, the long line and 97 more make 100 lines: 65 on the first page and
    // 35 on the second. The section is found although its header goes on after the name. The
    // literal is split after \xe1 because the e that follows would be read as another digit of the
    // number.
    write_attachments("#Unfallkosten\r\n#Dienstreise mit Zusatz\r\n\r\n  Gr\x94\xe1"
                      "e\r\n" +
                      QByteArray(80, 'x') + "zuviel\r\n" + QByteArray("Zeile\r\n").repeated(97));
    TBtnBottomDlg10 dialog(nullptr);
    open(dialog);
    click(dialog, "RadioButton8");
    std::vector<PrintedPage> pages = print_attachment(dialog);
    ASSERT_EQ(pages.size(), 2U);
    // The margin of -20 puts column 0 at the left end of the printable area, so two blanks move
    // the word by 2 * 2.33 = 4.66 mm, and the blank line above moves it down by 4.4 mm.
    EXPECT_NEAR(pages[0].box_of("Größe").left(), 2 * 2.33, 0.1);
    EXPECT_NEAR(pages[0].box_of("Größe").top(), 4.4, 0.1);
    // lines() leaves out the blank first line, so the long line comes second. It is cut after 80
    // characters, which drops "zuviel".
    EXPECT_EQ(pages[0].lines().at(1), QString(80, 'x'));
    EXPECT_EQ(pages[1].lines().size(), 35);

    // This section is empty, as the next header follows at once, but it still prints one blank
    // page.
    click(dialog, "RadioButton1");
    pages = print_attachment(dialog);
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_THAT(pages[0].words, IsEmpty());
}

TEST_F(AttachmentDialogTest, IsPrintedUprightWhateverTheSetUp) {
    write_attachments("#Unfallkosten\r\n" + QByteArray("Zeile\r\n").repeated(100));
    // Upright, 287 mm hold 65 lines of 4.4 mm. Sideways there would be 200 mm for 45 lines, and
    // the 100 lines would need three pages.
    printer().setPageOrientation(QPageLayout::Landscape);
    TBtnBottomDlg10 dialog(nullptr);
    open(dialog);
    click(dialog, "RadioButton1");
    const std::vector<PrintedPage> pages = print_attachment(dialog);
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_NEAR(pages[0].sheet.height(), 297, 0.1);
    EXPECT_EQ(pages[0].lines().size(), 65);
}

TEST_F(AttachmentDialogTest, AMissingSectionOrFileIsReported) {
    write_attachments("#Unfallkosten\nText\n");
    TBtnBottomDlg10 dialog(nullptr);
    open(dialog);
    // Nothing is chosen yet, so this click gives no message. Choosing RadioButton6 reports the
    // missing section, and printing once the file is gone reports the missing file.
    click(dialog, "SpeedButton1");
    click(dialog, "RadioButton6");
    QFile::remove(program_file("anlagen.dat"));
    click(dialog, "SpeedButton1");
    EXPECT_THAT(messages(), ElementsAre("Die Datei anlagen.dat hat keinen Abschnitt #KFZ-Kosten",
                                        "Kann Datei Anlagen.dat nicht finden"));
}

} // namespace
} // namespace orv
