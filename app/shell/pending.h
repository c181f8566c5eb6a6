#pragma once

// The windows that are not connected yet.

#include "platform/error.h"

#include <QDialog>

namespace orv {

[[noreturn]] inline void not_connected() {
    throw Error("Dieser Befehl ist noch nicht verfügbar");
}

struct PendingWindow : QDialog {
    explicit PendingWindow(QWidget*) { not_connected(); }
};

using TBtnBottomDlg10 = PendingWindow;
using TBtnBottomDlg12 = PendingWindow;

} // namespace orv
