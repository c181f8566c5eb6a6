#pragma once

#include "calc/config.h"

namespace orv::calc {

/// The tariff factors. Every factor but that of the splitting table means the basic table.
inline constexpr double basic_table = 1;
inline constexpr double splitting_table = 2;

enum class TableRounding { off, on };

struct TariffResult {
    /// In whole DM.
    double tax;
    /// The amount that the tax was read for.
    double table_amount;
};

/// The income tax of the tax year, exact to the mark.
TariffResult tariff(double amount, double factor, TableRounding rounding = TableRounding::on);

/// The income tax of the year after it.
TariffResult tariff_following_year(double amount, double factor, TableRounding rounding = TableRounding::on);

} // namespace orv::calc
