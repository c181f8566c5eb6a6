#pragma once

// The figures of the law that several rules share and that the configuration does not hold.

namespace orv::calc {

/// § 9a Nr. 1 EStG
inline constexpr double arbeitnehmer_pauschbetrag = 2000;

/// § 9a Nr. 2 EStG, per person
inline constexpr double kapital_pauschbetrag = 100;

/// § 9a Nr. 3 EStG
inline constexpr double renten_pauschbetrag = 200;

/// § 10c Abs. 1 EStG, per person
inline constexpr double sonderausgaben_pauschbetrag = 108;

/// § 19 Abs. 2 EStG
inline constexpr double versorgungsfreibetrag_prozent = 40;

/// § 24a EStG
inline constexpr double altersentlastung_prozent = 40;
inline constexpr double max_altersentlastung = 3720;

/// § 32 Abs. 7 EStG, for the single parents of tax class 2
inline constexpr double haushaltsfreibetrag = 5616;
inline constexpr int single_parent_tax_class = 2;

/// The tax class whose wage tax follows the splitting table.
inline constexpr int splitting_tax_class = 3;

inline constexpr double kirchensteuer_prozent_bayern = 8;
inline constexpr double kirchensteuer_prozent = 9;

} // namespace orv::calc
