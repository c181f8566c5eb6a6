#include "platform/application.h"

#include <QLibraryInfo>

#include <csignal>

namespace orv {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
    // A file that outgrows the user's limit is a failed write to report, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    setApplicationName(title);
    if (german_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&german_);
}

} // namespace orv
