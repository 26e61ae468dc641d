// The analyses on a pipeline gas (the North Sea gas of the benchmark set):
// a hydrogen blending limit, and the Monte Carlo spread with one and two
// jobs. The counter "calculations" of the limit is how many methane numbers
// it took.
#include "tervol/analysis/analysis.hpp"
#include "tervol/analysis/blend.hpp"

#include <benchmark/benchmark.h>

namespace {

namespace slot = tervol::slot;

tervol::Composition north_sea_gas() {
    tervol::Composition gas{};
    gas[slot::C3H8] = 1.5f;
    gas[slot::C2H6] = 6.7f;
    gas[slot::C4H10] = 0.5f;
    gas[slot::CH4] = 88.7f;
    gas[slot::CxHy] = 0.05f;
    gas[slot::C5H12] = 0.1f;
    gas[slot::N2] = 0.8f;
    gas[slot::CO2] = 1.65f;
    return gas;
}

void hydrogen_limit(benchmark::State& state) {
    const tervol::Composition base = north_sea_gas();
    tervol::Composition hydrogen{};
    hydrogen[slot::H2] = 100.0f;
    int calculations = 0;
    for (auto _ : state) {
        const tervol::BlendLimit limit = tervol::blend_limit(base, hydrogen, 70.0f);
        benchmark::DoNotOptimize(limit.limit_percent);
        calculations = limit.calculations;
    }
    state.counters["calculations"] = calculations;
}
BENCHMARK(hydrogen_limit)
    ->Name("blend_limit/hydrogen_into_pipeline_gas/target:70")
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

namespace slot = tervol::slot;

// 10,000 samples of the pipeline gas with 0.05 percentage points of
// standard uncertainty on every component present; the argument is the
// number of jobs.
void uncertainty_samples(benchmark::State& state) {
    const tervol::Composition gas = north_sea_gas();
    tervol::Composition u{};
    for (std::size_t s = 0; s < u.size(); ++s) {
        u[s] = gas[s] > 0.0f ? 0.05f : 0.0f;
    }
    tervol::UncertaintyOptions options;
    options.samples = 10000;
    options.jobs = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const tervol::Uncertainty found = tervol::uncertainty(gas, u, options);
        benchmark::DoNotOptimize(found.standard_deviation);
    }
}
BENCHMARK(uncertainty_samples)
    ->Name("uncertainty/pipeline_gas/samples:10000/jobs")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
