#include "platform/application.h"

#include <QLibraryInfo>
#include <QThreadPool>

#include <csignal>

namespace orv {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
    // A file that outgrows the user's limit is a failed write to report, not the end of the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Starting a thread for each processor takes longer than the little painting that they would share.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    setApplicationName(title);
    if (german_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&german_);
}

} // namespace orv
