#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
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

Q_DECLARE_METATYPE(qx::Person)

namespace qx {

// What QCOMPARE prints when two people differ.
char* toString(const Person& person) {
    const QString text =
        QStringLiteral("{%1 | %2 | %3 | born %4 (%5) | note %6 | added %7 | used %8 | problem %9}")
            .arg(person.first.left(40), person.middle.left(40), person.last.left(40),
                 person.born.toString(Qt::ISODate), person.bornText, person.note.left(40),
                 person.added.toString(Qt::ISODateWithMs), person.used.toString(Qt::ISODateWithMs),
                 person.problem);
    return qstrdup(text.toUtf8().constData());
}

}  // namespace qx

namespace {

const QDateTime kMonday(QDate(2026, 3, 2), QTime(9, 15, 30, 250), Qt::UTC);
const QDateTime kFriday(QDate(2026, 3, 6), QTime(17, 45), Qt::UTC);

Person Someone(const QString& first, const QString& middle, const QString& last, QDate born,
               const QString& note = {}) {
    return qx::test::MakePerson(first, middle, last, born, note, kMonday);
}

const Person kJohn = Someone(QStringLiteral("JOHN"), QStringLiteral("PAUL"), QStringLiteral("SMITH"),
                             QDate(1994, 7, 3), QStringLiteral("met at the fair"));
const Person kMary = Someone(QStringLiteral("MARY"), QString(), QStringLiteral("JONES"), QDate(1961, 12, 31));
const Person kAnna = Someone(QStringLiteral("ANNA"), QStringLiteral("LUISA"), QStringLiteral("BRANDT"),
                             QDate(2000, 2, 29), QStringLiteral("cousin"));

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QStringList Names(const QList<Person>& people) {
    QStringList names;
    for (const Person& person : people) {
        names.append(person.first + u' ' + person.last + u'/' + person.note);
    }
    return names;
}

QString Quoted(const QString& path) {
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

// The entries of a file written for `people`, without the list's brackets, to be spliced into another file.
QByteArray EntriesOf(const QList<Person>& people) {
    const QByteArray json = PeopleJson(people);
    const qsizetype open = json.indexOf('[');
    return json.mid(open + 1, json.lastIndexOf(']') - open - 1);
}

// An entry and a file as Qt's own JSON writer writes them, to hold the program's faster writer to.
QJsonObject QtWrittenEntry(const Person& person) {
    const auto moment = [](const QDateTime& at) {
        return at.isValid() ? at.toUTC().toString(Qt::ISODateWithMs) : QString();
    };
    return QJsonObject{{QStringLiteral("first"), person.first},
                       {QStringLiteral("middle"), person.middle},
                       {QStringLiteral("last"), person.last},
                       {QStringLiteral("born"), person.born.toString(Qt::ISODate)},
                       {QStringLiteral("note"), person.note},
                       {QStringLiteral("added"), moment(person.added)},
                       {QStringLiteral("used"), moment(person.used)}};
}

QByteArray QtWritten(const QList<Person>& people) {
    QJsonArray entries;
    for (const Person& person : people) {
        entries.append(QtWrittenEntry(person));
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("format"), 1}, {QStringLiteral("people"), entries}})
        .toJson(QJsonDocument::Indented);
}

QByteArray FileOf(const QByteArray& entries) {
    return "{\"format\": 1, \"people\": [" + entries + "]}";
}

}  // namespace

class TestPeopleFile : public QObject {
    Q_OBJECT

private:
    QDateTime m_now = kMonday;
    std::optional<QTemporaryDir> m_dir;
    QTemporaryDir m_dataHome;

    QString pathIn(const QString& name = QStringLiteral("people.json")) const {
        return m_dir->filePath(name);
    }
    PeopleFile file(const QString& path) {
        return PeopleFile(path, [this] { return m_now; });
    }

private slots:
    void initTestCase() {
        // The default file must never be the user's own.
        QVERIFY(m_dataHome.isValid());
        qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    }
    void init() {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
        m_now = kMonday;
    }

    // Whatever the names and notes hold comes back from the file as it went in.
    void roundTrips_data() {
        QTest::addColumn<Person>("person");
        const QDate born(1980, 5, 17);
        QTest::newRow("plain") << kJohn;
        QTest::newRow("quotes and backslashes")
            << Someone(QStringLiteral("O\"NEIL"), QStringLiteral("\\\\server\\share"), QStringLiteral("\"\""),
                       born, QStringLiteral("said \"hi\" \\n"));
        QTest::newRow("beyond the BMP")
            << Someone(QStringLiteral("\U0001F600\U00010400"), QStringLiteral("A\U0001D11E"),
                       QStringLiteral("\U0010FFFD"), born, QStringLiteral("\U0001F4A9"));
        QTest::newRow("1,000 characters")
            << Someone(QString(1000, u'Q'), QString(1000, QChar(0x00E9)),
                       QString(500, u'"') + QString(500, u'\\'), born, QString(1000, u'\n'));
        QTest::newRow("line breaks in the note") << Someone(
            QStringLiteral("A"), {}, QStringLiteral("B"), born, QStringLiteral("one\ntwo\r\nthree\rfour\n"));
        QTest::newRow("controls and NUL")
            << Someone(QStringLiteral("A\tB"), QString(QChar(0)) + u'\x1f',
                       QStringLiteral("\u2028\u2029\uFEFF"), born, QStringLiteral("\b\f"));
        QTest::newRow("blanks kept as typed")
            << Someone(QStringLiteral("  john "), QStringLiteral(" "), QStringLiteral("smith  "), born);
        QTest::newRow("empty") << Someone({}, {}, {}, born);
        QTest::newRow("first and last years") << Someone(QStringLiteral("A"), {}, QStringLiteral("B"),
                                                         QDate(1900, 1, 1), QStringLiteral("2050"));
        Person local = kMary;
        local.added = QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59, 999), Qt::OffsetFromUTC, -9 * 3600);
        local.used = QDateTime(QDate(2050, 12, 31), QTime(0, 0), Qt::LocalTime);
        QTest::newRow("times of other zones") << local;
    }
    void roundTrips() {
        QFETCH(Person, person);
        const QList<Person> people{kMary, person, kAnna};
        const QString path = pathIn();
        const PeopleChange written = PeopleFile::exportJson(path, people);
        QVERIFY2(written.done, qPrintable(written.message));
        const PeopleRead read = file(path).read();
        QVERIFY2(read.fine(), qPrintable(read.message));
        QCOMPARE(read.people.size(), people.size());
        for (qsizetype i = 0; i < people.size(); ++i) {
            QCOMPARE(read.people[i], people[i]);
        }
        // Written again as read, the file does not change.
        QCOMPARE(PeopleJson(read.people), Bytes(path));
    }

    // The file is written as Qt writes JSON, byte for byte, whatever the texts hold; entries with more than
    // the program's fields, or that go back untouched, keep their place and indentation.
    void writtenAsQtWritesJson_data() {
        QTest::addColumn<QList<Person>>("people");
        QTest::newRow("no one") << QList<Person>{};
        QTest::newRow("one") << QList<Person>{kJohn};
        const QDate born(1980, 5, 17);
        QTest::newRow("odd texts") << QList<Person>{
            Someone(QStringLiteral("O\"NEIL\\"), QString(QChar(0)) + u'\x1f' + u'\x7f' + u'\t',
                    QStringLiteral("\b\f\n\r/"), born,
                    QStringLiteral("\u00e9\u0800\uFFFF\U0001F600\U0010FFFF")),
            Someone(QString(QChar(0xD800)), QString(QChar(0xDFFF)) + QChar(0xD83D),
                    QString(QChar(0xDE00)) + QChar(0xD83D), born, QString(300, QChar(0x07FF)))};
        Person timed = kMary;
        timed.added = QDateTime(QDate(2025, 1, 31), QTime(23, 59, 59, 999), Qt::OffsetFromUTC, -9 * 3600);
        timed.used = QDateTime();
        QTest::newRow("times") << QList<Person>{timed, kAnna};
    }
    void writtenAsQtWritesJson() {
        QFETCH(QList<Person>, people);
        QCOMPARE(PeopleJson(people), QtWritten(people));
    }
    void entriesBeyondOursWrittenBackAsRead() {
        QJsonObject extra = QtWrittenEntry(kJohn);
        extra.insert(QStringLiteral("colour"),
                     QJsonArray{1, 2.5, QJsonObject{{QStringLiteral("deep"), QJsonValue::Null}}, true});
        QJsonObject unusable = QtWrittenEntry(kMary);
        unusable.insert(QStringLiteral("born"), QStringLiteral("1961-02-30"));
        const QByteArray file =
            QJsonDocument(QJsonObject{{QStringLiteral("format"), 1},
                                      {QStringLiteral("people"),
                                       QJsonArray{extra, QtWrittenEntry(kAnna), 42, unusable, QJsonArray{},
                                                  QJsonValue::Null, QStringLiteral("text"), QJsonObject{}}}})
                .toJson(QJsonDocument::Indented);
        const ParsedPeople parsed = ParsePeople(file);
        QVERIFY(parsed.readable);
        QCOMPARE(parsed.people.size(), 8);
        QCOMPARE(PeopleJson(parsed.people), file);
    }

    // The usual file is read without Qt's JSON reader: what it reads, and what it refuses and why, are what
    // Qt's reader gives, whatever sits between, around or in the entries.
    void quickReaderReadsAsQtReads_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");
        const QByteArray john = EntriesOf({kJohn}).trimmed();
        const QByteArray mary = EntriesOf({kMary}).trimmed();
        const auto file = [](const QByteArray& entries) { return FileOf(entries); };
        QTest::newRow("as written") << PeopleJson({kJohn, kMary, kAnna}) << true;
        QTest::newRow("no blanks")
            << QByteArray(R"({"format":1,"people":[{"first":"A","middle":"","last":"B",)"
                          R"("born":"1990-01-01","note":"","added":"2026-03-02T09:15:30.000Z",)"
                          R"("used":"2026-03-02T09:15:30.000Z"}]})")
            << true;
        QTest::newRow("blanks of every kind")
            << "\t\r\n {\n\"format\"\t:\r1 ,\"people\" : [ " + john + " ,\n" + mary + " ] } \n"
            << true;
        QTest::newRow("two commas") << file(john + ",," + mary) << false;
        QTest::newRow("a comma at the end") << file(john + ",") << false;
        QTest::newRow("no comma") << file(john + " " + mary) << false;
        QTest::newRow("an empty list") << file("") << true;
        QTest::newRow("more after the end") << PeopleJson({kJohn}) + "x" << false;
        QTest::newRow("format 1.0") << QByteArray(R"({"format": 1.0, "people": []})") << true;
        QTest::newRow("format 10") << QByteArray(R"({"format": 10, "people": []})") << false;
        QTest::newRow("people before format") << QByteArray(R"({"people": [], "format": 1})") << true;
        QTest::newRow("an escape in a name")
            << file(QByteArray(john).replace("\"JOHN\"", "\"JO\\u0048N\\n\"") + "," + mary) << true;
        QTest::newRow("a letter beyond ASCII")
            << file(QByteArray(john).replace("\"JOHN\"", "\"J\xc3\x93HN\"") + "," + mary) << true;
        const auto named = [&](const QByteArray& name) {
            return file(QByteArray(john).replace("\"JOHN\"", "\"" + name + "\"") + "," + mary);
        };
        QTest::newRow("letters of two, three and four bytes")
            << named("\xc3\x93\xe0\xa0\x80\xed\x9f\xbf\xef\xbf\xbd\xf0\x90\x80\x80\xf4\x8f\xbf\xbf") << true;
        QTest::newRow("a noncharacter") << named("\xef\xbf\xbf") << true;
        QTest::newRow("DEL") << named("\x7f") << true;
        QTest::newRow("not UTF-8") << named("J\xc3HN") << false;
        QTest::newRow("a byte that never starts a letter") << named("J\x80") << false;
        QTest::newRow("not the shortest form") << named("\xc0\x80") << false;
        QTest::newRow("three bytes not the shortest form") << named("\xe0\x9f\xbf") << false;
        QTest::newRow("a surrogate") << named("\xed\xa0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << named("\xf4\x90\x80\x80") << false;
        QTest::newRow("F5") << named("\xf5\x80\x80\x80") << false;
        QTest::newRow("cut off before the quote") << named("\xe2\x82") << false;
        QTest::newRow("a raw tab in a name, which Qt's reader takes")
            << file(QByteArray(john).replace("\"JOHN\"", "\"JO\tHN\"") + "," + mary) << true;
        QTest::newRow("a field of a later version")
            << file(QByteArray(john).replace("{", "{\"colour\": [1, {\"deep\": \"]}\"}],") + "," + mary)
            << true;
        QTest::newRow("a field given twice")
            << file(QByteArray(john).replace("{", "{\"first\": \"JACK\",") + "," + mary) << true;
        QTest::newRow("a day that does not exist")
            << file(john + "," + QByteArray(mary).replace("1961-12-31", "1961-02-30")) << true;
        QTest::newRow("a time written otherwise")
            << file(QByteArray(john).replace(".250Z", "+01:00") + "," + mary) << true;
        QTest::newRow("entries that are not people")
            << file("42, null, \"text\", [], {}, true, " + john) << true;
        QTest::newRow("a list not closed") << file(john + ", [") << false;
        QTest::newRow("an entry not closed") << FileOf(john).chopped(2) << false;
        QTest::newRow("deep") << file(QByteArray(2000, '[') + QByteArray(2000, ']')) << false;
    }
    void quickReaderReadsAsQtReads() {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        const ParsedPeople quick = ParsePeople(file);
        const ParsedPeople byQt = ParsePeopleWithQt(file);
        QCOMPARE(quick.readable, readable);
        QCOMPARE(byQt.readable, readable);
        QCOMPARE(quick.reason, byQt.reason);
        QCOMPARE(quick.people, byQt.people);
        QCOMPARE(PeopleJson(quick.people), PeopleJson(byQt.people));
    }

    // Text with no UTF-8 form is read as the file will hold it once written again.
    void loneSurrogatesReadAsReplacement_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("expected");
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
        const ParsedPeople again = ParsePeople(PeopleJson(parsed.people));
        QVERIFY(again.readable);
        QCOMPARE(again.people, parsed.people);
    }

    void noFileIsAnEmptyList_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("no file") << QStringLiteral("people.json");
        QTest::newRow("no folder") << QStringLiteral("missing/deeper/people.json");
    }
    void noFileIsAnEmptyList() {
        QFETCH(QString, name);
        const PeopleRead read = file(pathIn(name)).read();
        QVERIFY(read.fine());
        QVERIFY(read.people.isEmpty());
        QVERIFY(read.message.isEmpty());
        QCOMPARE(Entries(m_dir->path()), QStringList());
    }

    // A file this program cannot read is left alone by reading and moved aside, whole, by the next save.
    void unreadableFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = PeopleJson({kJohn, kMary});
        QTest::newRow("not JSON") << QByteArray("John Smith, 1994-07-03\n") << QStringLiteral("not JSON");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringLiteral("not JSON");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
        QTest::newRow("cut off in an entry") << good.left(good.size() / 2) << QStringLiteral("cut off");
        QTest::newRow("cut off in a text")
            << good.left(good.indexOf("SMITH") + 2) << QStringLiteral("cut off");
        QTest::newRow("cut off before the end") << good.left(good.size() - 3) << QStringLiteral("cut off");
        QTest::newRow("a list at the top") << QByteArray("[]") << QStringLiteral("no list of people");
        QTest::newRow("people is not a list") << QByteArray(R"({"format": 1, "people": {"first": "JOHN"}})")
                                              << QStringLiteral("no list of people");
        QTest::newRow("no people") << QByteArray(R"({"format": 1})") << QStringLiteral("no list of people");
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
        QVERIFY(Put(path, bytes));
        PeopleFile people = file(path);

        const PeopleRead read = people.read();
        QVERIFY(!read.fine());
        QVERIFY(read.people.isEmpty());
        QVERIFY2(read.message.contains(Quoted(path)), qPrintable(read.message));
        QVERIFY2(read.message.contains(reason), qPrintable(read.message));
        QCOMPARE(Bytes(path), bytes);
        QCOMPARE(Entries(m_dir->path()), QStringList{QStringLiteral("people.json")});

        const PeopleChange saved = people.save(kAnna);
        QVERIFY2(saved.done, qPrintable(saved.message));
        const QString aside = path + QStringLiteral(".unreadable-2026-03-02");
        QCOMPARE(saved.movedAsideTo, aside);
        QVERIFY2(saved.message.contains(Quoted(aside)), qPrintable(saved.message));
        QCOMPARE(Bytes(aside), bytes);
        const PeopleRead after = people.read();
        QVERIFY2(after.fine(), qPrintable(after.message));
        QCOMPARE(after.people, QList<Person>{kAnna});
    }

    // A file moved aside never takes the place of one moved aside before.
    void movedAsideToAFreeName_data() {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first of the day") << QStringList() << QStringLiteral(".unreadable-2026-03-06");
        QTest::newRow("second of the day") << QStringList{QStringLiteral(".unreadable-2026-03-06")}
                                           << QStringLiteral(".unreadable-2026-03-06-2");
        QTest::newRow("fourth of the day") << QStringList{QStringLiteral(".unreadable-2026-03-06"),
                                                          QStringLiteral(".unreadable-2026-03-06-2"),
                                                          QStringLiteral(".unreadable-2026-03-06-3")}
                                           << QStringLiteral(".unreadable-2026-03-06-4");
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
            QVERIFY(Put(path + name, name.toUtf8()));
        }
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
        const auto entry = [&rest](const QByteArray& born) {
            return R"({"first": "JOHN", "middle": "", "last": "SMITH", "born": )" + born + ", " + rest + "}";
        };
        QTest::newRow("30 February") << entry(R"("1990-02-30")") << QStringLiteral("does not exist");
        QTest::newRow("29 February of 1900") << entry(R"("1900-02-29")") << QStringLiteral("does not exist");
        QTest::newRow("month 13") << entry(R"("1990-13-01")") << QStringLiteral("does not exist");
        QTest::newRow("day 0") << entry(R"("1990-01-00")") << QStringLiteral("does not exist");
        QTest::newRow("the year before the list")
            << entry(R"("1899-12-31")") << QStringLiteral("outside 1900 to 2050");
        QTest::newRow("the year after the list")
            << entry(R"("2051-01-01")") << QStringLiteral("outside 1900 to 2050");
        QTest::newRow("year 0000") << entry(R"("0000-01-01")") << QStringLiteral("does not exist");
        QTest::newRow("day without its zero") << entry(R"("1990-1-5")") << QStringLiteral("YYYY-MM-DD");
        QTest::newRow("date and time") << entry(R"("1990-01-05T00:00:00")") << QStringLiteral("YYYY-MM-DD");
        QTest::newRow("date as a number") << entry("19900105") << QStringLiteral("\"born\" is not a text");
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
        QTest::newRow("not an entry") << QByteArray("42") << QStringLiteral("not a person's entry");
        QTest::newRow("null") << QByteArray("null") << QStringLiteral("not a person's entry");
        QTest::newRow("a text") << QByteArray(R"("JOHN SMITH")") << QStringLiteral("not a person's entry");
        QTest::newRow("the first day of the list") << entry(R"("1900-01-01")") << QString();
        QTest::newRow("the last day of the list") << entry(R"("2050-12-31")") << QString();
        QTest::newRow("29 February of 2000") << entry(R"("2000-02-29")") << QString();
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
        QVERIFY(Put(path, FileOf(EntriesOf({kMary}) + ", " + entry + ", " + EntriesOf({kAnna}))));
        PeopleFile people = file(path);
        const PeopleRead read = people.read();
        QVERIFY2(read.fine(), qPrintable(read.message));
        QCOMPARE(read.people.size(), 3);
        QCOMPARE(read.people[0], kMary);
        QCOMPARE(read.people[2], kAnna);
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
        QTest::newRow("no date") << QDate();
        QTest::newRow("before the list") << QDate(1899, 12, 31);
        QTest::newRow("after the list") << QDate(2051, 1, 1);
    }
    void savingRefusesDatesThatCannotBeReckoned() {
        QFETCH(QDate, born);
        const QString path = pathIn();
        QVERIFY(Put(path, PeopleJson({kMary})));
        const QByteArray before = Bytes(path);
        const PeopleChange saved =
            file(path).save(Someone(QStringLiteral("A"), {}, QStringLiteral("B"), born));
        QVERIFY(!saved.done);
        QVERIFY2(saved.message.contains(Quoted(path)), qPrintable(saved.message));
        QVERIFY2(saved.message.contains(QStringLiteral("1900 to 2050")), qPrintable(saved.message));
        QCOMPARE(Bytes(path), before);
    }

    // When a file cannot be written, the one that was there stays byte for byte, with nothing left beside it.
    void failedWritesLeaveTheOldFile_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("failure");
        for (const char* operation : {"save", "remove", "import", "export JSON", "export CSV"}) {
            QTest::addRow("%s: parent is a file", operation) << operation << "parent is a file";
            QTest::addRow("%s: the disk fills", operation) << operation << "file size limit";
        }
    }
    void failedWritesLeaveTheOldFile() {
        QFETCH(QString, operation);
        QFETCH(QString, failure);
        const QByteArray before = PeopleJson({kMary, kJohn});
        QString existing = pathIn();
        QString path = existing;
        if (failure == "parent is a file") {
            existing = pathIn(QStringLiteral("plain"));
            path = existing + QStringLiteral("/people.json");
        }
        QVERIFY(Put(existing, before));
        const QString imported = m_dir->filePath(QStringLiteral("exported.json"));
        Person big = Someone(QStringLiteral("LONG"), {}, QStringLiteral("NOTE"), QDate(1970, 1, 1),
                             QString(4000, u'n'));
        QVERIFY(PeopleFile::exportJson(imported, {big}).done);
        const QStringList entries = Entries(m_dir->path());

        PeopleChange result;
        {
            std::optional<FileSizeLimit> limit;
            if (failure == "file size limit") {
                // Removing makes the file smaller: only a smaller limit fails it.
                limit.emplace(operation == "remove" ? 16 : before.size() + 100);
                QVERIFY(limit->isSet());
            }
            PeopleFile people = file(path);
            if (operation == "save") {
                result = people.save(big);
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
        QCOMPARE(Entries(m_dir->path()), entries);
        QCOMPARE(Bytes(existing), before);
    }

    // Undo of a deletion puts the people back as they were, not as if saved anew.
    void removedPeopleRestoredAsTheyWere() {
        const QString path = pathIn();
        PeopleFile people = file(path);
        QVERIFY(people.save(kJohn).done);
        QVERIFY(people.save(kMary).done);
        QVERIFY(people.save(kAnna).done);
        const QList<Person> before = people.read().people;
        m_now = kFriday;
        const QList<Person> gone{before[0], before[2]};
        QVERIFY(people.remove(gone).done);
        QCOMPARE(Names(people.read().people), QStringList{"MARY JONES/"});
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
        QVERIFY(Put(path, FileOf("42, null, " + john + ", {\"first\": \"JOHN\"}, 42")));
        PeopleFile people = file(path);
        const QList<Person> read = people.read().people;
        QCOMPARE(read.size(), 5);
        QVERIFY(!read[0].usable() && !read[1].usable() && !read[3].usable());

        QVERIFY(people.remove(read[0]).done);
        QList<Person> left = people.read().people;
        QCOMPARE(left.size(), 4);
        QCOMPARE(left[0].original, QJsonValue(QJsonValue::Null));
        QCOMPARE(left[3].original, QJsonValue(42));
        QVERIFY(people.remove(read[3]).done);
        QCOMPARE(people.read().people.size(), 3);
        QVERIFY(people.read().people.contains(kJohn));

        QVERIFY(people.restore({read[0], read[3]}).done);
        const QJsonArray entries =
            QJsonDocument::fromJson(Bytes(path)).object().value(QStringLiteral("people")).toArray();
        QCOMPARE(entries.size(), 5);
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
        QTest::newRow("the other changed one letter, the file's size the same")
            << QList<Person>{kJohn, kMary} << QList<Person>{johnRetyped, kMary} << "save" << maryNoted
            << QStringList{"JOHN SMITH/met at the fain", "MARY JONES/changed here"};
        QTest::newRow("the other added someone, this one removes")
            << QList<Person>{kJohn, kMary} << QList<Person>{kJohn, kMary, kAnna} << "remove" << kJohn
            << QStringList{"MARY JONES/", "ANNA BRANDT/cousin"};
        QTest::newRow("both removed the same person") << QList<Person>{kJohn, kMary} << QList<Person>{kMary}
                                                      << "remove" << kJohn << QStringList{"MARY JONES/"};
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
        QCOMPARE(mine.read().people, start);

        const QByteArray theOthers =
            byTheOther.isEmpty() ? QByteArray("{\"format\": 1, \"peop") : PeopleJson(byTheOther);
        QVERIFY(Put(path, theOthers));
        const PeopleChange changed = operation == "save" ? mine.save(person) : mine.remove(person);
        QVERIFY2(changed.done, qPrintable(changed.message));
        QCOMPARE(Names(mine.read().people), expected);
        if (byTheOther.isEmpty()) {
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
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.tryLock(0));
        PeopleFile people = file(path);
        const PeopleChange result = operation == "save"     ? people.save(kMary)
                                    : operation == "remove" ? people.remove(kJohn)
                                                            : people.import(exported);
        QVERIFY(!result.done);
        QVERIFY2(result.message.contains(Quoted(path)), qPrintable(result.message));
        QVERIFY2(result.message.contains(QStringLiteral("another copy")), qPrintable(result.message));
        QCOMPARE(Bytes(path), before);
        other.unlock();
        QVERIFY(people.save(kMary).done);
        QCOMPARE(Names(people.read().people), (QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"}));
    }

    // The same person, however the names are spaced or cased, has one entry.
    void samePersonSavedTwice_data() {
        QTest::addColumn<Person>("again");
        QTest::addColumn<QStringList>("expected");
        Person same = kJohn;
        same.note = QStringLiteral("second visit");
        QTest::newRow("exactly the same") << same << QStringList{"JOHN SMITH/second visit"};
        Person spaced = same;
        spaced.first = QStringLiteral("  john ");
        spaced.middle = QStringLiteral("Paul  ");
        spaced.last = QStringLiteral(" sMiTh");
        QTest::newRow("blanks and small letters") << spaced << QStringList{"  john   sMiTh/second visit"};
        Person otherDay = same;
        otherDay.born = QDate(1994, 7, 4);
        QTest::newRow("another day of birth")
            << otherDay << QStringList{"JOHN SMITH/met at the fair", "JOHN SMITH/second visit"};
        Person otherMiddle = same;
        otherMiddle.middle = QStringLiteral("PAULA");
        QTest::newRow("another middle name")
            << otherMiddle << QStringList{"JOHN SMITH/met at the fair", "JOHN SMITH/second visit"};
        Person tabbed = same;
        tabbed.first = QStringLiteral("\tJOHN");
        QTest::newRow("a tab is not a blank")
            << tabbed << QStringList{"JOHN SMITH/met at the fair", "\tJOHN SMITH/second visit"};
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
        m_now = kFriday;
        QVERIFY(people.save(again).done);
        const PeopleRead read = people.read();
        QCOMPARE(Names(read.people), expected);
        const Person& last = read.people.last();
        QCOMPARE(last.added, expected.size() == 1 ? kMonday : kFriday);
        QCOMPARE(last.used, kFriday);
        QCOMPARE(read.people.first().added, kMonday);
    }

    // Going through a list, an entry is the same person exactly when the two keys are equal, whatever its
    // date of birth holds (a day, a day that does not exist, nothing).
    void keyMatchesAsKeysCompare() {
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
        for (const Person& a : people) {
            for (const Person& b : people) {
                const bool equal = PersonKey(a) == PersonKey(b);
                if (PersonKey(a).matches(b) != equal) {
                    QFAIL(qPrintable(QStringLiteral("%1 %2 %3 %4 against %5 %6 %7 %8")
                                         .arg(a.first, a.middle, a.last, a.bornText, b.first, b.middle,
                                              b.last, b.bornText)));
                }
                same += equal ? 1 : 0;
            }
        }
        // Four are John born 1994-07-03 (as a day or as text), two are John of 30 February, four are alone.
        QCOMPARE(same, 4 * 4 + 2 * 2 + 4);
    }

    // An exported file merges into the list: the same person is updated, never doubled.
    void importMerges_data() {
        QTest::addColumn<QList<Person>>("start");
        QTest::addColumn<QByteArray>("imported");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("updated");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<QStringList>("expected");
        Person johnLater = kJohn;
        johnLater.first = QStringLiteral("john ");
        johnLater.note = QStringLiteral("imported note");
        const QByteArray broken =
            R"({"first": "BAD", "middle": "", "last": "DATE", "born": "1990-02-30", "note": "", )"
            R"("added": "2026-03-02T09:15:30Z", "used": "2026-03-02T09:15:30Z"})";
        QTest::newRow("into an empty list") << QList<Person>{} << PeopleJson({kJohn, kMary}) << 2 << 0 << 0
                                            << QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        QTest::newRow("the same person updated")
            << QList<Person>{kJohn, kAnna} << PeopleJson({johnLater, kMary}) << 1 << 1 << 0
            << QStringList{"john  SMITH/imported note", "ANNA BRANDT/cousin", "MARY JONES/"};
        QTest::newRow("a person twice in the import")
            << QList<Person>{} << PeopleJson({kMary, kJohn, johnLater}) << 2 << 0 << 1
            << QStringList{"MARY JONES/", "JOHN SMITH/met at the fair"};
        QTest::newRow("an entry that cannot be used")
            << QList<Person>{kAnna} << FileOf(EntriesOf({kMary}) + "," + broken) << 1 << 0 << 1
            << QStringList{"ANNA BRANDT/cousin", "MARY JONES/"};
        QTest::newRow("nothing new") << QList<Person>{kJohn, kMary} << PeopleJson({kMary, kJohn}) << 0 << 2
                                     << 0 << QStringList{"JOHN SMITH/met at the fair", "MARY JONES/"};
        QTest::newRow("an empty list") << QList<Person>{kJohn} << PeopleJson({}) << 0 << 0 << 0
                                       << QStringList{"JOHN SMITH/met at the fair"};
    }
    void importMerges() {
        QFETCH(QList<Person>, start);
        QFETCH(QByteArray, imported);
        QFETCH(int, added);
        QFETCH(int, updated);
        QFETCH(int, skipped);
        QFETCH(QStringList, expected);
        const QString path = pathIn();
        const QString exported = pathIn(QStringLiteral("exported.json"));
        QVERIFY(PeopleFile::exportJson(path, start).done);
        QVERIFY(Put(exported, imported));
        PeopleFile people = file(path);
        const PeopleImport result = people.import(exported);
        QVERIFY2(result.done, qPrintable(result.message));
        QCOMPARE(result.added, added);
        QCOMPARE(result.updated, updated);
        QCOMPARE(result.skipped, skipped);
        QCOMPARE(Names(people.read().people), expected);
        QCOMPARE(Bytes(exported), imported);
    }

    // An import that cannot be read changes nothing and says which file it was.
    void importOfAnUnreadableFile_data() {
        QTest::addColumn<QByteArray>("imported");
        QTest::newRow("not JSON") << QByteArray("first,last\r\nJOHN,SMITH\r\n");
        QTest::newRow("later format") << QByteArray(R"({"format": 2, "people": []})");
        QTest::newRow("no file") << QByteArray();
    }
    void importOfAnUnreadableFile() {
        QFETCH(QByteArray, imported);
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
        QCOMPARE(result.added + result.updated + result.skipped, 0);
        QCOMPARE(Bytes(path), before);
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
        const PeopleChange written = PeopleFile::exportCsv(path, {person, person});
        QVERIFY2(written.done, qPrintable(written.message));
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
        QCOMPARE(QFileInfo(path).permissions() & modeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // Without a path of its own the file lives in the user's data folder, which is made on the first save.
    void defaultFileInTheDataFolder() {
        const QString data = qEnvironmentVariable("XDG_DATA_HOME");
        const QString path = PeopleFile::defaultPath();
        QVERIFY2(path.startsWith(data + u'/') && path.endsWith(QStringLiteral("/people.json")),
                 qPrintable(path));
        QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
        PeopleFile people;
        QCOMPARE(people.path(), path);
        QVERIFY(people.read().people.isEmpty());
        const PeopleChange saved = people.save(kAnna);
        QVERIFY2(saved.done, qPrintable(saved.message));
        QCOMPARE(Names(people.read().people), QStringList{"ANNA BRANDT/cousin"});
        QVERIFY(people.read().people.first().used.isValid());
    }

    // A long list goes to the file and comes back whole and in order.
    void tenThousandPeople() {
        QList<Person> many;
        many.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            Person person =
                Someone(QStringLiteral("FIRST%1").arg(i), i % 3 == 0 ? QString() : QStringLiteral("M"),
                        QStringLiteral("LAST\u00C9%1").arg(i * 7919 % 10007),
                        QDate(1900, 1, 1).addDays(i * 4), QStringLiteral("note\n%1").arg(i));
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
        QVERIFY(people.save(changed).done);
        const PeopleRead after = people.read();
        QCOMPARE(after.people.size(), many.size());
        QCOMPARE(after.people[5000].note, QStringLiteral("changed"));
        QCOMPARE(after.people[4999], many[4999]);
        QCOMPARE(after.people[9999], many[9999]);
    }
};

QTEST_GUILESS_MAIN(TestPeopleFile)
#include "test_people_file.moc"
