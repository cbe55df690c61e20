/*
 * Exercises PeopleFile, the list of saved people kept as a JSON file, with PeopleJson,
 * ParsePeople, PeopleCsv, CanonicalName and PersonKey. Each row gets a fresh temporary folder from
 * init. PeopleFile objects come from file(), which gives them a clock returning m_now and an
 * answer to the start-anew question taken from m_startAnew. Files are made by hand with Put,
 * FileOf, EntriesOf and QtWrittenEntry, then checked byte for byte with Bytes and Entries.
 * initTestCase must run before anything reaches the default path, since it points XDG_DATA_HOME at
 * a temporary folder.
 */
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

#include "people/people_file.h"
#include "people/people_json.h"
#include "support/file_size_limit.h"
#include "support/people_test_support.h"

using namespace qx;
using qx::test::FileSizeLimit;

// Registers Person so it can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(qx::Person)

namespace qx {

// What QCOMPARE prints when two people differ.
char* toString(const Person& person) {
    // Long names and notes are cut to 40 characters, so a failing row with 1,000-character fields
    // stays readable. Declared in namespace qx, this overload is found by argument-dependent
    // lookup when QCOMPARE prints a Person.
    const QString text =
        QStringLiteral("{%1 | %2 | %3 | born %4 (%5) | note %6 | added %7 | used %8 | problem %9}")
            .arg(person.first.left(40), person.middle.left(40), person.last.left(40),
                 person.born.toString(Qt::ISODate), person.bornText, person.note.left(40),
                 person.added.toString(Qt::ISODateWithMs), person.used.toString(Qt::ISODateWithMs),
                 person.problem);
    // QtTest frees the returned buffer with delete[] after printing it, so it is allocated with
    // qstrdup.
    return qstrdup(text.toUtf8().constData());
}

}  // namespace qx

namespace {

// The 250 milliseconds show whether times keep their fraction through a write and a read. The file
// writes this moment in UTC with ".250".
const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 15, 30, 250), Qt::UTC);
// A later moment for m_now, so a time stamped during a change can be told apart from one kept from
// kMonday.
const QDateTime kFriday(QDate(2026, 3, 6), QTime(17, 45), Qt::UTC);
// Long enough for a change of another copy in the same test; short, as the tests wait for it to run out.
constexpr int kLockWaitMs = 150;

// Builds a Person through MakePerson with kMonday as its moment, so the fixed people below share
// one time.
Person Someone(const QString& first, const QString& middle, const QString& last, QDate born,
               const QString& note = {}) {
    return qx::test::MakePerson(first, middle, last, born, note, kMonday);
}

// kJohn has a middle name and a note, kMary has neither, and kAnna was born on a leap day. Tests
// tell them apart through Names as "FIRST LAST/note".
const Person kJohn = Someone(QStringLiteral("JOHN"), QStringLiteral("PAUL"), QStringLiteral("SMITH"),
                             QDate(1994, 7, 3), QStringLiteral("met at the fair"));
const Person kMary = Someone(QStringLiteral("MARY"), QString(), QStringLiteral("JONES"), QDate(1961, 12, 31));
const Person kAnna = Someone(QStringLiteral("ANNA"), QStringLiteral("LUISA"), QStringLiteral("BRANDT"),
                             QDate(2000, 2, 29), QStringLiteral("cousin"));

QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as "<missing>", which differs from every expected
    // content, including an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // WriteOnly truncates. The result is true only when the file opened and every byte was
    // written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Entries(const QString& dir) {
    // Hidden entries are included, so lock files, temporary files and SmallDisk's .filler all
    // show. Sorting by name makes the lists comparable.
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList Names(const QList<Person>& people) {
    QStringList names;
    for (const Person& person : people) {
        // Only first name, last name and note; middle names and dates are left out of this form.
        names.append(person.first + u' ' + person.last + u'/' + person.note);
    }
    return names;
}

QString Quoted(const QString& path) {
    // The messages under test name files this way: in double quotes, with native separators.
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// The entries of a file written for `people`, without the list's brackets, to be spliced into another file.
QByteArray EntriesOf(const QList<Person>& people) {
    // The slice runs from after the first '[' to before the last ']', so it keeps the writer's
    // indentation and line breaks. Some callers trim it.
    const QByteArray json = PeopleJson(people);
    const qsizetype open = json.indexOf('[');
    return json.mid(open + 1, json.lastIndexOf(']') - open - 1);
}

// An entry as Qt's own JSON writer writes it, for files made by hand.
QJsonObject QtWrittenEntry(const Person& person) {
    const auto moment = [](const QDateTime& at) {
        // An invalid time is written as an empty string. Valid times are written in UTC with
        // milliseconds, as in PeopleJson's output.
        return at.isValid() ? at.toUTC().toString(Qt::ISODateWithMs) : QString();
    };
    // QJsonObject keeps its keys sorted, so these entries differ in field order and spacing from
    // PeopleJson's. They show that the reader depends on neither.
    return QJsonObject{{QStringLiteral("first"), person.first},
                       {QStringLiteral("middle"), person.middle},
                       {QStringLiteral("last"), person.last},
                       {QStringLiteral("born"), person.born.toString(Qt::ISODate)},
                       {QStringLiteral("note"), person.note},
                       {QStringLiteral("added"), moment(person.added)},
                       {QStringLiteral("used"), moment(person.used)}};
}

QByteArray FileOf(const QByteArray& entries) {
    // A format-1 file on one line. The entries are spliced in as raw bytes, valid or not.
    return "{\"format\": 1, \"people\": [" + entries + "]}";
}

// A disk of two pages, mounted while it lives (root only): filled, every write to it fails with ENOSPC.
class SmallDisk {
public:
    // The mount point is made first. QProcess::execute returns the program's exit code, so only a
    // successful mount, which needs root, sets m_mounted.
    explicit SmallDisk(const QString& folder) : m_folder(folder) {
        QDir().mkpath(folder);
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=8k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~SmallDisk() {
        // Only what this object mounted is unmounted.
        if (m_mounted) {
            QProcess::execute(QStringLiteral("umount"), {m_folder});
        }
    }
    // No copies, so one mount is never unmounted twice.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    // Takes the room that is left.
    bool fill() const {
        QFile filler(QDir(m_folder).filePath(QStringLiteral(".filler")));
        // Unbuffered, so each write reaches the file at once and the loop sees the write that runs
        // out of room.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return false;
        }
        const QByteArray page(4096, 'f');
        // Writes 4096-byte pages until a write returns 0 or -1, which on the 8k disk comes after
        // at most two pages. Ending on a failed write is the aim, so the result is still true.
        while (filler.write(page) > 0) {
        }
        return true;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

}  // namespace

class TestPeopleFile : public QObject {
    Q_OBJECT

private:
    // The clock given to every PeopleFile made by file(). Tests move it to kFriday to tell new
    // time stamps from kept ones.
    QDateTime m_now = kMonday;
    // An optional, so init can replace it for every row. The old QTemporaryDir removes its folder
    // when destroyed.
    std::optional<QTemporaryDir> m_dir;
    // Lives as long as the test object and is the data home, through XDG_DATA_HOME, for every test
    // that uses the default path.
    QTemporaryDir m_dataHome;

    QString pathIn(const QString& name = QStringLiteral("people.json")) const {
        // The name may include folders that do not exist yet; several tests rely on that.
        return m_dir->filePath(name);
    }
    // Answers whether to start a new list in place of one that cannot be read, and keeps the questions.
    bool m_startAnew = true;
    QStringList m_questions;

    PeopleFile file(const QString& path) {
        // The lambda returns m_now as it is when called, so changing m_now after file() still
        // changes what the PeopleFile is given. Both lambdas capture this, so the PeopleFile must
        // not outlive the test object.
        PeopleFile people(path, [this] { return m_now; });
        people.setAskToStartAnew([this](const QString& question) {
            m_questions.append(question);
            return m_startAnew;
        });
        // A short lock wait, so a change that finds the lock held gives up quickly.
        people.setLockWait(kLockWaitMs);
        return people;
    }

private slots:
    void initTestCase() {
        // The default file must never be the user's own.
        QVERIFY(m_dataHome.isValid());
        // Set before anything asks for the default path, so PeopleFile::defaultPath resolves under
        // this temporary folder.
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    }
    void init() {
        // emplace destroys the previous folder and its contents before making a new, empty one, so
        // rows never see each other's files.
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        // Tests change these three, so each row starts again from kMonday, a Yes answer and no
        // recorded questions.
        m_now = kMonday;
        m_startAnew = true;
        m_questions.clear();
    }

    // Whatever the names and notes hold comes back from the file as it went in.
    void roundTrips_data() {
        QTest::addColumn<Person>("person");
        const QDate born(1980, 5, 17);
        // Each row's person is written between kMary and kAnna. Apart from the form of the names,
        // it must come back unchanged.
        QTest::newRow("plain") << kJohn;
        QTest::newRow("quotes and backslashes")
            << Someone(QStringLiteral("O\"NEIL"), QStringLiteral("\\\\server\\share"), QStringLiteral("\"\""),
                       born, QStringLiteral("said \"hi\" \\n"));
        // Characters outside the BMP become surrogate pairs in QString, and they must survive as
        // pairs.
        QTest::newRow("beyond the BMP")
            << Someone(QStringLiteral("\U0001F600\U00010400"), QStringLiteral("A\U0001D11E"),
                       QStringLiteral("\U0010FFFD"), born, QStringLiteral("\U0001F4A9"));
        // 1,000 characters a field. Half of the last name is quotes and half backslashes, so every
        // one of its characters needs escaping.
        QTest::newRow("1,000 characters")
            << Someone(QString(1000, u'Q'), QString(1000, QChar(0x00E9)),
                       QString(500, u'"') + QString(500, u'\\'), born, QString(1000, u'\n'));
        QTest::newRow("line breaks in the note") << Someone(
            QStringLiteral("A"), {}, QStringLiteral("B"), born, QStringLiteral("one\ntwo\r\nthree\rfour\n"));
        // A tab, a NUL and other controls in names, and line and paragraph separators, must come
        // back as they went in.
        QTest::newRow("controls and NUL")
            << Someone(QStringLiteral("A\tB"), QString(QChar(0)) + u'\x1f',
                       QStringLiteral("\u2028\u2029\uFEFF"), born, QStringLiteral("\b\f"));
        QTest::newRow("blanks and small letters")
            << Someone(QStringLiteral("  john "), QStringLiteral(" "), QStringLiteral("sm\u00EFth\t"), born);
        // Empty names are kept like any other.
        QTest::newRow("empty") << Someone({}, {}, {}, born);
        QTest::newRow("first and last years") << Someone(QStringLiteral("A"), {}, QStringLiteral("B"),
                                                         QDate(1900, 1, 1), QStringLiteral("2050"));
        Person local = Someone(QStringLiteral("ZONE"), {}, QStringLiteral("TRAVELLER"), born);
        // After a round trip these compare equal as moments, because QDateTime equality compares
        // instants, even though the file holds them in UTC.
        local.added = QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59, 999), Qt::OffsetFromUTC, -9 * 3600);
        local.used = QDateTime(QDate(2050, 12, 31), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("times of other zones") << local;
    }
    void roundTrips() {
        QFETCH(Person, person);
        // The row's person sits between two known people, so a change that shifts, drops or joins
        // neighbours shows.
        const QList<Person> people{kMary, person, kAnna};
        const QString path = pathIn();
        // exportJson writes the list as given, with no merging.
        const PeopleChange written = PeopleFile::exportJson(path, people);
        QVERIFY2(written.done, qPrintable(written.message));
        const PeopleRead read = file(path).read();
        QVERIFY2(read.fine(), qPrintable(read.message));
        QCOMPARE(read.people.size(), people.size());
        // The names as the file keeps them: trimmed, in capitals.
        for (qsizetype i = 0; i < people.size(); ++i) {
            QCOMPARE(read.people[i], WithCanonicalNames(people[i]));
        }
        // Written, read and written again, the second write must be byte-identical to the first. A
        // read therefore holds everything a write needs.
        const QByteArray again = PeopleJson(read.people);
        QCOMPARE(ParsePeople(again).people, read.people);
        QCOMPARE(PeopleJson(ParsePeople(again).people), again);
    }

    // The file stays readable by people: indented, one field a line, in the order a person is typed.
    void writtenOneFieldALine() {
        Person john = kJohn;
        // A quote, a line break, a backslash, a non-ASCII letter and a control character. The
        // letter goes out as raw UTF-8, and the others are escaped.
        john.note = QStringLiteral("said \"hi\"\n\\ \u00E9\x01");
        // Four spaces per level. Fields come in the order first, middle, last, born, note, added,
        // used, and times are in UTC with milliseconds and a Z.
        QCOMPARE(PeopleJson({john}),
                 QByteArray("{\n"
                            "    \"format\": 1,\n"
                            "    \"people\": [\n"
                            "        {\n"
                            "            \"first\": \"JOHN\",\n"
                            "            \"middle\": \"PAUL\",\n"
                            "            \"last\": \"SMITH\",\n"
                            "            \"born\": \"1994-07-03\",\n"
                            "            \"note\": \"said \\\"hi\\\"\\n\\\\ \xC3\xA9\\u0001\",\n"
                            "            \"added\": \"2026-03-02T09:15:30.250Z\",\n"
                            "            \"used\": \"2026-03-02T09:15:30.250Z\"\n"
                            "        }\n"
                            "    ]\n"
                            "}\n"));
        // An empty list keeps its brackets on two lines, and that output still reads.
        QCOMPARE(PeopleJson({}), QByteArray("{\n    \"format\": 1,\n    \"people\": [\n    ]\n}\n"));
        QVERIFY(ParsePeople(PeopleJson({})).readable);
    }

    // Fields of a later version and entries this program cannot use go back to the file as they came.
    void entriesBeyondOursWrittenBackAsRead() {
        QJsonObject extra = QtWrittenEntry(kJohn);
        const QJsonValue colour =
            QJsonArray{1, 2.5, QJsonObject{{QStringLiteral("deep"), QJsonValue::Null}}, true};
        extra.insert(QStringLiteral("colour"), colour);
        extra.insert(QStringLiteral("\"quoted\" key"), QStringLiteral("x"));
        QJsonObject unusable = QtWrittenEntry(kMary);
        // A date that does not exist makes this entry unusable, but it is not dropped.
        unusable.insert(QStringLiteral("born"), QStringLiteral("1961-02-30"));
        // Besides the three objects there are a number, an empty list, null, a text and an empty
        // object; none of them is a person.
        const QJsonArray entries{extra,
                                 QtWrittenEntry(kAnna),
                                 42,
                                 unusable,
                                 QJsonArray{},
                                 QJsonValue::Null,
                                 QStringLiteral("text"),
                                 QJsonObject{}};
        const QByteArray file =
            QJsonDocument(QJsonObject{{QStringLiteral("format"), 1}, {QStringLiteral("people"), entries}})
                .toJson(QJsonDocument::Indented);
        const ParsedPeople parsed = ParsePeople(file);
        QVERIFY(parsed.readable);
        // All eight entries are kept as Person values, usable or not.
        QCOMPARE(parsed.people.size(), 8);
        const QByteArray written = PeopleJson(parsed.people);
        const QJsonArray back =
            QJsonDocument::fromJson(written).object().value(QStringLiteral("people")).toArray();
        // QJsonArray equality compares values, so key order and spacing in the written text do not
        // matter. Each entry, known or not, goes back unchanged.
        QCOMPARE(back, entries);
        // After one write the output is stable.
        QCOMPARE(PeopleJson(ParsePeople(written).people), written);
    }

    // Whatever is JSON of the right shape is read, by Qt's reader; anything else is not.
    void readsWhatTheShapeAllows_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");
        // One entry as PeopleJson writes it, trimmed so rows can join entries with commas of their
        // own.
        const QByteArray john = EntriesOf({kJohn}).trimmed();
        const QByteArray mary = EntriesOf({kMary}).trimmed();
        const auto file = [](const QByteArray& entries) { return FileOf(entries); };
        QTest::newRow("as written") << PeopleJson({kJohn, kMary, kAnna}) << true;
        QTest::newRow("no blanks")
            << QByteArray(R"({"format":1,"people":[{"first":"A","middle":"","last":"B",)"
                          R"("born":"1990-01-01","note":"","added":"2026-03-02T09:15:30.000Z",)"
                          R"("used":"2026-03-02T09:15:30.000Z"}]})")
            << true;
        // Tab, CR, LF and space, the four blanks JSON allows, placed between tokens, including a
        // CR between ':' and the value.
        QTest::newRow("blanks of every kind")
            << "\t\r\n {\n\"format\"\t:\r1 ,\"people\" : [ " + john + " ,\n" + mary + " ] } \n"
            << true;
        // A missing or extra comma between entries makes the whole file unreadable, not just one
        // entry.
        QTest::newRow("two commas") << file(john + ",," + mary) << false;
        QTest::newRow("a comma at the end") << file(john + ",") << false;
        QTest::newRow("no comma") << file(john + " " + mary) << false;
        QTest::newRow("an empty list") << file("") << true;
        // Anything after the closing brace is refused.
        QTest::newRow("more after the end") << PeopleJson({kJohn}) + "x" << false;
        // 1.0 equals 1 and reads; 10 does not.
        QTest::newRow("format 1.0") << QByteArray(R"({"format": 1.0, "people": []})") << true;
        QTest::newRow("format 10") << QByteArray(R"({"format": 10, "people": []})") << false;
        // The order of "format" and "people" within the object does not matter.
        QTest::newRow("people before format") << QByteArray(R"({"people": [], "format": 1})") << true;
        QTest::newRow("an escape in a name")
            << file(QByteArray(john).replace("\"JOHN\"", "\"JO\\u0048N\\n\"") + "," + mary) << true;
        const auto named = [&](const QByteArray& name) {
            return file(QByteArray(john).replace("\"JOHN\"", "\"" + name + "\"") + "," + mary);
        };
        // Valid multibyte UTF-8 reads. The next two rows hold byte sequences that are not valid
        // UTF-8, and both are refused.
        QTest::newRow("letters of two, three and four bytes")
            << named("\xc3\x93\xe0\xa0\x80\xed\x9f\xbf\xef\xbf\xbd\xf0\x90\x80\x80\xf4\x8f\xbf\xbf") << true;
        QTest::newRow("not UTF-8") << named("J\xc3HN") << false;
        QTest::newRow("a surrogate") << named("\xed\xa0\x80") << false;
        // The text "]}" inside a string of an unknown field must end neither the entry nor the
        // list.
        QTest::newRow("a field of a later version")
            << file(QByteArray(john).replace("{", "{\"colour\": [1, {\"deep\": \"]}\"}],") + "," + mary)
            << true;
        // Entries that are not people are kept, so the file still counts as readable.
        QTest::newRow("entries that are not people")
            << file("42, null, \"text\", [], {}, true, " + john) << true;
        QTest::newRow("a list not closed") << file(john + ", [") << false;
        // chopped(2) drops the closing "]}", leaving both the list and the object open.
        QTest::newRow("an entry not closed") << FileOf(john).chopped(2) << false;
        // 2000 nested lists are refused, even though they are balanced.
        QTest::newRow("deep") << file(QByteArray(2000, '[') + QByteArray(2000, ']')) << false;
    }
    void readsWhatTheShapeAllows() {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        const ParsedPeople parsed = ParsePeople(file);
        // reason is empty exactly when the file reads.
        QCOMPARE(parsed.readable, readable);
        QCOMPARE(parsed.reason.isEmpty(), readable);
        if (readable) {
            // Any readable file, once rewritten by PeopleJson, reads back to the same people.
            QCOMPARE(ParsePeople(PeopleJson(parsed.people)).people, parsed.people);
        }
    }

    // Text with no UTF-8 form is read as the file will hold it once written again.
    void loneSurrogatesReadAsReplacement_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("expected");
        // A lone high or low surrogate escape becomes U+FFFD, a reversed pair becomes two of them,
        // and a proper pair becomes the one character it encodes.
        QTest::newRow("high alone") << QByteArray("A\\ud800B") << QStringLiteral("A\uFFFDB");
        QTest::newRow("low alone") << QByteArray("\\udc00") << QStringLiteral("\uFFFD");
        QTest::newRow("reversed pair") << QByteArray("\\ude00\\ud83d") << QStringLiteral("\uFFFD\uFFFD");
        QTest::newRow("pair") << QByteArray("\\ud83d\\ude00") << QStringLiteral("\U0001F600");
    }
    void loneSurrogatesReadAsReplacement() {
        QFETCH(QByteArray, name);
        QFETCH(QString, expected);
        const ParsedPeople parsed = ParsePeople(
            FileOf("{\"first\": \"" + name +
                   "\", \"middle\": \"\", \"last\": \"X\", \"born\": \"1990-01-01\", \"note\": \"\", "
                   "\"added\": \"2026-03-02T09:15:30Z\", \"used\": \"2026-03-02T09:15:30Z\"}"));
        QVERIFY(parsed.readable);
        QCOMPARE(parsed.people.size(), 1);
        QCOMPARE(parsed.people[0].first, expected);
        // Reading again after a write gives the same people, so the replacement is made when
        // reading, not first when writing.
        const ParsedPeople again = ParsePeople(PeopleJson(parsed.people));
        QVERIFY(again.readable);
        QCOMPARE(again.people, parsed.people);
    }

    void noFileIsAnEmptyList_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no file") << QStringLiteral("people.json");
        // A missing folder is treated like a missing file.
        QTest::newRow("no folder") << QStringLiteral("missing/deeper/people.json");
    }
    void noFileIsAnEmptyList() {
        QFETCH(QString, name);
        const PeopleRead read = file(pathIn(name)).read();
        QVERIFY(read.fine());
        QVERIFY(read.people.isEmpty());
        QVERIFY(read.message.isEmpty());
        // Reading creates nothing: no file, no folder and no lock.
        QCOMPARE(Entries(m_dir->path()), QStringList());
    }

    // A file this program cannot read is left alone by reading and moved aside, whole, by the next save.
    void unreadableFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // Each row pairs file bytes with words the message must contain for them.
        const QByteArray good = PeopleJson({kJohn, kMary});
        QTest::newRow("not JSON") << QByteArray("John Smith, 1994-07-03\n") << QStringLiteral("not JSON");
        // The explicit length 10 keeps the two NUL bytes at the end, where a plain const char*
        // would stop.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringLiteral("not JSON");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
        // Three cuts of a valid file: halfway, inside the text SMITH, and three bytes before the
        // end. All must say "cut off".
        QTest::newRow("cut off in an entry") << good.left(good.size() / 2) << QStringLiteral("cut off");
        QTest::newRow("cut off in a text")
            << good.left(good.indexOf("SMITH") + 2) << QStringLiteral("cut off");
        QTest::newRow("cut off before the end") << good.left(good.size() - 3) << QStringLiteral("cut off");
        QTest::newRow("a list at the top") << QByteArray("[]") << QStringLiteral("not a list of people");
        QTest::newRow("people is not a list") << QByteArray(R"({"format": 1, "people": {"first": "JOHN"}})")
                                              << QStringLiteral("not a list of people");
        QTest::newRow("no people") << QByteArray(R"({"format": 1})")
                                   << QStringLiteral("not a list of people");
        QTest::newRow("another program's settings")
            << QByteArray(R"({"window": {"width": 800}, "recent": ["a.txt"]})")
            << QStringLiteral("not a list of people");
        // A missing format, a format given as text and format 0 give "which version"; 2 and 1.5
        // give "later version".
        QTest::newRow("no format") << QByteArray(R"({"people": []})") << QStringLiteral("which version");
        QTest::newRow("format as text")
            << QByteArray(R"({"format": "1", "people": []})") << QStringLiteral("which version");
        QTest::newRow("format 0") << QByteArray(R"({"format": 0, "people": []})")
                                  << QStringLiteral("which version");
        QTest::newRow("later format")
            << QByteArray(R"({"format": 2, "people": [], "groups": []})") << QStringLiteral("later version");
        QTest::newRow("later format by a fraction")
            << QByteArray(R"({"format": 1.5, "people": []})") << QStringLiteral("later version");
    }
    void unreadableFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = pathIn();
        // The file is written by hand before the PeopleFile reads it.
        QVERIFY(Put(path, bytes));
        PeopleFile people = file(path);

        const PeopleRead read = people.read();
        QVERIFY(!read.fine());
        QVERIFY(read.people.isEmpty());
        QVERIFY2(read.message.contains(Quoted(path)), qPrintable(read.message));
        QVERIFY2(read.message.contains(reason), qPrintable(read.message));
        // laterFormat is set exactly for a file of a later format.
        QCOMPARE(read.laterFormat, reason == QStringLiteral("later version"));
        // Reading neither moves nor rewrites an unreadable file, and it creates nothing beside it.
        QCOMPARE(Bytes(path), bytes);
        QCOMPARE(Entries(m_dir->path()), QStringList{QStringLiteral("people.json")});

        // The user is asked before the first change, and No leaves everything as it is.
        m_startAnew = false;
        const PeopleChange refused = people.save(kAnna);
        QVERIFY(!refused.done);
        QVERIFY(refused.cancelled);
        // One question for the refused save. It holds the read message, two line breaks, and the
        // name the file would be moved aside to, dated from m_now.
        QCOMPARE(m_questions.size(), 1);
        QCOMPARE(m_questions[0],
                 read.message + QStringLiteral("\n\nStart a new list? The unreadable file will be "
                                               "kept as people.json.unreadable-2026-03-02."));
        QCOMPARE(Bytes(path), bytes);
        QCOMPARE(Entries(m_dir->path()), QStringList{QStringLiteral("people.json")});
        // A PeopleFile with no question callback set cancels the change too and leaves the file
        // alone.
        PeopleFile unasked(path, [this] { return m_now; });
        QVERIFY(unasked.remove(kAnna).cancelled);
        QCOMPARE(Bytes(path), bytes);

        m_startAnew = true;
        // With Yes, the file is renamed aside whole, and the new list holds only kAnna.
        const PeopleChange saved = people.save(kAnna);
        QVERIFY2(saved.done, qPrintable(saved.message));
        // The suffix is ".unreadable-" followed by m_now's date, year first.
        const QString aside = path + QStringLiteral(".unreadable-2026-03-02");
        QCOMPARE(saved.movedAsideTo, aside);
        QVERIFY2(saved.message.contains(Quoted(aside)), qPrintable(saved.message));
        QCOMPARE(Bytes(aside), bytes);
        const PeopleRead after = people.read();
        QVERIFY2(after.fine(), qPrintable(after.message));
        QCOMPARE(after.people, QList<Person>{kAnna});
    }

    // A pipe in place of a file is refused at once, as the list and as a file to import: reading it would
    // wait for an end that may never come.
    void aPipeIsNotReadAsAFile() {
        const QString path = pathIn();
        const QString pipe = pathIn(QStringLiteral("pipe.json"));
        // A named pipe for the owner only. Opening a pipe to read waits for a writer, so it must
        // be recognised as not a regular file before any read.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const PeopleRead read = file(pipe).read();
        QVERIFY(!read.fine());
        QVERIFY2(read.message.contains(QStringLiteral("it is not a file")), qPrintable(read.message));
        QVERIFY(PeopleFile::exportJson(path, {kJohn}).done);
        const QByteArray before = Bytes(path);
        // The import source is the pipe. The list file, written just before, must stay byte for
        // byte.
        const PeopleImport imported = file(path).import(pipe);
        QVERIFY(!imported.done);
        QVERIFY2(imported.message.contains(Quoted(pipe)) &&
                     imported.message.contains(QStringLiteral("not a file")),
                 qPrintable(imported.message));
        QCOMPARE(Bytes(path), before);
    }

    // A file moved aside never takes the place of one moved aside before.
    void movedAsideToAFreeName_data() {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        // The taken suffixes exist before the save. m_now is kFriday, so the names carry that
        // day's date.
        QTest::newRow("first of the day") << QStringList() << QStringLiteral(".unreadable-2026-03-06");
        QTest::newRow("second of the day") << QStringList{QStringLiteral(".unreadable-2026-03-06")}
                                           << QStringLiteral(".unreadable-2026-03-06-2");
        QTest::newRow("fourth of the day") << QStringList{QStringLiteral(".unreadable-2026-03-06"),
                                                          QStringLiteral(".unreadable-2026-03-06-2"),
                                                          QStringLiteral(".unreadable-2026-03-06-3")}
                                           << QStringLiteral(".unreadable-2026-03-06-4");
        // With the plain name and -3 taken, the first free number counting up from 2 is used,
        // which is -2.
        QTest::newRow("a gap is not filled twice") << QStringList{QStringLiteral(".unreadable-2026-03-06"),
                                                                  QStringLiteral(".unreadable-2026-03-06-3")}
                                                   << QStringLiteral(".unreadable-2026-03-06-2");
    }
    void movedAsideToAFreeName() {
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        m_now = kFriday;
        const QString path = pathIn();
        for (const QString& name : taken) {
            // Each taken file holds its own suffix, which shows afterwards that none was written
            // over.
            QVERIFY(Put(path + name, name.toUtf8()));
        }
        // A file that is not a people file sits at the list's path, so the save moves it aside.
        QVERIFY(Put(path, "not a people file"));
        const PeopleChange saved = file(path).save(kJohn);
        QVERIFY2(saved.done, qPrintable(saved.message));
        QCOMPARE(saved.movedAsideTo, path + expected);
        QCOMPARE(Bytes(path + expected), QByteArray("not a people file"));
        for (const QString& name : taken) {
            QCOMPARE(Bytes(path + name), name.toUtf8());
        }
    }

    // One entry that cannot be reckoned is kept and marked; the others load as they are.
    void entriesThatCannotBeUsed_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("problem");  // empty: the entry can be used
        const QByteArray rest =
            R"("note": "", "added": "2026-03-02T09:15:30Z", "used": "2026-03-02T09:15:30Z")";
        // The born value is spliced in raw, so a row can pass a quoted text or a bare number.
        const auto entry = [&rest](const QByteArray& born) {
            return R"({"first": "JOHN", "middle": "", "last": "SMITH", "born": )" + born + ", " + rest + "}";
        };
        QTest::newRow("30 February") << entry(R"("1990-02-30")") << QStringLiteral("does not exist");
        // 1900 is divisible by 100 but not by 400, so it has no leap day. 2000 is divisible by 400
        // and has one (see its row below).
        QTest::newRow("29 February of 1900") << entry(R"("1900-02-29")") << QStringLiteral("does not exist");
        QTest::newRow("month 13") << entry(R"("1990-13-01")") << QStringLiteral("does not exist");
        QTest::newRow("day 0") << entry(R"("1990-01-00")") << QStringLiteral("does not exist");
        // One day beyond either end of 1900 to 2050 falls outside the range.
        QTest::newRow("the year before the list")
            << entry(R"("1899-12-31")") << QStringLiteral("outside 1900 to 2050");
        QTest::newRow("the year after the list")
            << entry(R"("2051-01-01")") << QStringLiteral("outside 1900 to 2050");
        // QDate has no year 0, so this date does not exist.
        QTest::newRow("year 0000") << entry(R"("0000-01-01")") << QStringLiteral("does not exist");
        // The date must be exactly YYYY-MM-DD: one-digit parts and an added time are refused.
        QTest::newRow("day without its zero") << entry(R"("1990-1-5")") << QStringLiteral("YYYY-MM-DD");
        QTest::newRow("date and time") << entry(R"("1990-01-05T00:00:00")") << QStringLiteral("YYYY-MM-DD");
        QTest::newRow("date as a number") << entry("19900105") << QStringLiteral("\"born\" is not a text");
        // A missing field, a null in place of a text and a time that is not ISO 8601 are each
        // named in the problem.
        QTest::newRow("no date") << QByteArray(R"({"first": "JOHN", "middle": "", "last": "SMITH", )" + rest +
                                               "}")
                                 << QStringLiteral("\"born\" is missing");
        QTest::newRow("no first name")
            << QByteArray(R"({"middle": "", "last": "SMITH", "born": "1990-01-05", )" + rest + "}")
            << QStringLiteral("\"first\" is missing");
        QTest::newRow("middle name null")
            << QByteArray(R"({"first": "JOHN", "middle": null, "last": "SMITH", "born": "1990-01-05", )" +
                          rest + "}")
            << QStringLiteral("\"middle\" is not a text");
        QTest::newRow("no note") << QByteArray(
                                        R"({"first": "A", "middle": "", "last": "B", "born": "1990-01-05", )"
                                        R"("added": "2026-03-02T09:15:30Z", "used": "2026-03-02T09:15:30Z"})")
                                 << QStringLiteral("\"note\" is missing");
        QTest::newRow("added is no time")
            << QByteArray(R"({"first": "A", "middle": "", "last": "B", "born": "1990-01-05", "note": "", )"
                          R"("added": "yesterday", "used": "2026-03-02T09:15:30Z"})")
            << QStringLiteral("\"added\" is not an ISO 8601 date and time");
        // Entries that are not objects get a problem text of their own.
        QTest::newRow("not an entry") << QByteArray("42") << QStringLiteral("not a person's entry");
        QTest::newRow("null") << QByteArray("null") << QStringLiteral("not a person's entry");
        QTest::newRow("a text") << QByteArray(R"("JOHN SMITH")") << QStringLiteral("not a person's entry");
        // The first and last days of the range and a real leap day are usable, so the problem is
        // empty.
        QTest::newRow("the first day of the list") << entry(R"("1900-01-01")") << QString();
        QTest::newRow("the last day of the list") << entry(R"("2050-12-31")") << QString();
        QTest::newRow("29 February of 2000") << entry(R"("2000-02-29")") << QString();
        // An unknown field beside all the known ones does not make the entry unusable.
        QTest::newRow("fields of a later version")
            << QByteArray(
                   R"({"first": "JOHN", "middle": "", "last": "SMITH", "born": "1990-01-05", "photo": "x.png",)" +
                   rest + "}")
            << QString();
    }
    void entriesThatCannotBeUsed() {
        QFETCH(QByteArray, entry);
        QFETCH(QString, problem);
        const QString path = pathIn();
        // The row's entry sits between kMary and kAnna, and both of those must read exactly as
        // written.
        QVERIFY(Put(path, FileOf(EntriesOf({kMary}) + ", " + entry + ", " + EntriesOf({kAnna}))));
        PeopleFile people = file(path);
        const PeopleRead read = people.read();
        QVERIFY2(read.fine(), qPrintable(read.message));
        QCOMPARE(read.people.size(), 3);
        QCOMPARE(read.people[0], kMary);
        QCOMPARE(read.people[2], kAnna);
        // usable() must hold exactly when the expected problem is empty. An empty string is
        // contained in any text, so the next check always passes for usable rows.
        QCOMPARE(read.people[1].usable(), problem.isEmpty());
        QVERIFY2(read.people[1].problem.contains(problem), qPrintable(read.people[1].problem));

        // Saving someone else keeps the entry, as it was and still marked.
        QVERIFY(people.save(kJohn).done);
        const PeopleRead after = people.read();
        QCOMPARE(after.people.size(), 4);
        QCOMPARE(after.people[1], read.people[1]);
        QCOMPARE(after.people[3], kJohn);
    }

    // Nothing is written for a date of birth the main window cannot reckon.
    void savingRefusesDatesThatCannotBeReckoned_data() {
        QTest::addColumn<QDate>("born");
        // An invalid QDate, and one day beyond each end of 1900 to 2050.
        QTest::newRow("no date") << QDate();
        QTest::newRow("before the list") << QDate(1899, 12, 31);
        QTest::newRow("after the list") << QDate(2051, 1, 1);
    }
    void savingRefusesDatesThatCannotBeReckoned() {
        QFETCH(QDate, born);
        const QString path = pathIn();
        // A list already on disk, which the refused save must leave byte for byte.
        QVERIFY(Put(path, PeopleJson({kMary})));
        const QByteArray before = Bytes(path);
        const PeopleChange saved =
            file(path).save(Someone(QStringLiteral("A"), {}, QStringLiteral("B"), born));
        QVERIFY(!saved.done);
        QVERIFY2(saved.message.contains(Quoted(path)), qPrintable(saved.message));
        // The message names the file and the range of dates that can be reckoned.
        QVERIFY2(saved.message.contains(QStringLiteral("1900 to 2050")), qPrintable(saved.message));
        QCOMPARE(Bytes(path), before);
    }

    // When a file cannot be written, the one that was there stays byte for byte, with nothing left beside it,
    // and the message says what went wrong in words that help.
    void failedWritesLeaveTheOldFile_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("said");
        // Each of the six operations is tried against each failure: a folder that is really a
        // file, a process file size limit, and a full disk.
        for (const char* operation : {"save", "edit", "remove", "import", "export JSON", "export CSV"}) {
            // Where there is no file, removing has nothing to write.
            if (QByteArray(operation) != "remove") {
                QTest::addRow("%s: parent is a file", operation) << operation << "parent is a file"
                                                                 << "cannot be made or written to";
            }
            QTest::addRow("%s: the file may not grow", operation) << operation << "file size limit"
                                                                  << "File too large";
            QTest::addRow("%s: the disk is full", operation) << operation << "full disk"
                                                             << "the disk is full";
        }
    }
    void failedWritesLeaveTheOldFile() {
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        QFETCH(QString, said);
        const QByteArray before = PeopleJson({kMary, kJohn});
        // Only the full-disk rows work in a folder that becomes the tmpfs mount; the other rows
        // use the row's folder.
        const QString folder = failure == "full disk" ? pathIn(QStringLiteral("small disk")) : m_dir->path();
        std::optional<SmallDisk> disk;
        if (failure == "full disk") {
            disk.emplace(folder);
            if (!disk->mounted()) {
                // Mounting needs root; without it only this row is skipped.
                QSKIP("a small disk cannot be mounted here (the tests need root for it)");
            }
        }
        QString existing = QDir(folder).filePath(QStringLiteral("people.json"));
        QString path = existing;
        // "plain" becomes an ordinary file, and the list's path is placed under it as if it were a
        // folder, so the list can be neither made nor written.
        if (failure == "parent is a file") {
            existing = pathIn(QStringLiteral("plain"));
            path = existing + QStringLiteral("/people.json");
        }
        // The old list is written before the disk is filled, so it is there, whole, when the
        // change is tried.
        QVERIFY(Put(existing, before));
        if (disk) {
            QVERIFY(disk->fill());
        }
        // The import source lives in the row's own folder, outside the small disk, so only the
        // writing of the list can fail.
        const QString imported = m_dir->filePath(QStringLiteral("exported.json"));
        // A 4000-character note makes any written file larger than the old one by more than the
        // 100-byte margin below, and too large for a full disk.
        Person big = Someone(QStringLiteral("LONG"), {}, QStringLiteral("NOTE"), QDate(1970, 1, 1),
                             QString(4000, u'n'));
        QVERIFY(PeopleFile::exportJson(imported, {big}).done);
        // The snapshot is taken after filling, so .filler and the old file are the baseline.
        // Afterwards nothing may be added beside them, such as a temporary file.
        const QStringList entries = Entries(folder);

        PeopleChange result;
        {
            // An optional, so the limit exists only for the file-size rows.
            std::optional<FileSizeLimit> limit;
            if (failure == "file size limit") {
                // Removing makes the file smaller: only a smaller limit fails it.
                limit.emplace(operation == "remove" ? 16 : before.size() + 100);
                QVERIFY(limit->isSet());
            }
            // Made inside the block, so this object and the limit both end at the closing brace,
            // before the checks below read any file.
            PeopleFile people = file(path);
            if (operation == "save") {
                result = people.save(big);
            } else if (operation == "edit") {
                result = people.edit(kMary, big);
            } else if (operation == "remove") {
                result = people.remove(kJohn);
            } else if (operation == "import") {
                result = people.import(imported);
            } else if (operation == "export JSON") {
                result = PeopleFile::exportJson(path, {kMary, kJohn, big});
            } else {
                result = PeopleFile::exportCsv(path, {kMary, kJohn, big});
            }
        }
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(Quoted(path)), qPrintable(result.message));
        QVERIFY2(result.message.contains(said), qPrintable(result.message));
        // A failed write must not be reported as a cancelled change.
        QVERIFY2(!result.message.contains(QStringLiteral("canceled")), qPrintable(result.message));
        // Nothing is left beside the file in its folder, and the old bytes are unchanged.
        QCOMPARE(Entries(folder), entries);
        QCOMPARE(Bytes(existing), before);
    }

    // Undo of a deletion puts the people back as they were, not as if saved anew.
    void removedPeopleRestoredAsTheyWere() {
        const QString path = pathIn();
        // Saved in the order John, Mary, Anna, all stamped with kMonday.
        PeopleFile people = file(path);
        QVERIFY(people.save(kJohn).done);
        QVERIFY(people.save(kMary).done);
        QVERIFY(people.save(kAnna).done);
        const QList<Person> before = people.read().people;
        // From here m_now is kFriday, so a restore that stamped the people anew would differ from
        // before.
        m_now = kFriday;
        // John and Anna, taken from the entries as read back.
        const QList<Person> gone{before[0], before[2]};
        QVERIFY(people.remove(gone).done);
        QCOMPARE(Names(people.read().people), QStringList{"MARY JONES/"});
        // restore puts the removed entries back with their kMonday times.
        QVERIFY(people.restore(gone).done);
        const QList<Person> after = people.read().people;
        QCOMPARE(after.size(), 3);
        for (const Person& person : gone) {
            QVERIFY(after.contains(person));  // dates of adding and use as they were, on Monday
        }

        // Saved again meanwhile, a person stays as saved, and is not doubled.
        QVERIFY(people.remove(kJohn).done);
        Person johnAgain = kJohn;
        johnAgain.note = QStringLiteral("back on Friday");
        QVERIFY(people.save(johnAgain).done);
        QVERIFY(people.restore({before[0]}).done);
        QCOMPARE(Names(people.read().people),
                 (QStringList{"MARY JONES/", "ANNA BRANDT/cousin", "JOHN SMITH/back on Friday"}));
    }

    // Entries that cannot be used may share a key (no names, no date): removing one removes that one, and
    // restoring puts it back as it came.
    void unusableEntryRemovedAloneAndRestoredAsItCame() {
        const QString path = pathIn();
        const QByteArray john = EntriesOf({kJohn}).trimmed();
        // Five entries: 42, null, John, an object with only a first name, and 42 again.
        QVERIFY(Put(path, FileOf("42, null, " + john + ", {\"first\": \"JOHN\"}, 42")));
        PeopleFile people = file(path);
        const QList<Person> read = people.read().people;
        QCOMPARE(read.size(), 5);
        QVERIFY(!read[0].usable() && !read[1].usable() && !read[3].usable());

        // Removing the first 42 must leave the last one, so left[0] is null and left[3] is the
        // other 42.
        QVERIFY(people.remove(read[0]).done);
        QList<Person> left = people.read().people;
        QCOMPARE(left.size(), 4);
        QCOMPARE(left[0].original, QJsonValue(QJsonValue::Null));
        QCOMPARE(left[3].original, QJsonValue(42));
        // The first-name-only entry is removed without touching kJohn, though both hold JOHN.
        QVERIFY(people.remove(read[3]).done);
        QCOMPARE(people.read().people.size(), 3);
        QVERIFY(people.read().people.contains(kJohn));

        // Restoring both brings the count back to five: two 42 entries, and the partial object as
        // it came.
        QVERIFY(people.restore({read[0], read[3]}).done);
        const QJsonArray entries =
            QJsonDocument::fromJson(Bytes(path)).object().value(QStringLiteral("people")).toArray();
        QCOMPARE(entries.size(), 5);
        // std::count over the array's QJsonValues counts only exact equals.
        QCOMPARE(std::count(entries.begin(), entries.end(), QJsonValue(42)), 2);
        QVERIFY(entries.contains(QJsonObject{{QStringLiteral("first"), QStringLiteral("JOHN")}}));
    }

    // Another copy of the program wrote the file after this one read it: its change stays.
    void changesOfOthersAreKept_data() {
        QTest::addColumn<QList<Person>>("start");
        QTest::addColumn<QList<Person>>("byTheOther");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<Person>("person");
        QTest::addColumn<QStringList>("expected");
        Person johnNoted = kJohn;
        johnNoted.note = QStringLiteral("changed elsewhere");
        Person maryNoted = kMary;
        maryNoted.note = QStringLiteral("changed here");
        // Each row gives the file at the start, what another copy wrote after this one read it,
        // the change made here, and the names expected afterwards.
        QTest::newRow("the other added someone")
            << QList<Person>{kJohn} << QList<Person>{kJohn, kAnna} << "save" << kMary
            << QStringList{"JOHN SMITH/met at the fair", "ANNA BRANDT/cousin", "MARY JONES/"};
        QTest::newRow("the other removed someone")
            << QList<Person>{kJohn, kAnna} << QList<Person>{kJohn} << "save" << kMary
            << QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        QTest::newRow("the other changed a note")
            << QList<Person>{kJohn, kMary} << QList<Person>{johnNoted, kMary} << "save" << maryNoted
            << QStringList{"JOHN SMITH/changed elsewhere", "MARY JONES/changed here"};
        Person johnRetyped = kJohn;
        johnRetyped.note = QStringLiteral("met at the fain");
        // The retyped note has as many bytes as the old one, so the change shows only in the
        // content.
        QTest::newRow("the other changed one letter, the file's size the same")
            << QList<Person>{kJohn, kMary} << QList<Person>{johnRetyped, kMary} << "save" << maryNoted
            << QStringList{"JOHN SMITH/met at the fain", "MARY JONES/changed here"};
        QTest::newRow("the other added someone, this one removes")
            << QList<Person>{kJohn, kMary} << QList<Person>{kJohn, kMary, kAnna} << "remove" << kJohn
            << QStringList{"MARY JONES/", "ANNA BRANDT/cousin"};
        // Removing someone the other copy already removed still succeeds.
        QTest::newRow("both removed the same person") << QList<Person>{kJohn, kMary} << QList<Person>{kMary}
                                                      << "remove" << kJohn << QStringList{"MARY JONES/"};
        // An empty byTheOther means the other copy left a cut-off file. The save moves that file
        // aside and starts a list with Mary alone.
        QTest::newRow("the other made the file unreadable")
            << QList<Person>{kJohn} << QList<Person>{} << "save" << kMary << QStringList{"MARY JONES/"};
    }
    void changesOfOthersAreKept() {
        QFETCH(QList<Person>, start);
        QFETCH(QList<Person>, byTheOther);
        QFETCH(QString, operation);
        QFETCH(Person, person);
        QFETCH(QStringList, expected);
        const QString path = pathIn();
        QVERIFY(PeopleFile::exportJson(path, start).done);
        PeopleFile mine = file(path);
        // mine has read the starting list, so what it holds is older than the file once the other
        // copy writes.
        QCOMPARE(mine.read().people, start);

        const QByteArray theOthers =
            byTheOther.isEmpty() ? QByteArray("{\"format\": 1, \"peop") : PeopleJson(byTheOther);
        QVERIFY(Put(path, theOthers));
        const PeopleChange changed = operation == "save" ? mine.save(person) : mine.remove(person);
        QVERIFY2(changed.done, qPrintable(changed.message));
        QCOMPARE(Names(mine.read().people), expected);
        if (byTheOther.isEmpty()) {
            // The cut-off file is moved aside byte for byte.
            QCOMPARE(Bytes(changed.movedAsideTo), theOthers);
        }
    }

    // While another copy of the program changes the file, this one waits and then gives up, writing nothing.
    void changingWhileAnotherCopyChanges_data() {
        QTest::addColumn<QString>("operation");
        QTest::newRow("save") << "save";
        QTest::newRow("remove") << "remove";
        QTest::newRow("import") << "import";
    }
    void changingWhileAnotherCopyChanges() {
        QFETCH(QString, operation);
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("exported.json"));
        QVERIFY(PeopleFile::exportJson(path, {kJohn}).done);
        QVERIFY(PeopleFile::exportJson(exported, {kMary}).done);
        const QByteArray before = Bytes(path);
        // A QLockFile on the list's path plus ".lock", held by the test as another copy would hold
        // it. tryLock(0) does not wait.
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        PeopleFile people = file(path);
        // Each operation waits kLockWaitMs for the lock and then gives up.
        const PeopleChange result = operation == "save"     ? people.save(kMary)
                                    : operation == "remove" ? people.remove(kJohn)
                                                            : people.import(exported);
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(Quoted(path)), qPrintable(result.message));
        QVERIFY2(result.message.contains(QStringLiteral("another copy")), qPrintable(result.message));
        // Nothing is written while the lock is held.
        QCOMPARE(Bytes(path), before);
        other.unlock();
        // Once the lock is free, the same PeopleFile saves normally, on top of the file as it was.
        QVERIFY(people.save(kMary).done);
        QCOMPARE(Names(people.read().people), (QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"}));
    }

    // The same person, however the names are spaced or cased, has one entry: saving again joins the two,
    // and the note saved before is never lost (Save Person from the form has no note at all).
    void samePersonSavedTwice_data() {
        QTest::addColumn<Person>("again");
        QTest::addColumn<QStringList>("expected");
        Person same = kJohn;
        same.note = QStringLiteral("second visit");
        // The new note comes first, then a blank line, then the old note.
        QTest::newRow("exactly the same, another note")
            << same << QStringList{"JOHN SMITH/second visit\n\nmet at the fair"};
        Person fromTheForm = kJohn;
        fromTheForm.note.clear();
        // An empty note keeps the old note.
        QTest::newRow("from the form, no note") << fromTheForm << QStringList{"JOHN SMITH/met at the fair"};
        Person longer = kJohn;
        longer.note = QStringLiteral("met at the fair, twice");
        // A note that already holds the old one replaces it without repeating it.
        QTest::newRow("a note that holds the other")
            << longer << QStringList{"JOHN SMITH/met at the fair, twice"};
        Person spaced = same;
        spaced.first = QStringLiteral("  john ");
        spaced.middle = QStringLiteral("Paul  ");
        spaced.last = QStringLiteral(" sMiTh");
        // Blanks and case in names do not make a second person; the entry keeps the trimmed
        // capital form.
        QTest::newRow("blanks and small letters")
            << spaced << QStringList{"JOHN SMITH/second visit\n\nmet at the fair"};
        Person tabbed = fromTheForm;
        tabbed.first = QStringLiteral("\tJOHN\n");
        QTest::newRow("tabs and line breaks around a name")
            << tabbed << QStringList{"JOHN SMITH/met at the fair"};
        Person otherDay = same;
        otherDay.born = QDate(1994, 7, 4);
        // A different birth day, a different middle name or a letter with a mark each make a
        // second entry.
        QTest::newRow("another day of birth")
            << otherDay << QStringList{"JOHN SMITH/met at the fair", "JOHN SMITH/second visit"};
        Person otherMiddle = same;
        otherMiddle.middle = QStringLiteral("PAULA");
        QTest::newRow("another middle name")
            << otherMiddle << QStringList{"JOHN SMITH/met at the fair", "JOHN SMITH/second visit"};
        Person marked = same;
        marked.first = QStringLiteral("J\u00D3HN");
        QTest::newRow("a letter with a mark differs")
            << marked << QStringList{"JOHN SMITH/met at the fair", "J\u00D3HN SMITH/second visit"};
    }
    void samePersonSavedTwice() {
        QFETCH(Person, again);
        QFETCH(QStringList, expected);
        const QString path = pathIn();
        PeopleFile people = file(path);
        QVERIFY(people.save(kJohn).done);
        // The second save happens on kFriday, so the two entries' times can be told apart.
        m_now = kFriday;
        const PeopleSave saved = people.save(again);
        QVERIFY(saved.done);
        const PeopleRead read = people.read();
        QCOMPARE(Names(read.people), expected);
        // The save returns the entry as stored, which equals the last one read.
        QCOMPARE(saved.saved, read.people.last());
        const Person& last = read.people.last();
        // Joined (one name in the expected list), the entry keeps its kMonday added time; a new
        // second entry is added on kFriday. used is kFriday either way.
        QCOMPARE(last.added, expected.size() == 1 ? kMonday : kFriday);
        QCOMPARE(last.used, kFriday);
        // The first entry keeps kMonday as its added time in both cases.
        QCOMPARE(read.people.first().added, kMonday);
    }

    // Small letters with and without marks are one person with the capitals: é is É, and ß stays one letter.
    void namesKeptInOneForm_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("capitals") << QStringLiteral("JOHN") << QStringLiteral("JOHN");
        QTest::newRow("small letters") << QStringLiteral("Thomas") << QStringLiteral("THOMAS");
        QTest::newRow("marks") << QStringLiteral("jos\u00E9 m\u00FCller")
                               << QStringLiteral("JOS\u00C9 M\u00DCLLER");
        QTest::newRow("sharp s stays one letter")
            << QStringLiteral("stra\u00DFe") << QStringLiteral("STRA\u00DFE");
        QTest::newRow("blanks around") << QStringLiteral(" \t mary ann \n") << QStringLiteral("MARY ANN");
        // Case is changed on whole characters beyond the BMP, which QString holds as surrogate
        // pairs.
        QTest::newRow("beyond the BMP") << QStringLiteral("\U00010428x") << QStringLiteral("\U00010400X");
        // A lone surrogate is kept unchanged; only the letter before it is raised.
        QTest::newRow("a lone surrogate")
            << QStringLiteral("a") + QChar(0xD800) << QStringLiteral("A") + QChar(0xD800);
        QTest::newRow("empty") << QString() << QString();
    }
    void namesKeptInOneForm() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // Applying CanonicalName again changes nothing.
        QCOMPARE(CanonicalName(typed), kept);
        QCOMPARE(CanonicalName(kept), kept);
        // The result is as long as the trimmed input, so raising case never turns one letter into
        // two.
        QCOMPARE(CanonicalName(typed).size(), typed.trimmed().size());
    }

    // An older file with small letters reads in the one form, and is written so only at the next change.
    void oldEntriesReadInTheOneForm() {
        const QString path = pathIn();
        // Two entries for the same person, one in small letters and one in capitals with a used
        // time on kFriday, with kMary between them.
        QJsonObject smallJose = QtWrittenEntry(kJohn);
        smallJose.insert(QStringLiteral("first"), QStringLiteral("jos\u00E9"));
        smallJose.insert(QStringLiteral("note"), QStringLiteral("typed small"));
        QJsonObject capitals = QtWrittenEntry(kJohn);
        capitals.insert(QStringLiteral("first"), QStringLiteral("JOS\u00C9"));
        capitals.insert(QStringLiteral("used"), QStringLiteral("2026-03-06T17:45:00.000Z"));
        capitals.insert(QStringLiteral("note"), QStringLiteral("typed in capitals"));
        const QByteArray old =
            QJsonDocument(QJsonObject{{QStringLiteral("format"), 1},
                                      {QStringLiteral("people"),
                                       QJsonArray{smallJose, QtWrittenEntry(kMary), capitals}}})
                .toJson();
        QVERIFY(Put(path, old));
        PeopleFile people = file(path);
        const PeopleRead read = people.read();
        // Reading joins the two into one entry in capitals. The note of the entry used on kFriday
        // comes first, and the joined entry takes that used time.
        QCOMPARE(Names(read.people),
                 (QStringList{"JOS\u00C9 SMITH/typed in capitals\n\ntyped small", "MARY JONES/"}));
        QCOMPARE(read.people[0].used, kFriday);
        // Reading changes no byte of the file.
        QCOMPARE(Bytes(path), old);
        // The next change writes the joined form: three entries, with the name in capitals.
        QVERIFY(people.save(kAnna).done);
        QCOMPARE(ParsePeople(Bytes(path)).people.size(), 3);
        // The capital form is in the file, and no small "jos" is left.
        QVERIFY(Bytes(path).contains("\"JOS\xC3\x89\""));
        QVERIFY(!Bytes(path).contains("\"jos"));
    }

    // Going through a list, an entry is the same person exactly when the two keys are equal, whatever its
    // date of birth holds (a day, a day that does not exist, nothing).
    void keyMatchesAsKeysCompare() {
        // Returns a copy of person with the given date and date text.
        const auto withBorn = [](Person person, QDate born, const QString& text) {
            person.born = born;
            person.bornText = text;
            return person;
        };
        Person spaced = kJohn;
        spaced.first = QStringLiteral(" john");
        spaced.last = QStringLiteral("Smith ");
        Person marked = kJohn;
        marked.middle = QStringLiteral("P\u00C1UL");
        // Ten people: three with the same key, two sharing a day that does not exist, and five
        // that match nobody else.
        const QList<Person> people{
            kJohn,
            spaced,
            marked,
            kMary,
            withBorn(kJohn, QDate(1994, 7, 4), QStringLiteral("1994-07-04")),
            withBorn(kJohn, QDate(), QStringLiteral("1994-07-03")),
            withBorn(kJohn, QDate(), QStringLiteral("1994-02-30")),
            withBorn(spaced, QDate(), QStringLiteral("1994-02-30")),
            withBorn(kJohn, QDate(), QString()),
            withBorn(kJohn, QDate(1994, 7, 3), QString()),
        };
        int same = 0;
        // Every ordered pair, including each person with itself, is tried.
        for (const Person& a : people) {
            for (const Person& b : people) {
                const bool equal = PersonKey(a) == PersonKey(b);
                // matches() must give the same answer as comparing the two keys.
                if (PersonKey(a).matches(b) != equal) {
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4 against %5 %6 %7 %8")
                                         .arg(a.first, a.middle, a.last, a.bornText, b.first, b.middle,
                                              b.last, b.bornText)));
                }
                same += equal ? 1 : 0;
            }
        }
        // Three are John born on 3 July 1994 (the date is compared where there is one, the text where there
        // is none), two are John of 30 February, five are alone.
        QCOMPARE(same, 3 * 3 + 2 * 2 + 5);
    }

    // An exported file merges into the list: the same person is joined, never doubled, and an older entry
    // never takes the place of a newer one.
    void importMerges_data() {
        QTest::addColumn<QList<Person>>("start");
        QTest::addColumn<QByteArray>("imported");
        QTest::addColumn<QList<int>>("counts");  // added, joined, held, skipped
        QTest::addColumn<QStringList>("expected");
        Person johnLater = kJohn;
        // Small letters and a trailing space, but the same key as kJohn. Used on kFriday, so this
        // entry is newer.
        johnLater.first = QStringLiteral("john ");
        johnLater.note = QStringLiteral("imported note");
        johnLater.used = kFriday;
        // An entry whose date does not exist, to be skipped.
        const QByteArray broken =
            R"({"first": "BAD", "middle": "", "last": "DATE", "born": "1990-02-30", "note": "", )"
            R"("added": "2026-03-02T09:15:30Z", "used": "2026-03-02T09:15:30Z"})";
        QTest::newRow("into an empty list")
            << QList<Person>{} << PeopleJson({kJohn, kMary}) << QList<int>{2, 0, 0, 0}
            << QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        // The imported note is newer, so it comes first in the joined note; Mary is added.
        QTest::newRow("the same person, a newer note")
            << QList<Person>{kJohn, kAnna} << PeopleJson({johnLater, kMary}) << QList<int>{1, 1, 0, 0}
            << QStringList{"JOHN SMITH/imported note\n\nmet at the fair", "ANNA BRANDT/cousin",
                           "MARY JONES/"};
        // 30 days before kMonday, so older than the list's entry.
        Person johnOlder = johnLater;
        johnOlder.used = kMonday.addDays(-30);
        johnOlder.added = kMonday.addDays(-30);
        Person johnNow = kJohn;
        johnNow.note = QStringLiteral("met at the fair, and again");
        // The imported note is already held in the list's note, so the entry counts as held, not
        // joined.
        QTest::newRow("an older note held in the newer one")
            << QList<Person>{johnNow} << PeopleJson({kJohn}) << QList<int>{0, 0, 1, 0}
            << QStringList{"JOHN SMITH/met at the fair, and again"};
        // An older imported entry is joined, with its note placed after the list's.
        QTest::newRow("an older entry comes after the newer note")
            << QList<Person>{kJohn} << PeopleJson({johnOlder}) << QList<int>{0, 1, 0, 0}
            << QStringList{"JOHN SMITH/met at the fair\n\nimported note"};
        // John twice in one import counts once as added. The two are joined, with the newer
        // imported note first.
        QTest::newRow("a person twice in the import")
            << QList<Person>{} << PeopleJson({kMary, kJohn, johnLater}) << QList<int>{2, 0, 0, 0}
            << QStringList{"MARY JONES/", "JOHN SMITH/imported note\n\nmet at the fair"};
        // The unusable entry is skipped, not added.
        QTest::newRow("an entry that cannot be used")
            << QList<Person>{kAnna} << FileOf(EntriesOf({kMary}) + "," + broken) << QList<int>{1, 0, 0, 1}
            << QStringList{"ANNA BRANDT/cousin", "MARY JONES/"};
        QTest::newRow("nothing new") << QList<Person>{kJohn, kMary} << PeopleJson({kMary, kJohn})
                                     << QList<int>{0, 0, 2, 0}
                                     << QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        QTest::newRow("an empty list") << QList<Person>{kJohn} << PeopleJson({}) << QList<int>{0, 0, 0, 0}
                                       << QStringList{"JOHN SMITH/met at the fair"};
    }
    void importMerges() {
        QFETCH(QList<Person>, start);
        QFETCH(QByteArray, imported);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, expected);
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("exported.json"));
        QVERIFY(PeopleFile::exportJson(path, start).done);
        QVERIFY(Put(exported, imported));
        PeopleFile people = file(path);
        const PeopleImport result = people.import(exported);
        QVERIFY2(result.done, qPrintable(result.message));
        QCOMPARE((QList<int>{result.added, result.joined, result.held, result.skipped}), counts);
        // One reason is given for each skipped entry.
        QCOMPARE(result.skipReasons.size(), result.skipped);
        QCOMPARE(Names(people.read().people), expected);
        // An import never changes its source file.
        QCOMPARE(Bytes(exported), imported);
        for (const Person& person : people.read().people) {
            // After an import, used never goes past kFriday, and added never comes after used.
            QVERIFY(person.used <= kFriday && person.added <= person.used);
        }

        // The same file again changes nothing, not a byte.
        const QByteArray once = Bytes(path);
        // The second import finds everyone added, joined or held the first time as held; skipped
        // entries are not counted as held.
        const PeopleImport again = people.import(exported);
        QVERIFY(again.done);
        QCOMPARE(again.added + again.joined, 0);
        QCOMPARE(again.held, counts[0] + counts[1] + counts[2]);
        // The file must be byte-identical, so an import that changes nothing writes nothing
        // different.
        QCOMPARE(Bytes(path), once);
    }

    // Export, change a note, import the export: the change stays, and `used` never goes back.
    void importingAnOlderExportKeepsNewerChanges() {
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("backup.json"));
        PeopleFile people = file(path);
        for (const Person& person : {kJohn, kMary, kAnna}) {
            QVERIFY(people.save(person).done);
        }
        // The export holds all three as saved on kMonday.
        QVERIFY(PeopleFile::exportJson(exported, people.read().people).done);
        m_now = kFriday;
        Person changed = people.read().people[0];
        changed.note = QStringLiteral("a new note");
        QVERIFY(people.edit(people.read().people[0], changed).done);
        // Saving Mary again moves her used time to kFriday.
        QVERIFY(people.save(kMary).done);  // reckoned for again on Friday

        const PeopleImport result = people.import(exported);
        QVERIFY(result.done);
        const QList<Person> after = people.read().people;
        QCOMPARE(Names(after), (QStringList{"JOHN SMITH/a new note\n\nmet at the fair", "MARY JONES/",
                                            "ANNA BRANDT/cousin"}));
        // The older export does not move Mary's used time back, and her added time stays kMonday.
        QCOMPARE(after[1].used, kFriday);
        QCOMPARE(after[1].added, kMonday);
    }

    // An import that skips entries says why, the first three reasons and how many more.
    void skippedEntriesSayWhy() {
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("exported.json"));
        // Six entries: kMary, a number, an object with a day that does not exist, an object with
        // only a first name, null and an empty list.
        QVERIFY(Put(exported,
                    FileOf(EntriesOf({kMary}) + R"(, 42, {"first": "A", "middle": "", "last": "B", )"
                                                R"("born": "1990-02-30", "note": "", "added": )"
                                                R"("2026-03-02T09:15:30Z", "used": "2026-03-02T09:15:30Z"}, )"
                                                R"({"first": "C"}, null, [])")));
        const PeopleImport result = file(path).import(exported);
        QVERIFY(result.done);
        QCOMPARE(result.skipped, 5);
        QCOMPARE(result.skipReasons.size(), 5);
        // Entry numbers count from 1 and include usable entries, so the first skipped entry is
        // entry 2.
        QCOMPARE(result.skipReasons[0], QStringLiteral("entry 2: the entry is not a person's entry"));
        QCOMPARE(result.skipReasons[1],
                 QStringLiteral("entry 3: the date of birth 1990-02-30 does not exist"));
        // Other fields of that entry are missing too, so only the start of the reason is fixed.
        QVERIFY2(result.skipReasons[2].startsWith(QStringLiteral("entry 4: \"middle\" is missing")),
                 qPrintable(result.skipReasons[2]));
    }

    // The program's own CSV export imports, as a spreadsheet may have saved it again.
    void importsItsOwnCsv_data() {
        QTest::addColumn<QByteArray>("csv");
        // The program's own export of two people, varied below as a spreadsheet might save it.
        const QByteArray exported = PeopleCsv({kJohn, kMary});
        QTest::newRow("as exported") << exported;
        QTest::newRow("with a byte order mark") << "\xEF\xBB\xBF" + exported;
        QTest::newRow("LF line ends") << QByteArray(exported).replace("\r\n", "\n");
        // Semicolons as separators, a quoted header name and a byte order mark, all in one file.
        QTest::newRow("split by semicolons") << QByteArray(
            "\xEF\xBB\xBF\"First name\";Middle name;Last name;Born;Note;Added;Last used\r\n"
            "JOHN;PAUL;SMITH;1994-07-03;met at the fair;2026-03-02T09:15:30.250Z;"
            "2026-03-02T09:15:30.250Z\r\nMARY;;JONES;1961-12-31;;2026-03-02T09:15:30.250Z;"
            "2026-03-02T09:15:30.250Z\r\n");
        // The header decides which column is which. Names in small letters take the capital form,
        // and the trailing empty line is ignored.
        QTest::newRow("columns in another order, names in small letters") << QByteArray(
            "Born,Last name,First name,Middle name,Note,Last used,Added\n"
            "1994-07-03,smith,john,paul,met at the fair,2026-03-02T09:15:30.250Z,"
            "2026-03-02T09:15:30.250Z\n"
            "1961-12-31,Jones,Mary,,,2026-03-02T09:15:30.250Z,2026-03-02T09:15:30.250Z\n\n");
    }
    void importsItsOwnCsv() {
        QFETCH(QByteArray, csv);
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("people.csv"));
        QVERIFY(Put(exported, csv));
        PeopleFile people = file(path);
        const PeopleImport result = people.import(exported);
        QVERIFY2(result.done, qPrintable(result.message));
        QCOMPARE(result.added, 2);
        // The people must equal kJohn and kMary, times to the millisecond included.
        QCOMPARE(people.read().people, (QList<Person>{kJohn, kMary}));
    }

    // Export both ways and import both into an empty list: the same people come back, notes and dates.
    void exportsRoundTrip_data() {
        QTest::addColumn<bool>("csv");
        QTest::newRow("JSON") << false;
        QTest::newRow("CSV") << true;
    }
    void exportsRoundTrip() {
        QFETCH(bool, csv);
        // Commas, quotes and semicolons in the names, and CR LF, LF and blank lines in the note,
        // must survive either format.
        Person odd =
            Someone(QStringLiteral("JO, \"HN\""), QStringLiteral("P;AUL"), QStringLiteral("\u00C9MILE"),
                    QDate(1900, 1, 1), QStringLiteral("line one\r\nline two\n\n\"quoted\", ;"));
        // used differs from added, so both times are checked through the export.
        odd.used = kFriday;
        const QList<Person> everyone{kJohn, kMary, kAnna, odd};
        const QString exported = pathIn(csv ? QStringLiteral("people.csv") : QStringLiteral("people.json"));
        QVERIFY((csv ? PeopleFile::exportCsv(exported, everyone) : PeopleFile::exportJson(exported, everyone))
                    .done);
        // An empty list whose folder does not exist yet.
        PeopleFile empty = file(pathIn(QStringLiteral("new/people.json")));
        const PeopleImport result = empty.import(exported);
        QVERIFY2(result.done, qPrintable(result.message));
        QCOMPARE(result.added, 4);
        // Equal in order, notes and dates.
        QCOMPARE(empty.read().people, everyone);
    }

    // An import that cannot be read changes nothing and says which file it was.
    void importOfAnUnreadableFile_data() {
        QTest::addColumn<QByteArray>("imported");
        QTest::addColumn<QString>("said");
        QTest::newRow("another program's CSV")
            << QByteArray("first,last\r\nJOHN,SMITH\r\n")
            << QStringLiteral("not a list of people exported by this program");
        QTest::newRow("another program's JSON")
            << QByteArray(R"({"window": {"width": 800}})")
            << QStringLiteral("not a list of people exported by this program");
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                   << QStringLiteral("not a list of people exported by this program");
        QTest::newRow("later format")
            << QByteArray(R"({"format": 2, "people": []})") << QStringLiteral("later version");
        // For the "no file" row nothing is written, so the import path does not exist.
        QTest::newRow("no file") << QByteArray() << QStringLiteral("There is no file");
    }
    void importOfAnUnreadableFile() {
        QFETCH(QByteArray, imported);
        QFETCH(QString, said);
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("exported.csv"));
        QVERIFY(PeopleFile::exportJson(path, {kJohn}).done);
        const QByteArray before = Bytes(path);
        if (!imported.isEmpty()) {
            QVERIFY(Put(exported, imported));
        }
        const PeopleImport result = file(path).import(exported);
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(Quoted(exported)), qPrintable(result.message));
        QVERIFY2(result.message.contains(said), qPrintable(result.message));
        // No counts at all, and the list stays byte for byte.
        QCOMPARE(result.added + result.joined + result.held + result.skipped, 0);
        QCOMPARE(Bytes(path), before);
    }

    // Edit changes one entry in place, keeping when the person was added and last reckoned for; made into
    // another saved person, the two are joined and both notes kept, and restoring takes them apart again.
    void editKeepsWhatWasThere() {
        const QString path = pathIn();
        PeopleFile people = file(path);
        Person anne = Someone(QStringLiteral("ANNE"), {}, QStringLiteral("O'BRIEN"), QDate(1980, 1, 2),
                              QStringLiteral("Anne's own note"));
        QVERIFY(people.save(kJohn).done);
        m_now = kFriday;
        // Anne is saved on kFriday, so her added and used times are kFriday.
        QVERIFY(people.save(anne).done);
        const QList<Person> before = people.read().people;
        // A day past kFriday: if an edit stamped the time, it would show as this day.
        m_now = kFriday.addDays(1);

        Person retyped = before[1];
        retyped.first = QStringLiteral("anne marie");
        retyped.note = QStringLiteral("typed in the edit");
        // The new first name gives a key that matches nobody else, so the edit stays a plain edit.
        const PeopleEdit plain = people.edit(before[1], retyped);
        QVERIFY(plain.done);
        QVERIFY(!plain.joinedWith);
        QCOMPARE(Names(people.read().people),
                 (QStringList{"JOHN SMITH/met at the fair", "ANNE MARIE O'BRIEN/typed in the edit"}));
        // Both times come from Anne's entry, not from m_now.
        QCOMPARE(plain.result.added, kFriday);
        QCOMPARE(plain.result.used, kFriday);
        // restore takes the edited entry out and puts Anne's entry back.
        QVERIFY(people.restore({before[1]}, {plain.result}).done);
        QCOMPARE(people.read().people.size(), 2);
        QVERIFY(people.read().people.contains(before[1]));

        // Edited into John's names and birth day, so the key now matches kJohn's entry.
        Person intoJohn = before[1];
        intoJohn.first = QStringLiteral("john");
        intoJohn.middle = QStringLiteral("paul");
        intoJohn.last = QStringLiteral("SMITH");
        intoJohn.born = kJohn.born;
        const PeopleEdit joined = people.edit(before[1], intoJohn);
        QVERIFY(joined.done);
        // joinedWith reports the entry the edit was joined to.
        QCOMPARE(joined.joinedWith, std::optional<Person>(before[0]));
        const QList<Person> after = people.read().people;
        // The edited note comes first in the joined note.
        QCOMPARE(Names(after), QStringList{"JOHN SMITH/Anne's own note\n\nmet at the fair"});
        // The joined entry keeps the earlier added time (John's kMonday) and the later used time
        // (Anne's kFriday), not m_now.
        QCOMPARE(after[0].added, kMonday);
        QCOMPARE(after[0].used, kFriday);
        QVERIFY(Bytes(path).contains("met at the fair"));
        QVERIFY(Bytes(path).contains("Anne's own note"));

        // Restoring both originals in place of the joined result gives back two separate entries.
        QVERIFY(people.restore({before[1], *joined.joinedWith}, {joined.result}).done);
        const QList<Person> undone = people.read().people;
        QCOMPARE(undone.size(), 2);
        QVERIFY(undone.contains(before[0]));
        QVERIFY(undone.contains(before[1]));
    }

    // The exported table: a header, one row per person, quoted where a field needs it, CR LF line ends.
    void csvExport_data() {
        QTest::addColumn<Person>("person");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("plain")
            << kMary
            << QByteArray("MARY,,JONES,1961-12-31,,2026-03-02T09:15:30.250Z,2026-03-02T09:15:30.250Z");
        Person quoted = kJohn;
        quoted.first = QStringLiteral("JO, HN");
        quoted.last = QStringLiteral("O\"NEIL");
        quoted.note = QStringLiteral("one\ntwo\r\n\u00E9\U0001F600");
        QTest::newRow("commas, quotes, line breaks")
            << quoted
            << QByteArray(
                   "\"JO, HN\",PAUL,\"O\"\"NEIL\",1994-07-03,\"one\ntwo\r\n\xC3\xA9\xF0\x9F\x98\x80\","
                   "2026-03-02T09:15:30.250Z,2026-03-02T09:15:30.250Z");
    }
    void csvExport() {
        QFETCH(Person, person);
        QFETCH(QByteArray, row);
        const QString path = pathIn(QStringLiteral("people.csv"));
        // The same person twice gives two identical rows; exporting does not merge.
        const PeopleChange written = PeopleFile::exportCsv(path, {person, person});
        QVERIFY2(written.done, qPrintable(written.message));
        // A fixed header, then each row, every line ending in CR LF.
        QCOMPARE(Bytes(path), "First name,Middle name,Last name,Born,Note,Added,Last used\r\n" + row +
                                  "\r\n" + row + "\r\n");
    }

    // The file is the user's alone, and its folder is made when missing.
    void fileModeAndFolder_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("existing");
        QTest::newRow("save, new folder") << "save"
                                          << "new/deeper/people.json" << false;
        QTest::newRow("save over a file readable by all") << "save"
                                                          << "people.json" << true;
        QTest::newRow("remove over a file readable by all") << "remove"
                                                            << "people.json" << true;
        QTest::newRow("export JSON, new folder") << "export JSON"
                                                 << "new/people.json" << false;
        QTest::newRow("export CSV over a file readable by all") << "export CSV"
                                                                << "people.csv" << true;
    }
    void fileModeAndFolder() {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(bool, existing);
        const QString path = pathIn(name);
        if (existing) {
            QVERIFY(Put(path, PeopleJson({kJohn})));
            // Readable by group and others before the write.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        PeopleFile people = file(path);
        const PeopleChange written = operation == "save"          ? people.save(kMary)
                                     : operation == "remove"      ? people.remove(kJohn)
                                     : operation == "export JSON" ? PeopleFile::exportJson(path, {kMary})
                                                                  : PeopleFile::exportCsv(path, {kMary});
        QVERIFY2(written.done, qPrintable(written.message));
        const QFileDevice::Permissions modeBits =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // QFileInfo also reports the current user's rights as separate flags, so only the nine
        // mode bits are compared. After any write, owner read and write remain and nothing else.
        QCOMPARE(QFileInfo(path).permissions() & modeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Without a path of its own the file lives in the program's folder of the user's data, named once, which
    // is made on the first save.
    void defaultFileInTheDataFolder() {
        // XDG_DATA_HOME was set in initTestCase.
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        const QString path = PeopleFile::defaultPath();
        QCOMPARE(path, data + u'/' + QCoreApplication::applicationName() + QStringLiteral("/people.json"));
        // Before anything is saved, the folder is not there.
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        PeopleFile people;
        // A PeopleFile made without a path uses defaultPath.
        QCOMPARE(people.path(), path);
        QVERIFY(people.read().people.isEmpty());
        const PeopleChange saved = people.save(kAnna);
        QVERIFY2(saved.done, qPrintable(saved.message));
        QCOMPARE(Names(people.read().people), QStringList{"ANNA BRANDT/cousin"});
        // Saving stamps a valid used time.
        QVERIFY(people.read().people.first().used.isValid());
        // Removes the folder, so later tests find the data home empty.
        QVERIFY(QDir(QFileInfo(path).absolutePath()).removeRecursively());
    }

    // A file at the old place (the program's name twice) is moved to the new one once, whole; with a file at
    // both, the new one is the list and the old one is left alone.
    void fileOfTheOldPlaceTakenOver_data() {
        QTest::addColumn<bool>("newToo");
        QTest::newRow("only the old file") << false;
        QTest::newRow("both") << true;
    }
    void fileOfTheOldPlaceTakenOver() {
        QFETCH(bool, newToo);
        // With the organization named like the application, oldDefaultPath ends in the application
        // name twice.
        QCoreApplication::setOrganizationName(QCoreApplication::applicationName());
        const QString oldPath = PeopleFile::oldDefaultPath();
        const QString newPath = PeopleFile::defaultPath();
        QVERIFY2(oldPath != newPath && oldPath.endsWith(QCoreApplication::applicationName() + u'/' +
                                                        QCoreApplication::applicationName() + "/people.json"),
                 qPrintable(oldPath));
        const QByteArray old = PeopleJson({kJohn, kMary});
        QVERIFY(QDir().mkpath(QFileInfo(oldPath).absolutePath()));
        QVERIFY(Put(oldPath, old));
        if (newToo) {
            QVERIFY(Put(newPath, PeopleJson({kAnna})));
        }
        PeopleFile people;
        QCOMPARE(people.path(), newPath);
        const QStringList expected = newToo ? QStringList{"ANNA BRANDT/cousin"}
                                            : QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        QCOMPARE(Names(people.read().people), expected);
        // With only the old file, it is moved to the new place; with both, the old one remains.
        QCOMPARE(QFileInfo::exists(oldPath), newToo);
        if (newToo) {
            QCOMPARE(Bytes(oldPath), old);
        } else {
            QCOMPARE(Bytes(newPath), old);
        }
        // Reset, so later tests get the usual default path.
        QCoreApplication::setOrganizationName(QString());
        QVERIFY(QDir(QFileInfo(newPath).absolutePath()).removeRecursively());
    }

    // A long list goes to the file and comes back whole and in order.
    void tenThousandPeople() {
        QList<Person> many;
        many.reserve(10000);
        // The people differ by index in names, notes, birth day and used time.
        for (int i = 0; i < 10000; ++i) {
            // Two in three have a middle name. Birth days are 4 days apart from the first day of
            // 1900, so the last (i = 9999) is 39,996 days later, still before 2050.
            Person person =
                Someone(QStringLiteral("FIRST%1").arg(i), i % 3 == 0 ? QString() : QStringLiteral("M"),
                        QStringLiteral("LAST\u00C9%1").arg(i * 7919 % 10007),
                        QDate(1900, 1, 1).addDays(i * 4), QStringLiteral("note\n%1").arg(i));
            // used grows by one second per index, so each entry has a time of its own.
            person.used = kMonday.addSecs(i);
            many.append(person);
        }
        const QString path = pathIn();
        QVERIFY(PeopleFile::exportJson(path, many).done);
        PeopleFile people = file(path);
        const PeopleRead read = people.read();
        QVERIFY2(read.fine(), qPrintable(read.message));
        QCOMPARE(read.people, many);

        Person changed = many[5000];
        changed.note = QStringLiteral("changed");
        // Editing the middle entry must change only that entry, with its neighbours and the list's
        // length left as they were.
        QVERIFY(people.edit(many[5000], changed).done);
        const PeopleRead after = people.read();
        QCOMPARE(after.people.size(), many.size());
        QCOMPARE(after.people[5000].note, QStringLiteral("changed"));
        QCOMPARE(after.people[4999], many[4999]);
        QCOMPARE(after.people[9999], many[9999]);
    }
};

QTEST_GUILESS_MAIN(TestPeopleFile)
#include "test_people_file.moc"
