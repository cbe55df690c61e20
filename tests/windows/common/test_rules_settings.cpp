// The reckoning rules in the settings file: read with defaults for anything missing or unknown, written
// without disturbing the rest of the file.
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "essence/rules.h"
#include "support/rules_test_support.h"
#include "windows/common/rules_settings.h"

using namespace qx;
using qx::test::With;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here returns from this helper only; the calling test carries on, but the failure
// is already recorded and the test is reported as failed.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

// Each test writes an INI file into its own temporary folder and reads or writes the [Rules]
// section through LoadRules and SaveRules.
class TestRulesSettings : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the raw bytes of a settings file with the Rules that LoadRules must give for
    // them.
    void loadReadsEachRule_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<Rules>("expected");
        // All five keys, each with the value that kProgramRules holds, read back as exactly
        // kProgramRules.
        QTest::newRow("every default written out")
            << QByteArray(
                   "[Rules]\nCycleEnd=LastLetterHolds\nAge=CalendarYear\nMasterNumbers=Reduce\n"
                   "NoMiddleName=Zero\nLetters=AToZ\n")
            << kProgramRules;
        // Each key set to its other value gives kBookRules.
        QTest::newRow("every other value")
            << QByteArray(
                   "[Rules]\nCycleEnd=FirstLetterReturns\nAge=Birthday\nMasterNumbers=Keep\n"
                   "NoMiddleName=LastNameTwice\nLetters=FoldMarks\n")
            << kBookRules;
        // One key present and the rest missing: the missing ones keep the kProgramRules values, so
        // the expected rules are kProgramRules with just that rule at 1.
        QTest::newRow("cycle end alone")
            << QByteArray("[Rules]\nCycleEnd=FirstLetterReturns\n") << With(kProgramRules, Rule::CycleEnd, 1);
        QTest::newRow("age alone") << QByteArray("[Rules]\nAge=Birthday\n")
                                   << With(kProgramRules, Rule::Age, 1);
        QTest::newRow("master numbers alone")
            << QByteArray("[Rules]\nMasterNumbers=Keep\n") << With(kProgramRules, Rule::MasterNumbers, 1);
        QTest::newRow("no middle name alone") << QByteArray("[Rules]\nNoMiddleName=LastNameTwice\n")
                                              << With(kProgramRules, Rule::NoMiddleName, 1);
        QTest::newRow("letters alone")
            << QByteArray("[Rules]\nLetters=FoldMarks\n") << With(kProgramRules, Rule::Letters, 1);
        // Sections before and after [Rules] don't disturb it; MasterNumbers=Reduce is the
        // program's value, so the result is kBookRules with MasterNumbers at 0.
        QTest::newRow("book rules but one, amid other sections")
            << QByteArray(
                   "[Settings]\nDuration=2026-07-02\n\n[Rules]\nCycleEnd=FirstLetterReturns\nAge=Birthday\n"
                   "MasterNumbers=Reduce\nNoMiddleName=LastNameTwice\nLetters=FoldMarks\n\n[Other]\nA=1\n")
            << With(kBookRules, Rule::MasterNumbers, 0);
        // Spaces around the '=' or before the value, and quotes around the value, still read as
        // the plain names.
        QTest::newRow("quoted and spaced as typed by hand")
            << QByteArray("[Rules]\nAge = \"Birthday\"\nLetters=  FoldMarks\n")
            << With(With(kProgramRules, Rule::Age, 1), Rule::Letters, 1);
        QTest::newRow("empty file") << QByteArray() << kProgramRules;
        QTest::newRow("no rules section") << QByteArray("[Settings]\nDuration=2026-07-02\n") << kProgramRules;
        // Matching is exact: "birthday" in lower case, a name that belongs to another key, a
        // number, an empty value and a longer name all count as unknown and leave that rule at its
        // default.
        QTest::newRow("unknown values")
            << QByteArray(
                   "[Rules]\nCycleEnd=keep\nAge=birthday\nMasterNumbers=1\nNoMiddleName=\n"
                   "Letters=FoldMarksPlus\n")
            << kProgramRules;
        // A comma makes QSettings read a list, and @ByteArray and @Variant forms read as a byte
        // array or another variant type; none of these is taken as a rule name.
        QTest::newRow("values that are not text")
            << QByteArray(
                   "[Rules]\nCycleEnd=FirstLetterReturns, LastLetterHolds\nAge=@ByteArray(Birthday)\n"
                   "MasterNumbers=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n")
            << kProgramRules;
        // An unknown value sets only its own rule back to the default; the known values beside it
        // still count.
        QTest::newRow("unknown values beside known ones")
            << QByteArray("[Rules]\nCycleEnd=Sometimes\nAge=Birthday\nMasterNumbers=Keep\n") << [] {
                   Rules rules = With(kProgramRules, Rule::Age, 1);
                   return With(rules, Rule::MasterNumbers, 1);
               }();
        // The size is given because the bytes hold zeros: without it QByteArray would stop at the
        // first zero byte.
        QTest::newRow("not an INI file at all")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << kProgramRules;
    }
    void loadReadsEachRule() {
        QFETCH(QByteArray, ini);
        QFETCH(Rules, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // The file holds exactly the row's bytes, so the comparison after loading can detect any
        // byte that reading added or changed.
        Write(path, ini);
        {
            // The settings object lives in this block so it is destroyed, and anything it might
            // write is flushed, before the file is read back.
            QSettings settings(path, QSettings::IniFormat);
            QCOMPARE(LoadRules(settings), expected);
        }
        // Reading adds no key and changes none.
        QCOMPARE(ReadAll(path), ini);
    }

    // The expected sections list the keys alphabetically, the order they are found in after
    // saving, not the order the load rows use.
    void saveThenLoadGivesTheSameRules_data() {
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("this program's rules")
            << kProgramRules
            << QByteArray(
                   "[Rules]\nAge=CalendarYear\nCycleEnd=LastLetterHolds\nLetters=AToZ\n"
                   "MasterNumbers=Reduce\nNoMiddleName=Zero\n");
        QTest::newRow("book rules")
            << kBookRules
            << QByteArray(
                   "[Rules]\nAge=Birthday\nCycleEnd=FirstLetterReturns\n"
                   "Letters=FoldMarks\nMasterNumbers=Keep\nNoMiddleName=LastNameTwice\n");
        // CycleEnd and Letters set to 1 and the others at the program's values, so the saved
        // section mixes names from both sets.
        QTest::newRow("mixed")
            <<
            [] {
                Rules rules = With(kProgramRules, Rule::CycleEnd, 1);
                return With(rules, Rule::Letters, 1);
            }()
            << QByteArray(
                   "[Rules]\nAge=CalendarYear\nCycleEnd=FirstLetterReturns\nLetters=FoldMarks\n"
                   "MasterNumbers=Reduce\nNoMiddleName=Zero\n");
    }
    void saveThenLoadGivesTheSameRules() {
        QFETCH(Rules, rules);
        QFETCH(QByteArray, section);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        {
            // Over stored rules that all differ, so that every key is seen to be written.
            Write(path, "[Rules]\nCycleEnd=Sometimes\nAge=Never\nMasterNumbers=Keep\nNoMiddleName=\n");
            QSettings settings(path, QSettings::IniFormat);
            // SaveRules must report success, and the block ends before the re-read so that the
            // first settings object is gone.
            QVERIFY(SaveRules(settings, rules));
            // On disk at once, as the settings values a user may read and edit.
            QVERIFY2(ReadAll(path).contains(section), ReadAll(path).constData());
        }
        // A fresh QSettings reads from the file and not from the first object's memory, so this
        // round trip goes through disk.
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(LoadRules(reread), rules);
    }

    void saveKeepsEveryOtherKey() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        // Each of these sections, including an @ByteArray value, a fractional number and a path
        // with spaces, must still be found byte for byte after saving.
        const QList<QByteArray> kept = {
            "[Settings]\nDuration=2026-07-02\n",
            "[Window]\nmainGeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3\\0\\0)\nzoom=1.5\n",
            "[General]\nlastFolder=/home/anna/Charts and notes\n",
        };
        QByteArray ini;
        for (const QByteArray& section : kept) {
            ini += section + "\n";
        }
        // [Rules] starts with one known key and one key that LoadRules never reads.
        ini += "[Rules]\nAge=Birthday\nFutureRule=Maybe\n";
        Write(path, ini);
        {
            QSettings settings(path, QSettings::IniFormat);
            QVERIFY(SaveRules(settings, kBookRules));
        }
        const QByteArray written = ReadAll(path);
        for (const QByteArray& section : kept) {
            QVERIFY2(written.contains(section), written.constData());
        }
        // A key under [Rules] that this version does not know is kept too.
        QVERIFY2(written.contains("\nFutureRule=Maybe\n"), written.constData());
        // Letters was absent before saving; the leading line break shows it is written as a whole
        // line, not as the tail of another key.
        QVERIFY2(written.contains("\nLetters=FoldMarks\n"), written.constData());
    }

    void saveReportsAFileThatCannotBeWritten() {
        QTemporaryDir dir;
        // Root writes anywhere chmod forbids; no one can make a file inside a regular file.
        const QString notAFolder = dir.filePath(QStringLiteral("plain-file"));
        // A plain file stands where the settings file's folder should be, so the settings path
        // beneath it can never be created.
        Write(notAFolder, "not a folder\n");
        QSettings settings(notAFolder + QStringLiteral("/settings.ini"), QSettings::IniFormat);
        // SaveRules reports the failure by returning false.
        QVERIFY(!SaveRules(settings, kBookRules));
        // The plain file is left exactly as it was.
        QCOMPARE(ReadAll(notAFolder), QByteArray("not a folder\n"));
    }
};

// No GUI application is created; these tests only touch files.
QTEST_GUILESS_MAIN(TestRulesSettings)
#include "test_rules_settings.moc"
