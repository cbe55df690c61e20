// The one reckoning under each of its rules, held against cases reckoned by hand, against Unicode's own
// decompositions, and against the reckoning told pass by pass.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "essence/letters.h"
#include "essence/pass_transit.h"
#include "essence/reckoning.h"
#include "support/rules_test_support.h"

using namespace qx;
using qx::test::PassTransit;

namespace {

constexpr std::size_t kNoLetter = TransitLetter::kNoLetter;
// An age beyond the 16-bit range: AgeOn gives none.
constexpr int kNoAge = std::numeric_limits<int>::min();

void Set(Rules& rules, CycleEnd value) {
    rules.cycleEnd = value;
}
void Set(Rules& rules, AgeRule value) {
    rules.age = value;
}
void Set(Rules& rules, MasterNumbers value) {
    rules.masterNumbers = value;
}
void Set(Rules& rules, NoMiddleName value) {
    rules.noMiddleName = value;
}
void Set(Rules& rules, LetterRule value) {
    rules.letters = value;
}

// This program's rules with the given values changed.
template <typename... Values>
Rules RulesWith(Values... values) {
    Rules rules;
    (Set(rules, values), ...);
    return rules;
}

const Rules kFirstLetterReturns = RulesWith(CycleEnd::FirstLetterReturns);
const Rules kBirthday = RulesWith(AgeRule::Birthday);
const Rules kKeep = RulesWith(MasterNumbers::Keep);
const Rules kLastNameTwice = RulesWith(NoMiddleName::LastNameTwice);
const Rules kFoldMarks = RulesWith(LetterRule::FoldMarks);
const Rules kFoldMarksFirstLetterReturns = RulesWith(LetterRule::FoldMarks, CycleEnd::FirstLetterReturns);

// The rules numbered 0..31, one bit per rule.
Rules RulesNumbered(int bits) {
    Rules rules;
    rules.cycleEnd = (bits & 1) != 0 ? CycleEnd::FirstLetterReturns : CycleEnd::LastLetterHolds;
    rules.age = (bits & 2) != 0 ? AgeRule::Birthday : AgeRule::CalendarYear;
    rules.masterNumbers = (bits & 4) != 0 ? MasterNumbers::Keep : MasterNumbers::Reduce;
    rules.noMiddleName = (bits & 8) != 0 ? NoMiddleName::LastNameTwice : NoMiddleName::Zero;
    rules.letters = (bits & 16) != 0 ? LetterRule::FoldMarks : LetterRule::AToZ;
    return rules;
}

std::u16string U16(const QString& text) {
    return text.toStdU16String();
}

QString FromU16(std::u16string_view text) {
    return QString::fromStdU16String(std::u16string(text));
}

// "É as E at 3, value 5", "N at 2, value 5", "ß as S (second) at 0, value 1"; a letter taken from the last
// name for a blank middle name adds ", from the last name". "none" without a letter.
QString LetterText(const TransitLetter& letter) {
    QString text;
    if (!letter.hasLetter() && letter.character == 0 && letter.counted == 0 && letter.part == 0 &&
        letter.value == 0) {
        text = QStringLiteral("none");
    } else {
        text = QString(QChar(letter.character));
        if (letter.character != static_cast<char16_t>(letter.counted) || letter.part != 0) {
            text += QStringLiteral(" as ") + QChar(letter.counted) +
                    (letter.part == 0 ? QString() : QStringLiteral(" (second)"));
        }
        text += QStringLiteral(" at %1, value %2")
                    .arg(letter.position == kNoLetter ? qint64{-1} : qint64(letter.position))
                    .arg(letter.value);
    }
    return letter.fromLastName ? text + QStringLiteral(", from the last name") : text;
}

// The letter with the ages of its stretch: "N at 3, value 5, ages 15..20".
QString LetterAndAges(const TransitLetter& letter) {
    QString text = LetterText(letter);
    if (letter.hasLetter()) {
        text += QStringLiteral(", ages %1..%2").arg(letter.firstAge).arg(letter.lastAge);
    }
    return text;
}

// "digit sum 19 = 10, first and last 10 = 1"; "kept 11".
QString StepsText(const Reduction& reduction) {
    QStringList steps;
    for (std::size_t i = 0; i < reduction.stepCount && i < reduction.steps.size(); ++i) {
        const ReductionStep& step = reduction.steps[i];
        switch (step.kind) {
            case ReductionStep::Kind::DigitSum:
                steps << QStringLiteral("digit sum %1 = %2").arg(step.from).arg(step.to);
                break;
            case ReductionStep::Kind::FirstAndLastDigit:
                steps << QStringLiteral("first and last %1 = %2").arg(step.from).arg(step.to);
                break;
            case ReductionStep::Kind::MasterNumberKept:
                steps << QStringLiteral("kept %1 = %2").arg(step.from).arg(step.to);
                break;
        }
    }
    return steps.join(", ");
}

QString DateText(const Date& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year)
        .arg(date.month, 2, 10, QChar('0'))
        .arg(date.day, 2, 10, QChar('0'));
}

bool SameLetter(const TransitLetter& a, const TransitLetter& b) {
    return a.position == b.position && a.character == b.character && a.counted == b.counted &&
           a.part == b.part && a.value == b.value && a.firstAge == b.firstAge && a.lastAge == b.lastAge;
}

// The passes again, with the first letter returning at a cycle's end: a new pass begins while the running
// total is at most the age (not only below it), so at an exact multiple of the letter total the first letter
// is taken at once. Inside a pass a letter is taken while the running total is at most the age. Gives the
// position, in the name as given, of the last letter taken, or kNoLetter; a pass that takes nothing ends
// them.
std::size_t FirstLetterReturnsPasses(std::u16string_view name, int age) {
    std::size_t position = kNoLetter;
    int runningTotal = 0;
    bool took = true;
    while (took && runningTotal <= age) {
        took = false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const int value = LetterValue(name[i]);
            if (value != 0 && runningTotal <= age) {
                position = i;
                runningTotal += value;
                took = true;
            }
        }
    }
    return position;
}

// Names for the readings against the passes: those of the essence tests and the examples here.
void AddNamesForPasses() {
    QTest::addColumn<QString>("name");
    // Separated by "|"; the empty name and the name of blanks among them.
    const QStringList names =
        QString::fromUtf16(
            u"AB|ABC|JOHN|SMITH|FIELD|EVE|Ann|ANN|LEE|SUE|mcDONALD|\u00C9VE|JOS\u00C9|  AB  ||     |"
            u"1234|-'-|mary|THOMAS|CRUISE|MAPOTHER|MARY-ANN|O'NEILL|JN| A-B |Q|Z|AAAAAAAAAA|ZZZZ|"
            u"JOHNJACOBJINGLEHEIMERSCHMIDT")
            .split('|');
    for (const QString& name : names) {
        QTest::addRow("\"%s\"", qPrintable(name)) << name;
    }
}

// Every check of one range of years under one set of rules; an empty text when all hold.
QString CheckYears(const std::array<std::u16string, 3>& names, const Date& born, const Rules& rules) {
    constexpr int kLastAge = 120;
    const NamesView view{names[0], names[1], names[2]};
    const std::vector<YearReckoning> years = ReckonYears(view, born, rules, 0, kLastAge);
    if (years.size() != std::size_t{kLastAge + 1}) {
        return QStringLiteral("%1 years").arg(years.size());
    }
    const bool middleBlank = TrimBlanks(names[1]).empty();
    for (const YearReckoning& year : years) {
        const int age = year.age;
        const QString at = QStringLiteral("age %1: ").arg(age);
        if (age != &year - years.data() || year.year != born.year + age) {
            return at + QStringLiteral("year %1").arg(year.year);
        }
        const DaySpan span = YearOfLifeSpan(born, age, rules.age);
        if (year.days.from != span.from || year.days.to != span.to) {
            return at + QStringLiteral("days %1 to %2").arg(DateText(year.days.from), DateText(year.days.to));
        }
        // The first and last day of the year of life are of that age, and reckon its number on their own.
        for (const Date& day : {span.from, span.to}) {
            if (AgeOn(born, day, rules.age) != std::optional<std::int16_t>(age)) {
                return at + QStringLiteral("%1 is not of this age").arg(DateText(day));
            }
            const EssenceNumber number = ReckonNumber(view, born, rules, day);
            if (number != year.number()) {
                return at + QStringLiteral("on %1 the number is %2, the year's %3")
                                .arg(DateText(day))
                                .arg(number)
                                .arg(year.number());
            }
        }

        int total = 0;
        for (std::size_t n = 0; n < 3; ++n) {
            const TransitLetter& letter = year.letters[n];
            total += letter.value;
            const bool borrowed = n == 1 && middleBlank && rules.noMiddleName == NoMiddleName::LastNameTwice;
            TransitLetter alone;
            if (borrowed) {
                alone = year.letters[2];
            } else if (n != 1 || !middleBlank) {
                alone = NameTransitLetter(names[n], age, rules);
            } else {
                alone.firstAge = alone.lastAge = age;
            }
            if (!SameLetter(letter, alone) || letter.fromLastName != borrowed) {
                return at + QStringLiteral("name %1 gives %2, on its own %3")
                                .arg(n)
                                .arg(LetterAndAges(letter), LetterAndAges(alone));
            }
            if (!letter.hasLetter()) {
                continue;
            }
            if (letter.firstAge > age || letter.lastAge < age ||
                (borrowed ? names[2] : names[n])[letter.position] != letter.character) {
                return at + QStringLiteral("name %1: %2").arg(n).arg(LetterAndAges(letter));
            }
            // The whole stretch shows this letter, and the years on either side another one.
            const auto sameOccurrence = [&](int other) {
                const TransitLetter& o = years[static_cast<std::size_t>(other)].letters[n];
                return o.position == letter.position && o.part == letter.part;
            };
            const int from = static_cast<int>(std::max<std::int64_t>(letter.firstAge, 0));
            const int to = static_cast<int>(std::min<std::int64_t>(letter.lastAge, kLastAge));
            for (int other = from; other <= to; ++other) {
                if (!sameOccurrence(other) ||
                    years[static_cast<std::size_t>(other)].letters[n].firstAge != letter.firstAge) {
                    return at + QStringLiteral("name %1: %2, but age %3 differs")
                                    .arg(n)
                                    .arg(LetterAndAges(letter))
                                    .arg(other);
                }
            }
            if ((from > 0 && sameOccurrence(from - 1)) || (to < kLastAge && sameOccurrence(to + 1))) {
                return at +
                       QStringLiteral("name %1: the stretch of %2 goes on").arg(n).arg(LetterAndAges(letter));
            }
        }
        const Reduction reduction = ReduceTotal(total, rules.masterNumbers);
        if (year.total != total || year.number() != reduction.number ||
            StepsText(year.reduction) != StepsText(reduction)) {
            return at + QStringLiteral("total %1, number %2").arg(year.total).arg(year.number());
        }
        const bool master = year.number() == 11 || year.number() == 22;
        if ((year.number() < 0 || year.number() > 9) &&
            !(master && rules.masterNumbers == MasterNumbers::Keep)) {
            return at + QStringLiteral("number %1").arg(year.number());
        }

        const auto sameNumber = [&](int other) {
            return years[static_cast<std::size_t>(other)].number() == year.number();
        };
        for (int other = year.runFirstAge; other <= year.runLastAge; ++other) {
            if (!sameNumber(other)) {
                return at + QStringLiteral("run %1..%2 holds age %3")
                                .arg(year.runFirstAge)
                                .arg(year.runLastAge)
                                .arg(other);
            }
        }
        if (year.runFirstAge > age || year.runLastAge < age ||
            (year.runFirstAge > 0 && sameNumber(year.runFirstAge - 1)) ||
            (year.runLastAge < kLastAge && sameNumber(year.runLastAge + 1))) {
            return at + QStringLiteral("run %1..%2").arg(year.runFirstAge).arg(year.runLastAge);
        }
    }
    return {};
}

}  // namespace

class TestReckoning : public QObject {
    Q_OBJECT

private slots:
    // A worked example as courses teach it: THOMAS CRUISE MAPOTHER, born 3 July 1962.
    // THOMAS: T 2, H 8, O 6, M 4, A 1, S 1; T = 22, offsets 0, 2, 10, 16, 20, 21.
    // CRUISE: C 3, R 9, U 3, I 9, S 1, E 5; T = 30, offsets 0, 3, 12, 15, 24, 25.
    // MAPOTHER: M 4, A 1, P 7, O 6, T 2, H 8, E 5, R 9; T = 42, offsets 0, 4, 5, 12, 18, 20, 28, 33.
    // Up to age 21 neither cycle end matters; at 22 THOMAS ends its first cycle: its S holds one more year by
    // this program's rules, its T returns at once by the books'.
    void workedExample_data() {
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("number");
        for (const auto& [set, rules] :
             {std::pair{"program rules", kProgramRules}, std::pair{"book rules", kBookRules}}) {
            QTest::addRow("%s, age 0", set) << rules << 0 << "T at 0, value 2, ages 0..1"
                                            << "C at 0, value 3, ages 0..2"
                                            << "M at 0, value 4, ages 0..3" << 9 << 9;
            QTest::addRow("%s, age 20", set) << rules << 20 << "A at 4, value 1, ages 20..20"
                                             << "I at 3, value 9, ages 15..23"
                                             << "H at 5, value 8, ages 20..27" << 18 << 9;
        }
        QTest::newRow("program rules, age 22") << kProgramRules << 22 << "S at 5, value 1, ages 21..22"
                                               << "I at 3, value 9, ages 15..23"
                                               << "H at 5, value 8, ages 20..27" << 18 << 9;
        QTest::newRow("book rules, age 22") << kBookRules << 22 << "T at 0, value 2, ages 22..23"
                                            << "I at 3, value 9, ages 15..23"
                                            << "H at 5, value 8, ages 20..27" << 19 << 1;
        // The next cycle begins at r = 1 by this program's rules, so its T rules one year only.
        QTest::newRow("program rules, age 23") << kProgramRules << 23 << "T at 0, value 2, ages 23..23"
                                               << "I at 3, value 9, ages 15..23"
                                               << "H at 5, value 8, ages 20..27" << 19 << 1;
        QTest::newRow("book rules, age 23") << kBookRules << 23 << "T at 0, value 2, ages 22..23"
                                            << "I at 3, value 9, ages 15..23"
                                            << "H at 5, value 8, ages 20..27" << 19 << 1;
    }
    void workedExample() {
        QFETCH(Rules, rules);
        QFETCH(int, age);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, total);
        QFETCH(int, number);
        const std::vector<YearReckoning> years =
            ReckonYears({u"THOMAS", u"CRUISE", u"MAPOTHER"}, Date{1962, 7, 3}, rules, age, age);
        QCOMPARE(years.size(), std::size_t{1});
        QCOMPARE(LetterAndAges(years[0].letters[0]), first);
        QCOMPARE(LetterAndAges(years[0].letters[1]), middle);
        QCOMPARE(LetterAndAges(years[0].letters[2]), last);
        QCOMPARE(years[0].total, total);
        QCOMPARE(int(years[0].number()), number);
    }

    // The letters of a name year by year from birth, as stretches "letter@position first-last" (".1" marks
    // the second letter of ß, Æ, Œ, Þ, Ĳ), reckoned by hand. At a cycle's end the last letter holds one more
    // year by this program's rules, and the next cycle begins at r = 1, so a first letter of value 1 never
    // rules again; with the first letter returning the place in the cycle is simply age mod T.
    void stretches_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("lastAge");
        QTest::addColumn<QString>("expected");
        QTest::newRow("THOMAS, last letter holds") << "THOMAS" << kProgramRules << 44
                                                   << "T@0 0-1, H@1 2-9, O@2 10-15, M@3 16-19, A@4 20-20, "
                                                      "S@5 21-22, T@0 23-23, H@1 24-31, O@2 32-37, "
                                                      "M@3 38-41, A@4 42-42, S@5 43-44";
        QTest::newRow("THOMAS, first letter returns") << "THOMAS" << kFirstLetterReturns << 44
                                                      << "T@0 0-1, H@1 2-9, O@2 10-15, M@3 16-19, A@4 20-20, "
                                                         "S@5 21-21, T@0 22-23, H@1 24-31, O@2 32-37, "
                                                         "M@3 38-41, A@4 42-42, S@5 43-43, T@0 44-45";
        // JOHN: J 1, O 6, H 8, N 5; T = 20. At 20 the N holds, or the J returns.
        QTest::newRow("JOHN, last letter holds")
            << "JOHN" << kProgramRules << 41
            << "J@0 0-0, O@1 1-6, H@2 7-14, N@3 15-20, O@1 21-26, H@2 27-34, N@3 35-40, O@1 41-46";
        QTest::newRow("JOHN, first letter returns") << "JOHN" << kFirstLetterReturns << 41
                                                    << "J@0 0-0, O@1 1-6, H@2 7-14, N@3 15-19, J@0 20-20, "
                                                       "O@1 21-26, H@2 27-34, N@3 35-39, J@0 40-40, "
                                                       "O@1 41-46";
        // ANN: A 1, N 5, N 5; T = 11.
        QTest::newRow("ANN, last letter holds")
            << "ANN" << kProgramRules << 23 << "A@0 0-0, N@1 1-5, N@2 6-11, N@1 12-16, N@2 17-22, N@1 23-27";
        QTest::newRow("ANN, first letter returns")
            << "ANN" << kFirstLetterReturns << 23
            << "A@0 0-0, N@1 1-5, N@2 6-10, A@0 11-11, N@1 12-16, N@2 17-21, A@0 22-22, N@1 23-27";
        // SUE: S 1, U 3, E 5; T = 9. The S returns at 9, 18, 27 with the first letter returning, never after
        // birth otherwise.
        QTest::newRow("SUE, last letter holds")
            << "SUE" << kProgramRules << 28
            << "S@0 0-0, U@1 1-3, E@2 4-9, U@1 10-12, E@2 13-18, U@1 19-21, E@2 22-27, U@1 28-30";
        QTest::newRow("SUE, first letter returns")
            << "SUE" << kFirstLetterReturns << 28
            << "S@0 0-0, U@1 1-3, E@2 4-8, S@0 9-9, U@1 10-12, E@2 13-17, S@0 18-18, U@1 19-21, E@2 22-26, "
               "S@0 27-27, U@1 28-30";
        // Behind a first letter of value 1 that later cycles skip, the second of two letters rules for good;
        // a lone letter does under either rule.
        QTest::newRow("JN, last letter holds") << "JN" << kProgramRules << 12 << "J@0 0-0, N@1 1-32767";
        QTest::newRow("JN, first letter returns")
            << "JN" << kFirstLetterReturns << 12 << "J@0 0-0, N@1 1-5, J@0 6-6, N@1 7-11, J@0 12-12";
        QTest::newRow("Q, last letter holds") << "Q" << kProgramRules << 20 << "Q@0 0-32767";
        QTest::newRow("Q, first letter returns") << "Q" << kFirstLetterReturns << 20 << "Q@0 0-32767";
        // The characters standing for two letters: each letter rules its own years.
        // Æ: A 1, E 5; T = 6.
        QTest::newRow("AE ligature, last letter holds")
            << QString::fromUtf16(u"\u00C6") << kFoldMarks << 8 << "A@0 0-0, E@0.1 1-32767";
        QTest::newRow("AE ligature, first letter returns")
            << QString::fromUtf16(u"\u00C6") << kFoldMarksFirstLetterReturns << 8
            << "A@0 0-0, E@0.1 1-5, A@0 6-6, E@0.1 7-11";
        QTest::newRow("AE ligature after blanks")
            << QString::fromUtf16(u"  \u00C6") << kFoldMarks << 3 << "A@2 0-0, E@2.1 1-32767";
        // ß: S 1, S 1; T = 2.
        QTest::newRow("sharp s, last letter holds")
            << QString::fromUtf16(u"\u00DF") << kFoldMarks << 3 << "S@0 0-0, S@0.1 1-32767";
        QTest::newRow("sharp s, first letter returns")
            << QString::fromUtf16(u"\u00DF") << kFoldMarksFirstLetterReturns << 3
            << "S@0 0-0, S@0.1 1-1, S@0 2-2, S@0.1 3-3";
        // Œ: O 6, E 5; T = 11.
        QTest::newRow("OE ligature") << QString::fromUtf16(u"\u0152") << kFoldMarks << 12
                                     << "O@0 0-5, E@0.1 6-11, O@0 12-16";
        // Þ: T 2, H 8; T = 10.
        QTest::newRow("thorn") << QString::fromUtf16(u"\u00DE") << kFoldMarks << 12
                               << "T@0 0-1, H@0.1 2-10, T@0 11-11, H@0.1 12-20";
        // Ĳ: I 9, J 1; T = 10.
        QTest::newRow("IJ ligature") << QString::fromUtf16(u"\u0132") << kFoldMarks << 11
                                     << "I@0 0-8, J@0.1 9-10, I@0 11-18";
        // JOSÉ as J 1, O 6, S 1, E 5; T = 13.
        QTest::newRow("JOSE with an acute") << QString::fromUtf16(u"JOS\u00C9") << kFoldMarks << 14
                                            << "J@0 0-0, O@1 1-6, S@2 7-7, E@3 8-13, O@1 14-19";
    }
    void stretches() {
        QFETCH(QString, name);
        QFETCH(Rules, rules);
        QFETCH(int, lastAge);
        QFETCH(QString, expected);
        const std::u16string text = U16(name);
        QStringList stretches;
        TransitLetter previous;
        for (int age = 0; age <= lastAge; ++age) {
            const TransitLetter letter = NameTransitLetter(text, age, rules);
            QVERIFY2(letter.hasLetter() && letter.firstAge <= age && age <= letter.lastAge,
                     qPrintable(QStringLiteral("age %1: %2").arg(age).arg(LetterAndAges(letter))));
            if (age == 0 || age > previous.lastAge) {
                // A stretch begins the year after the last one ends.
                QCOMPARE(letter.firstAge, std::int64_t{age});
                stretches << QStringLiteral("%1@%2%3 %4-%5")
                                 .arg(QChar(letter.counted))
                                 .arg(letter.position)
                                 .arg(letter.part == 0 ? QString() : QStringLiteral(".%1").arg(letter.part))
                                 .arg(letter.firstAge)
                                 .arg(letter.lastAge);
            } else {
                QVERIFY2(SameLetter(letter, previous),
                         qPrintable(QStringLiteral("age %1: %2 within %3")
                                        .arg(age)
                                        .arg(LetterAndAges(letter), LetterAndAges(previous))));
            }
            previous = letter;
        }
        QCOMPARE(stretches.join(", "), expected);
    }

    // Under FoldMarks a capital with marks counts as its base letter, shown as typed; lower-case letters and
    // characters outside Latin-1 Supplement and Latin Extended-A count nothing, and under AToZ none of them
    // counts. The position is in the name as given, blanks included.
    void transitLetter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("letter");
        const struct {
            const char* tag;
            char16_t character;
            const char* counted;
        } marked[] = {
            {"acute", u'\u00C9', "E at 0, value 5"},        {"grave", u'\u00C8', "E at 0, value 5"},
            {"circumflex", u'\u00D4', "O at 0, value 6"},   {"diaeresis", u'\u00DC', "U at 0, value 3"},
            {"ring", u'\u00C5', "A at 0, value 1"},         {"tilde", u'\u00D1', "N at 0, value 5"},
            {"cedilla", u'\u00C7', "C at 0, value 3"},      {"caron", u'\u017D', "Z at 0, value 8"},
            {"ogonek", u'\u0104', "A at 0, value 1"},       {"double acute", u'\u0150', "O at 0, value 6"},
            {"dot above", u'\u0130', "I at 0, value 9"},    {"macron", u'\u0112', "E at 0, value 5"},
            {"breve", u'\u011E', "G at 0, value 7"},        {"Y diaeresis", u'\u0178', "Y at 0, value 7"},
            {"O stroke", u'\u00D8', "O at 0, value 6"},     {"L stroke", u'\u0141', "L at 0, value 3"},
            {"D stroke", u'\u0110', "D at 0, value 4"},     {"eth", u'\u00D0', "D at 0, value 4"},
            {"H stroke", u'\u0126', "H at 0, value 8"},     {"T stroke", u'\u0166', "T at 0, value 2"},
            {"L middle dot", u'\u013F', "L at 0, value 3"},
        };
        for (const auto& m : marked) {
            const QString typed(QChar(m.character));
            QTest::addRow("%s, marks fold", m.tag) << typed << kFoldMarks << 0 << typed + " as " + m.counted;
            QTest::addRow("%s, A to Z only", m.tag) << typed << kProgramRules << 0 << "none";
        }
        // Two letters in one character: the first at the first letter's years, the second after it.
        const struct {
            const char* tag;
            char16_t character;
            int secondAge;
            const char* first;
            const char* second;
        } twoLetters[] = {
            {"sharp s", u'\u00DF', 1, "S at 0, value 1", "S (second) at 0, value 1"},
            {"AE ligature", u'\u00C6', 1, "A at 0, value 1", "E (second) at 0, value 5"},
            {"OE ligature", u'\u0152', 6, "O at 0, value 6", "E (second) at 0, value 5"},
            {"thorn", u'\u00DE', 2, "T at 0, value 2", "H (second) at 0, value 8"},
            {"IJ ligature", u'\u0132', 9, "I at 0, value 9", "J (second) at 0, value 1"},
        };
        for (const auto& t : twoLetters) {
            const QString typed(QChar(t.character));
            QTest::addRow("%s, first letter", t.tag)
                << typed << kFoldMarks << 0 << typed + " as " + QString::fromLatin1(t.first);
            QTest::addRow("%s, second letter", t.tag)
                << typed << kFoldMarks << t.secondAge << typed + " as " + QString::fromLatin1(t.second);
            QTest::addRow("%s, A to Z only", t.tag) << typed << kProgramRules << 0 << "none";
        }
        // JOSÉ at 8: J, O, S take offsets 0 to 7, then the É. Blanks before it move its position.
        QTest::newRow("in a name") << QString::fromUtf16(u"JOS\u00C9") << kFoldMarks << 8
                                   << QString::fromUtf16(u"\u00C9 as E at 3, value 5");
        QTest::newRow("in a name after blanks") << QString::fromUtf16(u"  JOS\u00C9 ") << kFoldMarks << 8
                                                << QString::fromUtf16(u"\u00C9 as E at 5, value 5");
        // By A to Z only, JOS has T = 8 and its last letter S holds at 8.
        QTest::newRow("in a name, A to Z only")
            << QString::fromUtf16(u"  JOS\u00C9 ") << kProgramRules << 8 << "S at 4, value 1";
        // ÆSA: A 1, E 5 (both of Æ at 0), S 1 at 1, A 1 at 2; offsets 0, 1, 6, 7.
        QTest::newRow("ligature, then letters")
            << QString::fromUtf16(u"\u00C6SA") << kFoldMarks << 6 << "S at 1, value 1";
        QTest::newRow("ligature, then letters, last")
            << QString::fromUtf16(u"\u00C6SA") << kFoldMarks << 7 << "A at 2, value 1";
        const struct {
            const char* tag;
            char16_t character;
        } uncounted[] = {
            {"e acute", u'\u00E9'},
            {"n tilde", u'\u00F1'},
            {"o stroke", u'\u00F8'},
            {"ae ligature", u'\u00E6'},
            {"dotless i", u'\u0131'},
            {"long s", u'\u017F'},
            {"n apostrophe", u'\u0149'},
            {"multiplication", u'\u00D7'},
            {"division", u'\u00F7'},
            {"kra", u'\u0138'},
            {"eng", u'\u014A'},
            {"S comma below", u'\u0218'},
            {"Greek capital alpha", u'\u0391'},
            {"Cyrillic capital A", u'\u0410'},
            {"fullwidth A", u'\uFF21'},
            {"capital sharp s", u'\u1E9E'},
            {"DZ caron", u'\u01C4'},
            {"A with ring and acute", u'\u01FA'},
        };
        for (const auto& u : uncounted) {
            QTest::addRow("%s, marks fold", u.tag)
                << QString(QChar(u.character)) << kFoldMarks << 0 << "none";
            QTest::addRow("%s, A to Z only", u.tag)
                << QString(QChar(u.character)) << kProgramRules << 0 << "none";
        }
        // Ages the reckoning does not know give no letter.
        QTest::newRow("age -1") << "JOHN" << kProgramRules << -1 << "none";
        QTest::newRow("age 32768") << "JOHN" << kProgramRules << 32768 << "none";
        // JOHN at 32767: r = (32766 mod 20) + 1 = 7, the H.
        QTest::newRow("age 32767") << "JOHN" << kProgramRules << 32767 << "H at 2, value 8";
    }
    void transitLetter() {
        QFETCH(QString, name);
        QFETCH(Rules, rules);
        QFETCH(int, age);
        QFETCH(QString, letter);
        const TransitLetter transit = NameTransitLetter(U16(name), age, rules);
        QCOMPARE(LetterText(transit), letter);
        if (!transit.hasLetter()) {
            QCOMPARE(transit.firstAge, std::int64_t{age});
            QCOMPARE(transit.lastAge, std::int64_t{age});
        }
    }

    // A name with marks reckons year by year as its base letters typed out, under either cycle end.
    void foldedLettersReckonLikeTheirBaseLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plain");
        const std::pair<const char16_t*, const char*> names[] = {
            {u"JOS\u00C9", "JOSE"},
            {u"\u00C6SA", "AESA"},
            {u"GRO\u00DF", "GROSS"},
            {u"\u0152DIPE", "OEDIPE"},
            {u"\u00DE\u00D3RA", "THORA"},
            {u"\u0132SSEL", "IJSSEL"},
            {u"\u00C5SE \u00D8RN", "ASE ORN"},
            {u"\u0141UKASZ", "LUKASZ"},
            {u"\u0110OR\u0110E", "DORDE"},
            {u"\u00D1", "N"},
            {u"\u00C6", "AE"},
            {u"\u00DF", "SS"},
            {u"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u0100\u0102\u0104", "AAAAAAAAA"},
            {u"\u00C7\u0106\u0108\u010A\u010C", "CCCCC"},
            {u"\u00C8\u00C9\u00CA\u00CB\u0112\u0114\u0116\u0118\u011A", "EEEEEEEEE"},
            {u"\u00CC\u00CD\u00CE\u00CF\u0128\u012A\u012C\u012E\u0130", "IIIIIIIII"},
            {u"\u00D2\u00D3\u00D4\u00D5\u00D6\u014C\u014E\u0150", "OOOOOOOO"},
            {u"\u00D9\u00DA\u00DB\u00DC\u0168\u016A\u016C\u016E\u0170\u0172", "UUUUUUUUUU"},
            {u"\u00DD\u0176\u0178\u0174", "YYYW"},
            {u"\u010E\u0110\u00D0\u011C\u011E\u0120\u0122\u0124\u0126", "DDDGGGGHH"},
            {u"\u0134\u0136\u0139\u013B\u013D\u013F\u0141", "JKLLLLL"},
            {u"\u0143\u0145\u0147\u0154\u0156\u0158", "NNNRRR"},
            {u"\u015A\u015C\u015E\u0160\u0162\u0164\u0166", "SSSSTTT"},
            {u"\u0179\u017B\u017D", "ZZZ"},
            {u"\u0218TEFAN", "TEFAN"},
            {u"\u00E9l\u00E9na", ""},
        };
        for (const auto& [name, plain] : names) {
            QTest::addRow("%s", plain) << QString::fromUtf16(name) << QString::fromLatin1(plain);
        }
    }
    void foldedLettersReckonLikeTheirBaseLetters() {
        QFETCH(QString, name);
        QFETCH(QString, plain);
        const std::u16string marked = U16(name);
        const std::u16string typed = U16(plain);
        for (const CycleEnd end : {CycleEnd::LastLetterHolds, CycleEnd::FirstLetterReturns}) {
            for (int age = 0; age <= 200; ++age) {
                const TransitLetter folded =
                    NameTransitLetter(marked, age, RulesWith(end, LetterRule::FoldMarks));
                const TransitLetter base = NameTransitLetter(typed, age, RulesWith(end));
                const bool same = folded.hasLetter() == base.hasLetter() && folded.counted == base.counted &&
                                  folded.value == base.value && folded.firstAge == base.firstAge &&
                                  folded.lastAge == base.lastAge;
                QVERIFY2(same, qPrintable(QStringLiteral("age %1: %2, typed out %3")
                                              .arg(age)
                                              .arg(LetterAndAges(folded), LetterAndAges(base))));
            }
        }
    }

    // The folding table against Unicode's canonical decompositions, every character of U+00C0..U+017F: one
    // that decomposes into a letter and marks folds to that letter; one that does not must be one of those
    // named here, with their usual base letters.
    void foldingTableAgreesWithUnicode() {
        const struct {
            char16_t character;
            const char* bases;
        } withoutDecomposition[] = {
            {u'\u00C6', "AE"}, {u'\u00D0', "D"},  {u'\u00D7', ""},   {u'\u00D8', "O"}, {u'\u00DE', "TH"},
            {u'\u00DF', "SS"}, {u'\u00E6', "ae"}, {u'\u00F0', "d"},  {u'\u00F7', ""},  {u'\u00F8', "o"},
            {u'\u00FE', "th"}, {u'\u0110', "D"},  {u'\u0111', "d"},  {u'\u0126', "H"}, {u'\u0127', "h"},
            {u'\u0131', "i"},  {u'\u0132', "IJ"}, {u'\u0133', "ij"}, {u'\u0138', ""},  {u'\u013F', "L"},
            {u'\u0140', "l"},  {u'\u0141', "L"},  {u'\u0142', "l"},  {u'\u0149', "n"}, {u'\u014A', ""},
            {u'\u014B', ""},   {u'\u0152', "OE"}, {u'\u0153', "oe"}, {u'\u0166', "T"}, {u'\u0167', "t"},
            {u'\u017F', "s"},
        };
        int checked = 0;
        int named = 0;
        for (char16_t c = 0x00C0; c <= 0x017F; ++c) {
            const QString character(QChar{c});
            const QString decomposed = character.normalized(QString::NormalizationForm_D);
            const auto entry = std::find_if(std::begin(withoutDecomposition), std::end(withoutDecomposition),
                                            [c](const auto& e) { return e.character == c; });
            const bool listed = entry != std::end(withoutDecomposition);
            QByteArray expected;
            if (decomposed != character) {
                QVERIFY2(!listed,
                         qPrintable(QStringLiteral("U+%1 decomposes").arg(int(c), 4, 16, QChar('0'))));
                QVERIFY(decomposed.size() >= 2);
                const QChar base = decomposed.front();
                QVERIFY2(base.unicode() < 0x80 && base.isLetter(), qPrintable(decomposed));
                for (qsizetype i = 1; i < decomposed.size(); ++i) {
                    QVERIFY2(decomposed[i].isMark(), qPrintable(decomposed));
                }
                expected = QByteArray(1, char(base.unicode()));
            } else {
                QVERIFY2(listed, qPrintable(QStringLiteral("U+%1 has no decomposition and is not named here")
                                                .arg(int(c), 4, 16, QChar('0'))));
                expected = entry->bases;
                ++named;
            }
            const std::string_view bases = BaseLetters(c);
            QCOMPARE(QByteArray(bases.data(), qsizetype(bases.size())), expected);
            // It counts when its first base letter is a capital, and never by A to Z only.
            const bool capital = !expected.isEmpty() && expected[0] >= 'A' && expected[0] <= 'Z';
            QCOMPARE(CountsAsLetter(c, LetterRule::FoldMarks), capital);
            QVERIFY(!CountsAsLetter(c, LetterRule::AToZ));
            ++checked;
        }
        QCOMPARE(checked, 0x0180 - 0x00C0);
        QCOMPARE(named, int(std::size(withoutDecomposition)));

        for (const char16_t outside :
             {u'A', u'z', u'\u00BF', u'\u0180', u'\u0218', u'\u0391', u'\u1E9E', u'\uFFFF'}) {
            QVERIFY(BaseLetters(outside).empty());
        }
        for (char16_t c = u'A'; c <= u'Z'; ++c) {
            QVERIFY(CountsAsLetter(c, LetterRule::AToZ));
            QVERIFY(CountsAsLetter(c, LetterRule::FoldMarks));
        }
    }

    // The characters of a name that count for nothing, each once in order, blanks left out.
    void uncountedCharacters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("most");
        QTest::addColumn<QStringList>("characters");
        QTest::addColumn<bool>("more");
        const QString eAcute = QString::fromUtf16(u"\u00C9");
        const QString grin = QString::fromUtf16(u"\U0001F600");
        QTest::newRow("A to Z only") << "JOS" + eAcute + "-MARIA 3" << kProgramRules << 12
                                     << QStringList{eAcute, "-", "3"} << false;
        QTest::newRow("marks fold") << "JOS" + eAcute + "-MARIA 3" << kFoldMarks << 12
                                    << QStringList{"-", "3"} << false;
        QTest::newRow("each once") << "JOS" + eAcute + "-MARIA 3-" + eAcute + " 3" << kProgramRules << 12
                                   << QStringList{eAcute, "-", "3"} << false;
        QTest::newRow("lower case") << "mary anne" << kProgramRules << 12
                                    << QStringList{"m", "a", "r", "y", "n", "e"} << false;
        QTest::newRow("lower case with marks")
            << QString::fromUtf16(u"Jos\u00E9") << kFoldMarks << 12
            << QStringList{"o", "s", QString::fromUtf16(u"\u00E9")} << false;
        QTest::newRow("two-letter characters, A to Z only")
            << QString::fromUtf16(u"\u00C6\u00DF") << kProgramRules << 12
            << QStringList{QString::fromUtf16(u"\u00C6"), QString::fromUtf16(u"\u00DF")} << false;
        QTest::newRow("two-letter characters, marks fold")
            << QString::fromUtf16(u"\u00C6\u00DF") << kFoldMarks << 12 << QStringList{} << false;
        QTest::newRow("no letter in the block")
            << QString::fromUtf16(u"\u00D7\u014A") << kFoldMarks << 12
            << QStringList{QString::fromUtf16(u"\u00D7"), QString::fromUtf16(u"\u014A")} << false;
        QTest::newRow("surrogate pair")
            << "A" + grin + "B" + grin << kProgramRules << 12 << QStringList{grin} << false;
        QTest::newRow("two surrogate pairs")
            << grin + QString::fromUtf16(u"\U0001F601") << kProgramRules << 12
            << QStringList{grin, QString::fromUtf16(u"\U0001F601")} << false;
        QTest::newRow("lone high surrogate, then a pair")
            << QString(QChar(0xD800)) + grin << kProgramRules << 12
            << QStringList{QString(QChar(0xD800)), grin} << false;
        QTest::newRow("lone low surrogate") << "A" + QString(QChar(0xDC00)) << kProgramRules << 12
                                            << QStringList{QString(QChar(0xDC00))} << false;
        QTest::newRow("tab and no-break space") << QString::fromUtf16(u"\tA\u00A0") << kProgramRules << 12
                                                << QStringList{"\t", QString::fromUtf16(u"\u00A0")} << false;
        QTest::newRow("cut") << "abcdef" << kProgramRules << 3 << QStringList{"a", "b", "c"} << true;
        QTest::newRow("exactly enough") << "abc" << kProgramRules << 3 << QStringList{"a", "b", "c"} << false;
        QTest::newRow("repeats are not more") << "aaa" << kProgramRules << 1 << QStringList{"a"} << false;
        QTest::newRow("one more after repeats") << "aab" << kProgramRules << 1 << QStringList{"a"} << true;
        QTest::newRow("none shown") << "a" << kProgramRules << 0 << QStringList{} << true;
        QTest::newRow("none to show") << "ABC" << kProgramRules << 0 << QStringList{} << false;
        QTest::newRow("empty") << "" << kProgramRules << 12 << QStringList{} << false;
        QTest::newRow("blanks") << "   " << kProgramRules << 12 << QStringList{} << false;
    }
    void uncountedCharacters() {
        QFETCH(QString, name);
        QFETCH(Rules, rules);
        QFETCH(int, most);
        QFETCH(QStringList, characters);
        QFETCH(bool, more);
        const std::u16string text = U16(name);
        const UncountedCharacters found = FindUncountedCharacters(text, rules.letters, std::size_t(most));
        QStringList got;
        for (const std::u16string_view character : found.characters) {
            got << FromU16(character);
        }
        QCOMPARE(got, characters);
        QCOMPARE(found.more, more);
    }

    void isLeapYear_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("daysInFebruary");
        QTest::newRow("2024") << qint64{2024} << true << 29;
        QTest::newRow("2026") << qint64{2026} << false << 28;
        QTest::newRow("1900") << qint64{1900} << false << 28;
        QTest::newRow("2000") << qint64{2000} << true << 29;
        QTest::newRow("2100") << qint64{2100} << false << 28;
        QTest::newRow("0") << qint64{0} << true << 29;
        QTest::newRow("-4") << qint64{-4} << true << 29;
        QTest::newRow("-100") << qint64{-100} << false << 28;
        QTest::newRow("-400") << qint64{-400} << true << 29;
        QTest::newRow("-1") << qint64{-1} << false << 28;
    }
    void isLeapYear() {
        QFETCH(qint64, year);
        QFETCH(bool, leap);
        QFETCH(int, daysInFebruary);
        QCOMPARE(IsLeapYear(year), leap);
        QCOMPARE(DaysInMonth(year, 2), daysInFebruary);
        QCOMPARE(DaysInMonth(year, 1), 31);
        QCOMPARE(DaysInMonth(year, 4), 30);
        QCOMPARE(DaysInMonth(year, 12), 31);
    }

    // The age on a day, by calendar year and by birthday; kNoAge where it leaves the 16-bit range.
    void ageOn_data() {
        QTest::addColumn<Date>("born");
        QTest::addColumn<Date>("today");
        QTest::addColumn<int>("byCalendarYear");
        QTest::addColumn<int>("byBirthday");
        const Date july{1962, 7, 3};
        QTest::newRow("day before the 64th birthday") << july << Date{2026, 7, 2} << 64 << 63;
        QTest::newRow("64th birthday") << july << Date{2026, 7, 3} << 64 << 64;
        QTest::newRow("1 January") << july << Date{2026, 1, 1} << 64 << 63;
        QTest::newRow("31 December") << july << Date{2026, 12, 31} << 64 << 64;
        QTest::newRow("day of birth") << july << Date{1962, 7, 3} << 0 << 0;
        QTest::newRow("day before birth") << july << Date{1962, 7, 2} << 0 << -1;
        QTest::newRow("year before birth") << july << Date{1961, 12, 31} << -1 << -1;
        QTest::newRow("year before birth, before the day") << july << Date{1961, 7, 2} << -1 << -2;
        // Born on a leap day: a year older on 1 March in a common year, on 29 February in a leap year.
        const Date leap2000{2000, 2, 29};
        QTest::newRow("2000-02-29, on 28 February of a common year")
            << leap2000 << Date{2001, 2, 28} << 1 << 0;
        QTest::newRow("2000-02-29, on 1 March of a common year") << leap2000 << Date{2001, 3, 1} << 1 << 1;
        QTest::newRow("2000-02-29, on 28 February of a leap year") << leap2000 << Date{2004, 2, 28} << 4 << 3;
        QTest::newRow("2000-02-29, on 29 February of a leap year") << leap2000 << Date{2004, 2, 29} << 4 << 4;
        QTest::newRow("2000-02-29, on 1 March of a leap year") << leap2000 << Date{2004, 3, 1} << 4 << 4;
        QTest::newRow("2000-02-29, on 28 February 2100") << leap2000 << Date{2100, 2, 28} << 100 << 99;
        QTest::newRow("2000-02-29, on 1 March 2100") << leap2000 << Date{2100, 3, 1} << 100 << 100;
        QTest::newRow("2000-02-29, day before birth") << leap2000 << Date{2000, 2, 28} << 0 << -1;
        const Date leap2004{2004, 2, 29};
        QTest::newRow("2004-02-29, on 28 February 2005") << leap2004 << Date{2005, 2, 28} << 1 << 0;
        QTest::newRow("2004-02-29, on 1 March 2005") << leap2004 << Date{2005, 3, 1} << 1 << 1;
        QTest::newRow("2004-02-29, on 28 February 2008") << leap2004 << Date{2008, 2, 28} << 4 << 3;
        QTest::newRow("2004-02-29, on 29 February 2008") << leap2004 << Date{2008, 2, 29} << 4 << 4;
        QTest::newRow("1 March, on 29 February of a leap year")
            << Date{2003, 3, 1} << Date{2004, 2, 29} << 1 << 0;
        QTest::newRow("1 March, on 1 March") << Date{2003, 3, 1} << Date{2004, 3, 1} << 1 << 1;
        // The ages the reckoning knows are 16-bit.
        QTest::newRow("oldest known age") << Date{0, 1, 1} << Date{32767, 12, 31} << 32767 << 32767;
        QTest::newRow("older than known") << Date{0, 1, 1} << Date{32768, 1, 1} << kNoAge << kNoAge;
        QTest::newRow("older than known by the year only")
            << Date{0, 6, 1} << Date{32768, 5, 31} << kNoAge << 32767;
        QTest::newRow("earliest known age") << Date{0, 1, 1} << Date{-32768, 12, 31} << -32768 << -32768;
        QTest::newRow("earlier than known by birthday")
            << Date{0, 6, 1} << Date{-32768, 5, 31} << -32768 << kNoAge;
        QTest::newRow("born beyond the int range")
            << Date{5'000'000'000, 7, 3} << Date{5'000'000'064, 7, 2} << 64 << 63;
        // Years whose difference does not fit 64 bits have no age; near the ends of the range, they do.
        constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
        constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
        QTest::newRow("born at the first year, today at 1")
            << Date{least, 1, 1} << Date{1, 1, 1} << kNoAge << kNoAge;
        QTest::newRow("born at the last year, today at -1")
            << Date{most, 1, 1} << Date{-1, 1, 1} << kNoAge << kNoAge;
        QTest::newRow("born at the first year, five years on")
            << Date{least, 1, 1} << Date{least + 5, 1, 1} << 5 << 5;
        QTest::newRow("born at the last year, five years before")
            << Date{most, 1, 1} << Date{most - 5, 1, 1} << -5 << -5;
    }
    void ageOn() {
        QFETCH(Date, born);
        QFETCH(Date, today);
        QFETCH(int, byCalendarYear);
        QFETCH(int, byBirthday);
        const auto expected = [](int age) {
            return age == kNoAge ? std::nullopt : std::optional<std::int16_t>(static_cast<std::int16_t>(age));
        };
        QCOMPARE(AgeOn(born, today, AgeRule::CalendarYear), expected(byCalendarYear));
        QCOMPARE(AgeOn(born, today, AgeRule::Birthday), expected(byBirthday));
    }

    // The first and last day of a year of life; by birthday, someone born on 29 February begins the years of
    // common years on 1 March, and every year ends the day before the next birthday.
    void yearOfLifeSpan_data() {
        QTest::addColumn<Date>("born");
        QTest::addColumn<int>("age");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const Date july{1962, 7, 3};
        const Date leap{2000, 2, 29};
        QTest::newRow("calendar year") << july << 64 << kProgramRules << "2026-01-01"
                                       << "2026-12-31";
        QTest::newRow("birthday") << july << 64 << kBirthday << "2026-07-03"
                                  << "2027-07-02";
        QTest::newRow("birthday, first year") << july << 0 << kBirthday << "1962-07-03"
                                              << "1963-07-02";
        QTest::newRow("leap day, first year") << leap << 0 << kBirthday << "2000-02-29"
                                              << "2001-02-28";
        QTest::newRow("leap day, from a common year") << leap << 1 << kBirthday << "2001-03-01"
                                                      << "2002-02-28";
        QTest::newRow("leap day, up to a leap year") << leap << 3 << kBirthday << "2003-03-01"
                                                     << "2004-02-28";
        QTest::newRow("leap day, from a leap year") << leap << 4 << kBirthday << "2004-02-29"
                                                    << "2005-02-28";
        QTest::newRow("leap day, up to 2100") << leap << 99 << kBirthday << "2099-03-01"
                                              << "2100-02-28";
        QTest::newRow("leap day, from 2100") << leap << 100 << kBirthday << "2100-03-01"
                                             << "2101-02-28";
        QTest::newRow("leap day, calendar year") << leap << 1 << kProgramRules << "2001-01-01"
                                                 << "2001-12-31";
        QTest::newRow("1 March, up to a leap day") << Date{2003, 3, 1} << 0 << kBirthday << "2003-03-01"
                                                   << "2004-02-29";
        QTest::newRow("1 January") << Date{2000, 1, 1} << 0 << kBirthday << "2000-01-01"
                                   << "2000-12-31";
        QTest::newRow("31 December") << Date{1999, 12, 31} << 0 << kBirthday << "1999-12-31"
                                     << "2000-12-30";
        QTest::newRow("1 April") << Date{1999, 4, 1} << 1 << kBirthday << "2000-04-01"
                                 << "2001-03-31";
    }
    void yearOfLifeSpan() {
        QFETCH(Date, born);
        QFETCH(int, age);
        QFETCH(Rules, rules);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const DaySpan span = YearOfLifeSpan(born, age, rules.age);
        QCOMPARE(DateText(span.from), from);
        QCOMPARE(DateText(span.to), to);
    }

    // The number on a day: the age on that day under the rules, then the year's letters. Nothing before the
    // birth.
    void reckonNumberOnADay_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Date>("born");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<Date>("today");
        QTest::addColumn<int>("number");
        const Date july{1962, 7, 3};
        const auto thomas = [&](const char* tag, const Rules& rules, const Date& today, int number) {
            QTest::newRow(tag) << "THOMAS"
                               << "CRUISE"
                               << "MAPOTHER" << july << rules << today << number;
        };
        // Age 63 (r = 19, 3, 21): M 4 + R 9 + H 8 = 21, 3. Age 64 (r = 20, 4, 22): A 1 + R 9 + H 8 = 18, 9.
        thomas("birthday, day before the 64th birthday", kBirthday, {2026, 7, 2}, 3);
        thomas("birthday, 64th birthday", kBirthday, {2026, 7, 3}, 9);
        thomas("calendar year, 2 July 2026", kProgramRules, {2026, 7, 2}, 9);
        // Age 66: THOMAS ends its third cycle. Its S holds (S 1 + R 9 + H 8 = 18, 9) or its T returns
        // (T 2 + R 9 + H 8 = 19, 1, no master number). At 65 both give S: 18, 9.
        thomas("program rules, 66th year", kProgramRules, {2028, 7, 3}, 9);
        thomas("book rules, 66th birthday", kBookRules, {2028, 7, 3}, 1);
        thomas("book rules, day before the 66th birthday", kBookRules, {2028, 7, 2}, 9);
        // At birth every name's first letter: T 2 + C 3 + M 4 = 9.
        thomas("book rules, day of birth", kBookRules, july, 9);
        thomas("birthday, day before birth", kBirthday, {1962, 7, 2}, 0);
        thomas("calendar year, day before birth", kProgramRules, {1962, 7, 2}, 9);
        thomas("calendar year, year before birth", kProgramRules, {1961, 12, 31}, 0);
        thomas("age beyond 16 bits", kProgramRules, {40000, 1, 1}, 0);
        // JOHN SMITH: J 1 + S 1 = 2 at 0; O 6 + M 4 = 10, 1 at 1 to 4; O 6 + I 9 = 15, 6 at 5.
        const auto john = [&](const char* tag, const Date& born, const Rules& rules, const Date& today,
                              int number) {
            QTest::newRow(tag) << "JOHN"
                               << ""
                               << "SMITH" << born << rules << today << number;
        };
        john("2000-02-29, 28 February 2001", {2000, 2, 29}, kBirthday, {2001, 2, 28}, 2);
        john("2000-02-29, 1 March 2001", {2000, 2, 29}, kBirthday, {2001, 3, 1}, 1);
        john("2000-02-29, 28 February 2005", {2000, 2, 29}, kBirthday, {2005, 2, 28}, 1);
        john("2000-02-29, 1 March 2005", {2000, 2, 29}, kBirthday, {2005, 3, 1}, 6);
        john("2000-02-29, 28 February 2005 by calendar year", {2000, 2, 29}, kProgramRules, {2005, 2, 28}, 6);
        john("2004-02-29, 28 February 2009", {2004, 2, 29}, kBirthday, {2009, 2, 28}, 1);
        john("2004-02-29, 1 March 2009", {2004, 2, 29}, kBirthday, {2009, 3, 1}, 6);
        // EVE OX at 0: E 5 + O 6 = 11. By the books the blank middle name also takes the O: 17, 8.
        const auto eve = [&](const char* tag, const Rules& rules, int number) {
            QTest::newRow(tag) << "EVE"
                               << ""
                               << "OX" << Date{2026, 1, 1} << rules << Date{2026, 6, 15} << number;
        };
        eve("11 reduced", kProgramRules, 2);
        eve("11 kept", kKeep, 11);
        eve("book rules, no middle name", kBookRules, 8);
        // RUTH HOPE NASH at 0: R 9 + H 8 + N 5 = 22.
        QTest::newRow("22 reduced") << "RUTH"
                                    << "HOPE"
                                    << "NASH" << Date{2026, 1, 1} << kProgramRules << Date{2026, 6, 15} << 4;
        QTest::newRow("22 kept") << "RUTH"
                                 << "HOPE"
                                 << "NASH" << Date{2026, 1, 1} << kKeep << Date{2026, 6, 15} << 22;
    }
    void reckonNumberOnADay() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(Date, born);
        QFETCH(Rules, rules);
        QFETCH(Date, today);
        QFETCH(int, number);
        const std::u16string names[3] = {U16(first), U16(middle), U16(last)};
        QCOMPARE(int(ReckonNumber({names[0], names[1], names[2]}, born, rules, today)), number);
    }

    // From the total to the number step by step; with Keep the totals 11 and 22 stay, and only they.
    void reduceTotal_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("number");
        QTest::newRow("0") << qint64{0} << kProgramRules << "" << 0;
        QTest::newRow("7") << qint64{7} << kProgramRules << "" << 7;
        QTest::newRow("7, kept") << qint64{7} << kKeep << "" << 7;
        QTest::newRow("10") << qint64{10} << kProgramRules << "digit sum 10 = 1" << 1;
        QTest::newRow("11 reduced") << qint64{11} << kProgramRules << "digit sum 11 = 2" << 2;
        QTest::newRow("11 kept") << qint64{11} << kKeep << "kept 11 = 11" << 11;
        QTest::newRow("22 reduced") << qint64{22} << kProgramRules << "digit sum 22 = 4" << 4;
        QTest::newRow("22 kept") << qint64{22} << kKeep << "kept 22 = 22" << 22;
        QTest::newRow("19") << qint64{19} << kProgramRules << "digit sum 19 = 10, first and last 10 = 1" << 1;
        QTest::newRow("19, kept") << qint64{19} << kKeep << "digit sum 19 = 10, first and last 10 = 1" << 1;
        QTest::newRow("20, kept") << qint64{20} << kKeep << "digit sum 20 = 2" << 2;
        // A digit sum of 11 is no total: it reduces on.
        QTest::newRow("29, kept") << qint64{29} << kKeep << "digit sum 29 = 11, first and last 11 = 2" << 2;
        QTest::newRow("33, kept") << qint64{33} << kKeep << "digit sum 33 = 6" << 6;
        QTest::newRow("199") << qint64{199} << kProgramRules
                             << "digit sum 199 = 19, first and last 19 = 10, first and last 10 = 1" << 1;
        // 9223372036854775807: digits add up to 88; 8 + 8 = 16; 1 + 6 = 7.
        QTest::newRow("largest total") << std::numeric_limits<qint64>::max() << kKeep
                                       << "digit sum 9223372036854775807 = 88, first and last 88 = 16, first "
                                          "and last 16 = 7"
                                       << 7;
    }
    void reduceTotal() {
        QFETCH(qint64, total);
        QFETCH(Rules, rules);
        QFETCH(QString, steps);
        QFETCH(int, number);
        const Reduction reduction = ReduceTotal(total, rules.masterNumbers);
        QCOMPARE(StepsText(reduction), steps);
        QCOMPARE(int(reduction.number), number);
    }

    // After the digit sum: first and last digit, twice.
    void reduceDigitSum_data() {
        QTest::addColumn<qint64>("digitSum");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("number");
        QTest::newRow("5") << qint64{5} << "" << 5;
        QTest::newRow("11") << qint64{11} << "first and last 11 = 2" << 2;
        QTest::newRow("19") << qint64{19} << "first and last 19 = 10, first and last 10 = 1" << 1;
        QTest::newRow("208") << qint64{208} << "first and last 208 = 10, first and last 10 = 1" << 1;
        QTest::newRow("99") << qint64{99} << "first and last 99 = 18, first and last 18 = 9" << 9;
    }
    void reduceDigitSum() {
        QFETCH(qint64, digitSum);
        QFETCH(QString, steps);
        QFETCH(int, number);
        const Reduction reduction = ReduceDigitSum(digitSum);
        QCOMPARE(StepsText(reduction), steps);
        QCOMPARE(int(reduction.number), number);
    }

    // JOHN and SMITH at 30, with each kind of middle name. JOHN: r = 10, its H (7..14) of the second cycle,
    // ages 27 to 34. SMITH (S 1, M 4, I 9, T 2, H 8; T = 24): r = 6, its I (5..13), ages 29 to 37. By the
    // books the first letter returns, which at 30 changes none of them: 30 mod 20 = 10, 30 mod 24 = 6.
    void noMiddleName_data() {
        QTest::addColumn<QString>("middle");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("number");
        const QString fromSmith = "I at 2, value 9, from the last name, ages 29..37";
        QTest::newRow("blank, counts 0") << "" << kProgramRules << "none" << 17 << 8;
        QTest::newRow("blank, last name twice") << "" << kLastNameTwice << fromSmith << 26 << 8;
        QTest::newRow("blank, book rules") << "" << kBookRules << fromSmith << 26 << 8;
        QTest::newRow("blanks only, counts 0") << "   " << kProgramRules << "none" << 17 << 8;
        QTest::newRow("blanks only, last name twice") << "   " << kLastNameTwice << fromSmith << 26 << 8;
        // ANN (T = 11) at 30: r = 8, its second N (6..10, the last letter, so up to 11) from 22: 28 to 33.
        // 8 + 5 + 9 = 22, a master number by the books (there the N rules 28 to 32).
        QTest::newRow("ANN, counts 0") << "ANN" << kProgramRules << "N at 2, value 5, ages 28..33" << 22 << 4;
        QTest::newRow("ANN, last name twice")
            << "ANN" << kLastNameTwice << "N at 2, value 5, ages 28..33" << 22 << 4;
        QTest::newRow("ANN, book rules") << "ANN" << kBookRules << "N at 2, value 5, ages 28..32" << 22 << 22;
        // A middle name that is typed but has no letter that counts is not blank: it counts its own 0.
        QTest::newRow("lower case, last name twice") << "ann" << kLastNameTwice << "none" << 17 << 8;
        QTest::newRow("tab, last name twice") << "\t" << kLastNameTwice << "none" << 17 << 8;
    }
    void noMiddleName() {
        QFETCH(QString, middle);
        QFETCH(Rules, rules);
        QFETCH(QString, letter);
        QFETCH(int, total);
        QFETCH(int, number);
        const std::u16string middleName = U16(middle);
        const std::vector<YearReckoning> years =
            ReckonYears({u"JOHN", middleName, u"SMITH"}, Date{1996, 1, 1}, rules, 30, 30);
        QCOMPARE(years.size(), std::size_t{1});
        const YearReckoning& year = years.front();
        QCOMPARE(LetterAndAges(year.letters[0]), QString("H at 2, value 8, ages 27..34"));
        QCOMPARE(LetterAndAges(year.letters[1]), letter);
        QCOMPARE(LetterAndAges(year.letters[2]), QString("I at 2, value 9, ages 29..37"));
        QCOMPARE(year.total, total);
        QCOMPARE(int(year.number()), number);
        // On its own a name knows no middle-name rule.
        QVERIFY(!NameTransitLetter(middleName, 30, rules).fromLastName);
    }

    // Every combination of the five rules: the years reckoned together against each year reckoned on its
    // own, each day's number, the letters' stretches and the runs of numbers, ages 0 to 120.
    void everyRuleCombinationAgrees_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Date>("born");
        QTest::newRow("worked example") << "THOMAS"
                                        << "CRUISE"
                                        << "MAPOTHER" << Date{1962, 7, 3};
        QTest::newRow("no middle name, leap day") << "JOHN"
                                                  << ""
                                                  << "SMITH" << Date{2000, 2, 29};
        QTest::newRow("marks, blank middle name") << QString::fromUtf16(u"JOS\u00C9") << "   "
                                                  << QString::fromUtf16(u"GRO\u00DF") << Date{2004, 2, 29};
        QTest::newRow("ligatures and strokes")
            << QString::fromUtf16(u"\u00C6") << QString::fromUtf16(u"\u00D1AND\u00DA")
            << QString::fromUtf16(u"\u0141UKASZ-\u00D8") << Date{1999, 12, 31};
        QTest::newRow("11 at birth") << "EVE"
                                     << ""
                                     << "OX" << Date{2003, 3, 1};
        QTest::newRow("22 at birth") << "RUTH"
                                     << "HOPE"
                                     << "NASH" << Date{1986, 1, 1};
        QTest::newRow("no letter anywhere") << "mary"
                                            << ""
                                            << "123" << Date{1990, 5, 5};
        QTest::newRow("short names") << "  SUE  "
                                     << "JN"
                                     << "Q" << Date{2010, 10, 10};
    }
    void everyRuleCombinationAgrees() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(Date, born);
        const std::array<std::u16string, 3> names{U16(first), U16(middle), U16(last)};
        for (int bits = 0; bits < 32; ++bits) {
            const QString failure = CheckYears(names, born, RulesNumbered(bits));
            QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("rules %1, ").arg(bits) + failure));
        }
    }

    // This program's rules read every name as the passes do, at every age up to 200.
    void programRulesReadInPasses_data() { AddNamesForPasses(); }
    void programRulesReadInPasses() {
        QFETCH(QString, name);
        const std::u16string text = U16(name);
        for (int age = 0; age <= 200; ++age) {
            const std::optional<int> passes = PassTransit(text, age);
            const int got = NameTransitLetter(text, age, kProgramRules).value;
            QVERIFY2(got == passes.value_or(0), qPrintable(QStringLiteral("age %1: %2, the passes give %3")
                                                               .arg(age)
                                                               .arg(got)
                                                               .arg(passes.value_or(0))));
        }
    }

    // With the first letter returning, every name reads as its passes do, letter for letter.
    void firstLetterReturnsReadInPasses_data() { AddNamesForPasses(); }
    void firstLetterReturnsReadInPasses() {
        QFETCH(QString, name);
        const std::u16string text = U16(name);
        for (int age = 0; age <= 200; ++age) {
            const std::size_t passes = FirstLetterReturnsPasses(text, age);
            const TransitLetter letter = NameTransitLetter(text, age, kFirstLetterReturns);
            QVERIFY2(letter.position == passes &&
                         letter.value == (passes == kNoLetter ? 0 : LetterValue(text[passes])),
                     qPrintable(QStringLiteral("age %1: %2, the passes give position %3")
                                    .arg(age)
                                    .arg(LetterAndAges(letter))
                                    .arg(passes == kNoLetter ? qint64{-1} : qint64(passes))));
        }
    }
};

QTEST_APPLESS_MAIN(TestReckoning)
#include "test_reckoning.moc"
