#pragma once

// The calculation library's exports. Amounts travel as value pairs in two parallel arrays, one
// element per slot. The library keeps global state, so calls must not overlap.

#include <cstddef>
#include <cstdint>

namespace orv {

/// Identifies the library build that belongs to this main program.
inline constexpr std::int32_t library_version_marker = 19960101;

/// Case text i lies NUL-terminated at byte `i * text_cell_size` of the text buffer.
inline constexpr std::size_t text_cell_size = 30;

inline constexpr std::size_t report_line_size = 80;
inline constexpr std::int16_t report_line_limit = 512;
inline constexpr std::size_t report_buffer_size = report_line_limit * report_line_size + 1;

/// The last line of a report begins with this.
inline constexpr char report_end_mark[] = "_ENDE_";

} // namespace orv

#define ORVCALC_API extern "C" __attribute__((visibility("default")))

/// The thirteen pointers by which a whole case is exchanged. `texts` may be null.
#define ORVCALC_CASE_PARAMETERS                                                                              \
    std::int32_t *p1_whole, std::int32_t *p1_fraction, std::int32_t *p2_whole, std::int32_t *p2_fraction,    \
        std::int32_t *s1_whole, std::int32_t *s1_fraction, std::int32_t *s2_whole,                           \
        std::int32_t *s2_fraction, std::int32_t *joint_whole, std::int32_t *joint_fraction,                  \
        std::int32_t *zusatz_whole, std::int32_t *zusatz_fraction, char *texts

/// Takes the configuration. The last element of `whole_parts` must be the version marker, and the
/// library answers with the marker in the first; a mismatch ends the program with exit code 1.
ORVCALC_API void SETUPPROZ(std::int32_t* whole_parts, std::int32_t* fraction_parts);

/// Hands back the values and texts of a new case.
ORVCALC_API std::int16_t YINIT(ORVCALC_CASE_PARAMETERS);

/// Computes the child benefit and the child allowances alone.
ORVCALC_API std::int16_t YKINDER(ORVCALC_CASE_PARAMETERS);

/// Computes the case. Unless `compute_only` is 1, it writes the report (`listing_flag` 0) or the
/// listing into `texts` as NUL-terminated lines. `line_limit` brings the number of lines that fit
/// and returns the number needed, the end mark included; if that is more, nothing is written.
ORVCALC_API void YSTEUERBER(ORVCALC_CASE_PARAMETERS, std::int16_t* line_limit, std::int16_t listing_flag,
                            std::int16_t compute_only);

/// The provident-expense calculator, on the work area.
ORVCALC_API void VORSORGE_BERECHNEN(std::int32_t* whole_parts, std::int32_t* fraction_parts);

/// The wage-deduction calculator, on the work area.
ORVCALC_API void ERMITT_BERECHNEN(std::int32_t* whole_parts, std::int32_t* fraction_parts);

/// Reports, through the message box, a journal block of the wage-deduction calculator whose print job has
/// failed since the last call; a job whose print server has not answered within 15 seconds is given up
/// and fails. Returns 1 while blocks are still with the spooler, so that a caller asks again soon; without
/// such calls a failure is reported with the next block.
ORVCALC_API std::int16_t ERMITT_DRUCK_PRUEFEN();

/// Not an export: a program that defines this shows the library's messages. Without it they go to
/// standard error.
ORVCALC_API __attribute__((weak)) void orvcalc_message_box(const char* text, const char* caption);
