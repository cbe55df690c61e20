/*
 * Checks the text a life chart is turned into: CSV field quoting, UTF-16 to UTF-8 conversion, the
 * CSV and tab-separated tables, the per-year explanation and the date texts. Some tests build rows
 * by hand with Row and Chart and pass them straight to the formatters, so only the formatting is
 * under test there. Others run ComputeLifeChart through Reckoned, so their expected text also pins
 * down the reckoning, worked out by hand. RowAt and ExplanationOf then pick one reckoned year by
 * its age. Data-driven tests pair each _data function with a body that reads its columns through
 * QFETCH.
 */
#include <QStringList>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "essence/letters.h"
#include "essence/life_chart_text.h"
#include "essence/readings.h"
#include "support/rules_test_support.h"

using namespace qx;
using qx::test::With;

namespace {

// Turns a std::string into a QByteArray so QCOMPARE compares bytes and prints both sides on a
// mismatch.
QByteArray B(const std::string& text) {
    return QByteArray::fromStdString(text);
}

// Builds a counted letter. position is zero-based: the explanation shows it plus one, so position
// 2 reads as "character 3". value comes from LetterValue, and firstAge..lastAge is the span of
// ages the letter rules.
TransitLetter Letter(std::size_t position, char16_t character, std::int64_t firstAge, std::int64_t lastAge) {
    TransitLetter letter;
    letter.position = position;
    letter.character = character;
    // Only A to Z are passed here, so narrowing to char leaves the counted letter equal to the
    // character.
    letter.counted = static_cast<char>(character);
    letter.value = LetterValue(character);
    letter.firstAge = firstAge;
    letter.lastAge = lastAge;
    return letter;
}

// A name with no counted letter: only the ages are set. The CSV and sums show it as an empty
// letter with value 0, for example "H,8,,0,M,4".
TransitLetter NoLetter(int age) {
    TransitLetter letter;
    letter.firstAge = age;
    letter.lastAge = age;
    return letter;
}

// A row reckoned by hand: birth year 1986, age 38, three letters whose values give `total`.
YearReckoning Row(TransitLetter first, TransitLetter middle, TransitLetter last) {
    // Example: H 8 + no letter 0 + M 4 gives a total of 12, which reduces to 3, as the CSV test
    // expects. The run starts and ends at the row's own age unless a test overrides it.
    YearReckoning row;
    row.age = 38;
    row.year = 1986 + 38;
    row.days = {{2024, 1, 1}, {2024, 12, 31}};
    row.letters = {first, middle, last};
    row.total = first.value + middle.value + last.value;
    // Reckoned with the mode that reduces master numbers instead of keeping them.
    row.reduction = ReduceTotal(row.total, MasterNumbers::Reduce);
    row.runFirstAge = row.age;
    row.runLastAge = row.age;
    return row;
}

// A chart of hand-made rows, born in 1986, by this program's rules.
LifeChart Chart(std::u16string first, std::u16string middle, std::u16string last,
                std::vector<YearReckoning> rows = {}) {
    // The rows are used as given and never reckoned from the names, so the names only appear as
    // text. Because birth is 1 January 1986, each year shown is 1986 plus the age.
    return LifeChart{EssenceInput{std::move(first), std::move(middle), std::move(last), Date{1986, 1, 1}},
                     kProgramRules, std::move(rows)};
}

// A chart reckoned under the rules.
LifeChart Reckoned(std::u16string_view first, std::u16string_view middle, std::u16string_view last,
                   const Date& born, const Rules& rules, int firstAge, int lastAge) {
    // Reckons one row per age from firstAge to lastAge, both included: the range 64 to 65 yields
    // two rows, and 30 to 30 yields one.
    return ComputeLifeChart(
        EssenceInput{std::u16string(first), std::u16string(middle), std::u16string(last), born}, rules,
        firstAge, lastAge);
}

// Linear search by age. qFatal aborts the whole run when no row has that age, so a wrong age fails
// loudly instead of explaining some other year.
const YearReckoning& RowAt(const LifeChart& chart, int age) {
    for (const YearReckoning& row : chart.rows) {
        if (row.age == age) {
            return row;
        }
    }
    qFatal("no row for age %d", age);
}

// Explains the reckoned row for the given age, converting the std::string result to QString for
// contains checks.
QString ExplanationOf(const LifeChart& chart, int age) {
    return QString::fromStdString(LifeChartExplanation(chart, RowAt(chart, age)));
}

}  // namespace

// Qt Test runs each private slot as a test, and runs it once per data row when a slot with the
// same name plus _data exists.
class TestLifeChartText : public QObject {
    Q_OBJECT

private slots:
    // A field is quoted only if it holds a comma, a quote, CR or LF, and each inner quote is
    // doubled. For example O"Neil becomes "O""Neil". Two quotes become four, which the wrapping
    // quotes raise to six characters. Tab and semicolon need no quoting.
    void csvFieldQuotesOnlyWhatNeedsIt_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("field");
        QTest::newRow("plain") << QByteArray("Anna Maria") << QByteArray("Anna Maria");
        QTest::newRow("empty") << QByteArray("") << QByteArray("");
        QTest::newRow("comma") << QByteArray("Smith, Jr") << QByteArray("\"Smith, Jr\"");
        QTest::newRow("quote") << QByteArray("O\"Neil") << QByteArray("\"O\"\"Neil\"");
        QTest::newRow("only quotes") << QByteArray("\"\"") << QByteArray("\"\"\"\"\"\"");
        QTest::newRow("CR") << QByteArray("a\rb") << QByteArray("\"a\rb\"");
        QTest::newRow("LF") << QByteArray("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("tab and semicolon stay bare") << QByteArray("a\tb;c") << QByteArray("a\tb;c");
    }
    // Converts the std::string result to bytes so embedded CR and LF are compared exactly.
    void csvFieldQuotesOnlyWhatNeedsIt() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, field);
        QCOMPARE(B(CsvField(text.toStdString())), field);
    }

    // Covers one-, two-, three- and four-byte encodings. A lone surrogate, high or low, in the
    // middle or at the end, becomes one three-byte sequence in its place, and the characters
    // around it are kept.
    void utf8OfNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("ASCII") << QString("JOHN") << QByteArray("JOHN");
        QTest::newRow("Latin") << QString::fromUtf8("ZOË") << QByteArray("ZO\xC3\x8B");
        QTest::newRow("CJK") << QString::fromUtf8("\xE6\x9D\x8E") << QByteArray("\xE6\x9D\x8E");
        QTest::newRow("surrogate pair")
            << QString::fromUtf8("A\xF0\x9F\x98\x80") << QByteArray("A\xF0\x9F\x98\x80");
        QTest::newRow("lone high surrogate") << (QString("A") + QChar(0xD800) + "B")
                                             << QByteArray(
                                                    "A\xEF\xBF\xBD"
                                                    "B");
        QTest::newRow("lone low surrogate at end")
            << (QString("A") + QChar(0xDC00)) << QByteArray("A\xEF\xBF\xBD");
    }
    void utf8OfNames() {
        QFETCH(QString, name);
        QFETCH(QByteArray, utf8);
        // The view borrows name's UTF-16 buffer and its length in code units, so a surrogate pair
        // counts as two; it stays valid only while name lives.
        const std::u16string_view view(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
        QCOMPARE(B(Utf8FromUtf16(view)), utf8);
    }

    // The names exercise quoting: a comma and quotes in the first name, an empty middle name as an
    // empty field, and an LF plus a non-ASCII letter in the last name. Every line, the last
    // included, ends in CR LF.
    void csvHasHeaderOneRowPerYearAndCrLf() {
        const YearReckoning row = Row(Letter(2, u'H', 36, 43), NoLetter(38), Letter(1, u'M', 37, 41));
        // A copy that changes only age and year, so the second CSV line must differ from the first
        // only in Year and Age.
        YearReckoning next = row;
        next.age = 39;
        next.year = 2025;
        const std::string csv = LifeChartCsv(Chart(u"Smith, \"Jo\"", u"", u"Z\u00C9\nX", {row, next}));

        const QByteArray expected =
            "First name,Middle name,Last name,Year,Age,First letter,First value,Middle letter,Middle value,"
            "Last letter,Last value,Total,Number\r\n"
            "\"Smith, \"\"Jo\"\"\",,\"Z\xC3\x89\nX\",2024,38,H,8,,0,M,4,12,3\r\n"
            "\"Smith, \"\"Jo\"\"\",,\"Z\xC3\x89\nX\",2025,39,H,8,,0,M,4,12,3\r\n";
        QCOMPARE(B(csv), expected);
        // With no rows the CSV is the header line alone, still closed by CR LF.
        QVERIFY(LifeChartCsv(Chart(u"A", u"B", u"C")).ends_with("Number\r\n"));
    }

    // Without the Birthday rule the first column is Year. A letter cell reads as letter and value,
    // and a name with no letter shows "-". Lines end in LF only. Total 5 + 0 + 1 = 6, which needs
    // no reduction.
    void tabTextHasHeaderAndTheTablesCells() {
        const YearReckoning row = Row(Letter(0, u'N', 36, 40), NoLetter(38), Letter(4, u'A', 38, 38));
        const LifeChart chart = Chart(u"NA", u"", u"SMITA", {row});
        QCOMPARE(B(LifeChartTabText(chart, chart.rows)),
                 QByteArray("Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n"
                            "2024\t38\tN 5\t-\tA 1\t6\t6\n"));
        // The formatter lays out whichever rows it is given, not chart.rows, so an empty list
        // yields only the header.
        QCOMPARE(B(LifeChartTabText(chart, {})),
                 QByteArray("Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n"));
    }

    // Every value, sum, step of the reduction and the span the explanation shows, for sums that need no,
    // one and two reduction steps.
    void explanationWalksThroughTheReckoning_data() {
        // Each row gives three letters, the exact fragments that must appear and the step labels
        // that must not.
        QTest::addColumn<char16_t>("firstLetter");
        QTest::addColumn<char16_t>("middleLetter");
        QTest::addColumn<char16_t>("lastLetter");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("absent");
        // 2 + 1 + 4 = 7 is already one digit, so neither reduction step may be shown.
        QTest::newRow("single digit")
            << u'B' << u'A' << u'D' << QStringList{"Sum: 2 + 1 + 4 = 7\nNumber: 7\n"}
            << QStringList{"Digit sum", "First and last digit"};
        // 8 + 3 + 1 = 12, and one digit sum of 1 + 2 gives 3.
        QTest::newRow("digit sum") << u'H' << u'C' << u'A'
                                   << QStringList{"Sum: 8 + 3 + 1 = 12\nDigit sum: 1 + 2 = 3\nNumber: 3\n"}
                                   << QStringList{"First and last digit"};
        // 9 + 9 + 1 = 19. Its digit sum 10 is still two digits, so a second step adds the first
        // and last digit, 1 + 0, to give 1.
        QTest::newRow("digit sum, then first and last digit")
            << u'I' << u'I' << u'A'
            << QStringList{"Sum: 9 + 9 + 1 = 19\nDigit sum: 1 + 9 = 10\nFirst and last digit: 1 + 0 = 1\n"
                           "Number: 1\n"}
            << QStringList{};
    }
    // The letters come from the data row, but position, spans and run are fixed, so the parts of
    // the text that depend on the letter are built with arg from the same values.
    void explanationWalksThroughTheReckoning() {
        QFETCH(char16_t, firstLetter);
        QFETCH(char16_t, middleLetter);
        QFETCH(char16_t, lastLetter);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, absent);
        // Spans: first 36..43, middle 38..50, last 37..41; the number's run is ages 38 to 41.
        YearReckoning row = Row(Letter(2, firstLetter, 36, 43), Letter(0, middleLetter, 38, 50),
                                Letter(5, lastLetter, 37, 41));
        // The run is set apart from the row's own age so that "lasts from age 38 to 41" is really
        // taken from runFirstAge and runLastAge.
        row.runFirstAge = 38;
        row.runLastAge = 41;
        // The explanation takes letter and position from the row, not from the names. The names
        // only appear quoted and in the "Not counted" list, so "  SMITH" is shown with its leading
        // blanks.
        const QString text =
            QString::fromStdString(LifeChartExplanation(Chart(u"JO?N", u"X", u"  SMITH"), row));

        for (const QString& step : steps) {
            QVERIFY2(text.contains(step), qPrintable(text));
        }
        for (const QString& step : absent) {
            QVERIFY2(!text.contains(step), qPrintable(text));
        }
        // Without the Birthday rule the heading names the calendar year, which is 1986 + 38.
        QVERIFY2(text.startsWith("Year 2024, age 38\n"), qPrintable(text));
        // The "?" in JO?N is listed as not counted. Ages 36 to 43 map to 2022 to 2029 because the
        // chart is born in 1986.
        QVERIFY2(
            text.contains(QString("First name \"JO?N\": letter %1, character 3 of the name, value %2, rules "
                                  "from age 36 to 43, 2022 to 2029\n"
                                  "  Not counted: ?\n")
                              .arg(QChar(firstLetter))
                              .arg(LetterValue(firstLetter))),
            qPrintable(text));
        QVERIFY2(
            text.contains(
                QString("Middle name \"X\": letter %1, character 1 of the name").arg(QChar(middleLetter))),
            qPrintable(text));
        QVERIFY2(text.contains(
                     QString("Last name \"  SMITH\": letter %1, character 6 of the name, value %2, rules "
                             "from age 37 to 41, 2023 to 2027\n")
                         .arg(QChar(lastLetter))
                         .arg(LetterValue(lastLetter))),
                 qPrintable(text));
        // Run ages 38 to 41 become the years 2024 to 2027.
        QVERIFY2(text.contains("This number lasts from age 38 to 41, 2024 to 2027.\n"), qPrintable(text));
        // The reading for the row's number closes the text.
        QVERIFY2(
            text.endsWith("Reading: " + QString::fromStdString(std::string(ReadingFor(row.number()))) + "\n"),
            qPrintable(text));
    }

    // A name without a letter neither rules nor bounds how long the form lasts; with no letter at all the
    // number is 0, has no reading and lasts for good.
    void explanationOfNamesWithoutLetters() {
        // Only the last name has a letter: E, value 5, ruling ages 35 to 39.
        YearReckoning oneName = Row(NoLetter(38), NoLetter(38), Letter(0, u'E', 35, 39));
        oneName.runFirstAge = 35;
        oneName.runLastAge = 39;
        const QString text = QString::fromStdString(LifeChartExplanation(Chart(u"jo", u"", u"E"), oneName));
        // Lowercase letters are not counted, so both letters of "jo" are listed, separated by
        // blanks.
        QVERIFY2(text.contains("First name \"jo\": no letter counts, value 0\n  Not counted: j o\n"),
                 qPrintable(text));
        // An empty middle name gets no "Not counted" line: the last name's line follows straight
        // after it.
        QVERIFY2(text.contains("Middle name \"\": no letter counts, value 0\nLast name"), qPrintable(text));
        QVERIFY2(text.contains("Sum: 0 + 0 + 5 = 5\nNumber: 5\n"), qPrintable(text));
        QVERIFY2(text.contains("This number lasts from age 35 to 39, 2021 to 2025.\n"), qPrintable(text));

        // A run to the reckoning's last age has no end to name.
        YearReckoning none = Row(NoLetter(38), NoLetter(38), NoLetter(38));
        // A run ending at 32767 is told with its start only.
        none.runFirstAge = 0;
        none.runLastAge = 32767;
        const QString empty = QString::fromStdString(LifeChartExplanation(Chart(u"", u"", u"123"), none));
        // Digits are not counted, so "123" yields no letter and all three digits are listed.
        QVERIFY2(empty.contains("Last name \"123\": no letter counts, value 0\n  Not counted: 1 2 3\n"),
                 qPrintable(empty));
        QVERIFY2(empty.contains("Sum: 0 + 0 + 0 = 0\nNumber: 0\n"), qPrintable(empty));
        // The start age 0 is shown together with the birth year 1986.
        QVERIFY2(empty.contains("This number lasts from age 0 on, 1986 on.\n"), qPrintable(empty));
        // Number 0 gets no Reading line at all.
        QVERIFY2(!empty.contains("Reading"), qPrintable(empty));
    }

    // The explanation of a year reckoned under each rule that changes what it says: expected texts reckoned
    // by hand, each fragment found whole and in one piece.
    void explanationUnderRules_data() {
        // Each row gives names, a birth date and rules. The whole chart is reckoned, and the row
        // at the given age must contain every fragment and none of the absent texts.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Date>("born");
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("age");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QStringList>("absent");
        // Each variant differs from the program rules in a single rule set to 1: the age rule, the
        // missing middle name, letter folding and master numbers.
        const Rules birthday = With(kProgramRules, Rule::Age, 1);
        const Rules lastNameTwice = With(kProgramRules, Rule::NoMiddleName, 1);
        const Rules foldMarks = With(kProgramRules, Rule::Letters, 1);
        const Rules keep = With(kProgramRules, Rule::MasterNumbers, 1);

        // THOMAS: A (offset 20 of 22) in the third cycle, which starts at 44; CRUISE: R (3..11 of 30) in the
        // third, from 60; MAPOTHER: H (20..27 of 42) in the second, from 42. Ages 63 (M R H, 21: 3) and 67
        // (T R H, 19: 1) bound the run of 9s. Each year of life runs from 3 July to 2 July.
        QTest::newRow("age from birthday to birthday")
            << "THOMAS"
            << "CRUISE"
            << "MAPOTHER" << Date{1962, 7, 3} << birthday << 64
            << QStringList{
                   "Year of life from 3 July 2026 to 2 July 2027, age 64\n\n"
                   "First name \"THOMAS\": letter A, character 5 of the name, value 1, rules from age 64 to 64, "
                   "3 July 2026 to 2 July 2027\n"
                   "Middle name \"CRUISE\": letter R, character 2 of the name, value 9, rules from age 63 to 71, "
                   "3 July 2025 to 2 July 2034\n"
                   "Last name \"MAPOTHER\": letter H, character 6 of the name, value 8, rules from age 62 to 69, "
                   "3 July 2024 to 2 July 2032\n\n"
                   "Sum: 1 + 9 + 8 = 18\nDigit sum: 1 + 8 = 9\nNumber: 9\n"
                   "This number lasts from age 64 to 66, 3 July 2026 to 2 July 2029.\n"}
            << QStringList{"Year 2026", "Not counted"};
        // JOHN at 30: H (7..14 of 20) in the second cycle; SMITH: I (5..13 of 24) in the second.
        QTest::newRow("last name counts twice")
            << "JOHN"
            << ""
            << "SMITH" << Date{1996, 1, 1} << lastNameTwice << 30
            << QStringList{"Year 2026, age 30\n\n"
                           "First name \"JOHN\": letter H, character 3 of the name, value 8, rules from age 27 to "
                           "34, 2023 to 2030\n"
                           "Middle name \"\": blank, so the last name's letter counts again: letter I, character 3 "
                           "of the last name, value 9, rules from age 29 to 37, 2025 to 2033\n"
                           "Last name \"SMITH\": letter I, character 3 of the name, value 9, rules from age 29 to "
                           "37, 2025 to 2033\n\n"
                           "Sum: 8 + 9 + 9 = 26\nDigit sum: 2 + 6 = 8\nNumber: 8\n"}
            << QStringList{"no letter counts"};
        // A middle name of blanks is blank too, and says so however it is typed.
        QTest::newRow("last name counts twice, middle of blanks")
            << "JOHN"
            << "   "
            << "SMITH" << Date{1996, 1, 1} << lastNameTwice << 30
            << QStringList{"Middle name \"   \": blank, so the last name's letter counts again: letter I",
                           "Sum: 8 + 9 + 9 = 26\n"}
            << QStringList{"no letter counts"};
        // JOSÉ by base letters is JOSE, T = 13: at 22 the É (8..12, the last letter, so up to 13) of the
        // second cycle, ages 21 to 26. GROß is GROSS, T = 24: the first S at offset 22.
        QTest::newRow("marks fold, first of two letters")
            << QString::fromUtf16(u"JOS\u00C9") << "" << QString::fromUtf16(u"GRO\u00DF") << Date{2000, 1, 1}
            << foldMarks << 22
            << QStringList{QString::fromUtf16(
                               u"First name \"JOS\u00C9\": letter \u00C9 (counted as E), character "
                               u"4 of the name, value 5, rules from age 21 to 26, 2021 to 2026\n"
                               u"Middle name"),
                           QString::fromUtf16(
                               u"Last name \"GRO\u00DF\": letter \u00DF (counted as S, the first "
                               u"of SS), character 4 of the name, value 1, rules from age 22 to 22, "
                               u"2022 to 2022\n\n"),
                           "Sum: 5 + 0 + 1 = 6\nNumber: 6\n"}
            << QStringList{"Not counted"};
        // The same names one year later. ß stands for two S's: the first at age 22 rules only that
        // year, and the second rules ages 23 to 24.
        QTest::newRow("marks fold, second of two letters")
            << QString::fromUtf16(u"JOS\u00C9") << "" << QString::fromUtf16(u"GRO\u00DF") << Date{2000, 1, 1}
            << foldMarks << 23
            << QStringList{QString::fromUtf16(
                   u"Last name \"GRO\u00DF\": letter \u00DF (counted as S, the second "
                   u"of SS), character 4 of the name, value 1, rules from age 23 to 24, "
                   u"2023 to 2024\n\n")}
            << QStringList{"Not counted"};
        // By A to Z only, JOS (T = 8) at 22 is at r = 6, the O of the third cycle (16 on); GRO (T = 22) at
        // its cycle's end, where its last letter O (16..21) holds.
        QTest::newRow("only A to Z, marks not counted")
            << QString::fromUtf16(u"JOS\u00C9") << "" << QString::fromUtf16(u"GRO\u00DF") << Date{2000, 1, 1}
            << kProgramRules << 22
            << QStringList{QString::fromUtf16(u"First name \"JOS\u00C9\": letter O, character 2 of the name, "
                                              u"value 6, rules from age 17 to 22, 2017 to 2022\n"
                                              u"  Not counted: \u00C9\nMiddle name"),
                           QString::fromUtf16(
                               u"Last name \"GRO\u00DF\": letter O, character 3 of the name, value "
                               u"6, rules from age 16 to 22, 2016 to 2022\n  Not counted: \u00DF\n\n"),
                           "Sum: 6 + 0 + 6 = 12\nDigit sum: 1 + 2 = 3\nNumber: 3\n"}
            << QStringList{"counted as"};
        // The hyphen is listed as not counted. M, value 4, rules four years, ages 0 to 3.
        QTest::newRow("hyphen not counted")
            << "MARY-ANN"
            << ""
            << "LEE" << Date{2000, 1, 1} << kProgramRules << 0
            << QStringList{"First name \"MARY-ANN\": letter M, character 1 of the name, value 4, rules from age 0 "
                           "to 3, 2000 to 2003\n  Not counted: -\nMiddle name"}
            << QStringList{};
        // Thirteen lowercase characters are not counted, but only the first twelve, a to l, are
        // listed before "and more". The absent "m and more" checks that the list stops at twelve,
        // not thirteen.
        QTest::newRow("many characters not counted")
            << "abcdefghijklmN"
            << ""
            << "LEE" << Date{2000, 1, 1} << kProgramRules << 0
            << QStringList{"  Not counted: a b c d e f g h i j k l and more\n"} << QStringList{"m and more"};
        // EVE OX at 0: E 5 + O 6 = 11; RUTH HOPE NASH at 0: R 9 + H 8 + N 5 = 22.
        QTest::newRow("master number 11 kept")
            << "EVE"
            << ""
            << "OX" << Date{2026, 1, 1} << keep << 0
            << QStringList{"Sum: 5 + 0 + 6 = 11\nMaster number: 11 is kept\nNumber: 11\n",
                           "\nReading: " + QString::fromLatin1(ReadingFor(11).data()) + "\n"}
            << QStringList{"Digit sum"};
        // 9 + 8 + 5 = 22 is kept under the master-number rule, so no digit sum follows.
        QTest::newRow("master number 22 kept")
            << "RUTH"
            << "HOPE"
            << "NASH" << Date{2026, 1, 1} << keep << 0
            << QStringList{"Sum: 9 + 8 + 5 = 22\nMaster number: 22 is kept\nNumber: 22\n"}
            << QStringList{"Digit sum"};
        // The same names as the kept 11 but under the program rules: 11 reduces through 1 + 1 to
        // 2, and no master-number line appears.
        QTest::newRow("11 reduced") << "EVE"
                                    << ""
                                    << "OX" << Date{2026, 1, 1} << kProgramRules << 0
                                    << QStringList{"Sum: 5 + 0 + 6 = 11\nDigit sum: 1 + 1 = 2\nNumber: 2\n"}
                                    << QStringList{"Master number"};
    }
    // The chart is reckoned over the full age range and only the requested row is explained, so
    // the spans and run reflect the neighbouring years too.
    void explanationUnderRules() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(Date, born);
        QFETCH(Rules, rules);
        QFETCH(int, age);
        QFETCH(QStringList, fragments);
        QFETCH(QStringList, absent);
        // toStdU16String copies each QString into the std::u16string that Reckoned then views.
        const LifeChart chart =
            Reckoned(first.toStdU16String(), middle.toStdU16String(), last.toStdU16String(), born, rules,
                     kLifeChartFirstAge, kLifeChartLastAge);
        const QString text = ExplanationOf(chart, age);
        for (const QString& fragment : fragments) {
            QVERIFY2(text.contains(fragment), qPrintable(text));
        }
        for (const QString& fragment : absent) {
            QVERIFY2(!text.contains(fragment), qPrintable(text));
        }
    }

    // A blank middle name takes the last name's letter, but a last name without one has none to give: the
    // middle name then counts 0 and is told as such, never as a letter at "character 0".
    void blankMiddleWithoutALetterToTake() {
        // "smith" is all lowercase, so the last name has no letter. The blank middle name, which
        // would take the last name's letter, also counts 0, which leaves the 8 of JOHN's H as the
        // total.
        const Rules lastNameTwice = With(kProgramRules, Rule::NoMiddleName, 1);
        const LifeChart chart = Reckoned(u"JOHN", u"", u"smith", Date{1996, 1, 1}, lastNameTwice, 30, 30);
        QCOMPARE(chart.rows.front().total, 8);
        const QString text = ExplanationOf(chart, 30);
        QVERIFY2(text.contains("Sum: 8 + 0 + 0 = 8\n"), qPrintable(text));
        QVERIFY2(text.contains(
                     "Middle name \"\": blank, and the last name has no letter to count again, value 0\n"),
                 qPrintable(text));
        // These absent checks make sure that the missing letter is not printed as position 0 or as
        // an empty letter.
        QVERIFY2(!text.contains("character 0"), qPrintable(text));
        QVERIFY2(!text.contains("letter ,"), qPrintable(text));
    }

    // Where the age turns over on the birthday, the table's first column holds the days of each year of life,
    // and the CSV file carries them as From and To.
    void daysOfTheYearOfLife_data() {
        // A 29 February birthday starts its year of life on 1 March in common years and on 29
        // February in leap years. Each year of life ends the day before the next one starts, so 1
        // March 2003 runs up to 29 February 2004.
        QTest::addColumn<Date>("born");
        QTest::addColumn<int>("age");
        QTest::addColumn<QString>("days");
        QTest::newRow("3 July") << Date{1962, 7, 3} << 64 << "2026-07-03 to 2027-07-02";
        QTest::newRow("29 February, first year") << Date{2000, 2, 29} << 0 << "2000-02-29 to 2001-02-28";
        QTest::newRow("29 February, common year") << Date{2000, 2, 29} << 1 << "2001-03-01 to 2002-02-28";
        QTest::newRow("29 February, leap year") << Date{2000, 2, 29} << 4 << "2004-02-29 to 2005-02-28";
        QTest::newRow("1 March, up to a leap day") << Date{2003, 3, 1} << 0 << "2003-03-01 to 2004-02-29";
        QTest::newRow("1 January") << Date{2000, 1, 1} << 9 << "2009-01-01 to 2009-12-31";
        QTest::newRow("31 December") << Date{1999, 12, 31} << 0 << "1999-12-31 to 2000-12-30";
    }
    // Under the Birthday rule the first column header becomes "Days". Cell 0 holds the span and
    // cell 1 the age.
    void daysOfTheYearOfLife() {
        QFETCH(Date, born);
        QFETCH(int, age);
        QFETCH(QString, days);
        const Rules birthday = With(kProgramRules, Rule::Age, 1);
        const LifeChart chart = Reckoned(u"JOHN", u"", u"SMITH", born, birthday, age, age);
        const auto columns = LifeChartColumns(birthday);
        QCOMPARE(QByteArray(columns[0].data(), qsizetype(columns[0].size())), QByteArray("Days"));
        const auto cells = LifeChartCells(chart, chart.rows.front());
        QCOMPARE(QString::fromStdString(cells[0]), days);
        QCOMPARE(QString::fromStdString(cells[1]), QString::number(age));

        // Splitting on CR LF leaves an empty piece after the last line.
        const QStringList csv = QString::fromStdString(LifeChartCsv(chart)).split("\r\n");
        QCOMPARE(csv.size(), 3);  // header, one row, and the empty text after the last CR LF
        QVERIFY2(csv[0].startsWith("First name,Middle name,Last name,Year,Age,From,To,First letter,"),
                 qPrintable(csv[0]));
        // The names JOHN, empty and SMITH hold no commas, so a plain split on ',' gives the fields
        // exactly.
        const QStringList fields = csv[1].split(',');
        // Fields 4 to 6 are Age, From and To. The first and last ten characters of days are the
        // two ISO dates.
        QCOMPARE(fields.mid(4, 3), QStringList({QString::number(age), days.left(10), days.right(10)}));
    }

    // Whole files under the Birthday rule, reckoned by hand: ages 64 and 65 of THOMAS CRUISE MAPOTHER, born
    // 3 July 1962 (at 65 THOMAS is at r = 21, its S; CRUISE at r = 5 and MAPOTHER at r = 23 keep R and H).
    void filesByBirthday() {
        // Under the Birthday rule the CSV keeps Year (birth year plus age) and adds From and To,
        // while the tab text puts Days in place of Year. Total 1 + 9 + 8 = 18 reduces to 9 in both
        // years.
        const Rules birthday = With(kProgramRules, Rule::Age, 1);
        const LifeChart chart =
            Reckoned(u"THOMAS", u"CRUISE", u"MAPOTHER", Date{1962, 7, 3}, birthday, 64, 65);
        QCOMPARE(B(LifeChartCsv(chart)),
                 QByteArray("First name,Middle name,Last name,Year,Age,From,To,First letter,First value,"
                            "Middle letter,Middle value,Last letter,Last value,Total,Number\r\n"
                            "THOMAS,CRUISE,MAPOTHER,2026,64,2026-07-03,2027-07-02,A,1,R,9,H,8,18,9\r\n"
                            "THOMAS,CRUISE,MAPOTHER,2027,65,2027-07-03,2028-07-02,S,1,R,9,H,8,18,9\r\n"));
        QCOMPARE(B(LifeChartTabText(chart, chart.rows)),
                 QByteArray("Days\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n"
                            "2026-07-03 to 2027-07-02\t64\tA 1\tR 9\tH 8\t18\t9\n"
                            "2027-07-03 to 2028-07-02\t65\tS 1\tR 9\tH 8\t18\t9\n"));
    }

    // A letter with marks shows as typed, in the table as in the files.
    void lettersShowAsTyped() {
        // Cells 0 to 4 are Year, Age, First, Middle and Last. The first cell shows É as typed,
        // although it is counted as E, value 5. Total 5 + 0 + 9 = 14 reduces to 5.
        const Rules foldMarks = With(kProgramRules, Rule::Letters, 1);
        // JOSÉ at 8: J O S take offsets 0 to 7, so the É (as E, 5) rules; GROß at 8: R (7..15).
        const LifeChart chart = Reckoned(u"JOS\u00C9", u"", u"GRO\u00DF", Date{2000, 1, 1}, foldMarks, 8, 8);
        const auto cells = LifeChartCells(chart, chart.rows.front());
        QCOMPARE(QString::fromStdString(cells[2]), QString::fromUtf16(u"\u00C9 5"));
        QCOMPARE(QString::fromStdString(cells[4]), QString("R 9"));
        QVERIFY(QString::fromStdString(LifeChartCsv(chart))
                    .endsWith(QString::fromUtf16(u",2008,8,\u00C9,5,,0,R,9,14,5\r\n")));
    }

    // Besides the fixed cases, one row per month checks each month name and the zero-padded
    // two-digit month.
    void dateTexts_data() {
        QTest::addColumn<Date>("date");
        QTest::addColumn<QString>("longText");
        QTest::addColumn<QString>("isoText");
        QTest::newRow("3 July 2026") << Date{2026, 7, 3} << "3 July 2026"
                                     << "2026-07-03";
        QTest::newRow("leap day") << Date{2000, 2, 29} << "29 February 2000"
                                  << "2000-02-29";
        QTest::newRow("1 January") << Date{1999, 1, 1} << "1 January 1999"
                                   << "1999-01-01";
        QTest::newRow("31 December") << Date{2026, 12, 31} << "31 December 2026"
                                     << "2026-12-31";
        const char* const months[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
        for (int month = 1; month <= 12; ++month) {
            // addRow formats the row name, giving "10 January" to "10 December".
            QTest::addRow("10 %s", months[month - 1])
                << Date{2026, month, 10} << QStringLiteral("10 %1 2026").arg(months[month - 1])
                << QStringLiteral("2026-%1-10").arg(month, 2, 10, QChar('0'));
        }
    }
    void dateTexts() {
        QFETCH(Date, date);
        QFETCH(QString, longText);
        QFETCH(QString, isoText);
        // The long form writes the day without a leading zero, while the ISO form pads both month
        // and day to two digits.
        QCOMPARE(QString::fromStdString(LongDateText(date)), longText);
        QCOMPARE(QString::fromStdString(IsoDateText(date)), isoText);
    }
};

// The tests need no QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_APPLESS_MAIN(TestLifeChartText)
#include "test_life_chart_text.moc"
