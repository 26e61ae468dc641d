#include "gas_record.hpp"

#include <cstring>
#include <initializer_list>

namespace web {

namespace {

// Writes the slots in order; floats keep their bits.
class RecordWriter {
  public:
    explicit RecordWriter(std::int32_t* record) : record_(record) {}

    void put(std::int32_t value) { record_[next_++] = value; }
    void put(float value) {
        std::int32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        put(bits);
    }
    void put_flags(std::initializer_list<bool> flags) {
        std::int32_t bits = 0;
        std::int32_t bit = 1;
        for (bool flag : flags) {
            if (flag) {
                bits |= bit;
            }
            bit <<= 1;
        }
        put(bits);
    }
    std::size_t written() const { return next_; }

  private:
    std::int32_t* record_;
    std::size_t next_ = 0;
};

} // namespace

GasOutcome evaluate(const tervol::Composition& composition, tervol::Unit unit) {
    const tervol::EnteredGas entered = tervol::enter_figures(composition, {unit, false});
    GasOutcome outcome;
    outcome.entry_total = entered.entry_total;
    outcome.composition = entered.composition;
    outcome.result = tervol::calculate(outcome.composition);
    return outcome;
}

std::optional<tervol::Composition> blend_gas(const tervol::Composition& composition,
                                             tervol::Unit unit) {
    return tervol::volume_composition(composition, {unit, false});
}

tervol::BlendLimit limit(const tervol::Composition& base, const tervol::Composition& admixture,
                         float target, bool raise) {
    return raise ? tervol::raise_limit(base, admixture, target)
                 : tervol::blend_limit(base, admixture, target);
}

std::size_t write_record(const GasOutcome& outcome, std::int32_t* record) {
    const tervol::Result& r = outcome.result;
    RecordWriter out(record);
    out.put(outcome.entry_total);
    for (float value : outcome.composition) {
        out.put(value);
    }
    out.put_flags({r.accepted, r.calculated, r.optimised, r.high_hydrocarbons, r.no_finite_result});
    out.put(r.status);
    out.put(r.methane_number);
    out.put(r.methane_number_inert_free);
    out.put(r.lambda1_methane_number);
    out.put(static_cast<std::int32_t>(r.iterations));
    out.put(r.spread);

    const tervol::GasProperties& p = r.properties;
    for (float value :
         {p.heating_value, p.air_requirement, p.density, p.real_gas_factor, p.gas_constant,
          p.isentropic_exponent, p.volumetric_heating_value, p.volumetric_air_requirement}) {
        out.put(value);
    }

    const tervol::InertCorrection& inert = r.inert;
    out.put(inert.combustible);
    out.put(inert.co2);
    out.put(inert.n2);
    out.put_flags({inert.combustible_below_range, inert.co2_above_range, inert.n2_above_range});
    out.put(inert.methane_number_at_gas);
    out.put(inert.combustible_n2_free);
    out.put(inert.co2_n2_free);
    out.put(inert.methane_number_n2_free);
    out.put(inert.methane_number_pure_methane);

    out.put(static_cast<std::int32_t>(r.group_count));
    for (const tervol::GroupResult& group : r.groups) {
        out.put(static_cast<std::int32_t>(group.group));
        out.put(group.methane_number);
        out.put(group.share);
        for (float share : group.position_share) {
            out.put(share);
        }
        out.put_flags({group.extrapolated});
    }

    out.put(static_cast<std::int32_t>(r.target_miss_count));
    for (const tervol::TargetMiss& miss : r.target_misses) {
        out.put(static_cast<std::int32_t>(miss.slot));
        out.put(miss.target_share);
        out.put(miss.apportioned_total);
    }
    return out.written();
}

} // namespace web
