// Benchmark of the accelerated mortgage: a 50-year loan walked month by month against the level one (600
// months), then its extra payments invested instead over the payoff years.
#include "planner/calculators/analysis_math.h"

#include <benchmark/benchmark.h>

namespace {

void accelerated_walk_and_comparison(benchmark::State& state) {
    AccelInputs in{400000.0f, 6.5f, 150.0f, 10.0f, 50, 50, 5.0f, 25.0f, 3.0f};
    for (auto _ : state) {
        AccelResult r = walk_accelerated_mortgage(in);
        compare_accelerated_investment(in, r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(accelerated_walk_and_comparison);

}  // namespace

BENCHMARK_MAIN();
