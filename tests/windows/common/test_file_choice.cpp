// What the file dialogs of the program share: the folder they open in, the names they suggest, and the type
// of the file written, decided by the name it is given.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "windows/common/file_choice.h"
#include "windows/common/person_name.h"

using namespace qx;

// Checks the helpers behind the file dialogs against tables of cases, where each *_data slot
// builds named rows and its partner slot fetches one row, calls one helper and compares the
// result. Filter texts and save targets are worked out from kPeopleTypes, whose positions are the
// type numbers in the save-target rows. StartFolder is tried on real folders made under a fresh
// temporary directory for each row. FileSystem is registered as a metatype so that it can be a
// column of the file-name table.
Q_DECLARE_METATYPE(qx::FileSystem)

namespace {

// Index 0 is JSON and index 1 is CSV, and the int columns of the save-target rows name these
// positions, so reordering the list changes what those rows mean; the row with no type chosen
// expects the first entry.
const QList<FileType> kPeopleTypes{{QStringLiteral("People files"), QStringLiteral("json")},
                                   {QStringLiteral("CSV files"), QStringLiteral("csv")}};

}  // namespace

class TestFileChoice : public QObject {
    Q_OBJECT

private slots:
    // A filter is the label followed by the ending as a wildcard in brackets, e.g. "CSV files"
    // with "csv" gives "CSV files (*.csv)".
    void filterNamesTheEnding() {
        QCOMPARE(kPeopleTypes[1].filter(), QStringLiteral("CSV files (*.csv)"));
        QCOMPARE(kPeopleTypes[0].filter(), QStringLiteral("People files (*.json)"));
    }

    // The folder last used where it is still there, else the documents folder where there is one, else home.
    void startFolder_data() {
        QTest::addColumn<QString>("lastUsed");  // "folder", "gone", "file" or none
        QTest::addColumn<bool>("documents");    // whether the documents folder is there
        QTest::addColumn<QString>("expected");  // "last", "documents" or "home"
        QTest::newRow("first use, documents there") << "" << true << "documents";
        QTest::newRow("first use, no documents folder") << "" << false << "home";
        QTest::newRow("a folder used before") << "folder" << true << "last";
        QTest::newRow("a folder used before, no documents folder") << "folder" << false << "last";
        QTest::newRow("the folder used before is gone") << "gone" << true << "documents";
        QTest::newRow("gone, and no documents folder") << "gone" << false << "home";
        // A plain file at the path last used does not count as a folder, so the choice falls
        // through to the documents folder.
        QTest::newRow("a file where the folder was") << "file" << true << "documents";
    }

    void startFolder() {
        QFETCH(QString, lastUsed);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        // Each row gets its own temporary directory, removed when the slot returns, so no folder
        // made by one row is there for the next.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString home = dir.filePath(QStringLiteral("home"));
        // The documents folder lies under home and is made only when the row asks for it, while
        // home is always made.
        const QString documentsFolder = dir.filePath(QStringLiteral("home/Documents"));
        const QString last = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(home));
        if (documents) {
            QVERIFY(QDir().mkpath(documentsFolder));
        }
        // For "gone" nothing is made at the path last used, so it names a folder that is not
        // there.
        if (lastUsed == u"folder") {
            QVERIFY(QDir().mkpath(last));
        } else if (lastUsed == u"file") {
            // An empty file is made at the path, and the QFile closes it when it leaves scope.
            QFile file(last);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // An empty lastUsed column passes a null string, meaning no folder used before; any other
        // value passes the path whatever lies there.
        const QString chosen = StartFolder(lastUsed.isEmpty() ? QString() : last, documentsFolder, home);
        // The word in the expected column is turned back into the matching path.
        QCOMPARE(chosen, expected == u"last" ? last : expected == u"documents" ? documentsFolder : home);
    }

    void fullName_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("three names") << "SUE"
                                     << "ANN"
                                     << "DUNN"
                                     << "SUE ANN DUNN";
        // With no middle name the first and last names are joined by one blank, not two.
        QTest::newRow("no middle name") << "SUE"
                                        << ""
                                        << "DUNN"
                                        << "SUE DUNN";
        QTest::newRow("a middle name of blanks") << "SUE"
                                                 << "   "
                                                 << "DUNN"
                                                 << "SUE DUNN";
        // Blanks around each name are dropped and runs within a name shrink to one: " SUE " + "ANN
        // MARIE" + "DUNN " gives "SUE ANN MARIE DUNN".
        QTest::newRow("blanks around and within") << " SUE "
                                                  << "ANN  MARIE"
                                                  << "DUNN "
                                                  << "SUE ANN MARIE DUNN";
        // A line break counts as a blank between words.
        QTest::newRow("a line break") << "SUE\nELLEN"
                                      << ""
                                      << "DUNN"
                                      << "SUE ELLEN DUNN";
    }

    void fullName() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, name);
        QCOMPARE(FullName(first, middle, last), name);
    }

    void fileNameFrom_data() {
        QTest::addColumn<FileSystem>("system");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // Each shared row is made once per file system, with the system's label added to the row
        // name so that the names stay unique.
        for (const auto& [system, label] :
             {std::pair{FileSystem::Posix, "Posix"}, {FileSystem::Windows, "Windows"}}) {
            const QByteArray on = QByteArray(", ") + label;
            QTest::newRow("a plain name" + on) << system << "SUE DUNN - life chart.pdf"
                                               << "SUE DUNN - life chart.pdf";
            // A slash becomes a dash on both systems.
            QTest::newRow("a slash" + on) << system << "AC/DC - life chart.pdf"
                                          << "AC-DC - life chart.pdf";
            // Line breaks and tabs are dropped rather than replaced, leaving "SUEDUNN.csv".
            QTest::newRow("a line break and a tab" + on) << system << "SUE\nDUNN\t.csv"
                                                         << "SUEDUNN.csv";
            // Leading blanks and dots are dropped, so the result cannot start with a dot.
            QTest::newRow("blanks and dots in front" + on) << system << " ..SUE.pdf"
                                                           << "SUE.pdf";
            QTest::newRow("letters with marks" + on) << system << "ZO\u00cb M\u00dcLLER.csv"
                                                     << "ZO\u00cb M\u00dcLLER.csv";
        }
        // On Posix only the slash is replaced, so the characters Windows forbids stay.
        QTest::newRow("Windows' characters, Posix") << FileSystem::Posix << "O'NEIL: \"JO\" <*?|\\>.pdf"
                                                    << "O'NEIL: \"JO\" <*?|\\>.pdf";
        QTest::newRow("Windows' characters, Windows") << FileSystem::Windows << "O'NEIL: \"JO\" <*?|\\>.pdf"
                                                      << "O'NEIL- -JO- ------.pdf";
        // On Posix only the trailing blank goes; the trailing dot stays.
        QTest::newRow("dots at the end, Posix") << FileSystem::Posix << "SUE. "
                                                << "SUE.";
        // On Windows trailing dots and blanks both go, so "SUE. . " ends as "SUE".
        QTest::newRow("dots at the end, Windows") << FileSystem::Windows << "SUE. . "
                                                  << "SUE";
    }

    void fileNameFrom() {
        QFETCH(FileSystem, system);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QCOMPARE(FileNameFrom(text, system), name);
    }

    // The name's ending decides the type whatever type was chosen; a name with none of the endings takes
    // the chosen type's ending.
    void saveTarget_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("chosenType");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::newRow("no ending, JSON chosen") << "/f/people" << 0 << "/f/people.json" << 0;
        QTest::newRow("no ending, CSV chosen") << "/f/people" << 1 << "/f/people.csv" << 1;
        QTest::newRow(".json, CSV chosen") << "/f/people.json" << 1 << "/f/people.json" << 0;
        QTest::newRow(".csv, JSON chosen") << "/f/people.csv" << 0 << "/f/people.csv" << 1;
        // Endings are matched ignoring case, and the name keeps the case it was given.
        QTest::newRow(".JSON in capitals") << "/f/OUT.JSON" << 1 << "/f/OUT.JSON" << 0;
        QTest::newRow(".Csv in mixed case") << "/f/out.Csv" << 0 << "/f/out.Csv" << 1;
        // An ending that is not in the list stays part of the name, and the chosen type's ending
        // is added after it.
        QTest::newRow("another ending") << "/f/people.txt" << 1 << "/f/people.txt.csv" << 1;
        // Without its dot, "csv" is not an ending, so the chosen type's ending is added.
        QTest::newRow("an ending without its dot") << "/f/peoplecsv" << 0 << "/f/peoplecsv.json" << 0;
        // A trailing dot is not doubled: "people." becomes "people.csv".
        QTest::newRow("a name ending in a dot") << "/f/people." << 1 << "/f/people.csv" << 1;
        // Only the last part of the path counts, so a folder whose name ends in ".csv" does not
        // make the file CSV.
        QTest::newRow("a folder named .csv") << "/f/x.csv/people" << 0 << "/f/x.csv/people.json" << 0;
        // A chosen type of -1 falls back to the first entry, giving ".json" and type 0.
        QTest::newRow("no type chosen") << "/f/people" << -1 << "/f/people.json" << 0;
    }

    void saveTarget() {
        QFETCH(QString, chosen);
        QFETCH(int, chosenType);
        QFETCH(QString, path);
        QFETCH(int, type);
        // The result carries both the path to write and the index in kPeopleTypes of the type to
        // write it as.
        const SaveTarget target = SaveTargetFor(chosen, kPeopleTypes, chosenType);
        QCOMPARE(target.path, path);
        QCOMPARE(target.type, type);
    }
};

QTEST_MAIN(TestFileChoice)
#include "test_file_choice.moc"
