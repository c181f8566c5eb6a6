/*
 * Drives each listed dialog as a user would and compares the whole store before and after.
 * Contents turns the slot arrays into one map from names such as P1[5] to text, so a value that
 * lands in a wrong slot shows up as an unexpected change. for_each_person sets up a new case and
 * opens the dialog, then the test fills it through the wires and leaves by a button. The last test
 * needs no store: it looks for inputs that the table lacks.
 */
#include "tests/input/wiring.h"

#include "app/fields/form.h"
#include "app/store/library.h"
#include "app/store/number_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <map>
#include <set>

namespace orv {
namespace {

/// Slot to content.
using Contents = std::map<QString, QString>;

// Texts are kept as they are and numbers go through real_to_text, so that they compare with what
// was typed.
template <typename Slot, typename Value>
void add(Contents& contents, const QString& array_name, const SlotArray<Slot, Value>& array) {
    for (std::size_t number = 0; number < slot_count<Slot>; ++number) {
        QString& content = contents[QString("%1[%2]").arg(array_name).arg(number)];
        if constexpr (std::is_same_v<Value, QString>)
            content = array.cells[number];
        else
            content = real_to_text(array.cells[number]);
    }
}

Contents store_contents(const DialogWiring& wiring) {
    Contents contents;
    for (const std::size_t person : {taxpayer, wife}) {
        add(contents, "P" + QString::number(person + 1), person_values[person]);
        if (!wiring.calculates)
            add(contents, "S" + QString::number(person + 1), person_results[person]);
    }
    add(contents, "W", zusatz_values);
    add(contents, "C", config_values);
    add(contents, "T", case_texts);
    return contents;
}

// Both maps must come from store_contents with the same wiring; `at` throws for a slot that
// `before` does not have.
std::set<QString> changed_slots(const Contents& before, const Contents& after) {
    std::set<QString> changed;
    for (const auto& [slot, content] : after) {
        if (before.at(slot) != content)
            changed.insert(slot);
    }
    return changed;
}

// With current_person at 0, "P[70]" becomes "P1[70]". A slot that names its person, such as
// "P2[5]", does not begin with "P[" and stays. "T[62/44]" keeps 62, or 44 for the wife.
QString for_current_person(QString slot) {
    if (slot.startsWith("P[") || slot.startsWith("S["))
        slot.insert(1, QString::number(current_person + 1));
    return slot.replace(QRegularExpression(R"((\d+)/(\d+))"), current_person == wife ? R"(\2)" : R"(\1)");
}

std::set<QString> for_current_person(const QStringList& slots) {
    std::set<QString> resolved;
    for (const QString& slot : slots)
        resolved.insert(for_current_person(slot));
    return resolved;
}

// Null for a control that is not a button, which the callers use to choose between clicking and
// typing.
QAbstractButton* as_button(const QWidget& dialog, const Wire& wire) {
    return qobject_cast<QAbstractButton*>(&control(dialog, wire.control));
}

/// Uses every control and returns what each slot is then to hold.
Contents fill(QWidget& dialog, const std::vector<Wire>& wires) {
    Contents entered;
    int serial = 20;
    for (const Wire& wire : wires) {
        const QString slot = for_current_person(wire.slot);
        // The serial rises for every wire, even one that brings its own input or is a button. No
        // two generated values are alike, so two swapped edits cannot pass.
        const QString own_value = (slot.startsWith('T') ? "Text " : "") + QString::number(++serial);
        if (as_button(dialog, wire)) {
            click(dialog, wire.control);
            entered[slot] = wire.input.isEmpty() ? "1" : wire.input;
        } else {
            const QString input = wire.input.isEmpty() ? own_value : wire.input;
            enter(dialog, wire.control, input);
            // A list shows the input but stores the code, so the code is what the slot must hold.
            entered[slot] = wire.code.isEmpty() ? input : wire.code;
        }
    }
    return entered;
}

void click_button(QWidget& dialog, const QString& caption) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == caption)
            click(*button);
    }
    // Fails too if no button has the caption, since the dialog then stays open.
    EXPECT_FALSE(dialog.isVisible());
}

/// Runs `visit` on the freshly opened dialog of a new case, for each person.
void for_each_person(const DialogWiring& wiring,
                     const std::function<void(QDialog&, const Contents&)>& visit) {
    for (std::size_t person = taxpayer; person <= (wiring.per_person ? wife : taxpayer); ++person) {
        SCOPED_TRACE(person == wife ? "wife" : "taxpayer");
        // The order matters. The new case comes first, then the calculation, whose results must
        // already be in the snapshot if the dialog runs it again. The snapshot is taken before the
        // dialog is created, so slots that its mere opening changes count as changes; those are
        // what changed_by_abbruch lists.
        fall_init();
        if (wiring.calculates)
            kurz_berechnen();
        current_person = person;
        const Contents before = store_contents(wiring);
        const auto dialog = wiring.create();
        open(*dialog);
        visit(*dialog, before);
    }
}

bool takes_input(const QWidget& widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        return !edit->isReadOnly();
    // Plain push buttons such as OK are not checkable and so do not count as inputs.
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return qobject_cast<const QComboBox*>(&widget) || (button && button->isCheckable());
}

/// A radio button stands for its whole group.
const QObject* input_of(const QWidget& widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return button && button->group() ? static_cast<const QObject*>(button->group()) : &widget;
}

} // namespace

TEST_P(Wiring, OkStoresEveryFieldInItsSlotAndTheNextOpeningShowsIt) {
    const DialogWiring& wiring = GetParam();
    for_each_person(wiring, [&](QDialog& dialog, const Contents& before) {
        const Contents entered = fill(dialog, wiring.wires);
        click_button(dialog, "&OK");

        const Contents after = store_contents(wiring);
        // The changes must match exactly: a listed derived slot that stays the same fails just
        // like an unlisted one that changes.
        std::set<QString> expected = for_current_person(wiring.derived);
        for (const auto& [slot, content] : entered) {
            EXPECT_EQ(after.at(slot), content) << slot.toStdString();
            expected.insert(slot);
        }
        EXPECT_THAT(changed_slots(before, after), testing::ContainerEq(expected));

        // The first dialog still exists, hidden, so its buttons can be compared with those of the
        // new one. A list with codes is compared by the text chosen, not by the stored code.
        const auto reopened = wiring.create();
        open(*reopened);
        for (const Wire& wire : wiring.wires) {
            SCOPED_TRACE(wire.control.toStdString());
            if (const QAbstractButton* button = as_button(*reopened, wire))
                EXPECT_EQ(button->isChecked(), as_button(dialog, wire)->isChecked());
            else
                EXPECT_EQ(text_of(*reopened, wire.control),
                          wire.code.isEmpty() ? entered.at(for_current_person(wire.slot)) : wire.input);
        }
    });
}

TEST_P(Wiring, AbbruchKeepsNothingThatWasTyped) {
    const DialogWiring& wiring = GetParam();
    for_each_person(wiring, [&](QDialog& dialog, const Contents& before) {
        fill(dialog, wiring.wires);
        click_button(dialog, "&Abbruch");
        EXPECT_THAT(changed_slots(before, store_contents(wiring)),
                    testing::ContainerEq(for_current_person(wiring.changed_by_abbruch)));
    });
}

TEST_P(Wiring, EveryInputIsInTheTableWithItsHelpContext) {
    const auto dialog = GetParam().create();
    open(*dialog);
    EXPECT_EQ(dialog->objectName().toStdString(), GetParam().name);

    // Held as input_of gives them, so one listed radio button covers all the others of its group.
    std::set<const QObject*> listed;
    for (const Wire& wire : GetParam().wires) {
        EXPECT_EQ(help_of(control(*dialog, wire.control)).context, wire.help) << wire.control.toStdString();
        listed.insert(input_of(control(*dialog, wire.control)));
    }
    for (const QWidget* widget : dialog->findChildren<QWidget*>())
        EXPECT_TRUE(!takes_input(*widget) || listed.contains(input_of(*widget)))
            << widget->objectName().toStdString();
}

} // namespace orv
