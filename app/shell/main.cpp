/*
 * Hands the executable's directory to `run_program()` once the application object exists.
 */
#include "app/shell/startup.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    const orv::Application application(argc, argv, "Orvanta");
    return orv::run_program(QApplication::applicationDirPath());
}
