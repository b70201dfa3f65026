// One whole computation, and the readers on a text of 1 MiB.
#include <benchmark/benchmark.h>

#include <string>

#include "daycount/day_count.hpp"
#include "runtime/date_reader.hpp"
#include "runtime/number_reader.hpp"

using namespace std::chrono;

namespace {

constexpr year_month_day today = 1998y / January / 26;
const std::string mebibyteOfDigits(1 << 20, '7');
const std::string mebibyteOfLetters(1 << 20, 'x');

void wholeComputation(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(daycount::computeLines("12/31/1998", "6", today));
}
BENCHMARK(wholeComputation);

void failingComputation(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(daycount::computeLines("abc", "6", today));
}
BENCHMARK(failingComputation);

void dateReaderOnAMebibyte(benchmark::State& state)
{
    const std::string& text = state.range(0) == 0 ? mebibyteOfDigits : mebibyteOfLetters;
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::readDate(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(dateReaderOnAMebibyte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void numberReaderOnAMebibyte(benchmark::State& state)
{
    const std::string text = state.range(0) == 0 ? mebibyteOfDigits : "0." + mebibyteOfDigits;
    for (auto _ : state)
        benchmark::DoNotOptimize(runtime::readNumber(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(numberReaderOnAMebibyte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
