#include "platform/application.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

/// The C library leaks its copy of LOCPATH when a library of the print system asks it for a locale.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:__argz_add_sep";
}

namespace {

/// A screen of the given size and font resolution, "1280x720@96", with a frame around each window.
QByteArray screen_configuration(const QString& screen) {
    const QRegularExpressionMatch size = QRegularExpression(R"((\d+)x(\d+)@(\d+))").match(screen);
    if (!size.hasMatch())
        throw std::invalid_argument("no screen such as 1280x720@96: " + screen.toStdString());
    return QString(R"({"windowFrameMargins": true, "screens": [{"name": "Screen", "x": 0, "y": 0,
                      "width": %1, "height": %2, "logicalDpi": %3, "logicalBaseDpi": 96}]})")
        .arg(size.captured(1), size.captured(2), size.captured(3))
        .toUtf8();
}

} // namespace

// Tests run without a display, in a home of their own and under the German locale, which is the one
// that breaks careless number formats. ORVANTA_TEST_LOCALE chooses another. The screen is the smallest
// that every window fits; ORVANTA_TEST_SCREEN gives another, or a larger font.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    QFile screen(home.filePath("screen.json"));
    if (!screen.open(QIODevice::WriteOnly) ||
        !screen.write(screen_configuration(qEnvironmentVariable("ORVANTA_TEST_SCREEN", "1280x720@96"))) ||
        !screen.flush())
        return 1;
    screen.close();

    qputenv("LOCPATH", ORVANTA_LOCALE_DIR);
    qputenv("LC_ALL", qEnvironmentVariable("ORVANTA_TEST_LOCALE", "de_DE.UTF-8").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    for (const char* variable : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, home.path().toUtf8());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(variable);
    // No test may reach a real printer.
    qputenv("CUPS_SERVER", home.filePath("no-spooler").toUtf8());

    const orv::Application application(argc, argv, "Orvanta");
    return RUN_ALL_TESTS();
}
