#include <QDate>
#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "essence/essence.h"
#include "essence/life_chart.h"

using namespace qx;

namespace {

constexpr std::size_t kNoLetter = TransitLetter::kNoLetter;

std::u16string U16(const QString& text) {
    return text.toStdU16String();
}

// The chart by this program's rules, from a birth year as typed.
LifeChart ChartOf(std::u16string_view first, std::u16string_view middle, std::u16string_view last,
                  std::int64_t birthYear, int firstAge = kLifeChartFirstAge,
                  int lastAge = kLifeChartLastAge) {
    return ComputeLifeChart(EssenceInput{std::u16string(first), std::u16string(middle), std::u16string(last),
                                         Date{birthYear, 1, 1}},
                            kProgramRules, firstAge, lastAge);
}

// "N@1=5 1..5": the letter, its position and value, and the first and last age of its stretch.
QString Describe(const TransitLetter& letter) {
    const QString what = letter.character == 0 ? QStringLiteral("none") : QString(QChar(letter.character));
    const QString where =
        letter.position == kNoLetter ? QStringLiteral("-") : QString::number(letter.position);
    return QStringLiteral("%1@%2=%3 %4..%5")
        .arg(what, where)
        .arg(letter.value)
        .arg(letter.firstAge)
        .arg(letter.lastAge);
}

std::int64_t LetterTotal(std::u16string_view name) {
    std::int64_t total = 0;
    for (const char16_t c : name) {
        total += LetterValue(c);
    }
    return total;
}

// The passes over the trimmed name, letter by letter, as the reckoning is told: inside a pass a letter is
// taken while the running total is at most the age, and a new pass begins while the total is below the age.
// Gives the position (in the untrimmed name) of the last letter taken, or kNoLetter.
std::size_t ReplayPosition(std::u16string_view name, std::int64_t age) {
    const auto first = name.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return kNoLetter;
    }
    const auto last = name.find_last_not_of(u' ');
    std::int64_t runningTotal = 0;
    std::size_t position = kNoLetter;
    do {
        for (std::size_t i = first; i <= last; ++i) {
            if (runningTotal <= age && LetterValue(name[i]) != 0) {
                position = i;
                runningTotal += LetterValue(name[i]);
            }
        }
    } while (runningTotal < age && position != kNoLetter);
    return position;
}

// The number the whole reckoning gives in the row's calendar year. A calendar year holds -32767..32767 and
// the birth-year text five digits; where the row's year lies beyond, a birth year of 0 gives the same age.
int ReckonedNumber(const std::u16string& first, const std::u16string& middle, const std::u16string& last,
                   int birthYear, int age) {
    std::int64_t textYear = birthYear;
    std::int64_t year = static_cast<std::int64_t>(birthYear) + age;
    if (birthYear < 0 || birthYear > 99999 || year > 32767) {
        textYear = 0;
        year = age;
    }
    const std::string digits = std::to_string(textYear);
    const std::chrono::year_month_day day{std::chrono::year{static_cast<int>(year)}, std::chrono::January,
                                          std::chrono::day{1}};
    return ComputeEssenceCycleNumber(first, middle, last, std::u16string(digits.begin(), digits.end()), day);
}

// Names of one kind; "all" picks a kind per name.
std::u16string GenerateName(const QString& kind, std::mt19937& generator) {
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator); };
    const auto fromPool = [&](std::u16string_view pool, int maxLength) {
        std::u16string name;
        for (int length = below(maxLength + 1); length > 0; --length) {
            name += pool[static_cast<std::size_t>(below(int(pool.size())))];
        }
        return name;
    };
    if (kind == "all") {
        static const QStringList kinds{"capitals", "lower",  "mixed", "letterless",
                                       "empty",    "blanks", "padded"};
        return GenerateName(kinds[below(int(kinds.size()))], generator);
    }
    if (kind == "capitals") {
        return fromPool(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 12);
    }
    if (kind == "lower") {
        return fromPool(u"abcdefghijklmnopqrstuvwxyzAJSZ", 14);
    }
    if (kind == "mixed") {
        return fromPool(u"AEIJRSZMNOH abcxyz-'09\u00E9\u00C9\u0141", 16);
    }
    if (kind == "letterless") {
        return fromPool(u" -'0123456789abcxyz\u00E9\u00C9\uFF21\u0141", 10);
    }
    if (kind == "empty") {
        return {};
    }
    if (kind == "blanks") {
        return std::u16string(static_cast<std::size_t>(below(6)), u' ');
    }
    // One capital somewhere in a long run of blanks, digits and hyphens: every age wraps around it.
    std::u16string name = fromPool(u"  0123456789-", 400);
    const auto at = static_cast<std::size_t>(below(int(name.size()) + 1));
    name.insert(at, 1, static_cast<char16_t>(u'A' + below(26)));
    return name;
}

// The ages of a letter's stretch, and the year on either side, against the passes: the same position inside,
// another one (or none) just outside. A stretch that never ends is cut at the reckoning's last age: where the
// passes go on past it, they must give the same position for a whole cycle more. Only where the passes stay
// cheap; returns whether it replayed.
bool ReplayStretch(std::u16string_view name, const TransitLetter& letter, QString* failure) {
    const std::int64_t total = LetterTotal(name);
    const std::int64_t from = std::max<std::int64_t>(letter.firstAge - 1, 0);
    const std::int64_t farthest = letter.lastAge + total;
    const std::int64_t cost = (farthest - from + 2) * (farthest / total + 2) * std::int64_t(name.size());
    if (cost > 300'000) {
        return false;
    }
    const bool cut =
        letter.lastAge == kLastReckonedAge && ReplayPosition(name, letter.lastAge + 1) == letter.position;
    const std::int64_t to = cut ? farthest : letter.lastAge + 1;
    for (std::int64_t age = from; age <= to; ++age) {
        const bool inside = age >= letter.firstAge && (age <= letter.lastAge || cut);
        const std::size_t replayed = ReplayPosition(name, age);
        if ((replayed == letter.position) != inside) {
            *failure = QStringLiteral("%1 at age %2: the passes give position %3")
                           .arg(Describe(letter))
                           .arg(age)
                           .arg(replayed == kNoLetter ? -1 : qint64(replayed));
            return true;
        }
    }
    return true;
}

// Every check of one chart; an empty text when all hold.
QString CheckChart(const std::vector<YearReckoning>& chart, const std::array<std::u16string, 3>& names,
                   int birthYear, int firstAge, int* replays) {
    const QString context = QStringLiteral("\"%1\" / \"%2\" / \"%3\" born %4: ")
                                .arg(QString::fromStdU16String(names[0]), QString::fromStdU16String(names[1]),
                                     QString::fromStdU16String(names[2]))
                                .arg(birthYear);
    const bool middleBlank = TrimBlanks(names[1]).empty();
    std::array<TransitLetter, 3> previous{};
    for (std::size_t i = 0; i < chart.size(); ++i) {
        const YearReckoning& row = chart[i];
        const QString at = context + QStringLiteral("age %1: ").arg(row.age);
        if (row.age != std::max(firstAge, 0) + int(i) || row.year != birthYear + row.age) {
            return at + QStringLiteral("row %1 has year %2").arg(i).arg(row.year);
        }
        int total = 0;
        for (std::size_t n = 0; n < 3; ++n) {
            const TransitLetter& letter = row.letters[n];
            const std::u16string& name = names[n];
            const int transit =
                (n == 1 && middleBlank) ? 0 : NameTransit(name, static_cast<std::int16_t>(row.age));
            if (letter.value != transit) {
                return at + QStringLiteral("name %1 gives %2, NameTransit %3")
                                .arg(n)
                                .arg(letter.value)
                                .arg(transit);
            }
            total += letter.value;
            if (!letter.hasLetter()) {
                if (letter.value != 0 || letter.character != 0 || letter.firstAge != row.age ||
                    letter.lastAge != row.age) {
                    return at + QStringLiteral("name %1 without a letter: %2").arg(n).arg(Describe(letter));
                }
                continue;
            }
            if (letter.position >= name.size() || name[letter.position] != letter.character ||
                LetterValue(letter.character) != letter.value || letter.firstAge > row.age ||
                letter.lastAge < row.age) {
                return at + QStringLiteral("name %1: %2").arg(n).arg(Describe(letter));
            }
            const bool sameStretch =
                i > 0 && previous[n].position == letter.position && previous[n].firstAge == letter.firstAge;
            if (!sameStretch) {
                QString failure;
                *replays += ReplayStretch(name, letter, &failure) ? 1 : 0;
                if (!failure.isEmpty()) {
                    return at + QStringLiteral("name %1: ").arg(n) + failure;
                }
            }
        }
        previous = row.letters;
        if (row.total != total || row.number() != ReduceEssenceTotal(std::to_string(total))) {
            return at + QStringLiteral("total %1, number %2").arg(row.total).arg(row.number());
        }
        const int reckoned = ReckonedNumber(names[0], names[1], names[2], birthYear, row.age);
        if (row.number() != reckoned) {
            return at + QStringLiteral("number %1, the reckoning gives %2").arg(row.number()).arg(reckoned);
        }
        // The run: scan outwards from the row for the same number.
        std::size_t runFirst = i;
        std::size_t runLast = i;
        while (runFirst > 0 && chart[runFirst - 1].number() == row.number()) {
            --runFirst;
        }
        while (runLast + 1 < chart.size() && chart[runLast + 1].number() == row.number()) {
            ++runLast;
        }
        if (row.runFirstAge != chart[runFirst].age || row.runLastAge != chart[runLast].age) {
            return at + QStringLiteral("run %1..%2, the rows give %3..%4")
                            .arg(row.runFirstAge)
                            .arg(row.runLastAge)
                            .arg(chart[runFirst].age)
                            .arg(chart[runLast].age);
        }
    }
    return {};
}

// Capitals, blanks and other characters mixed as in pasted text.
std::u16string PastedNameOfLength(std::size_t length) {
    static constexpr std::u16string_view kPattern = u"MARY-ANN O'NEIL de la CRUZ 3rd JOHNSTON-SMYTHE QUIXOTE";
    std::u16string name;
    name.reserve(length);
    while (name.size() < length) {
        name += kPattern[name.size() % kPattern.size()];
    }
    return name;
}

}  // namespace

class TestLifeChart : public QObject {
    Q_OBJECT
private slots:
    // ANN / no middle name / LEE, born 2000. ANN: A=1 at offset 0, N=5 at 1, N=5 at 6, total 11. LEE: L=3 at
    // 0, E=5 at 3, E=5 at 8, total 13.
    // Age 6: r = 6; ANN's last letter with offset <= 6 is the N at position 2 (offset 6), the last letter,
    // which rules r = 6..11, so ages 6..11. LEE: r = 6 falls on the E at position 1 (offsets 3..7). 5 + 5 =
    // 10, number 1. Age 12: ANN wraps, r = ((12 - 1) mod 11) + 1 = 1. A (value 1) rules nothing in later
    // cycles, so the N at position 1 rules again, r = 1..5, ages 12..16. LEE still has r = 12: the last E, r
    // = 8..13 (the last letter also rules at r = T), ages 8..13.
    void handReckonedChart_data() {
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("runFirstAge");
        QTest::addColumn<int>("runLastAge");
        const auto none = [](int age) { return QStringLiteral("none@-=0 %1..%1").arg(age); };
        QTest::newRow("0") << 0 << 2000 << "A@0=1 0..0" << none(0) << "L@0=3 0..2" << 4 << 4 << 0 << 0;
        QTest::newRow("1") << 1 << 2001 << "N@1=5 1..5" << none(1) << "L@0=3 0..2" << 8 << 8 << 1 << 2;
        QTest::newRow("2") << 2 << 2002 << "N@1=5 1..5" << none(2) << "L@0=3 0..2" << 8 << 8 << 1 << 2;
        QTest::newRow("3") << 3 << 2003 << "N@1=5 1..5" << none(3) << "E@1=5 3..7" << 10 << 1 << 3 << 12;
        QTest::newRow("4") << 4 << 2004 << "N@1=5 1..5" << none(4) << "E@1=5 3..7" << 10 << 1 << 3 << 12;
        QTest::newRow("5") << 5 << 2005 << "N@1=5 1..5" << none(5) << "E@1=5 3..7" << 10 << 1 << 3 << 12;
        QTest::newRow("6") << 6 << 2006 << "N@2=5 6..11" << none(6) << "E@1=5 3..7" << 10 << 1 << 3 << 12;
        QTest::newRow("7") << 7 << 2007 << "N@2=5 6..11" << none(7) << "E@1=5 3..7" << 10 << 1 << 3 << 12;
        QTest::newRow("8") << 8 << 2008 << "N@2=5 6..11" << none(8) << "E@2=5 8..13" << 10 << 1 << 3 << 12;
        QTest::newRow("9") << 9 << 2009 << "N@2=5 6..11" << none(9) << "E@2=5 8..13" << 10 << 1 << 3 << 12;
        QTest::newRow("10") << 10 << 2010 << "N@2=5 6..11" << none(10) << "E@2=5 8..13" << 10 << 1 << 3 << 12;
        QTest::newRow("11") << 11 << 2011 << "N@2=5 6..11" << none(11) << "E@2=5 8..13" << 10 << 1 << 3 << 12;
        QTest::newRow("12") << 12 << 2012 << "N@1=5 12..16" << none(12) << "E@2=5 8..13" << 10 << 1 << 3
                            << 12;
    }
    void handReckonedChart() {
        QFETCH(int, age);
        QFETCH(int, year);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, total);
        QFETCH(int, number);
        QFETCH(int, runFirstAge);
        QFETCH(int, runLastAge);
        const std::vector<YearReckoning> chart = ChartOf(u"ANN", u"", u"LEE", 2000, 0, 12).rows;
        QCOMPARE(chart.size(), std::size_t{13});
        const YearReckoning& row = chart[static_cast<std::size_t>(age)];
        QCOMPARE(row.age, age);
        QCOMPARE(row.year, std::int64_t{year});
        QCOMPARE(Describe(row.letters[0]), first);
        QCOMPARE(Describe(row.letters[1]), middle);
        QCOMPARE(Describe(row.letters[2]), last);
        QCOMPARE(row.total, total);
        QCOMPARE(int(row.number()), number);
        QCOMPARE(row.runFirstAge, runFirstAge);
        QCOMPARE(row.runLastAge, runLastAge);
    }

    // Every row against NameTransit and the whole reckoning, every letter against the name and the passes,
    // every run against the rows, for generated names.
    void agreesWithReckoning_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("birthYear");
        QTest::addColumn<int>("firstAge");
        QTest::addColumn<int>("lastAge");
        QTest::addColumn<bool>("replayExpected");
        const int afterThisYear = QDate::currentDate().year() + 7;
        QTest::newRow("capitals") << "capitals" << 1u << 1990 << 0 << 150 << true;
        QTest::newRow("lower case") << "lower" << 2u << 1975 << 0 << 120 << true;
        QTest::newRow("mixed") << "mixed" << 3u << 2001 << 0 << 120 << true;
        QTest::newRow("without letters") << "letterless" << 4u << 1960 << 0 << 90 << false;
        QTest::newRow("one letter in long padding") << "padded" << 5u << 1950 << 0 << 99 << false;
        QTest::newRow("every kind") << "all" << 6u << 1999 << 0 << 130 << true;
        QTest::newRow("every kind, born after this year") << "all" << 7u << afterThisYear << 0 << 60 << true;
        QTest::newRow("every kind, range from below 0") << "all" << 8u << 2010 << -30 << 25 << true;
        QTest::newRow("capitals, last ages") << "capitals" << 9u << 0 << 32700 << 32767 << true;
        QTest::newRow("every kind, last ages") << "all" << 10u << 0 << 32740 << 32767 << true;
        QTest::newRow("capitals, range past the last age")
            << "capitals" << 11u << 1990 << 32750 << 40000 << true;
    }
    void agreesWithReckoning() {
        QFETCH(QString, kind);
        QFETCH(unsigned, seed);
        QFETCH(int, birthYear);
        QFETCH(int, firstAge);
        QFETCH(int, lastAge);
        QFETCH(bool, replayExpected);
        std::mt19937 generator(seed);
        const int expectedRows = std::min(lastAge, kLastReckonedAge) - std::max(firstAge, 0) + 1;
        int replays = 0;
        for (int n = 0; n < 60; ++n) {
            std::array<std::u16string, 3> names;
            for (auto& name : names) {
                name = GenerateName(kind, generator);
            }
            const std::vector<YearReckoning> chart =
                ChartOf(names[0], names[1], names[2], birthYear, firstAge, lastAge).rows;
            QCOMPARE(int(chart.size()), expectedRows);
            const QString failure = CheckChart(chart, names, birthYear, firstAge, &replays);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // The stretches must have been held against the passes, or the letters' ages went unchecked. A lone
        // letter's stretch spans every age, too long to replay; endlessStretch covers it.
        if (replayExpected) {
            QVERIFY(replays > 0);
        }
    }

    // Only ages 0..32767 get rows, whatever the birth year; the rows are ascending and each year is the birth
    // year plus the age. Years are 64-bit: a birth year at the end of the int range still gets every row.
    void ageRange_data() {
        QTest::addColumn<qint64>("birthYear");
        QTest::addColumn<int>("firstAge");
        QTest::addColumn<int>("lastAge");
        QTest::addColumn<int>("expectedFirstAge");
        QTest::addColumn<int>("expectedRows");
        constexpr int kMin = std::numeric_limits<int>::min();
        constexpr int kMax = std::numeric_limits<int>::max();
        QTest::newRow("0 to 99") << qint64{1990} << 0 << 99 << 0 << 100;
        QTest::newRow("one age") << qint64{1990} << 7 << 7 << 7 << 1;
        QTest::newRow("last before first") << qint64{1990} << 10 << 9 << 0 << 0;
        QTest::newRow("start below 0") << qint64{1990} << -5 << 3 << 0 << 4;
        QTest::newRow("wholly below 0") << qint64{1990} << -10 << -5 << 0 << 0;
        QTest::newRow("end past 32767") << qint64{1990} << 32760 << 40000 << 32760 << 8;
        QTest::newRow("wholly past 32767") << qint64{1990} << 40000 << 50000 << 0 << 0;
        QTest::newRow("every int") << qint64{0} << kMin << kMax << 0 << 32768;
        QTest::newRow("years past the largest int") << qint64{kMax} - 10 << 0 << 99 << 0 << 100;
        QTest::newRow("born in the largest int") << qint64{kMax} << 0 << 5 << 0 << 6;
        QTest::newRow("born in the smallest int") << qint64{kMin} << 0 << 5 << 0 << 6;
        QTest::newRow("born far beyond the int range")
            << qint64{5'000'000'000} << 32760 << kMax << 32760 << 8;
        QTest::newRow("negative birth year, last ages") << qint64{-40000} << 32760 << kMax << 32760 << 8;
    }
    void ageRange() {
        QFETCH(qint64, birthYear);
        QFETCH(int, firstAge);
        QFETCH(int, lastAge);
        QFETCH(int, expectedFirstAge);
        QFETCH(int, expectedRows);
        const std::vector<YearReckoning> chart =
            ChartOf(u"JOHN", u"ANN", u"SMITH", birthYear, firstAge, lastAge).rows;
        QCOMPARE(int(chart.size()), expectedRows);
        for (std::size_t i = 0; i < chart.size(); ++i) {
            QCOMPARE(chart[i].age, expectedFirstAge + int(i));
            QCOMPARE(chart[i].year, std::int64_t{birthYear} + chart[i].age);
            QCOMPARE(int(chart[i].number()), ReckonedNumber(u"JOHN", u"ANN", u"SMITH", 0, chart[i].age));
        }
    }

    void defaultRange() {
        const std::vector<YearReckoning> chart = ChartOf(u"JOHN", u"", u"SMITH", 1996).rows;
        QCOMPARE(int(chart.size()), kLifeChartLastAge - kLifeChartFirstAge + 1);
        QCOMPARE(chart.front().age, kLifeChartFirstAge);
        QCOMPARE(chart.back().age, kLifeChartLastAge);
        QCOMPARE(int(chart[30].number()), 8);  // JOHN SMITH at 30: 8 + 9 = 17
    }

    // The year the chart marks as the present, for someone born 3 July 1962, by either way of counting age;
    // before the chart's first age it is -1, after its last 100.
    void presentAge_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("byCalendarYear");
        QTest::addColumn<int>("byBirthday");
        QTest::newRow("day before the 64th birthday") << qint64{2026} << 7 << 2 << 64 << 63;
        QTest::newRow("64th birthday") << qint64{2026} << 7 << 3 << 64 << 64;
        QTest::newRow("day of birth") << qint64{1962} << 7 << 3 << 0 << 0;
        QTest::newRow("day before birth") << qint64{1962} << 7 << 2 << 0 << -1;
        QTest::newRow("year before birth") << qint64{1961} << 12 << 31 << -1 << -1;
        QTest::newRow("long before birth") << qint64{1900} << 1 << 1 << -1 << -1;
        QTest::newRow("last day of age 99") << qint64{2062} << 7 << 2 << 100 << 99;
        QTest::newRow("100th birthday") << qint64{2062} << 7 << 3 << 100 << 100;
        QTest::newRow("age beyond 16 bits") << qint64{40000} << 1 << 1 << 100 << 100;
        QTest::newRow("age below 16 bits") << qint64{-40000} << 1 << 1 << -1 << -1;
    }
    void presentAge() {
        QFETCH(qint64, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, byCalendarYear);
        QFETCH(int, byBirthday);
        const EssenceInput input{u"JOHN", u"", u"SMITH", Date{1962, 7, 3}};
        Rules birthday;
        birthday.age = AgeRule::Birthday;
        const Date today{year, month, day};
        QCOMPARE(PresentAge(ComputeLifeChart(input, kProgramRules), today), byCalendarYear);
        QCOMPARE(PresentAge(ComputeLifeChart(input, birthday), today), byBirthday);
    }

    // A letter left alone to rule in every cycle rules every year from its first on: one stretch up to the
    // reckoning's last age, however the chart is cut.
    void endlessStretch_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("firstAge");
        QTest::newRow("one capital") << "Q" << 0 << 0;
        QTest::newRow("value 1 among blanks and digits") << "  12A34  " << 4 << 0;
        QTest::newRow("among lower case") << "mcDonald" << 2 << 0;
        // J = 1 rules age 0 only: later cycles begin at r = 1, past it, so N rules from 1 on.
        QTest::newRow("behind a first letter of value 1") << "JN" << 1 << 1;
        QTest::newRow("behind A, with blanks") << " A-B " << 3 << 1;
    }
    void endlessStretch() {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(int, firstAge);
        const std::u16string text = U16(name);
        for (const int from : {firstAge, 500, kLastReckonedAge}) {
            const std::vector<YearReckoning> chart = ChartOf(text, u"", u"", 1900, from, from + 20).rows;
            QVERIFY(!chart.empty());
            for (const YearReckoning& row : chart) {
                QCOMPARE(row.letters[0].position, std::size_t(position));
                QCOMPARE(row.letters[0].firstAge, std::int64_t{firstAge});
                QCOMPARE(row.letters[0].lastAge, std::int64_t{kLastReckonedAge});
            }
        }
    }

    // Names of a million characters: the chart reads each once, so it comes back at once. The bound is only
    // a guard against a hang; the benchmark gives the real figure.
    void millionCharacterNames_data() {
        QTest::addColumn<int>("firstAge");
        QTest::newRow("first 100 years") << 0;
        QTest::newRow("last 100 years") << kLastReckonedAge - 99;
    }
    void millionCharacterNames() {
        QFETCH(int, firstAge);
        constexpr std::size_t kLength = 1'000'000;
        const std::u16string pasted = PastedNameOfLength(kLength);
        // One capital, then digits: the letters' total is 1 and every year wraps around the whole name.
        const std::u16string padded = u"A" + std::u16string(kLength - 1, u'7');
        std::u16string sparse(kLength, u' ');
        sparse[kLength / 2] = u'Z';
        sparse[kLength / 2 + 1] = u'B';
        sparse[kLength - 1] = u'x';

        QElapsedTimer timer;
        timer.start();
        const std::vector<YearReckoning> chart =
            ChartOf(pasted, padded, sparse, 1950, firstAge, firstAge + 99).rows;
        const qint64 elapsedMs = timer.elapsed();
        QVERIFY2(elapsedMs < 10'000, qPrintable(QStringLiteral("%1 ms").arg(elapsedMs)));

        QCOMPARE(int(chart.size()), 100);
        const std::array<const std::u16string*, 3> names{&pasted, &padded, &sparse};
        for (const YearReckoning& row : chart) {
            for (std::size_t n = 0; n < names.size(); ++n) {
                const TransitLetter& letter = row.letters[n];
                QCOMPARE(letter.value, NameTransit(*names[n], static_cast<std::int16_t>(row.age)));
                QVERIFY(letter.hasLetter());
                QCOMPARE((*names[n])[letter.position], letter.character);
                QVERIFY(letter.firstAge <= row.age && row.age <= letter.lastAge);
            }
        }
        QCOMPARE(chart.front().letters[1].position, std::size_t{0});
    }
};

QTEST_APPLESS_MAIN(TestLifeChart)
#include "test_life_chart.moc"
