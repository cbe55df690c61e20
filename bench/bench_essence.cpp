// Reckonings per second for names of 5, 50 and 5,000 characters at ages 0, 75 and 150. The cost must grow
// with the length of the names and not with the age.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "essence/essence.h"

namespace {

// Capitals, blanks and other characters mixed as in pasted text; every letter value occurs.
std::u16string NameOfLength(std::size_t length) {
    static constexpr char16_t kPattern[] = u"MARY-ANN O'NEIL de la CRUZ 3rd JOHNSTON-SMYTHE QUIXOTE VIBEKE";
    std::u16string name;
    name.reserve(length);
    while (name.size() < length) {
        name += kPattern[name.size() % (std::size(kPattern) - 1)];
    }
    return name;
}

// One counted letter, then lower-case letters and blanks: the letters' total is tiny, so every age wraps
// around the name many times. Reckoned pass by pass this would cost age times length.
std::u16string SparseNameOfLength(std::size_t length) {
    std::u16string name = u"Q";
    while (name.size() < length) {
        name += (name.size() % 7 == 0) ? u' ' : u'x';
    }
    return name;
}

void Reckon(benchmark::State& state, std::u16string (*makeName)(std::size_t)) {
    const auto length = static_cast<std::size_t>(state.range(0));
    const auto age = static_cast<int>(state.range(1));
    const std::u16string first = makeName(length);
    const std::u16string middle = makeName(length);
    const std::u16string last = makeName(length);
    constexpr int kToday = 2025;
    const std::u16string birthYear = [&] {
        const std::string digits = std::to_string(kToday - age);
        return std::u16string(digits.begin(), digits.end());
    }();
    const std::chrono::year_month_day today{std::chrono::year{kToday}, std::chrono::June,
                                            std::chrono::day{1}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(qx::ComputeEssenceCycleNumber(first, middle, last, birthYear, today));
    }
    // One reckoning takes a whole name: first, middle and last, each of `length` characters.
    state.SetItemsProcessed(state.iterations());
}

void ComputeEssenceCycleNumber(benchmark::State& state) {
    Reckon(state, NameOfLength);
}
void ComputeEssenceCycleNumber_Sparse(benchmark::State& state) {
    Reckon(state, SparseNameOfLength);
}

BENCHMARK(ComputeEssenceCycleNumber)->ArgNames({"chars", "age"})->ArgsProduct({{5, 50, 5000}, {0, 75, 150}});
BENCHMARK(ComputeEssenceCycleNumber_Sparse)
    ->ArgNames({"chars", "age"})
    ->ArgsProduct({{5, 50, 5000}, {0, 75, 150}});

}  // namespace

BENCHMARK_MAIN();
