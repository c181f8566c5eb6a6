#include "calc/wage_tax/wage_tax.h"

#include "calc/assessment/children.h"
#include "calc/assessment/soli.h"
#include "calc/assessment/statutory_amounts.h"
#include "calc/assessment/tariff.h"

namespace orv::calc {
namespace {

constexpr double days_per_week = 7;
constexpr double days_per_year = 360;

/// Spouses who earn alike: each has half of every child.
constexpr int shared_children_tax_class = 4;
/// The spouse of an employee in class 3.
constexpr int second_earner_tax_class = 5;
constexpr int second_job_tax_class = 6;

/// The table's steps begin 2 DM above a multiple of 54, and class 6 has no other allowance than these.
constexpr double table_offset = 2;

/// The contribution ceiling of health and care insurance, as a share of that of pension insurance.
constexpr double health_ceiling_share = 0.75;

constexpr W result_slots[] = {
    W::Erm_mass_arbeitslohn, W::Erm_auszahlung,       W::Erm_zu_verst_eink,    W::Erm_krankenvers,
    W::Erm_lohnsteuer,       W::Erm_arbeitslosenvers, W::Erm_kirchensteuer,    W::Erm_rentenvers,
    W::Erm_solidaritaet,     W::Erm_pflegevers,       W::Erm_kindergeld_monat,
};

/// The annual wages that share one line of the wage-tax table.
struct WageStep {
    double lower_bound;
    double upper_bound;
};

struct SocialInsurance {
    double health;
    double care;
    double unemployment;
    double pension;
};

/// The deductions from the pay of one period. Pay and taxes of the period are in pfennig, all else in DM.
class Payslip {
public:
    Payslip(WorkArea& work_area, const Config& config, Year year, PayPeriod period, int tax_class)
        : work_area_(work_area), config_(config), year_(year), period_(period), tax_class_(tax_class),
          persons_(tax_class == splitting_tax_class ? 2 : 1) {}

    // § 39b and § 51a EStG: child allowances lower the church tax and the surcharge, but not the wage tax.
    void compute() {
        const double wage = relevant_wage();
        const WageStep step = annual_wage_step(wage);
        const double taxable_with_children = taxable_annual_amount(step, child_allowances());
        const double tax_with_children = period_tax(taxable_with_children);
        const double lohnsteuer = period_tax(taxable_annual_amount(step, 0)) / pfennigs_per_mark;
        const double kirchensteuer = kirchensteuer_periode(tax_with_children) / pfennigs_per_mark;
        const double soli =
            soli_zuschlag(config_, year_, period_, tax_class_, tax_with_children / pfennigs_per_mark);
        const SocialInsurance insurance = social_insurance();

        work_area_[W::Erm_mass_arbeitslohn] = wage / pfennigs_per_mark;
        work_area_[W::Erm_zu_verst_eink] = taxable_with_children;
        work_area_[W::Erm_lohnsteuer] = lohnsteuer;
        work_area_[W::Erm_kirchensteuer] = kirchensteuer;
        work_area_[W::Erm_solidaritaet] = soli;
        work_area_[W::Erm_krankenvers] = insurance.health;
        work_area_[W::Erm_pflegevers] = insurance.care;
        work_area_[W::Erm_arbeitslosenvers] = insurance.unemployment;
        work_area_[W::Erm_rentenvers] = insurance.pension;
        work_area_[W::Erm_auszahlung] = input(W::Erm_bruttolohn) - lohnsteuer - soli - kirchensteuer -
                                        insurance.unemployment - insurance.health - insurance.pension -
                                        insurance.care - input(W::Erm_vermw_leistungen);
        work_area_[W::Erm_kindergeld_monat] = kindergeld_month(config_, year_, input(W::Erm_kinder));
    }

private:
    double input(W slot) const { return work_area_[slot]; }
    double input_in_pfennigs(W slot) const { return to_single(input(slot) * pfennigs_per_mark); }
    double figure(C tax_year_slot) const { return config_.of_year(tax_year_slot, year_); }

    double share_of_year(double annual) const {
        if (period_ == PayPeriod::month)
            return annual / months_per_year;
        return period_ == PayPeriod::week ? annual * days_per_week / days_per_year : annual / days_per_year;
    }

    double to_period(double annual) const {
        return period_ == PayPeriod::year ? annual : trunc_to_long(share_of_year(annual));
    }

    /// A maximum is rounded where an amount would be cut.
    double period_cap(double annual_marks) const {
        const double annual = annual_marks * pfennigs_per_mark;
        return period_ == PayPeriod::year ? annual : round_half_up(share_of_year(annual));
    }

    // § 19 Abs. 2 EStG
    double versorgungs_freibetrag() const {
        const double allowance =
            input_in_pfennigs(W::Erm_versorgungsbezuege) * versorgungsfreibetrag_prozent / 100;
        return at_most(round_half_up(allowance), period_cap(figure(C::Versorgungsfreibetrag_max_steuerjahr)));
    }

    // § 24a EStG: on the pay that is no pension.
    double altersentlastungsbetrag() const {
        if (input(W::Erm_ueber_64) == 0)
            return 0;
        const double wage =
            at_least(input_in_pfennigs(W::Erm_bruttolohn) - input_in_pfennigs(W::Erm_versorgungsbezuege), 0);
        return at_most(round_half_up(wage * altersentlastung_prozent / 100),
                       period_cap(max_altersentlastung));
    }

    double relevant_wage() const {
        const double tax_free =
            versorgungs_freibetrag() + altersentlastungsbetrag() + input_in_pfennigs(W::Erm_freibetrag);
        return at_least(input_in_pfennigs(W::Erm_bruttolohn) - tax_free, 0);
    }

    /// The added fractions of a pfennig make up for what the tables of the shorter periods cut off.
    double annual_wage(double wage) const {
        switch (period_) {
        case PayPeriod::month:
            return trunc_to_long((wage + 0.67) * months_per_year / pfennigs_per_mark);
        case PayPeriod::week:
            return trunc_to_long((wage + 0.89) * days_per_year / days_per_week / pfennigs_per_mark);
        case PayPeriod::day:
            return trunc_to_long((wage + 0.56) * days_per_year / pfennigs_per_mark);
        default:
            return wage / pfennigs_per_mark;
        }
    }

    WageStep annual_wage_step(double wage) const {
        const double lower_bound = floor_to_54(at_least(annual_wage(wage) - table_offset, 0)) + table_offset;
        return {lower_bound, lower_bound + table_step - 1};
    }

    // § 38c Abs. 1 EStG: the allowances that are built into the table of each class.
    double table_allowances() const {
        if (tax_class_ == second_job_tax_class)
            return table_offset;
        if (tax_class_ == second_earner_tax_class)
            return arbeitnehmer_pauschbetrag;
        return arbeitnehmer_pauschbetrag + persons_ * sonderausgaben_pauschbetrag +
               (tax_class_ == single_parent_tax_class ? haushaltsfreibetrag : 0);
    }

    double children() const {
        return input(W::Erm_kinder) / (tax_class_ == shared_children_tax_class ? 2 : 1);
    }

    /// In the following year they are taken off twice.
    double child_allowances() const {
        if (tax_class_ >= second_earner_tax_class)
            return 0;
        return figure(C::Kinderfreibetrag_steuerjahr) * children() * (year_ == Year::following_year ? 2 : 1);
    }

    // § 10c Abs. 2 EStG. The Vorwegabzug is taken to be as high as the largest Versorgungs-Freibetrag.
    double vorsorgepauschale_rv(double base, double annual_wage) const {
        const double cut = figure(C::Kuerzung_satz_ag_steuerjahr) * annual_wage;
        const double vorwegabzug =
            at_least(figure(C::Versorgungsfreibetrag_max_steuerjahr) * persons_ - cut, 0);
        const double grundhoechstbetrag = figure(C::Vorsorge_hoechstbetrag_steuerjahr) * persons_;
        const double rest = base - vorwegabzug - grundhoechstbetrag;
        if (rest <= 0)
            return base;
        return vorwegabzug + grundhoechstbetrag + at_most(round_half_up(rest / 2), grundhoechstbetrag / 2);
    }

    // § 10c Abs. 2 and 3 EStG: without pension insurance there is only the reduced lump sum.
    double vorsorgepauschale(double annual_wage) const {
        if (tax_class_ >= second_earner_tax_class)
            return 0;
        const double base = figure(C::Vorsorgepauschale_satz_steuerjahr) * annual_wage;
        return floor_to_54(input(W::Erm_rv_pflichtig) == 0
                               ? at_most(base, figure(C::Vorsorgepauschale_max_steuerjahr) * persons_)
                               : vorsorgepauschale_rv(base, annual_wage));
    }

    double taxable_annual_amount(WageStep step, double child_allowances) const {
        const double amount =
            step.lower_bound - table_allowances() - child_allowances - vorsorgepauschale(step.upper_bound);
        return floor_to_54(at_least(amount, 0) / persons_) * persons_;
    }

    double tariff_for_year(double amount, double factor) const {
        return (year_ == Year::tax_year ? tariff : tariff_following_year)(amount, factor, TableRounding::off)
            .tax;
    }

    // § 38c Abs. 1 EStG: the extra tax of a couple of whose income this wage is two fifths.
    double tax_class_5_6(double amount) const {
        constexpr double top_rate = 0.53;
        const double top_rate_above = year_ == Year::tax_year ? 60048 : 62856;
        const double min_rate = year_ == Year::tax_year ? 0.19 : 0.259;
        const double capped = at_most(amount, top_rate_above);
        const double extra_tax =
            tariff_for_year(2.5 * capped, splitting_table) - tariff_for_year(1.5 * capped, splitting_table);
        const double tax = at_least(extra_tax, trunc_to_long(min_rate * capped));
        return trunc_to_long(tax + (amount - capped) * top_rate);
    }

    double annual_wage_tax(double amount) const {
        return tax_class_ >= second_earner_tax_class ? tax_class_5_6(amount)
                                                     : tariff_for_year(amount, persons_);
    }

    double period_tax(double taxable_amount) const {
        return to_period(annual_wage_tax(taxable_amount) * pfennigs_per_mark);
    }

    // § 51a EStG: the base is lowered by 300 DM a year for each child.
    double kirchensteuer_periode(double tax) const {
        constexpr double reduction_per_child = 300 * pfennigs_per_mark;
        return input(W::Erm_kist_prozent) / 100 *
               at_least(tax - to_period(reduction_per_child * children()), 0);
    }

    double insured_pay(double monthly_ceiling) const {
        return at_most(input(W::Erm_bruttolohn), to_period(months_per_year * monthly_ceiling));
    }

    /// The employee pays half of each rate, and unemployment insurance only along with pension insurance.
    SocialInsurance social_insurance() const {
        const auto employee_share = [](double pay, double percent) { return pay * percent / 200; };
        const double health_pay =
            insured_pay(year_ == Year::tax_year ? work_area_.health_ceiling_tax_year
                                                : work_area_.health_ceiling_following_year);
        const double pension_pay =
            input(W::Erm_rv_pflichtig) == 1 ? insured_pay(figure(C::Beitragsbemessungsgrenze_steuerjahr)) : 0;
        return {.health = employee_share(health_pay, input(W::Erm_kv_prozent)),
                .care = employee_share(health_pay, config_[C::Pflegevers_satz]),
                .unemployment = employee_share(pension_pay, figure(C::Arbeitslosenvers_satz_steuerjahr)),
                .pension = employee_share(pension_pay, figure(C::Rentenvers_satz_steuerjahr))};
    }

    WorkArea& work_area_;
    const Config& config_;
    Year year_;
    PayPeriod period_;
    int tax_class_;
    double persons_;
};

} // namespace

void wage_tax_setup(WorkArea& work_area, const Config& config) {
    if (config[C::Ermittlung_ein] == 0)
        return;
    work_area[W::Erm_kv_prozent] = config[C::Krankenkasse_satz];
    work_area[W::Erm_jahr] = config[C::Jahr_voreinstellung] - year_code_origin;
    work_area.tax_year_code = config[C::Steuerjahr] - year_code_origin;
    work_area.health_ceiling_tax_year = health_ceiling_share * config[C::Beitragsbemessungsgrenze_steuerjahr];
    work_area.health_ceiling_following_year =
        health_ceiling_share * config[C::Beitragsbemessungsgrenze_folgejahr];
    if (work_area[W::Erm_kist_prozent] < church_rate_not_chosen / 2)
        work_area[W::Erm_kist_prozent] = config[C::Kirchensteuer_satz];
}

void wage_tax_run(WorkArea& work_area, const Config& config, Journal& journal) {
    const double year_flag = work_area[W::Erm_jahr] - work_area.tax_year_code;
    const auto period = static_cast<PayPeriod>(to_int(work_area[W::Erm_zeitraum]));
    const int tax_class = to_int(work_area[W::Erm_steuerklasse]);
    const bool valid = (year_flag == 0 || year_flag == 1) && period >= PayPeriod::year &&
                       period <= PayPeriod::day && tax_class >= 1 && tax_class <= second_job_tax_class;
    if (!valid) {
        for (const W slot : result_slots)
            work_area[slot] = 0;
        return;
    }
    Payslip(work_area, config, year_flag == 0 ? Year::tax_year : Year::following_year, period, tax_class)
        .compute();
    journal.record(work_area, config);
}

} // namespace orv::calc
