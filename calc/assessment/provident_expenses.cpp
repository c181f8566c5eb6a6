/*
 * Works out the deductible provident expenses in two ways, from the premiums really paid and as a
 * lump sum on pay, and grants the larger. The assessment and the calculator both describe their
 * household as a VorsorgeCase and go through vorsorge_amounts, so they share one set of rules. A
 * short-lived Vorsorge object applies these rules with the figures of the case's year and notes
 * each intermediate result in the joint slots. The calculator then compares the allowed amount
 * with what was paid and writes the difference to its work area.
 */
#include "calc/assessment/provident_expenses.h"

#include "calc/assessment/incomes.h"
#include "calc/assessment/statutory_amounts.h"

namespace orv::calc {
namespace {

/// One person's lump sum before any limit, and the cut of the Vorwegabzug that goes with it.
struct LumpSum {
    double base;
    double amount;
    double cut;
    /// Without an employer's share in the pension insurance there is only the reduced lump sum.
    bool reduced;
};

/// The provident expenses of one case, by the figures of its year.
class Vorsorge {
public:
    Vorsorge(const Config& config, const VorsorgeCase& vorsorge, SlotArray<J, Single>& joint)
        : config_(config), case_(vorsorge), joint_(joint) {}

    // § 10 Abs. 3 EStG: first the Vorwegabzug, then the Grundhöchstbetrag, then half of the rest.
    double maximum_amount() {
        // With premiums of 15000, a remaining Vorwegabzug of 4000 and a Grundhöchstbetrag of 5000,
        // 11000 are left after the first step and 5000 of them count in full. Of the remaining
        // 6000 at most another 5000 count by half, which is 2500, so the result is 11500.
        const double premiums = case_.premiums + case_.taxpayer.employee_share + case_.wife.employee_share;
        const double grundhoechstbetrag =
            figure(C::Vorsorge_hoechstbetrag_steuerjahr) * case_.assessed_persons;
        // This call also fills J::Vorwegabzug, which is read again further down, so it must stay
        // ahead of the workings.
        const double vorwegabzug = remaining_vorwegabzug(premiums);
        const double after_vorwegabzug = premiums - vorwegabzug;
        const double in_full = at_most(after_vorwegabzug, grundhoechstbetrag);
        const double rest = after_vorwegabzug - in_full;

        joint_[J::Versicherungsbeitraege] = premiums;
        joint_[J::Vorwegabzug_angesetzt] = vorwegabzug;
        joint_[J::Beitraege_nach_vorwegabzug] = after_vorwegabzug;
        joint_[J::Beitraege_zusammen] = after_vorwegabzug;
        joint_[J::Grundhoechstbetrag] = grundhoechstbetrag;
        joint_[J::Grundhoechstbetrag_angesetzt] = in_full;
        joint_[J::Beitraege_nach_grundhoechstbetrag] = rest;
        joint_[J::Haelftiger_hoechstbetrag_angesetzt] = rest > 0 ? at_most(rest, grundhoechstbetrag) / 2 : 0;
        // The lump sum of a widowed person is limited as for two persons, although only one is
        // assessed; the doubling shows that. For a married couple the figure already covers both.
        joint_[J::Pauschale_grundhoechstbetrag] = grundhoechstbetrag * (case_.widowed ? 2 : 1);
        joint_[J::Pauschale_vorwegabzug] = joint_[J::Vorwegabzug] * (case_.widowed ? 2 : 1);
        return vorwegabzug + in_full + joint_[J::Haelftiger_hoechstbetrag_angesetzt];
    }

    // § 10c Abs. 2 EStG: only for employees and pensioners, and rounded down to the table step.
    double vorsorgepauschale() {
        // Without wages or pension payments on either side the lump sum is 0, and its workings are
        // not written.
        if (!draws_pay(case_.taxpayer) && !draws_pay(case_.wife))
            return 0;
        const LumpSum his = lump_sum_of(case_.taxpayer);
        const LumpSum hers = lump_sum_of(case_.wife);
        joint_[J::Pauschale_lohn_stpfl] = his.base;
        joint_[J::Pauschale_lohn_ehefrau] = hers.base;
        joint_[J::Pauschale_kuerzung] = his.cut + hers.cut;
        return at_least(floor_to_54(limited_lump_sum(his, hers)), 0);
    }

private:
    // The slots are named after the tax year, but the figure comes from the year of the case, so
    // the calculator can use the same rules for the following year.
    double figure(C tax_year_slot) const { return config_.of_year(tax_year_slot, case_.year); }
    double max_reduced_lump_sum() const { return figure(C::Vorsorgepauschale_max_steuerjahr); }

    static bool draws_pay(const Insured& person) { return person.wages + person.versorgungsbezuege != 0; }

    /// Whoever pays for social insurance without being liable to it keeps the whole Vorwegabzug.
    double vorwegabzug_cut(const Insured& person) const {
        if (person.employer_share_code < 0 && person.employee_share != 0)
            return 0;
        // Someone not liable who has no employee share either also ends here, and the wages cut
        // the Vorwegabzug as usual.
        return person.wages * figure(person.employer_pays_health_costs ? C::Kuerzung_satz_ag_steuerjahr
                                                                       : C::Kuerzung_satz_steuerjahr);
    }

    double remaining_vorwegabzug(double premiums) {
        joint_[J::Vorwegabzug] = figure(C::Vorwegabzug_steuerjahr) * case_.assessed_persons;
        joint_[J::Vorwegabzug_kuerzung] = vorwegabzug_cut(case_.taxpayer) + vorwegabzug_cut(case_.wife);
        // A cut above the Vorwegabzug leaves 0 and never adds to the other limits. The second
        // bound keeps the deduction within the premiums: 6000 less a cut of 1000 is 5000, but with
        // premiums of 3000 only 3000 are used.
        return at_most(at_least(joint_[J::Vorwegabzug] - joint_[J::Vorwegabzug_kuerzung], 0), premiums);
    }

    LumpSum lump_sum_of(const Insured& person) const {
        const double tax_free = versorgungs_freibetrag_year(config_, person.versorgungsbezuege) +
                                altersentlastung_on_wages(person);
        const double base = at_least(person.wages + person.versorgungsbezuege - tax_free, 0);
        // The cut uses the employer rate whether or not health costs are paid, unlike
        // vorwegabzug_cut. Codes 0 and -1 both lead to the reduced lump sum.
        return {.base = base,
                .amount = base * figure(C::Vorsorgepauschale_satz_steuerjahr),
                .cut = base * figure(C::Kuerzung_satz_ag_steuerjahr),
                .reduced = person.employer_share_code <= 0};
    }

    // § 10c Abs. 3 and 4 EStG: which limits apply depends on who has only the reduced lump sum.
    double limited_lump_sum(const LumpSum& his, const LumpSum& hers) {
        const bool married = case_.assessed_persons == familienstand::married;
        // pauschale_alike looks only at his.reduced. That is enough, since spouses get there only
        // when their flags agree, and a widowed person always goes by his own flag.
        if (case_.widowed || (married && his.reduced == hers.reduced))
            return pauschale_alike(his, hers);
        if (married)
            return his.reduced ? pauschale_mixed(his, hers) : pauschale_mixed(hers, his);
        const double amount = his.reduced ? at_most(his.amount, max_reduced_lump_sum()) : his.amount;
        joint_[J::Pauschale_betrag_stpfl] = amount;
        return pauschale_cap(amount, his.cut, 1);
    }

    // § 10c Abs. 2 EStG: the lump sum passes through the same three limits as real premiums.
    double pauschale_cap(double amount, double cut, double persons) const {
        // With an amount of 9000, one person, a Vorwegabzug of 6000, a cut of 5000 and a
        // Grundhöchstbetrag of 3000, the parts are 1000, 3000 and 3000 / 2 = 1500, together 5500.
        // If the Vorwegabzug alone covers the amount, the other two parts are 0 and the last bound
        // returns the amount itself.
        const double grundhoechstbetrag = persons * figure(C::Vorsorge_hoechstbetrag_steuerjahr);
        const double vorwegabzug = at_least(persons * figure(C::Vorwegabzug_pauschale_steuerjahr) - cut, 0);
        const double in_full = at_least(at_most(amount - vorwegabzug, grundhoechstbetrag), 0);
        const double by_half =
            in_full == 0 ? 0 : at_most(amount - vorwegabzug - in_full, grundhoechstbetrag) / 2;
        return at_most(amount, vorwegabzug + in_full + by_half);
    }

    double pauschale_joint(double amount, double cut) const { return pauschale_cap(amount, cut, 2); }

    /// Both spouses, or a widowed person, under one rule.
    double pauschale_alike(const LumpSum& his, const LumpSum& hers) {
        double amount = his.amount + hers.amount;
        if (his.reduced) {
            // The limit applies to the pooled amount, so one spouse can use what the other leaves:
            // with a limit of 2000 each, 3000 and 500 pass in full because 3500 is below 4000.
            amount = at_most(amount, 2 * max_reduced_lump_sum());
            joint_[J::Pauschale_betrag_stpfl] = amount;
        } else {
            joint_[J::Pauschale_betrag_stpfl] = his.amount;
            joint_[J::Pauschale_betrag_ehefrau] = hers.amount;
        }
        return pauschale_joint(amount, his.cut + hers.cut);
    }

    // § 10c Abs. 4 EStG: a mixed couple gets at least what the spouse with the reduced lump sum gets alone.
    double pauschale_mixed(const LumpSum& reduced, const LumpSum& full) {
        // The full spouse's cut can use up the Vorwegabzug of both, which can make the joint
        // result smaller than the reduced spouse's alone. The second calculation therefore leaves
        // out the other spouse's amount and cut, but keeps the limits for two persons.
        const double amount = at_most(reduced.amount, max_reduced_lump_sum()) + full.amount;
        const double together = pauschale_joint(amount, reduced.cut + full.cut);
        const double alone =
            pauschale_joint(at_most(reduced.amount, 2 * max_reduced_lump_sum()), reduced.cut);
        joint_[J::Pauschale_betrag_stpfl] = amount;
        joint_[J::Mischfall_schritt1] = together;
        joint_[J::Mischfall_schritt2] = alone;
        return at_least(together, alone);
    }

    // Held by reference, so the configuration, the case and the joint slots must outlive the
    // object.
    const Config& config_;
    const VorsorgeCase& case_;
    SlotArray<J, Single>& joint_;
};

/// In the calculator each of the wife's inputs follows the taxpayer's.
Insured calculator_person(const WorkArea& work_area, int person) {
    const auto input = [&](W taxpayers_slot) -> double {
        return work_area[slot_after(taxpayers_slot, person)];
    };
    return {.wages = input(W::Vors_lohn_stpfl),
            .versorgungsbezuege = input(W::Vors_versorgung_stpfl),
            .employee_share = input(W::Vors_an_anteil_stpfl),
            .employer_share_code = input(W::Vors_ag_anteil_stpfl),
            .employer_pays_health_costs = input(W::Vors_kr_kosten_stpfl) == 1,
            .over_64 = input(W::Vors_ueber_64_stpfl) == 1};
}

/// Only a married couple's wife counts: a single or widowed person's inputs in her column stay out.
bool calculator_counts_wife(const WorkArea& work_area) {
    return work_area[W::Vors_familienstand] == familienstand::married;
}

VorsorgeCase calculator_case(const WorkArea& work_area, const Config& config) {
    constexpr double widowed_code = 3;
    const double status = work_area[W::Vors_familienstand];
    // Vors_jahr holds the year less year_code_origin. Whatever differs from the tax year is
    // treated as the following year.
    const bool tax_year = work_area[W::Vors_jahr] == config[C::Steuerjahr] - year_code_origin;
    // The status code also serves as the number of assessed persons. Widowed is 3 and would triple
    // the limits, so it becomes single plus a separate flag.
    return {.year = tax_year ? Year::tax_year : Year::following_year,
            .taxpayer = calculator_person(work_area, 0),
            .wife = calculator_counts_wife(work_area) ? calculator_person(work_area, 1) : Insured{},
            .premiums = work_area[W::Vors_versicherungen],
            .assessed_persons = status == widowed_code ? familienstand::single : status,
            .widowed = status == widowed_code};
}

} // namespace

double vorsorge_amounts(const Config& config, const VorsorgeCase& vorsorge, SlotArray<J, Single>& joint) {
    Vorsorge rules(config, vorsorge, joint);
    joint[J::Vorsorge_hoechstbetrag] = rules.maximum_amount();
    joint[J::Vorsorgepauschale] = rules.vorsorgepauschale();
    // Only the returned deduction is rounded; both slots keep their exact amounts, which
    // vorsorge_run reads.
    return round_half_up(at_least(joint[J::Vorsorge_hoechstbetrag], joint[J::Vorsorgepauschale]));
}

double altersentlastung_on_wages(const Insured& person) {
    // Pension payments do not count towards this relief, only wages do.
    return person.over_64 ? at_most(person.wages * altersentlastung_prozent / 100, max_altersentlastung) : 0;
}

void vorsorge_year_setup(WorkArea& work_area, const Config& config) {
    work_area[W::Vors_jahr] = config[C::Jahr_voreinstellung] - year_code_origin;
}

void vorsorge_run(WorkArea& work_area, const Config& config) {
    SlotArray<J, Single> workings;
    vorsorge_amounts(config, calculator_case(work_area, config), workings);
    work_area[W::Vors_hoechstbetrag] = workings[J::Vorsorge_hoechstbetrag];
    work_area[W::Vors_pauschbetrag] = workings[J::Vorsorgepauschale];

    const double allowed = at_least(workings[J::Vorsorge_hoechstbetrag], workings[J::Vorsorgepauschale]);
    const double paid = work_area.sum(W::Vors_versicherungen, W::Vors_an_anteil_stpfl) +
                        (calculator_counts_wife(work_area) ? work_area[W::Vors_an_anteil_ehefrau] : 0.0);
    // If 5000 are allowed and 3000 were paid, 2000 a year remain. The maximum amount never exceeds
    // the premiums it is built from, so something remains only where the lump sum is larger than
    // the payments.
    work_area[W::Vors_abziehbar_jahr] = at_least(allowed - paid, 0);
    work_area[W::Vors_abziehbar_monat] = work_area[W::Vors_abziehbar_jahr] / months_per_year;
}

} // namespace orv::calc
