/*
 * Checks the result text for an essence number: the fixed header and explanation, the reading
 * ReadingFor gives for each of 1 to 9, 11 and 22, and an empty reading for any other number.
 * ResultText must equal ResultTextPieces joined in order, and each piece ends in a CR LF pair
 * twice. Under rules other than kProgramRules, RulesLine becomes the second piece and the rest
 * move down one. The expected texts are built from the local copies of the header and explanation,
 * so they do not depend on the code being checked.
 */
#include <QTest>

#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "essence/readings.h"
#include "essence/result_text.h"
#include "support/rules_test_support.h"

using namespace qx;
using qx::test::With;

namespace {

// A copy of kResultHeader kept here. fixedTexts pins it at 30 characters, so an edit to either
// copy fails there first and not in every comparison built from it.
constexpr std::string_view kHeader = "Your Ririvoz Idazi Vividu is: ";
// A copy of kResultExplanation, 200 characters long. The expected result texts below are assembled
// from this copy.
constexpr std::string_view kExplanation =
    "This particular number indicates the possibilities that may arise during a specific time period. "
    "Your essence number uses the letters in your name, to understand the different influences you may face.";

// Copies a string_view into a std::string so pieces can be joined with operator+, which
// std::string_view does not offer.
std::string ToStd(std::string_view text) {
    return std::string(text);
}

// Byte arrays print readably when a comparison fails.
QByteArray B(const std::string& text) {
    // fromStdString copies the bytes unchanged, so CR LF pairs and trailing breaks take part in
    // every comparison byte for byte.
    return QByteArray::fromStdString(text);
}

// Counts sentence ends: a '.', '!' or '?' that ends the text or is followed by a space. For "Go.
// Now! e.g. this" the result is 3: the 'e.' before 'g' is not counted, but 'g.' before a space is.
int CountSentences(std::string_view text) {
    int sentences = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The end-of-text test comes first, so text[i + 1] is only read when i + 1 lies inside the
        // text.
        if ((c == '.' || c == '!' || c == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) {
            ++sentences;
        }
    }
    return sentences;
}

}  // namespace

class TestResultText : public QObject {
    Q_OBJECT
private slots:
    void fixedTexts() {
        // Lengths in bytes; both texts are plain ASCII, so each byte is one character.
        QCOMPARE(kHeader.size(), std::size_t{30});
        QCOMPARE(kExplanation.size(), std::size_t{200});
        // The constants from result_text.h must match the local copies byte for byte.
        QCOMPARE(B(ToStd(kResultHeader)), B(ToStd(kHeader)));
        QCOMPARE(B(ToStd(kResultExplanation)), B(ToStd(kExplanation)));
    }

    // Each row gives an essence number, the first sentence its reading must open with, and the
    // reading's approximate length in characters. The numbers 11 and 22 have rows of their own
    // beside 1 to 9.
    void readings_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<int>("length");
        QTest::newRow("1") << 1 << "This is a year of new beginnings." << 422;
        QTest::newRow("2") << 2
                           << "This is good year for staring something new and completing all pending tasks."
                           << 339;
        QTest::newRow("3") << 3 << "Many joyful moments are ahead during this very period." << 323;
        QTest::newRow("4") << 4 << "This is the ideal time to lay down very strong foundation for the future."
                           << 430;
        QTest::newRow("5") << 5
                           << "During this period you will try to start new things with some unique ideas."
                           << 390;
        QTest::newRow("6") << 6 << "You will become more responsible towards you family." << 292;
        QTest::newRow("7") << 7 << "This is a time of inner reflection and contemplation." << 362;
        QTest::newRow("8")
            << 8
            << "Don't worry, the time has come and you will get the rewards for your hard work one by one."
            << 330;
        QTest::newRow("9") << 9 << "During this particular period, there can emotional moments for you ahead."
                           << 316;
        QTest::newRow("11") << 11
                            << "This is a period of deeper spiritual insight and possibly even leadership."
                            << 307;
        QTest::newRow("22") << 22
                            << "You will taste the success and will have fun with your friends and family."
                            << 347;
    }
    void readings() {
        QFETCH(int, number);
        QFETCH(QString, opening);
        QFETCH(int, length);
        // The int from the data column is cast to EssenceNumber. The view is decoded as Latin-1,
        // so each byte becomes one QChar and the byte checks below line up with the QString
        // checks.
        const std::string_view reading = ReadingFor(static_cast<EssenceNumber>(number));
        const QString text = QString::fromLatin1(reading.data(), qsizetype(reading.size()));

        // The appended space means the opening must be a whole first sentence followed by more
        // text, not the entire reading.
        QVERIFY2(text.startsWith(opening + " "), qPrintable(text));
        // The length may differ from the row's figure by up to 5 percent in integer arithmetic.
        // For 422 the margin is 422 * 5 / 100 = 21, so 401 to 443 bytes pass.
        QVERIFY2(std::abs(int(reading.size()) - length) <= length * 5 / 100,
                 qPrintable(QStringLiteral("length %1, wanted about %2").arg(reading.size()).arg(length)));
        const int sentences = CountSentences(reading);
        // Counted as CountSentences counts, each reading must have five to seven sentences.
        QVERIFY2(sentences >= 5 && sentences <= 7, qPrintable(QStringLiteral("%1 sentences").arg(sentences)));
        QVERIFY(text.endsWith('.'));
        // No double spaces anywhere, such as where two sentences are joined.
        QVERIFY(!text.contains("  "));
        for (const char c : reading) {
            // Printable ASCII only: no line break, no tab, nothing beyond U+007E.
            QVERIFY2(c >= 0x20 && c <= 0x7E, qPrintable(QStringLiteral("character %1").arg(int(c))));
        }
        // Comparing with trimmed() rules out blanks at the start as well as at the end.
        QCOMPARE(text.trimmed(), text);
        // The reading for 5 alone must also name its number as a digit.
        if (number == 5) {
            QVERIFY(text.contains('5'));
        }
    }

    void readingsAreDistinct() {
        // A set of string_view orders by content, so two equal texts at different addresses still
        // collide.
        std::set<std::string_view> seen;
        for (const int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22}) {
            // insert(...).second is false when an equal text is already present, and that fails
            // the check for this number.
            QVERIFY(seen.insert(ReadingFor(static_cast<EssenceNumber>(number))).second);
        }
    }

    void noReading_data() {
        QTest::addColumn<int>("number");
        // Zero, the neighbours of the kept numbers (10, 12, 21, 23), negatives and the limits of a
        // 16-bit signed integer must all give an empty reading.
        for (const int number : {0, 10, 12, 21, 23, -1, -9, 32767, -32768}) {
            QTest::addRow("%d", number) << number;
        }
    }
    void noReading() {
        QFETCH(int, number);
        QVERIFY(ReadingFor(static_cast<EssenceNumber>(number)).empty());
    }

    void resultTextOfSeven() {
        // The reading is copied into a std::string so it can be joined into the expected text.
        const std::string reading(ReadingFor(7));
        QVERIFY(reading.starts_with("This is a time of inner reflection and contemplation. "));
        // Header with number, explanation and reading each end in two CR LF pairs, and a last
        // piece adds two more. The text therefore closes with four CR LF pairs.
        const std::string expected = "Your Ririvoz Idazi Vividu is: 7\r\n\r\n" + ToStd(kExplanation) +
                                     "\r\n\r\n" + reading + "\r\n\r\n\r\n\r\n";
        QCOMPARE(B(ResultText(7)), B(expected));
    }

    void resultTextOfZero() {
        // No reading: the explanation is followed by six line breaks.
        const std::string expected =
            "Your Ririvoz Idazi Vividu is: 0\r\n\r\n" + ToStd(kExplanation) + "\r\n\r\n\r\n\r\n\r\n\r\n";
        QCOMPARE(B(ResultText(0)), B(expected));
    }

    void pieces_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("digits");
        // The rows cover 0 to 9, including 0, which has no reading, and the kept numbers 11 and
        // 22. digits is the number as the header shows it.
        for (int number = 0; number <= 9; ++number) {
            QTest::addRow("%d", number) << number << QString::number(number);
        }
        QTest::newRow("11") << 11 << "11";
        QTest::newRow("22") << 22 << "22";
    }
    void pieces() {
        QFETCH(int, number);
        QFETCH(QString, digits);
        const auto n = static_cast<EssenceNumber>(number);
        const auto pieces = ResultTextPieces(n);
        // With no rules there is no rules line, so there are four pieces: header, explanation,
        // reading and closing breaks.
        QCOMPARE(pieces.size(), std::size_t{4});
        QCOMPARE(B(pieces[0]), B(ToStd(kHeader) + digits.toStdString() + "\r\n\r\n"));
        QCOMPARE(B(pieces[1]), B(ToStd(kExplanation) + "\r\n\r\n"));
        // For 0 the reading is empty, and this piece is only its two CR LF pairs.
        QCOMPARE(B(pieces[2]), B(ToStd(ReadingFor(n)) + "\r\n\r\n"));
        QCOMPARE(B(pieces[3]), QByteArray("\r\n\r\n"));
        // ResultText must be exactly the four pieces joined in order.
        QCOMPARE(B(ResultText(n)), B(pieces[0] + pieces[1] + pieces[2] + pieces[3]));
        // Every line break is CR LF: no lone CR, no lone LF.
        const std::string text = ResultText(n);
        // Each CR must be followed by LF and each LF preceded by CR. The bounds tests keep i + 1
        // and i - 1 inside the text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                QVERIFY(i + 1 < text.size() && text[i + 1] == '\n');
            } else if (text[i] == '\n') {
                QVERIFY(i > 0 && text[i - 1] == '\r');
            }
        }
    }

    // Under any rules but this program's own, a line naming them follows the header: every rule for the book
    // set, otherwise the rules that differ. The rest of the text stays as it is.
    void piecesUnderRules_data() {
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("line");
        // The first five sets each come from With, applied to kProgramRules with the value 1. The
        // expected lines below show which rule each set names.
        const Rules firstLetterReturns = With(kProgramRules, Rule::CycleEnd, 1);
        const Rules birthday = With(kProgramRules, Rule::Age, 1);
        const Rules keep = With(kProgramRules, Rule::MasterNumbers, 1);
        const Rules lastNameTwice = With(kProgramRules, Rule::NoMiddleName, 1);
        const Rules foldMarks = With(kProgramRules, Rule::Letters, 1);
        // Starts from foldMarks and also sets cycleEnd, so the expected line names two rules,
        // cycle end first and then letters.
        Rules cycleAndLetters = foldMarks;
        cycleAndLetters.cycleEnd = CycleEnd::FirstLetterReturns;
        // kBookRules with masterNumbers set to Reduce. It is no longer the book set, so the line
        // says "these rules" and lists the other four.
        Rules bookButReduce = kBookRules;
        bookButReduce.masterNumbers = MasterNumbers::Reduce;
        QTest::newRow("book rules")
            << kBookRules << 7
            << QByteArray(
                   "Reckoned by book rules: first letter returns at a cycle's end; age from birthday to "
                   "birthday; 11 and 22 kept; the last name counts twice without a middle name; letters "
                   "with marks count as their base letter.");
        QTest::newRow("cycle end") << firstLetterReturns << 7
                                   << QByteArray(
                                          "Reckoned by these rules: first letter returns at a cycle's end.");
        QTest::newRow("age") << birthday << 3
                             << QByteArray("Reckoned by these rules: age from birthday to birthday.");
        QTest::newRow("master numbers, 11")
            << keep << 11 << QByteArray("Reckoned by these rules: 11 and 22 kept.");
        QTest::newRow("master numbers, 22")
            << keep << 22 << QByteArray("Reckoned by these rules: 11 and 22 kept.");
        // Paired with 0, so the rules line must appear even where there is no reading.
        QTest::newRow("no middle name")
            << lastNameTwice << 0
            << QByteArray("Reckoned by these rules: the last name counts twice without a middle name.");
        QTest::newRow("letters")
            << foldMarks << 9
            << QByteArray("Reckoned by these rules: letters with marks count as their base letter.");
        QTest::newRow("two rules") << cycleAndLetters << 1
                                   << QByteArray(
                                          "Reckoned by these rules: first letter returns at a cycle's end; "
                                          "letters with marks count as their base letter.");
        QTest::newRow("book rules but one")
            << bookButReduce << 5
            << QByteArray(
                   "Reckoned by these rules: first letter returns at a cycle's end; age from birthday to "
                   "birthday; the last name counts twice without a middle name; letters with marks count "
                   "as their base letter.");
    }
    // Under a set of rules, the rules line is the second of five pieces, and every other piece is
    // as in pieces.
    void piecesUnderRules() {
        QFETCH(Rules, rules);
        QFETCH(int, number);
        QFETCH(QByteArray, line);
        const auto n = static_cast<EssenceNumber>(number);
        // RulesLine is compared alone first, and then as a piece with its two CR LF pairs added.
        QCOMPARE(B(RulesLine(rules)), line);
        const std::vector<std::string> pieces = ResultTextPieces(n, rules);
        QCOMPARE(pieces.size(), std::size_t{5});
        QCOMPARE(B(pieces[0]), B(ToStd(kHeader) + std::to_string(number) + "\r\n\r\n"));
        QCOMPARE(B(pieces[1]), line + "\r\n\r\n");
        QCOMPARE(B(pieces[2]), B(ToStd(kExplanation) + "\r\n\r\n"));
        QCOMPARE(B(pieces[3]), B(ToStd(ReadingFor(n)) + "\r\n\r\n"));
        QCOMPARE(B(pieces[4]), QByteArray("\r\n\r\n"));
        QCOMPARE(B(ResultText(n, rules)), B(pieces[0] + pieces[1] + pieces[2] + pieces[3] + pieces[4]));
    }

    // This program's own rules name nothing: the text is the plain one.
    void programRulesNameNothing() {
        // kProgramRules gives an empty line, and no empty piece is added for it: four pieces, as
        // with no rules.
        QVERIFY(RulesLine(kProgramRules).empty());
        QCOMPARE(B(ResultText(7, kProgramRules)), B(ResultText(7)));
        QCOMPARE(ResultTextPieces(4, kProgramRules).size(), std::size_t{4});
    }

    // A kept master number has a reading of its own, shown in full.
    void keptElevenShowsItsReading() {
        // The same rule as the row "master numbers, 11". The full reading for 11 must follow the
        // rules line and the explanation.
        const Rules keep = With(kProgramRules, Rule::MasterNumbers, 1);
        const std::string reading(ReadingFor(11));
        QVERIFY(reading.starts_with(
            "This is a period of deeper spiritual insight and possibly even leadership. "));
        const std::string expected =
            "Your Ririvoz Idazi Vividu is: 11\r\n\r\nReckoned by these rules: 11 and 22 "
            "kept.\r\n\r\n" +
            ToStd(kExplanation) + "\r\n\r\n" + reading + "\r\n\r\n\r\n\r\n";
        QCOMPARE(B(ResultText(11, keep)), B(expected));
    }
};

QTEST_APPLESS_MAIN(TestResultText)
#include "test_result_text.moc"
