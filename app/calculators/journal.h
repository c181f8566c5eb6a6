#pragma once

// The block that the wage-deduction calculator writes on request. The library keeps a journal of its
// own, in another form, which may go to the same file.

#include "orvcalc/slots.h"

#include <QStringList>

namespace orv {

/// Whose pay it is, and for when.
struct JournalHead {
    QString name;
    QString payment_month;
};

QStringList journal_lines(const JournalHead& head, const SlotArray<W, double>& pay);

/// Appends the lines to erm.jou in the program directory.
void append_journal(const QStringList& lines);

void print_journal(const QStringList& lines);

} // namespace orv
