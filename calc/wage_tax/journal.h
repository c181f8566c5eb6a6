#pragma once

#include "calc/household.h"
#include "calc/wage_tax/spooler.h"

#include <fstream>

namespace orv::calc {

/// The running record of the wage-deduction calculator. The file stays open once it is used; each
/// block for the printer is a print job of its own.
class Journal {
public:
    /// Sends the inputs and results to where W::Erm_journal says. A failure is reported once, until the
    /// target has worked again; one of the printer also closes the file.
    void record(const WorkArea& work_area, const Config& config);

    /// Reports a printed block whose job has failed since the last look, as `record` does. Whether
    /// blocks are still with the spooler.
    bool look_at_printer();

private:
    void append_to_file(std::string_view block);
    void print(std::string_view block);
    void take_outcome(PrintOutcome outcome);

    std::ofstream file_;
    Spooler spooler_;
    bool file_failure_reported_ = false;
    bool printer_failure_reported_ = false;
};

} // namespace orv::calc
