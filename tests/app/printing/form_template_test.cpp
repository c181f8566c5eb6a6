/*
 * Checks how a page of the form template is read and filled from the shared case arrays. The tests
 * set values and texts, pass a small page as bytes to placed(), and compare the texts with their
 * positions in tenths of a millimetre. A field line gives x and y in millimetres, a character
 * pitch, a source letter and a slot number.
 */
#include "app/printing/form_template.h"

#include "orvcalc/marital_status.h"
#include "platform/error.h"
#include "tests/support/case_test.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class FormTemplateTest : public CaseTest {
protected:
    /// Each text of the page as "x,y:text".
    static QStringList placed(const QByteArray& bytes, QPointF offset = {}) {
        QStringList texts;
        for (const PlacedText& each : fill_form_page(parse_form_page(bytes, "n0"), offset))
            texts << QString("%1,%2:%3").arg(each.top_left.x()).arg(each.top_left.y()).arg(each.text);
        return texts;
    }
};

TEST_F(FormTemplateTest, PlacesEachKindOfField) {
    person_values[taxpayer][P::Familienstand] = familienstand::married;
    person_values[taxpayer][P::Witwensplitting] = 1234;
    person_values[wife][P::Witwensplitting] = 12.5;
    person_results[taxpayer][S::Summe_einkuenfte] = -7;
    person_results[wife][S::Summe_einkuenfte] = 80;
    joint_values[J::Soli] = 9;
    case_texts[T::User_name] = "Ulm";
    case_texts[T::Steuernummer] = QString(31, 'x');

    // The letters A to E make a number end at x, with 25.4 tenths to a character: "1234" starts at
    // 1000 - 4 * 25.4 = 898.4, so at 898. The small a appends three blanks, which moves the digits
    // left to 822. A pitch of 2 mm is narrower than a character and adds no gap. With a pitch, s
    // places each character by itself, so an empty text gives no entry. Slot 4 is cut from 31 to
    // 30 characters.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"100 50 0 A 8", {"898,500:1234"}},
        {"100 50 0 a 8", {"822,500:1234   "}},
        {"100 50 2 A 8", {"898,500:1234"}},
        {"100 50 5 A 8", {"825,500:1234"}}, // 1000 - 4 * 25.4 - 3 * 24.6
        {"100 50 0 B 8", {"898,500:12.5"}},
        {"100 50 0 C 8", {"949,500:-7"}},
        {"100 50 0 D 8", {"949,500:80"}},
        {"100 50 0 E 29", {"975,500:9"}},
        {"20 30 0 S 0", {"200,300:Ulm"}},
        {"20 30 5 s 0", {"200,300:U", "250,300:l", "300,300:m"}},
        {"20 30 5 s 5", {}},
        {"20 30 0 s 4", {"200,300:" + QString(30, 'x')}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(placed("#n0\nTitel\n" + line), expected) << line.toStdString();

    // The offset is in millimetres and is added to the field's position: 20 - 10 gives 100 tenths,
    // and 30 + 0.25 gives 302.
    EXPECT_THAT(placed("#n0\nTitel\n20 30 0 s 0", {-10, 0.25}), ElementsAre("100,302:Ulm"));
}

// A single person's return takes none of the wife's own entries, which the case keeps for a marriage entered
// again: neither her amounts nor her name, religion and months in the church. The children with half an
// allowance, kept in her column, are the household's.
TEST_F(FormTemplateTest, ASingleCaseShowsNoneOfTheWifesOwnEntries) {
    person_values[wife][P::V_arbeitslohn] = 40000;
    person_values[wife][P::Religion] = 1;
    person_values[wife][P::Kirche_monate] = 12;
    person_values[wife][P::Kinder] = 1;
    case_texts[T::Vorn_em] = "Karl";
    case_texts[T::Vorn_ef] = "Eva";
    case_texts[T::Ds_1_ortstr] = "Ulm";
    const auto line = [](int y, const char* source, auto slot) {
        return "\n100 " + QByteArray::number(y) + " 0 " + source + ' ' +
               QByteArray::number(static_cast<int>(slot));
    };
    const QByteArray page = "#n0\nTitel" + line(50, "B", P::V_arbeitslohn) + line(60, "B", P::Kinder) +
                            line(70, "B", P::Religion) + line(80, "B", P::Kirche_monate) +
                            line(90, "s", T::Vorn_em) + line(100, "s", T::Vorn_ef) +
                            line(110, "s", T::Ds_1_ortstr);
    person_values[taxpayer][P::Familienstand] = familienstand::married;
    EXPECT_THAT(placed(page), ElementsAre("873,500:40000", "975,600:1", "975,700:1", "949,800:12",
                                          "1000,900:Karl", "1000,1000:Eva", "1000,1100:Ulm"));
    person_values[taxpayer][P::Familienstand] = familienstand::single;
    // Withheld amounts are printed as 0, while withheld texts stay in the list as empty entries,
    // since these lines have no pitch.
    EXPECT_THAT(placed(page), ElementsAre("975,500:0", "975,600:1", "975,700:0", "975,800:0", "1000,900:Karl",
                                          "1000,1000:", "1000,1100:"));
}

TEST_F(FormTemplateTest, ReadsOnlyTheFieldLinesOfTheFirstSection) {
    case_texts[T::User_name] = "Ulm";
    // The header must start its line, so " #n0" and "#n1 #n0" do not count, while "#n0 Anlage N"
    // does. The line after it is the title and is skipped, even if it looks like a field or starts
    // with #. The next header ends the section.
    EXPECT_THAT(placed("Vorwort\r\n #n0\r\n#n1 #n0\r\nTitel\r\nkein Feld\r\n"
                       "#n0 Anlage N\r\n1 1 0 s 0\r\n2 2 0 s 0\r\n#n0\r\nTitel\r\n3 3 0 s 0\r\n"),
                ElementsAre("20,20:Ulm"));
    EXPECT_THAT(placed("#n0\n#Titel\n2 2 0 s 0"), ElementsAre("20,20:Ulm"));
    EXPECT_THAT(placed("#n0"), ElementsAre());
}

TEST_F(FormTemplateTest, ABadLineIsNamed) {
    for (const QByteArray line :
         {"", " 1 2 0 A 8", "1  2 0 A 8", "1 2 0 A 8 ", "1 2 0 A", "1.5 2 0 A 8", "1 y 0 A 8",
          "1 2 99999999999 A 8", "1 2 0 x 8", "1 2 0 AA 8", "1 2 0 A -1", "1 2 0 A 660", "1 2 0 b 660",
          "1 2 0 C 156", "1 2 0 d 156", "1 2 0 E 78", "1 2 0 s 77"}) {
        EXPECT_THAT([&] { placed("#n0\nTitel\n1 2 0 A 659\n" + line + "\n"); },
                    ThrowsMessage<Error>(HasSubstr("Zeile 4 der Datei form.out")))
            << line.toStdString();
    }
}

} // namespace
} // namespace orv
