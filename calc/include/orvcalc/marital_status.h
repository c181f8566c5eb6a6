#pragma once

#include "orvcalc/slots.h"

#include <algorithm>

namespace orv {

/// The codes of P::Familienstand, which are also the number of persons assessed.
namespace familienstand {
inline constexpr double single = 1;
inline constexpr double married = 2;
} // namespace familienstand

/// What the wife's array holds for the whole household, for a single person too: the marital status and her
/// age flag, which the run derives, the children with half an allowance, the state, children 3 and 4, the
/// second and fourth helpless person cared for, and the further persons of the support and the education
/// allowances. A single person's return takes none of her other slots.
inline constexpr P household_slots[] = {
    P::Familienstand,  P::Alter,          P::Religion,
    P::Kinder,         P::Kirche_monate,  P::Bundesland_bayern,
    P::Korpbeh_1kind,  P::Korpbeh_2kind,  P::Kind1_gehbeh,
    P::Kind2_gehbeh,   P::Hilflos_pflege, P::Hilflos_2pflege,
    P::U_ehepaar,      P::U_kein_opfergr, P::U2_land,
    P::U_aufw,         P::U_dritter,      P::Uu_eink,
    P::U_monate,       P::U2_ehepaar,     P::U2_kein_opfergr,
    P::U22_land,       P::U2_aufw,        P::U2_dritter,
    P::Uu2_eink,       P::U2_monate,      P::U2_ueber18,
    P::U2_auswaer,     P::U2x_land,       P::U2_halber_ausb,
    P::U2_eink,        P::U2_bafoeg,      P::U2_adauer_mon,
    P::U3_ueber18,     P::U3_auswaer,     P::U3_land,
    P::U3_halber_ausb, P::U3_eink,        P::U3_bafoeg,
    P::U3_adauer_mon,
};

constexpr bool is_household_slot(P slot) {
    return std::ranges::find(household_slots, slot) != std::end(household_slots);
}

} // namespace orv
