/*
 * Opens the installer's window and runs the event loop; without a window the process ends with
 * failure.
 */
#include "install/setup_form.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    const orv::Application application(argc, argv, "Orvanta Install/Deinstall");
    const auto window = orv::open_installer(QApplication::applicationDirPath(), QApplication::arguments());
    return window ? QApplication::exec() : EXIT_FAILURE;
}
