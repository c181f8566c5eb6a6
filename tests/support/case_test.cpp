/*
 * Fills the temporary program directory and selects the report output mode before the case store
 * and the case are initialised.
 */
#include "tests/support/case_test.h"

#include "app/store/library.h"

#include <QDir>

namespace orv {

CaseTest::CaseTest() {
    programm_verzeichnis = temp_path();
    for (const QFileInfo& file : QDir(ORVANTA_DATA_DIR).entryInfoList(QDir::Files))
        QFile::copy(file.filePath(), program_file(file.fileName()));
    ausgabe_modus = AusgabeModus::report;
    init_case_store();
    fall_init();
}

} // namespace orv
