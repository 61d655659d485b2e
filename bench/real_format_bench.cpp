// The real output format against the C library's "%Lg", on the same values.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "real_format.hpp"
#include "side_by_side.hpp"

namespace {

// Whole numbers, as the factorial and power programs print them, and values
// from 1e-20 to 1e+20 of both signs, in fixed and in scientific notation.
std::vector<long double> sample_values() {
  std::mt19937 engine(7);
  std::vector<long double> sample;
  for (int i = 0; i < 1000; ++i) {
    const long double mantissa = 1 + 9 * (engine() / 4294967296.0L);
    const int exponent = static_cast<int>(engine() % 41) - 20;
    const long double value = i % 4 == 0 ? engine() % 100000 : mantissa * std::pow(10.0L, exponent);
    sample.push_back(i % 2 == 0 ? value : -value);
  }
  return sample;
}

void real_format_against_snprintf(benchmark::State& state) {
  const auto values = sample_values();
  const auto real_format = [&] {
    for (const long double value : values) benchmark::DoNotOptimize(dos::detail::format_real(value));
  };
  const auto snprintf_Lg = [&] {
    char text[32];
    for (const long double value : values) {
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%Lg", value));
      benchmark::ClobberMemory();
    }
  };
  bench::side_by_side(state, "real format / snprintf %Lg", real_format, snprintf_Lg);
}

}  // namespace

BENCHMARK(real_format_against_snprintf)->Iterations(200);
