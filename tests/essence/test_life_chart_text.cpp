#include <QTest>

#include <string>
#include <vector>

#include "essence/essence.h"
#include "essence/life_chart_text.h"
#include "essence/readings.h"

using namespace qx;

namespace {

QByteArray B(const std::string& text) {
    return QByteArray::fromStdString(text);
}

TransitLetter Letter(std::size_t position, char16_t character, std::int64_t firstAge, std::int64_t lastAge) {
    TransitLetter letter;
    letter.position = position;
    letter.character = character;
    letter.value = LetterValue(character);
    letter.firstAge = firstAge;
    letter.lastAge = lastAge;
    return letter;
}

TransitLetter NoLetter(int age) {
    TransitLetter letter;
    letter.firstAge = age;
    letter.lastAge = age;
    return letter;
}

// A row reckoned by hand: birth year 1986, age 38, three letters whose values give `total`.
LifeChartRow Row(TransitLetter first, TransitLetter middle, TransitLetter last) {
    LifeChartRow row;
    row.age = 38;
    row.year = 1986 + 38;
    row.letters = {first, middle, last};
    row.total = first.value + middle.value + last.value;
    row.number = ReduceEssenceTotal(std::to_string(row.total));
    row.runFirstAge = row.age;
    row.runLastAge = row.age;
    return row;
}

}  // namespace

class TestLifeChartText : public QObject {
    Q_OBJECT

private slots:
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
    void csvFieldQuotesOnlyWhatNeedsIt() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, field);
        QCOMPARE(B(CsvField(text.toStdString())), field);
    }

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
        const std::u16string_view view(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
        QCOMPARE(B(Utf8FromUtf16(view)), utf8);
    }

    void csvHasHeaderOneRowPerYearAndCrLf() {
        const LifeChartRow row = Row(Letter(2, u'H', 36, 43), NoLetter(38), Letter(1, u'M', 37, 41));
        LifeChartRow next = row;
        next.age = 39;
        next.year = 2025;
        const std::vector<LifeChartRow> rows{row, next};
        const std::u16string first = u"Smith, \"Jo\"";
        const std::string csv = LifeChartCsv({first, u"", u"Z\u00C9\nX"}, rows);

        const QByteArray expected =
            "First name,Middle name,Last name,Year,Age,First letter,First value,Middle letter,Middle value,"
            "Last letter,Last value,Total,Number\r\n"
            "\"Smith, \"\"Jo\"\"\",,\"Z\xC3\x89\nX\",2024,38,H,8,,0,M,4,12,3\r\n"
            "\"Smith, \"\"Jo\"\"\",,\"Z\xC3\x89\nX\",2025,39,H,8,,0,M,4,12,3\r\n";
        QCOMPARE(B(csv), expected);
        QVERIFY(LifeChartCsv({u"A", u"B", u"C"}, {}).ends_with("Number\r\n"));
    }

    void tabTextHasHeaderAndTheTablesCells() {
        const LifeChartRow row = Row(Letter(0, u'N', 36, 40), NoLetter(38), Letter(4, u'A', 38, 38));
        QCOMPARE(B(LifeChartTabText(std::vector<LifeChartRow>{row})),
                 QByteArray("Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n"
                            "2024\t38\tN 5\t-\tA 1\t6\t6\n"));
        QCOMPARE(B(LifeChartTabText({})), QByteArray("Year\tAge\tFirst\tMiddle\tLast\tTotal\tNumber\n"));
    }

    // Every value, sum, step of the reduction and the span the explanation shows, for sums that need no,
    // one and two reduction steps.
    void explanationWalksThroughTheReckoning_data() {
        QTest::addColumn<char16_t>("firstLetter");
        QTest::addColumn<char16_t>("middleLetter");
        QTest::addColumn<char16_t>("lastLetter");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("single digit")
            << u'B' << u'A' << u'D' << QStringList{"Sum: 2 + 1 + 4 = 7\nNumber: 7\n"}
            << QStringList{"Digit sum", "First and last digit"};
        QTest::newRow("digit sum") << u'H' << u'C' << u'A'
                                   << QStringList{"Sum: 8 + 3 + 1 = 12\nDigit sum: 1 + 2 = 3\nNumber: 3\n"}
                                   << QStringList{"First and last digit"};
        QTest::newRow("digit sum, then first and last digit")
            << u'I' << u'I' << u'A'
            << QStringList{"Sum: 9 + 9 + 1 = 19\nDigit sum: 1 + 9 = 10\nFirst and last digit: 1 + 0 = 1\n"
                           "Number: 1\n"}
            << QStringList{};
    }
    void explanationWalksThroughTheReckoning() {
        QFETCH(char16_t, firstLetter);
        QFETCH(char16_t, middleLetter);
        QFETCH(char16_t, lastLetter);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, absent);
        // Spans: first 36..43, middle 38..50, last 37..41; the number's run is ages 38 to 41.
        LifeChartRow row = Row(Letter(2, firstLetter, 36, 43), Letter(0, middleLetter, 38, 50),
                               Letter(5, lastLetter, 37, 41));
        row.runFirstAge = 38;
        row.runLastAge = 41;
        const QString text = QString::fromStdString(LifeChartExplanation({u"JO?N", u"X", u"  SMITH"}, row));

        for (const QString& step : steps) {
            QVERIFY2(text.contains(step), qPrintable(text));
        }
        for (const QString& step : absent) {
            QVERIFY2(!text.contains(step), qPrintable(text));
        }
        QVERIFY2(text.startsWith("Year 2024, age 38\n"), qPrintable(text));
        QVERIFY2(
            text.contains(QString("First name \"JO?N\": letter %1, character 3 of the name, value %2, rules "
                                  "from age 36 to 43, 2022 to 2029\n")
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
        QVERIFY2(text.contains("This number lasts from age 38 to 41, 2024 to 2027.\n"), qPrintable(text));
        QVERIFY2(
            text.endsWith("Reading: " + QString::fromStdString(std::string(ReadingFor(row.number))) + "\n"),
            qPrintable(text));
    }

    // A name without a letter neither rules nor bounds how long the form lasts; with no letter at all the
    // number is 0, has no reading and lasts for good.
    void explanationOfNamesWithoutLetters() {
        LifeChartRow oneName = Row(NoLetter(38), NoLetter(38), Letter(0, u'E', 35, 39));
        oneName.runFirstAge = 35;
        oneName.runLastAge = 39;
        const QString text = QString::fromStdString(LifeChartExplanation({u"jo", u"", u"E"}, oneName));
        QVERIFY2(text.contains("First name \"jo\": no letter counts, value 0\n"), qPrintable(text));
        QVERIFY2(text.contains("Middle name \"\": no letter counts, value 0\n"), qPrintable(text));
        QVERIFY2(text.contains("Sum: 0 + 0 + 5 = 5\nNumber: 5\n"), qPrintable(text));
        QVERIFY2(text.contains("This number lasts from age 35 to 39, 2021 to 2025.\n"), qPrintable(text));

        // A run to the reckoning's last age has no end to name.
        LifeChartRow none = Row(NoLetter(38), NoLetter(38), NoLetter(38));
        none.runFirstAge = 0;
        none.runLastAge = 32767;
        const QString empty = QString::fromStdString(LifeChartExplanation({u"", u"", u"123"}, none));
        QVERIFY2(empty.contains("Sum: 0 + 0 + 0 = 0\nNumber: 0\n"), qPrintable(empty));
        QVERIFY2(empty.contains("This number lasts from age 0 on, 1986 on.\n"), qPrintable(empty));
        QVERIFY2(!empty.contains("Reading"), qPrintable(empty));
    }
};

QTEST_APPLESS_MAIN(TestLifeChartText)
#include "test_life_chart_text.moc"
