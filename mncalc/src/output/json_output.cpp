/*
 * Wraps one gas's entered figures, its settings and its evaluation into tervol's result JSON,
 * returned as a string.
 */
#include "output/json_output.hpp"

namespace mncalc {

std::string gas_result_json(const EntryValues& entered, const EntrySettings& settings,
                            const Evaluation& evaluation) {
    // entry lives on this stack frame; only its address is passed, and it is needed just for the
    // duration of append_result_json.
    const tervol::EntryFields entry{settings, entered};
    std::string out;
    tervol::append_result_json(
        out, {evaluation.result, evaluation.composition, evaluation.entry_total, &entry});
    return out;
}

} // namespace mncalc
