#include "app/store/case_store.h"

#include "app/store/config_file.h"
#include "app/store/library.h"
#include "orvcalc/value_pair.h"
#include "platform/code_page.h"

namespace orv {

QString program_file(const QString& name) {
    return programm_verzeichnis + '/' + name;
}

int tax_year() {
    return saturate_to_int32(config_values[C::Steuerjahr]);
}

bool is_case_text_character(QChar character) {
    // A case file writes blanks as "@", so a real one would come back as a blank.
    return character.isPrint() && character != '@' && can_encode(character, CodePage::ansi) &&
           can_encode(character, CodePage::oem);
}

void init_case_store() {
    person_values = {};
    person_results = {};
    joint_values = {};
    zusatz_values = {};
    config_values = {};
    case_texts.cells.fill(" ");
    current_person = taxpayer;
    if (read_config_file())
        setup_calc_dll();
}

} // namespace orv
