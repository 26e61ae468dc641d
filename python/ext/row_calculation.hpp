// Many gases at once, the loop under tervol.methane_number: figures as
// entered in, methane numbers, status codes and gas properties out, the rows
// shared among threads. Plain C++ (no Python), so that the extension module
// can run it with the interpreter lock released.
#pragma once

#include "tervol/calculation/calculation.hpp"
#include "tervol/composition/composition.hpp"
#include "tervol/composition/entry.hpp"
#include "tervol/platform/parallel.hpp"

#include <cstddef>
#include <cstdint>

namespace tervol_python {

using tervol::EntrySettings;

// Caller-owned outputs, one element per row (`properties`: six per row, in
// the order of tervol::property_columns, or nullptr when not wanted).
struct RowOutputs {
    float* mn = nullptr;
    float* mn_inert_free = nullptr;
    std::int32_t* status = nullptr;
    float* properties = nullptr;
    // 1 for a gas with nothing combustible (see tervol::nothing_combustible),
    // or nullptr when not wanted.
    std::uint8_t* nothing_combustible = nullptr;
};

// Calculates `rows` gases of 17 figures each (row-major, slot order). Rows
// whose `skip` byte is nonzero are not touched. A rejected gas (status -1)
// gets NaN for its methane numbers and properties: it has none; a gas without
// a methane number (tervol::has_methane_number) gets NaN for its methane
// numbers. `threads`
// is the number of threads to use (at least 1); with one, no thread is
// started. Every row gives the same bits whatever the number of threads.
// `stop_requested` is asked between blocks of rows on the calling thread; a
// stop throws tervol::StopRequested, an exception of a thread is thrown
// here, in both cases once every thread has ended.
void calculate_rows(const float* figures, const std::uint8_t* skip, std::size_t rows,
                    const EntrySettings& settings, unsigned threads, const RowOutputs& out,
                    const tervol::StopCheck& stop_requested = {});

} // namespace tervol_python
