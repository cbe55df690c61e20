// Reckonings per second for names of 5, 50 and 5,000 characters at ages 0, 75 and 150. The cost must grow
// with the length of the names and not with the age. Life charts per second for three names of 20 letters
// (target: at least 100,000 charts of 100 rows a second) under this program's rules and under book rules, and
// the time of one chart for names of a million characters.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "essence/essence.h"
#include "essence/reckoning.h"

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

// Three names of 20 capitals each, every letter value among them; under book rules some letters have marks.
void Chart(benchmark::State& state, const qx::Rules& rules, const char16_t* first) {
    const std::u16string middle = u"QUIXOTEVIBEKEWALDORF";
    const std::u16string last = u"JOHNSTONSMYTHECRUZAB";
    for (auto _ : state) {
        benchmark::DoNotOptimize(qx::ReckonYears({first, middle, last}, qx::Date{1990, 5, 17}, rules, 0, 99));
    }
    state.SetItemsProcessed(state.iterations());  // one chart of 100 rows
}
void ComputeLifeChart(benchmark::State& state) {
    Chart(state, qx::kProgramRules, u"MARGARETHELENAJOSEPH");
}
void ComputeLifeChart_BookRules(benchmark::State& state) {
    Chart(state, qx::kBookRules, u"MARGARÉTHÉLENAJOSÉPH");
}

// A million characters in each name: pasted text, one capital before digits (the letters' total is 1, so
// every year wraps around the whole name), and capitals only. Ages 0..99 and the last 100 ages.
void ComputeLifeChart_MillionCharacters(benchmark::State& state) {
    constexpr std::size_t kLength = 1'000'000;
    const std::u16string first = NameOfLength(kLength);
    const std::u16string middle = u"A" + std::u16string(kLength - 1, u'7');
    const std::u16string last(kLength, u'Q');
    const auto firstAge = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(qx::ReckonYears({first, middle, last}, qx::Date{1950}, qx::kProgramRules,
                                                 firstAge, firstAge + 99));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(ComputeEssenceCycleNumber)->ArgNames({"chars", "age"})->ArgsProduct({{5, 50, 5000}, {0, 75, 150}});
BENCHMARK(ComputeEssenceCycleNumber_Sparse)
    ->ArgNames({"chars", "age"})
    ->ArgsProduct({{5, 50, 5000}, {0, 75, 150}});

BENCHMARK(ComputeLifeChart);
BENCHMARK(ComputeLifeChart_BookRules);
BENCHMARK(ComputeLifeChart_MillionCharacters)
    ->ArgName("firstAge")
    ->Arg(0)
    ->Arg(32668)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
