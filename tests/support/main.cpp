#include "platform/application.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// The C library leaks its copy of LOCPATH when a library of the print system asks it for a locale.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep";
}

// Tests run without a display, in a home of their own and under the German locale, which is the one
// that breaks careless number formats. ORVANTA_TEST_LOCALE chooses another.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    qputenv("LOCPATH", ORVANTA_LOCALE_DIR);
    qputenv("LC_ALL", qEnvironmentVariable("ORVANTA_TEST_LOCALE", "de_DE.UTF-8").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    const QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    // No test may reach a real printer.
    qputenv("CUPS_SERVER", home.filePath("no-spooler").toUtf8());

    const orv::Application application(argc, argv, "Orvanta");
    return RUN_ALL_TESTS();
}
