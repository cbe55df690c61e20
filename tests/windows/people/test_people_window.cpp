#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "build_config.h"
#include "people/people_file.h"
#include "people/people_json.h"
#include "support/find_child.h"
#include "support/people_test_support.h"
#include "support/recorders.h"
#include "support/rules_test_support.h"
#include "support/settle_events.h"
#include "windows/common/qt_text.h"
#include "windows/people/people_window.h"
#include "windows/window_test_support.h"

using namespace qx;
using qx::test::child;

Q_DECLARE_METATYPE(qx::Person)

namespace {

const QDate kToday(2026, 5, 14);
const QDateTime kNow(kToday.startOfDay(Qt::UTC).addSecs(3600 * 9));

enum Column { First, Middle, Last, Born, Number, Note };

Person Someone(const QString& first, const QString& middle, const QString& last, QDate born,
               const QString& note = {}) {
    return qx::test::MakePerson(first, middle, last, born, note, kNow);
}

const Person kJohn = Someone(QStringLiteral("JOHN"), QStringLiteral("PAUL"), QStringLiteral("SMITH"),
                             QDate(1994, 7, 3), QStringLiteral("met at the fair"));
const Person kMary = Someone(QStringLiteral("MARY"), QString(), QStringLiteral("JONES"), QDate(1961, 12, 31));
const Person kAnna = Someone(QStringLiteral("ANNA"), QStringLiteral("LUISA"), QStringLiteral("BRANDT"),
                             QDate(2000, 2, 29), QStringLiteral("Cousin"));
const Person kAdam = Someone(QStringLiteral("ADAM"), QString(), QStringLiteral("SMITH"), QDate(1980, 1, 1));

// The cells of the visible rows, column by column, as "First Middle Last".
QStringList Rows(QTableView* list, int column = -1) {
    QStringList rows;
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (column >= 0) {
            rows << model->index(row, column).data().toString();
            continue;
        }
        rows << QStringList{model->index(row, First).data().toString(),
                            model->index(row, Middle).data().toString(),
                            model->index(row, Last).data().toString()}
                    .join(u' ');
    }
    return rows;
}

QStringList FirstNames(const QList<Person>& people) {
    QStringList names;
    for (const Person& person : people) {
        names << person.first;
    }
    names.sort();
    return names;
}

void SelectRow(QTableView* list, int row) {
    list->setFocus();
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int RowOf(QTableView* list, const QString& first) {
    return static_cast<int>(Rows(list, First).indexOf(first));
}

}  // namespace

class TestPeopleWindow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<PeopleFile> m_file;
    QPointer<PeopleWindow> m_window;

    QString path() const { return m_dir.filePath(QStringLiteral("people.json")); }

    PeopleWindow* open(const QList<Person>& people, const Rules& rules = kProgramRules) {
        for (const Person& person : people) {
            if (!m_file->save(person).done) {
                qFatal("could not save %s", qPrintable(person.first));
            }
        }
        m_window = new PeopleWindow(*m_file, rules, qx::test::FixedClock(kToday));
        m_window->show();
        m_window->activateWindow();
        if (!QTest::qWaitForWindowActive(m_window)) {
            qFatal("the people window did not become active");
        }
        return m_window;
    }

    QTableView* list() { return child<QTableView>(m_window.data(), "peopleList"); }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        QFile::remove(path());
        m_file = std::make_unique<PeopleFile>(path(), [] { return kNow; });
        qx::test::UnexpectedMessages::expectNone();
    }

    void cleanup() {
        delete m_window;
        qx::test::SettleEvents();
        QCOMPARE(qx::test::UnexpectedMessages::takeUnexpected(), 0);
    }

    void listsPeopleSortedByLastFirstMiddle() {
        open({kJohn, kMary, kAnna, kAdam});
        QCOMPARE(Rows(list()),
                 (QStringList{QStringLiteral("ANNA LUISA BRANDT"), QStringLiteral("MARY  JONES"),
                              QStringLiteral("ADAM  SMITH"), QStringLiteral("JOHN PAUL SMITH")}));
        QCOMPARE(Rows(list(), Born),
                 (QStringList{QStringLiteral("2000-02-29"), QStringLiteral("1961-12-31"),
                              QStringLiteral("1980-01-01"), QStringLiteral("1994-07-03")}));
        QCOMPARE(Rows(list(), Note).value(3), kJohn.note);
        QCOMPARE(m_window->windowTitle(), QStringLiteral(QX_APP_TITLE " - People"));
    }

    void numberFollowsTheRules_data() {
        QTest::addColumn<Rules>("rules");
        QTest::newRow("this program's rules") << kProgramRules;
        QTest::newRow("book rules") << kBookRules;
        QTest::newRow("age from birthday")
            << qx::test::With(kProgramRules, Rule::Age, int(AgeRule::Birthday));
    }

    void numberFollowsTheRules() {
        QFETCH(Rules, rules);
        const QList<Person> people{kJohn, kMary, kAnna, kAdam};
        const auto expected = [&people](const Rules& under) {
            QStringList numbers;
            for (const Person& p : people) {
                numbers << p.first + u'=' +
                               QString::number(
                                   ReckonNumber({Utf16View(p.first), Utf16View(p.middle), Utf16View(p.last)},
                                                ToDate(p.born), under, ToDate(kToday)));
            }
            numbers.sort();
            return numbers;
        };
        const auto shown = [this] {
            QStringList numbers;
            const QStringList firsts = Rows(list(), First);
            const QStringList values = Rows(list(), Number);
            for (qsizetype i = 0; i < firsts.size(); ++i) {
                numbers << firsts[i] + u'=' + values[i];
            }
            numbers.sort();
            return numbers;
        };
        open(people, rules);
        QCOMPARE(shown(), expected(rules));
        // Set afterwards, the rules change the column as well.
        m_window->setRules(kProgramRules);
        QCOMPARE(shown(), expected(kProgramRules));
        m_window->setRules(rules);
        QCOMPARE(shown(), expected(rules));
    }

    void filterFindsNamesAndNoteOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("nothing typed") << QString() << QStringList{"ANNA", "MARY", "JOHN"};
        QTest::newRow("last name, other case") << "SMI" << QStringList{"JOHN"};
        QTest::newRow("first name") << "mar" << QStringList{"MARY"};
        QTest::newRow("middle name") << "luisa" << QStringList{"ANNA"};
        QTest::newRow("note") << "FAIR" << QStringList{"JOHN"};
        QTest::newRow("in several people") << "n" << QStringList{"ANNA", "MARY", "JOHN"};
        QTest::newRow("a date is not searched") << "1994" << QStringList{};
        QTest::newRow("nobody") << "zzz" << QStringList{};
    }

    void filterFindsNamesAndNoteOnly() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        open({kJohn, kMary, kAnna});
        QTest::keyClicks(child<QLineEdit>(m_window.data(), "filterBox"), text);
        QCOMPARE(Rows(list(), First), shown);
    }

    // Typing in the find box keeps the chosen people who are still shown, and only those: Delete never
    // removes someone the list no longer shows.
    void findKeepsTheChosenPeopleStillShown() {
        open({kJohn, kMary, kAnna, kAdam});
        list()->setFocus();
        list()->selectAll();
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        list()->selectionModel()->select(list()->model()->index(RowOf(list(), QStringLiteral("MARY")), 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        auto* find = child<QLineEdit>(m_window.data(), "filterBox");
        QTest::keyClicks(find, QStringLiteral("smith"));
        QCOMPARE(Rows(list(), First), (QStringList{"ADAM", "JOHN"}));
        QCOMPARE(list()->currentIndex().row(), 1);
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list()->selectionModel()->selectedRows().at(0).row(), 1);

        find->clear();
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "ADAM", "JOHN"}));
        QCOMPARE(list()->currentIndex().row(), 3);
        QTest::keyClicks(find, QStringLiteral("jo"));  // John, Mary Jones: Mary comes back unchosen
        QCOMPARE(Rows(list(), First), (QStringList{"MARY", "JOHN"}));
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ADAM", "ANNA", "MARY"}));
    }

    void openAndChartEmitThePerson_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("chart");
        QTest::newRow("Open button") << "openButton" << false;
        QTest::newRow("Enter") << "enter" << false;
        QTest::newRow("Return") << "return" << false;
        QTest::newRow("double-click") << "double-click" << false;
        QTest::newRow("Alt+O") << "alt+o" << false;
        QTest::newRow("Life Chart button") << "lifeChartButton" << true;
        QTest::newRow("Alt+C") << "alt+c" << true;
    }

    void openAndChartEmitThePerson() {
        QFETCH(QString, how);
        QFETCH(bool, chart);
        open({kJohn, kMary, kAnna});
        QSignalSpy opened(m_window.data(), &PeopleWindow::openRequested);
        QSignalSpy charted(m_window.data(), &PeopleWindow::lifeChartRequested);
        const int row = RowOf(list(), QStringLiteral("MARY"));
        SelectRow(list(), row);
        if (how == u"enter" || how == u"return") {
            QTest::keyClick(list(), how == u"enter" ? Qt::Key_Enter : Qt::Key_Return);
        } else if (how == u"double-click") {
            QWidget* cells = list()->viewport();
            const QPoint at = list()->visualRect(list()->model()->index(row, Last)).center();
            QTest::mouseClick(cells, Qt::LeftButton, {}, at);
            QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        } else if (how.startsWith(u"alt+")) {
            QTest::keyClick(m_window.data(), Qt::Key(Qt::Key_A + (how.back().unicode() - u'a')),
                            Qt::AltModifier);
        } else {
            child<QPushButton>(m_window.data(), how.toLatin1().constData())->click();
        }
        QSignalSpy& spy = chart ? charted : opened;
        QTRY_COMPARE(spy.count(), 1);  // a mnemonic clicks after a short press
        QCOMPARE((chart ? opened : charted).count(), 0);
        const auto person = spy.at(0).at(0).value<Person>();
        QCOMPARE(person.first, kMary.first);
        QCOMPARE(person.last, kMary.last);
        QCOMPARE(person.born, kMary.born);
    }

    void deleteThenUndoBringsThePersonBack_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("buttons") << false;
        QTest::newRow("Delete and Ctrl+Z") << true;
    }

    void deleteThenUndoBringsThePersonBack() {
        QFETCH(bool, byKeys);
        open({kJohn, kMary, kAnna});
        auto* undo = child<QPushButton>(m_window.data(), "undoButton");
        QVERIFY(!undo->isEnabled());
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        if (byKeys) {
            QTest::keyClick(list(), Qt::Key_Delete);
        } else {
            child<QPushButton>(m_window.data(), "deleteButton")->click();
        }
        QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ANNA", "MARY"}));
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY"}));
        QVERIFY(undo->isEnabled());

        // Two at once come back at once.
        list()->selectAll();
        if (byKeys) {
            QTest::keyClick(list(), Qt::Key_Delete);
        } else {
            child<QPushButton>(m_window.data(), "deleteButton")->click();
        }
        QCOMPARE(m_file->read().people.size(), 0);

        const auto undoOnce = [&] {
            if (byKeys) {
                QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
            } else {
                undo->click();
            }
        };
        undoOnce();
        QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ANNA", "MARY"}));
        undoOnce();
        const QList<Person> back = m_file->read().people;
        QCOMPARE(FirstNames(back), (QStringList{"ANNA", "JOHN", "MARY"}));
        const auto john =
            std::find_if(back.cbegin(), back.cend(), [](const Person& p) { return p.first == "JOHN"; });
        QCOMPARE(john->note, kJohn.note);
        QCOMPARE(john->middle, kJohn.middle);
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "JOHN"}));
        QVERIFY(!undo->isEnabled());
    }

    void editChangesThePerson() {
        open({kJohn, kMary});
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        QTest::keyClick(m_window.data(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(m_window->findChild<QDialog*>(QStringLiteral("personDialog")));
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QCOMPARE(child<QLineEdit>(dialog, "lastNameBox")->text(), kJohn.last);
        QCOMPARE(child<QComboBox>(dialog, "yearList")->currentText(), QStringLiteral("1994"));
        QCOMPARE(child<QComboBox>(dialog, "monthList")->currentIndex(), 6);
        QCOMPARE(child<QComboBox>(dialog, "dayList")->currentText(), QStringLiteral("3"));
        child<QLineEdit>(dialog, "firstNameBox")->setText(QStringLiteral("JONATHAN"));
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(3);
        child<QPlainTextEdit>(dialog, "noteBox")->setPlainText(QStringLiteral("two\nlines"));
        QTest::keyClick(child<QLineEdit>(dialog, "firstNameBox"), Qt::Key_Return);
        qx::test::SettleEvents();

        const QList<Person> people = m_file->read().people;
        QCOMPARE(FirstNames(people), (QStringList{"JONATHAN", "MARY"}));
        const Person& edited =
            people.constFirst().first == "JONATHAN" ? people.constFirst() : people.constLast();
        QCOMPARE(edited.born, QDate(1994, 7, 4));
        QCOMPARE(edited.note, QStringLiteral("two\nlines"));
        QCOMPARE(edited.middle, kJohn.middle);
        QCOMPARE(Rows(list(), First), (QStringList{"MARY", "JONATHAN"}));
        QCOMPARE(m_window->findChild<QDialog*>(QStringLiteral("personDialog")), nullptr);
    }

    // Made into another saved person by Edit, the two are joined only when the user says so, naming that
    // person; both notes stay, and Undo takes the two apart again. Cancel changes nothing, not a byte.
    void editOntoAnotherPersonAsksAndJoins_data() {
        QTest::addColumn<bool>("join");
        QTest::newRow("cancel") << false;
        QTest::newRow("join") << true;
    }
    void editOntoAnotherPersonAsksAndJoins() {
        QFETCH(bool, join);
        const Person anne = Someone(QStringLiteral("ANNE"), {}, QStringLiteral("O'BRIEN"), QDate(1980, 1, 2),
                                    QStringLiteral("Anne's own note"));
        open({kJohn, anne});
        const QByteArray before = [this] {
            QFile file(path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        SelectRow(list(), RowOf(list(), QStringLiteral("ANNE")));
        child<QPushButton>(m_window.data(), "editButton")->click();
        QTRY_VERIFY(m_window->findChild<QDialog*>(QStringLiteral("personDialog")));
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        child<QLineEdit>(dialog, "firstNameBox")->setText(QStringLiteral("JOHN"));
        child<QLineEdit>(dialog, "middleNameBox")->setText(QStringLiteral("PAUL"));
        child<QLineEdit>(dialog, "lastNameBox")->setText(QStringLiteral("SMITH"));
        child<QComboBox>(dialog, "yearList")->setCurrentText(QStringLiteral("1994"));
        child<QComboBox>(dialog, "monthList")->setCurrentIndex(6);
        child<QComboBox>(dialog, "dayList")->setCurrentText(QStringLiteral("3"));
        child<QPlainTextEdit>(dialog, "noteBox")->setPlainText(QStringLiteral("another note"));

        qx::test::MessageRecorder messages(join ? QMessageBox::Yes : QMessageBox::Cancel);
        dialog->accept();
        qx::test::SettleEvents();
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
        QVERIFY2(messages.texts()[0].contains(QStringLiteral("JOHN PAUL SMITH, born 3 July 1994")),
                 qPrintable(messages.texts()[0]));
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        file.close();
        if (!join) {
            QCOMPARE(after, before);
            QCOMPARE(Rows(list(), First), (QStringList{"ANNE", "JOHN"}));
            return;
        }
        QCOMPARE(Rows(list(), First), QStringList{"JOHN"});
        QCOMPARE(m_file->read().people.constFirst().note, QStringLiteral("another note\n\nmet at the fair"));
        QCOMPARE(m_file->read().people.constFirst().added, kNow);

        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(list(), First), (QStringList{"ANNE", "JOHN"}));
        const QList<Person> undone = m_file->read().people;
        QVERIFY(std::find_if(undone.cbegin(), undone.cend(), [](const Person& p) {
                    return p.first == "ANNE" && p.note == "Anne's own note";
                }) != undone.cend());
        QVERIFY(std::find_if(undone.cbegin(), undone.cend(), [](const Person& p) {
                    return p.first == "JOHN" && p.note == "met at the fair";
                }) != undone.cend());
    }

    void editRefusesWhatTheFormRefuses_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no first name") << ""
                                       << ""
                                       << "Smith" << 1 << 1 << "Please Enter Your First Name"
                                       << "firstNameBox";
        QTest::newRow("no last name") << "John"
                                      << ""
                                      << "" << 1 << 1 << "Please Enter Your Last Name"
                                      << "lastNameBox";
        QTest::newRow("first name without a letter")
            << "123"
            << ""
            << "Smith" << 1 << 1 << "Please Enter Your First Name Using The Letters A To Z"
            << "firstNameBox";
        QTest::newRow("middle name without a letter")
            << "John"
            << "--"
            << "Smith" << 1 << 1 << "Please Enter Your Middle Name Using The Letters A To Z"
            << "middleNameBox";
        QTest::newRow("last name of blanks")
            << "John"
            << ""
            << "   " << 1 << 1 << "Please Enter Your Last Name Using The Letters A To Z"
            << "lastNameBox";
        QTest::newRow("30 February") << "John"
                                     << ""
                                     << "Smith" << 30 << 2 << "Please Enter Correct Date Or Month!"
                                     << "dayList";
        QTest::newRow("31 April") << "John"
                                  << ""
                                  << "Smith" << 31 << 4 << "Please Enter Correct Date Or Month !"
                                  << "dayList";
    }

    void editRefusesWhatTheFormRefuses() {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        open({kJohn});
        const QByteArray before = [this] {
            QFile file(path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        SelectRow(list(), 0);
        child<QPushButton>(m_window.data(), "editButton")->click();
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QVERIFY(dialog);
        child<QLineEdit>(dialog, "firstNameBox")->setText(first);
        child<QLineEdit>(dialog, "middleNameBox")->setText(middle);
        child<QLineEdit>(dialog, "lastNameBox")->setText(last);
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(day - 1);
        child<QComboBox>(dialog, "monthList")->setCurrentIndex(month - 1);

        qx::test::MessageRecorder messages;
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(messages.texts(), QStringList{message});
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), dialog->findChild<QWidget*>(focus));
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        dialog->reject();
    }

    void importMergesAndSaysHowMany() {
        open({kJohn, kMary});
        Person newer = kMary;
        newer.note = QStringLiteral("from the other computer");
        const QString exported = m_dir.filePath(QStringLiteral("exported.json"));
        QVERIFY(PeopleFile::exportJson(exported, {newer, kAnna, kAdam, kAnna}).done);

        qx::test::MessageRecorder messages;
        m_window->importFrom(exported);
        QCOMPARE(messages.requests.size(), 1);
        QVERIFY2(messages.texts().constFirst().contains(
                     QStringLiteral("2 added, 1 joined with the same person in your list, 0 already there as "
                                    "they are, 0 skipped.")),
                 qPrintable(messages.texts().constFirst()));
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "ADAM", "JOHN"}));
        QCOMPARE(Rows(list(), Note).value(1), newer.note);
    }

    // Entries skipped by an import are told with why: the first three, then how many more.
    void importSaysWhyEntriesWereSkipped() {
        open({});
        const QString exported = m_dir.filePath(QStringLiteral("exported.json"));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": 1, "people": [42, null, "x", [], {"first": "A"}]})");
        file.close();
        qx::test::MessageRecorder messages;
        m_window->importFrom(exported);
        QCOMPARE(messages.requests.size(), 1);
        const QString text = messages.texts().constFirst();
        QVERIFY2(text.contains(QStringLiteral("0 added")) && text.contains(QStringLiteral("5 skipped")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("entry 1: the entry is not a person's entry")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("entry 3: the entry is not a person's entry")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("entry 4")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("and 2 more.")), qPrintable(text));
    }

    void failuresOfTheFileAreShown_data() {
        QTest::addColumn<QString>("what");
        QTest::newRow("import of a missing file") << "import";
        QTest::newRow("delete while another copy holds the file") << "delete";
    }

    void failuresOfTheFileAreShown() {
        QFETCH(QString, what);
        open({kJohn});
        qx::test::MessageRecorder messages;
        if (what == u"import") {
            m_window->importFrom(m_dir.filePath(QStringLiteral("nowhere.json")));
            QVERIFY(messages.texts().value(0).contains(QStringLiteral("nowhere.json")));
        } else {
            QLockFile other(path() + QStringLiteral(".lock"));
            QVERIFY(other.tryLock(0));
            SelectRow(list(), 0);
            QTest::keyClick(list(), Qt::Key_Delete);
            QCOMPARE(messages.requests.size(), 1);
            QCOMPARE(messages.requests.constFirst().icon, QMessageBox::Warning);
            QVERIFY(!child<QPushButton>(m_window.data(), "undoButton")->isEnabled());
        }
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(Rows(list(), First), QStringList{"JOHN"});
        QCOMPARE(m_file->read().people.size(), 1);
    }

    void exportWritesTheChosenFormat_data() {
        QTest::addColumn<int>("format");
        QTest::newRow("JSON") << int(PeopleWindow::ExportFormat::Json);
        QTest::newRow("CSV") << int(PeopleWindow::ExportFormat::Csv);
    }

    void exportWritesTheChosenFormat() {
        QFETCH(int, format);
        open({kJohn, kMary});
        const QString target = m_dir.filePath(QStringLiteral("out"));
        QFile::remove(target);
        qx::test::MessageRecorder messages;
        m_window->exportTo(target, PeopleWindow::ExportFormat(format));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.constFirst().icon, QMessageBox::Information);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QList<Person> people = m_file->read().people;
        QCOMPARE(bytes,
                 format == int(PeopleWindow::ExportFormat::Csv) ? PeopleCsv(people) : PeopleJson(people));
        if (format == int(PeopleWindow::ExportFormat::Json)) {
            QCOMPARE(FirstNames(ParsePeople(bytes).people), (QStringList{"JOHN", "MARY"}));
        } else {
            QVERIFY(bytes.contains("JOHN") && bytes.contains("1961-12-31"));
            QVERIFY(!bytes.startsWith('{'));
        }
    }

    void unusableEntryIsListedButCannotBeOpened() {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": 1, "people": [
            {"first": "ZED", "middle": "", "last": "Aaron", "born": "1990-02-30", "note": "typo",
             "added": "2026-01-01T10:00:00Z", "used": "2026-01-01T10:00:00Z"},
            {"first": "MARY", "middle": "", "last": "JONES", "born": "1961-12-31", "note": "",
             "added": "2026-01-01T10:00:00Z", "used": "2026-01-01T10:00:00Z"}]})");
        file.close();
        open({});
        QCOMPARE(Rows(list(), First), (QStringList{"ZED", "MARY"}));
        QCOMPARE(Rows(list(), Number).value(0), QString());
        QVERIFY(!Rows(list(), Number).value(1).isEmpty());
        const QString why = list()->model()->index(0, Last).data(Qt::ToolTipRole).toString();
        QVERIFY2(why.contains(QStringLiteral("cannot be used")), qPrintable(why));

        QSignalSpy opened(m_window.data(), &PeopleWindow::openRequested);
        QSignalSpy charted(m_window.data(), &PeopleWindow::lifeChartRequested);
        SelectRow(list(), 0);
        QVERIFY(!child<QPushButton>(m_window.data(), "openButton")->isEnabled());
        QVERIFY(!child<QPushButton>(m_window.data(), "lifeChartButton")->isEnabled());
        QVERIFY(child<QPushButton>(m_window.data(), "editButton")->isEnabled());
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(opened.count() + charted.count(), 0);
        SelectRow(list(), 1);
        QVERIFY(child<QPushButton>(m_window.data(), "openButton")->isEnabled());

        // Deleted, it comes back by Undo as it was written.
        SelectRow(list(), 0);
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(Rows(list(), First), QStringList{"MARY"});
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(list(), First), (QStringList{"ZED", "MARY"}));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // As it came, not as this program writes times ("2026-01-01T10:00:00.000Z", as Mary's now is).
        QVERIFY(file.readAll().contains(R"("added":"2026-01-01T10:00:00Z")"));
        file.close();

        // Edited into a real date, it is the same entry made usable: the broken one is gone.
        SelectRow(list(), 0);
        child<QPushButton>(m_window.data(), "editButton")->click();
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QVERIFY(dialog);
        QCOMPARE(child<QComboBox>(dialog, "yearList")->currentText(), QStringLiteral("1990"));
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(27);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        const QList<Person> people = m_file->read().people;
        QCOMPARE(people.size(), 2);
        for (const Person& person : people) {
            QVERIFY2(person.usable(), qPrintable(person.problem));
        }
        QCOMPARE(Rows(list(), Born).value(0), QStringLiteral("1990-02-28"));
    }

    void fitsTheScreenAtTwiceTheScale() {
        open({kJohn, kMary, kAnna});
        // 1280 x 900 pixels at 2x: 640 x 450, less a title bar and borders.
        const QSize room = QSize(640, 450).shrunkBy(QMargins(8, 32, 8, 8));
        const QSize least = m_window->minimumSizeHint();
        QVERIFY2(least.width() <= room.width() && least.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(least.width()).arg(least.height())));
        m_window->resize(least.expandedTo(m_window->minimumSize()));
        QTest::qWait(0);
        for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
            QVERIFY2(m_window->rect().contains(
                         QRect(button->mapTo(m_window.data(), QPoint(0, 0)), button->size())),
                     qPrintable(button->objectName()));
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text().remove(u'&')),
                     qPrintable(button->objectName()));
        }
        for (QLabel* label : m_window->findChildren<QLabel*>()) {
            QVERIFY2(label->isHidden() || label->width() >= label->sizeHint().width(),
                     qPrintable(label->objectName()));
        }
        QVERIFY(!list()->accessibleName().isEmpty());
        QVERIFY(!child<QLineEdit>(m_window.data(), "filterBox")->accessibleName().isEmpty());
    }

    void closingDeletesTheWindow() {
        open({kJohn});
        m_window->close();
        qx::test::SettleEvents();
        QVERIFY(m_window.isNull());
    }
};

QTEST_MAIN(TestPeopleWindow)
#include "test_people_window.moc"
