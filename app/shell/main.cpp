#include "app/shell/unit2.h"
#include "app/store/case_store.h"
#include "platform/application.h"
#include "platform/glyphs.h"
#include "platform/messages.h"
#include "platform/single_copy.h"

#include <cstdlib>

namespace orv {
namespace {

int run_program() {
    programm_verzeichnis = QApplication::applicationDirPath();
    init_case_store();

    const SingleCopy single_copy("orvanta");
    if (single_copy.another_is_running()) {
        show_message("Orvanta läuft bereits");
        return EXIT_SUCCESS;
    }

    TForm2 window;
    window.show();
    return window.FormActivate() ? QApplication::exec() : EXIT_FAILURE;
}

} // namespace
} // namespace orv

int main(int argc, char** argv) {
    const orv::Application application(argc, argv, "Orvanta");
    QApplication::setWindowIcon(orv::glyph_icon(orv::Glyph::application));

    int exit_code = EXIT_FAILURE;
    orv::run_guarded([&] { exit_code = orv::run_program(); });
    return exit_code;
}
