// mncalc's JSON output read back for the tests.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace mncalc {

// Numbers read in single precision (each text the shortest of a float reads
// back to that float); keys keep their order.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

} // namespace mncalc
