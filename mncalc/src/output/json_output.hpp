// Results as JSON, written with the core's JSON writer and result fields.
#pragma once

#include "gas_evaluation.hpp"

#include "tervol/csv/json_writer.hpp"

#include <string>

namespace mncalc {

using tervol::JsonWriter;

// The whole result of one gas: the figures as entered, the composition
// handed to the library, status with its remarks, the methane numbers, the
// participating groups, target misses, inert-gas correction and gas
// properties (tervol::visit_result).
std::string gas_result_json(const EntryValues& entered, const EntrySettings& settings,
                            const Evaluation& evaluation);

} // namespace mncalc
