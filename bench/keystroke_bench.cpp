// A keystroke in the support dialog, which recomputes the whole case, against one in the trade-income
// dialog, which computes nothing. Both include the repainting.

#include "app/store/case_store.h"
#include "app/store/library.h"
#include "bench/ratio.h"
#include "input/deductions/zvunters.h"
#include "input/income/zvgew.h"
#include "platform/application.h"

#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace orv {
namespace {

constexpr int turns = 201;
constexpr double keystroke_limit = 5;
constexpr double wages = 60000;

/// Types an amount and rubs it out again, so that every key changes what the dialog shows.
double keystroke_us(QDialog& dialog) {
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog))
        throw std::runtime_error("the dialog does not get the focus");
    dialog.findChild<QLineEdit*>("Edit1")->setFocus();
    QCoreApplication::processEvents();

    const auto keys = {Qt::Key_1,         Qt::Key_2,         Qt::Key_3,
                       Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace};
    const double all_keys = time_of<std::micro>([&] {
        for (const Qt::Key key : keys) {
            QTest::keyClick(dialog.focusWidget(), key);
            QCoreApplication::processEvents();
        }
    });
    return all_keys / static_cast<double>(keys.size());
}

void keystroke_in_support_dialog(benchmark::State& state) {
    int argument_count = 0;
    const Application application(argument_count, nullptr, "Orvanta");
    programm_verzeichnis = ORVANTA_PROGRAM_DIR;
    init_case_store();
    fall_init();
    person_values[taxpayer][P::V_arbeitslohn] = wages;

    TTabbedNotebookDlg3 support(nullptr);
    TBtnBottomDlg1 plain(nullptr);
    support.show();
    plain.show();
    // Side by side, neither has to be painted anew when it comes to the front.
    support.move(0, 0);
    plain.move(support.frameGeometry().right() + plain.width() / 2, 0);
    compare(
        state, [&] { return keystroke_us(support); }, [&] { return keystroke_us(plain); }, "us",
        keystroke_limit);
}

BENCHMARK(keystroke_in_support_dialog)->Iterations(turns);

} // namespace
} // namespace orv
