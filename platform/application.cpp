#include "platform/application.h"

#include <QLibraryInfo>

namespace orv {

Application::Application(int& argc, char** argv, const QString& title) : QApplication(argc, argv) {
    setApplicationName(title);
    if (german_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&german_);
}

} // namespace orv
