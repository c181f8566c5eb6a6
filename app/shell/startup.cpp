#include "app/shell/startup.h"

#include "app/shell/command_bars.h"
#include "app/shell/unit2.h"
#include "app/store/case_store.h"
#include "platform/glyphs.h"
#include "platform/messages.h"
#include "platform/single_copy.h"

#include <QApplication>

#include <cstdlib>

namespace orv {
namespace {

int start_and_run() {
    init_case_store();

    const SingleCopy single_copy(main_program_copy);
    if (single_copy.another_is_running()) {
        show_message("Orvanta läuft bereits");
        return EXIT_SUCCESS;
    }

    TForm2 window;
    window.show();
    return window.FormActivate() ? QApplication::exec() : EXIT_FAILURE;
}

} // namespace

int run_program(const QString& directory) {
    programm_verzeichnis = directory;
    // The menus' keys need the bar inside the window, and looking for a global one delays the start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    use_menu_bar_style();
    QApplication::setWindowIcon(glyph_icon(Glyph::application));
    int exit_code = EXIT_FAILURE;
    run_guarded([&] { exit_code = start_and_run(); });
    return exit_code;
}

} // namespace orv
