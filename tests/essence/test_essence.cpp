/*
 * Checks the essence reckoning with QtTest, from the value of single letters up to the cycle
 * number for three names and a birth-year text. Most slots come in pairs: a `_data` slot fills a
 * table of rows, and its twin fetches each row's columns by name and compares them with the
 * library's answer. Expected numbers are worked by hand from the pass rule. One pair instead
 * checks `NameTransit` against the plain `PassTransit` reference, over seeded random names and
 * every age from -150 to 150. The whole-reckoning rows sum the three names' transits at the
 * calendar-year age and reduce the sum to one digit.
 */
#include <QTest>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "essence/essence.h"
#include "essence/pass_transit.h"

using namespace qx;
using qx::test::PassTransit;

namespace {

// Rows are written as `QString`, and this turns each into the UTF-16 string the reckoning
// functions read.
std::u16string U16(const QString& text) {
    return text.toStdU16String();
}

// Month and day default to mid-year, so callers that pass only a year get an ordinary day inside
// it.
std::chrono::year_month_day Today(int year, unsigned month = 6, unsigned day = 15) {
    return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                       std::chrono::day{day}};
}

// Only `A`..`Z` are looked for, matching the letter table, where every capital has a value from 1
// to 9 and every other unit has 0. `closedRuleMatchesPasses` uses this to tell when the reference
// passes must end.
bool HasCountedLetter(std::u16string_view name) {
    for (const char16_t c : name) {
        if (c >= u'A' && c <= u'Z') {
            return true;
        }
    }
    return false;
}

}  // namespace

// QtTest runs each test slot once per row of its `_data` twin; `QFETCH` reads that row's column by
// the name given to `addColumn`.
class TestEssence : public QObject {
    Q_OBJECT
private slots:
    void letterValue_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("value");
        // The letter table row by row, as the alphabet is laid out in nines.
        const char* const rows[] = {"AJS", "BKT", "CLU", "DMV", "ENW", "FOX", "GPY", "HQZ", "IR"};
        // Counted over all nine rows so the check after the loops confirms the table holds 26
        // letters in all.
        int letters = 0;
        for (int value = 1; value <= 9; ++value) {
            for (const char* p = rows[value - 1]; *p != '\0'; ++p, ++letters) {
                // A capital's row number is its value, so `S` in row `"AJS"` gets 1 and `R` in row
                // `"IR"` gets 9. Its ASCII code is also its UTF-16 unit.
                QTest::addRow("%c", *p) << int(*p) << value;
            }
        }
        QCOMPARE(letters, 26);
        // Units that must be worth 0: lower case, digits, punctuation, the neighbours just outside
        // `A`..`Z`, surrogates and `U+FFFF`. Two have a low byte equal to a capital's code, so a
        // lookup that kept only the low byte would give them a value.
        const struct {
            const char* tag;
            int unit;
        } others[] = {
            {"a", u'a'},
            {"j", u'j'},
            {"z", u'z'},
            {"0", u'0'},
            {"9", u'9'},
            {"blank", u' '},
            {"hyphen", u'-'},
            {"apostrophe", u'\''},
            {"@ before A", u'@'},
            {"[ after Z", u'['},
            {"e acute", 0x00E9},
            {"E acute", 0x00C9},
            {"L stroke (low byte is A)", 0x0141},
            {"U+015A (low byte is Z)", 0x015A},
            {"fullwidth A", 0xFF21},
            {"U+0000", 0x0000},
            {"tab", 0x0009},
            {"no-break space", 0x00A0},
            {"high surrogate", 0xD835},
            {"low surrogate", 0xDC00},
            {"U+FFFF", 0xFFFF},
        };
        for (const auto& other : others) {
            QTest::newRow(other.tag) << other.unit << 0;
        }
    }
    void letterValue() {
        QFETCH(int, unit);
        QFETCH(int, value);
        // The unit travels through the table as an int and is narrowed back to `char16_t`. Both
        // sides are compared as int so `QCOMPARE` sees one type.
        QCOMPARE(int(LetterValue(static_cast<char16_t>(unit))), value);
    }

    // Only `U+0020` is trimmed, and only at the two ends. Inner blanks stay, as do tab, no-break
    // space, CR and LF. Empty or all-blank text gives empty.
    void trimBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("blanks only") << "    "
                                     << "";
        QTest::newRow("both ends") << "  MARY ANN  "
                                   << "MARY ANN";
        QTest::newRow("tab stays") << "\tMARY "
                                   << "\tMARY";
        QTest::newRow("no-break space stays")
            << QString::fromUtf16(u"\u00A0ANN") << QString::fromUtf16(u"\u00A0ANN");
        QTest::newRow("CR LF stay") << " ANN\r\n "
                                    << "ANN\r\n";
    }
    void trimBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        const std::u16string name = U16(text);
        // The trimmed result is copied into its own string before it becomes a `QString`. The
        // source lives in `name` until the comparison ends.
        QCOMPARE(QString::fromStdU16String(std::u16string(TrimBlanks(name))), trimmed);
    }

    // Traced by the pass rule for `"JOHN"` (J=1, O=6, H=8, N=5, total 20) at age 21: the first
    // pass reaches 20. The second takes J (20<=21, total 21), then O (21<=21, total 27), and stops
    // at H, so 6. At age 20 the first pass ends exactly on N, giving 5. A negative age takes no
    // letter at all, so 0.
    void nameTransit_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("transit");
        // A=1, B=2, T=3: the last letter still rules at the exact multiples of T.
        QTest::newRow("AB at 0") << "AB" << 0 << 1;
        for (int age = 1; age <= 7; ++age) {
            QTest::addRow("AB at %d", age) << "AB" << age << 2;
        }
        QTest::newRow("ABC at 0") << "ABC" << 0 << 1;
        QTest::newRow("ABC at 1") << "ABC" << 1 << 2;
        QTest::newRow("ABC at 3") << "ABC" << 3 << 3;
        QTest::newRow("ABC at 6") << "ABC" << 6 << 3;
        QTest::newRow("ABC at 7") << "ABC" << 7 << 2;
        QTest::newRow("JOHN at 30") << "JOHN" << 30 << 8;
        QTest::newRow("JOHN at 1") << "JOHN" << 1 << 6;
        QTest::newRow("JOHN at 20 (end of cycle)") << "JOHN" << 20 << 5;
        QTest::newRow("JOHN at 21 (new cycle)") << "JOHN" << 21 << 6;
        QTest::newRow("JOHN at 32767") << "JOHN" << 32767 << 8;
        QTest::newRow("SMITH at 30") << "SMITH" << 30 << 9;
        QTest::newRow("FIELD at 0") << "FIELD" << 0 << 6;
        QTest::newRow("EVE at 0") << "EVE" << 0 << 5;
        // Lower-case `n` is worth 0, so only `A` counts: at age 4 four passes each take `A` and
        // reach 4, giving 1. Capital `"ANN"` takes `A` and then `N` (1<=4) in one pass, giving 5.
        QTest::newRow("Ann at 0") << "Ann" << 0 << 1;
        QTest::newRow("Ann at 4") << "Ann" << 4 << 1;
        QTest::newRow("ANN at 4") << "ANN" << 4 << 5;
        QTest::newRow("leading lower case skipped") << "mcDONALD" << 0 << 4;
        QTest::newRow("accented letter skipped") << QString::fromUtf16(u"\u00C9VE") << 0 << 4;
        QTest::newRow("blanks around") << "  AB  " << 3 << 2;
        QTest::newRow("negative age") << "JOHN" << -1 << 0;
        QTest::newRow("most negative age") << "JOHN" << -32768 << 0;
        QTest::newRow("empty at 0") << "" << 0 << 0;
        QTest::newRow("empty at 30") << "" << 30 << 0;
        // No counted letter: the passes would never end; such a name rules nothing at any age.
        QTest::newRow("blanks at 30") << "     " << 30 << 0;
        QTest::newRow("digits at 30") << "1234" << 30 << 0;
        QTest::newRow("punctuation at 1") << "-'-" << 1 << 0;
        QTest::newRow("lower case at 126") << "mary" << 126 << 0;
        QTest::newRow("lower case at 32767") << "mary" << 32767 << 0;
    }
    void nameTransit() {
        QFETCH(QString, name);
        QFETCH(int, age);
        QFETCH(int, transit);
        // `NameTransit` takes a 16-bit age, so every age in the table stays within -32768..32767.
        QCOMPARE(int(NameTransit(U16(name), static_cast<std::int16_t>(age))), transit);
    }

    // Characters of value 0 inside a name change nothing, at any age.
    void passedOverCharacters_data() {
        // Each pair must give the same transit at every age. The second name is the first with its
        // value-0 characters taken out; in the lower-case pair only the `a`s go.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("same");
        QTest::newRow("hyphen") << "MARY-ANN"
                                << "MARYANN";
        QTest::newRow("blank") << "MARY ANN"
                               << "MARYANN";
        QTest::newRow("apostrophe") << "O'NEILL"
                                    << "ONEILL";
        QTest::newRow("digits") << "MARY2ANN3"
                                << "MARYANN";
        QTest::newRow("lower case") << "MaRYaNN"
                                    << "MRYNN";
        QTest::newRow("blanks around") << "   MARYANN   "
                                       << "MARYANN";
    }
    void passedOverCharacters() {
        QFETCH(QString, name);
        QFETCH(QString, same);
        const std::u16string a = U16(name);
        const std::u16string b = U16(same);
        // `"MARYANN"` totals 4+1+9+7+1+5+5 = 32, so this range crosses zero and negative ages and
        // about four and a half full cycles on each side.
        for (int age = -150; age <= 150; ++age) {
            const auto age16 = static_cast<std::int16_t>(age);
            if (NameTransit(a, age16) != NameTransit(b, age16)) {
                QFAIL(qPrintable(QStringLiteral("differs at age %1").arg(age)));
            }
        }
    }

    // The closed rule against the passes themselves, over generated names and every age from -150 to 150.
    void closedRuleMatchesPasses_data() {
        // Fixed seeds make each row draw the same names on every run with a given standard
        // library. The last two pools mostly or only give names without a capital.
        QTest::addColumn<QString>("pool");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("capitals") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 8 << 11u;
        QTest::newRow("capitals, long") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 40 << 12u;
        QTest::newRow("mixed") << QString::fromUtf16(u"AEIJRSZMNOH abcxyz-'09\u00E9\u00C9\u0141") << 12
                               << 13u;
        QTest::newRow("few capitals") << QString::fromUtf16(u"     ---'''abcdefg0123\u00E9Z") << 16 << 14u;
        QTest::newRow("no counted letter")
            << QString::fromUtf16(u" -'0123456789abcxyz\u00E9\u00C9\uFF21") << 10 << 15u;
        QTest::newRow("blanks and one letter") << "     I" << 6 << 16u;
    }
    void closedRuleMatchesPasses() {
        QFETCH(QString, pool);
        QFETCH(int, maxLength);
        QFETCH(unsigned, seed);
        std::mt19937 generator(seed);
        // Lengths run from 0 to `maxLength` inclusive, so empty names are drawn too.
        std::uniform_int_distribution<int> lengthOf(0, maxLength);
        std::uniform_int_distribution<int> pick(0, int(pool.size()) - 1);
        int withoutLetter = 0;
        for (int n = 0; n < 600; ++n) {
            std::u16string name;
            for (int length = lengthOf(generator); length > 0; --length) {
                // `unicode()` gives the UTF-16 unit of the picked character, appended one unit at
                // a time.
                name += pool[pick(generator)].unicode();
            }
            // Tallied for the final check that letterless names were exercised at all.
            withoutLetter += HasCountedLetter(name) ? 0 : 1;
            for (int age = -150; age <= 150; ++age) {
                // With a negative age, or any age of 0 or less, the reference makes one pass and
                // returns. `std::nullopt` comes only from a letterless name at a positive age.
                const std::optional<int> passes = PassTransit(name, age);
                // The passes end for every name with a counted letter.
                if (!passes && HasCountedLetter(name)) {
                    QFAIL("the reference passes did not end");
                }
                const int got = NameTransit(name, static_cast<std::int16_t>(age));
                // A letterless name, whose passes never end, must come back as 0 from
                // `NameTransit`.
                if (got != passes.value_or(0)) {
                    QFAIL(qPrintable(QStringLiteral("\"%1\" at age %2: %3, passes give %4")
                                         .arg(QString::fromStdU16String(name))
                                         .arg(age)
                                         .arg(got)
                                         .arg(passes.value_or(0))));
                }
            }
        }
        // Every pool yields some empty names; the last pools mostly or only names without a counted letter.
        QVERIFY(withoutLetter > 0);
    }

    // Totals here are sums of three transits, each at most 9, so 0..27 covers every total the
    // reckoning can form. The digit sum is repeated until one digit remains, e.g. 19 → 10 → 1; 0
    // stays 0.
    void reduceEssenceTotal_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("number");
        for (int total = 0; total <= 9; ++total) {
            QTest::addRow("%d", total) << total << total;
        }
        const int tens[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1};  // 10 .. 19
        for (int i = 0; i < 10; ++i) {
            QTest::addRow("%d", 10 + i) << 10 + i << tens[i];
        }
        const int twenties[] = {2, 3, 4, 5, 6, 7, 8, 9};  // 20 .. 27
        for (int i = 0; i < 8; ++i) {
            QTest::addRow("%d", 20 + i) << 20 + i << twenties[i];
        }
    }
    void reduceEssenceTotal() {
        QFETCH(int, total);
        QFETCH(int, number);
        // The total is handed over as its decimal text.
        QCOMPARE(int(ReduceEssenceTotal(std::to_string(total))), number);
    }

    // Longer digit texts reduce the same way, and an empty text reduces to 0.
    void reduceLongerTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("99: 18, then 9") << "99" << 9;
        QTest::newRow("199: 19, 10, then 1") << "199" << 1;
        // Twenty-three 9s and a 1 sum to 207+1 = 208, then 2+0+8 = 10, then 1.
        QTest::newRow("digits summing to 208") << QString(23, u'9') + "1" << 1;  // 208 -> 2+8 = 10 -> 1
    }
    void reduceLongerTexts() {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(int(ReduceEssenceTotal(text.toStdString())), number);
    }

    // The age is `todayYear` minus the birth year; each name's transit at that age is summed and
    // reduced. A blank middle name adds 0.
    void computeEssenceCycleNumber_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("birthYear");
        QTest::addColumn<int>("todayYear");
        QTest::addColumn<int>("number");
        // 8 + 9 = 17 -> 8.
        QTest::newRow("JOHN SMITH at 30") << "JOHN"
                                          << ""
                                          << "SMITH"
                                          << "1996" << 2026 << 8;
        QTest::newRow("JOHN SMITH at 30, blank middle") << "JOHN"
                                                        << "    "
                                                        << "SMITH"
                                                        << "1996" << 2026 << 8;
        QTest::newRow("JOHN SMITH at 30, other today") << "JOHN"
                                                       << ""
                                                       << "SMITH"
                                                       << "2000" << 2030 << 8;
        // 5 + 0 + 8 = 13 -> 4; 5 + 5 + 8 = 18 -> 9; 5 + 0 + 4 = 9.
        QTest::newRow("JOHN SMITH at 40") << "JOHN"
                                          << ""
                                          << "SMITH"
                                          << "1986" << 2026 << 4;
        QTest::newRow("JOHN ANN SMITH at 40") << "JOHN"
                                              << "ANN"
                                              << "SMITH"
                                              << "1986" << 2026 << 9;
        QTest::newRow("JOHN SMITH at 100") << "JOHN"
                                           << ""
                                           << "SMITH"
                                           << "1926" << 2026 << 9;
        // Born this year: the first counted letter of each name.
        QTest::newRow("EVE OX at 0 (11)") << "EVE"
                                          << ""
                                          << "OX"
                                          << "2026" << 2026 << 2;
        QTest::newRow("RUTH HOPE NASH at 0 (22)") << "RUTH"
                                                  << "HOPE"
                                                  << "NASH"
                                                  << "2026" << 2026 << 4;
        QTest::newRow("RUTH IDA ANN at 0 (19)") << "RUTH"
                                                << "IDA"
                                                << "ANN"
                                                << "2026" << 2026 << 1;
        QTest::newRow("FIELD first") << "FIELD"
                                     << ""
                                     << " "
                                     << "2026" << 2026 << 6;
        QTest::newRow("FIELD middle") << " "
                                      << "FIELD"
                                      << " "
                                      << "2026" << 2026 << 6;
        QTest::newRow("FIELD last") << " "
                                    << ""
                                    << "FIELD"
                                    << "2026" << 2026 << 6;
        // Only the capital A of Ann counts: 1 + 1 at any positive age.
        QTest::newRow("Ann Ann at 5") << "Ann"
                                      << ""
                                      << "Ann"
                                      << "2021" << 2026 << 2;
        // A name without a counted letter adds nothing, at any age.
        QTest::newRow("blank first name at 30") << "   "
                                                << ""
                                                << "SMITH"
                                                << "1996" << 2026 << 9;
        QTest::newRow("digits everywhere at 30") << "123"
                                                 << "-"
                                                 << "''"
                                                 << "1996" << 2026 << 0;
        // A birth year after today's gives a negative age. Every name then yields 0, and so does
        // the number.
        QTest::newRow("born next year") << "JOHN"
                                        << "ANN"
                                        << "SMITH"
                                        << "2027" << 2026 << 0;
        QTest::newRow("born 2050") << "RUTH"
                                   << "HOPE"
                                   << "NASH"
                                   << "2050" << 2026 << 0;
        // Age 126: `JOHN` after 6 passes stands at 120, then J and O (121<=126) give 6. `SMITH`
        // after 5 passes stands at 120, then S, M, I (125<=126) give 9. 6+9 = 15, which reduces to
        // 6.
        QTest::newRow("oldest on the list") << "JOHN"
                                            << ""
                                            << "SMITH"
                                            << "1900" << 2026 << 6;
    }
    void computeEssenceCycleNumber() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, birthYear);
        QFETCH(int, todayYear);
        QFETCH(int, number);
        // Only the year of today counts: the first and the last day of the year give the same number.
        for (const auto today : {Today(todayYear, 1, 1), Today(todayYear, 12, 31)}) {
            // The first and last day of one calendar year must give the same number.
            QCOMPARE(
                int(ComputeEssenceCycleNumber(U16(first), U16(middle), U16(last), U16(birthYear), today)),
                number);
        }
    }

    // A birth-year text that is not a plain year (the year list never offers one) gives no age, and the
    // number is 0, as for a birth year still to come. JOHN SMITH would otherwise give 2 at age 0 and 8 at
    // age 30.
    void birthYearText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("age");  // -1: no age
        QTest::addColumn<int>("number");
        // These five rows parse; JOHN SMITH at age 126 gives 6, as traced for the oldest birth
        // year above.
        QTest::newRow("1900") << "1900" << 126 << 6;
        QTest::newRow("1996") << "1996" << 30 << 8;
        QTest::newRow("blanks around 2026") << " 2026 " << 0 << 2;
        // Five digits with a leading zero still parse. The six-digit rows below are refused even
        // when their value is an ordinary year.
        QTest::newRow("leading zero") << "01996" << 30 << 8;
        QTest::newRow("2050") << "2050" << -24 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
        QTest::newRow("blanks only") << "    " << -1 << 0;
        QTest::newRow("letters") << "abc" << -1 << 0;
        QTest::newRow("five digits beyond 16 bits") << "99999" << -1 << 0;
        QTest::newRow("six digits") << "001996" << -1 << 0;
        QTest::newRow("six digits, large") << "123456" << -1 << 0;
        QTest::newRow("minus sign") << "-5" << -1 << 0;
        QTest::newRow("plus sign") << "+1990" << -1 << 0;
        QTest::newRow("trailing letter") << "2026x" << -1 << 0;
        QTest::newRow("blank inside") << "19 96" << -1 << 0;
        QTest::newRow("tab before") << "\t1996" << -1 << 0;
        QTest::newRow("fullwidth digits") << QString::fromUtf16(u"\uFF11\uFF19\uFF19\uFF16") << -1 << 0;
        QTest::newRow("decimal point") << "1996.0" << -1 << 0;
    }
    void birthYearText() {
        QFETCH(QString, text);
        QFETCH(int, age);
        QFETCH(int, number);
        const std::u16string year = U16(text);
        // 2026 is today's year, and an accepted text gives 2026 minus its year, e.g. 1900 → 126
        // and 2050 → -24.
        const std::optional<std::int16_t> got = AgeFromBirthYear(year, 2026);
        QCOMPARE(got.has_value(), age != -1);
        if (got) {
            QCOMPARE(int(*got), age);
        }
        // Refused texts and birth years still to come must both give number 0 here.
        QCOMPARE(int(ComputeEssenceCycleNumber(u"JOHN", u"", u"SMITH", year, Today(2026))), number);
    }

    // A pasted name of any length answers at once: the work grows with the name, never with the age.
    void longNames_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("transit");
        // Lengths far above 32767 show that the work follows the name's length; these cases run no
        // pass-by-pass reference.
        for (const int length : {100'000, 1'000'000}) {
            const QByteArray n = QByteArray::number(length);
            QTest::addRow("%s lower case at 30", n.constData()) << length << "lower" << 30 << 0;
            QTest::addRow("%s lower case at 32767", n.constData()) << length << "lower" << 32767 << 0;
            // All blanks except one hyphen: trimming keeps the hyphen alone, which is worth 0.
            QTest::addRow("%s blanks at 150", n.constData()) << length << "blanks" << 150 << 0;
            // JOHN over and over: T = 5 * length, so r = age; offset 32767 = 20 * 1638 + 7 falls on H.
            QTest::addRow("%s JOHN repeated at 30", n.constData()) << length << "john" << 30 << 8;
            QTest::addRow("%s JOHN repeated at 32767", n.constData()) << length << "john" << 32767 << 8;
            // At age 0 only the first J is taken, so 1.
            QTest::addRow("%s JOHN repeated at 0", n.constData()) << length << "john" << 0 << 1;
            // J, hyphens, OHN: JOHN itself, with T = 20.
            QTest::addRow("%s J-...-OHN at 21", n.constData()) << length << "spread" << 21 << 6;
            QTest::addRow("%s J-...-OHN at 30", n.constData()) << length << "spread" << 30 << 8;
            QTest::addRow("%s J-...-OHN at 32767", n.constData()) << length << "spread" << 32767 << 8;
        }
    }
    void longNames() {
        QFETCH(int, length);
        QFETCH(QString, kind);
        QFETCH(int, age);
        QFETCH(int, transit);
        std::u16string name;
        if (kind == "lower") {
            name.assign(length, u'a');
        } else if (kind == "blanks") {
            name.assign(length, u' ');
            name[length / 2] = u'-';
        } else if (kind == "john") {
            // Both lengths divide by 4, so the repeated name has exactly `length` units, as the
            // size check below confirms.
            for (int i = 0; i < length / 4; ++i) {
                name += u"JOHN";
            }
        } else {
            // J, dashes, OHN; set by place, as GCC 12 sees overlaps in the appends that are not there.
            name.assign(length, u'-');
            name[0] = u'J';
            name[length - 3] = u'O';
            name[length - 2] = u'H';
            name[length - 1] = u'N';
        }
        QCOMPARE(int(name.size()), length);
        QCOMPARE(int(NameTransit(name, static_cast<std::int16_t>(age))), transit);
        // The whole reckoning with the long name in all three places: 3 * transit, reduced.
        const int year = 2026 - age;
        if (year >= 0) {
            const std::u16string birthYear = QString::number(year).toStdU16String();
            // All three names are equal and non-blank, so the total is three times the transit.
            // For a transit of 8 that is 24, which reduces to 6.
            const int expected = ReduceEssenceTotal(std::to_string(3 * transit));
            QCOMPARE(int(ComputeEssenceCycleNumber(name, name, name, birthYear, Today(2026))), expected);
        }
    }
};

// Runs the slots with no application object; the moc output is included because `Q_OBJECT` is
// declared in this `.cpp`.
QTEST_APPLESS_MAIN(TestEssence)
#include "test_essence.moc"
