// The analyses on a pipeline gas (the North Sea gas of the benchmark set):
// a hydrogen blending limit, and the Monte Carlo spread with one and two
// jobs. The counter "calculations" of the limit is how many methane numbers
// it took.
#include "tervol/analysis/analysis.hpp"
#include "tervol/analysis/blend.hpp"

#include <benchmark/benchmark.h>

namespace {

tervol::Composition north_sea_gas() {
    tervol::Composition gas{};
    gas[7] = 1.5f;   // C3H8
    gas[8] = 6.7f;   // C2H6
    gas[9] = 0.5f;   // C4H10
    gas[10] = 88.7f; // CH4
    gas[11] = 0.05f; // CxHy
    gas[12] = 0.1f;  // C5H12
    gas[13] = 0.8f;  // N2
    gas[14] = 1.65f; // CO2
    return gas;
}

void hydrogen_limit(benchmark::State& state) {
    const tervol::Composition base = north_sea_gas();
    tervol::Composition hydrogen{};
    hydrogen[6] = 100.0f;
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
