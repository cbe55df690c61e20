/*
 * Drives the people window through Qt Test. Each slot fills a people file in a temporary folder
 * and opens the window on it with a fixed clock and chosen rules. It then acts as a user would,
 * with keys, clicks, header clicks and edits in the person dialog. Finally it checks the visible
 * rows, the signals the window emits, the questions it asks and the bytes left in the file. init
 * makes a fresh file object before every slot, and cleanup deletes the window, lets pending events
 * run and fails on any unexpected message. File dialogs block in their own event loop, so they are
 * answered by a polling timer: AnswerFileDialogs starts it before the click that opens them, and
 * DialogsAnswered stops it afterwards.
 */
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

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

// Lets a Person be held in a QVariant. The signal spies need this when a slot reads the emitted
// person back with value<Person>().
Q_DECLARE_METATYPE(qx::Person)

namespace {

// The fixed day handed to the window's clock and to ReckonNumber when the expected numbers are
// worked out, so the Number column does not depend on the day the suite runs.
const QDate kToday(2026, 5, 14);
// Nine hours (3600 * 9 seconds) into the fixed day, in UTC. It is used as the people file's clock
// and as every fixture's time, and a join is later checked to leave this value as the kept
// person's added time.
const QDateTime kNow(kToday.startOfDay(Qt::UTC).addSecs(3600 * 9));

// The table's columns in the order these slots assume. The values 0 to 5 are passed straight to
// model indexes and header sections, so a change in the window's column order must be made here
// too.
enum Column { First, Middle, Last, Born, Number, Note };

// Builds a person through the shared helper, stamping it with kNow so every person made here
// carries the same time.
Person Someone(const QString& first, const QString& middle, const QString& last, QDate born,
               const QString& note = {}) {
    return qx::test::MakePerson(first, middle, last, born, note, kNow);
}

// Four fixtures chosen so each sort shows: two share the last name SMITH and differ only in first
// name, MARY and ADAM have no middle name, ANNA and JOHN have notes, and ANNA's birthday falls on
// a leap day.
const Person kJohn = Someone(QStringLiteral("JOHN"), QStringLiteral("PAUL"), QStringLiteral("SMITH"),
                             QDate(1994, 7, 3), QStringLiteral("met at the fair"));
const Person kMary = Someone(QStringLiteral("MARY"), QString(), QStringLiteral("JONES"), QDate(1961, 12, 31));
const Person kAnna = Someone(QStringLiteral("ANNA"), QStringLiteral("LUISA"), QStringLiteral("BRANDT"),
                             QDate(2000, 2, 29), QStringLiteral("Cousin"));
const Person kAdam = Someone(QStringLiteral("ADAM"), QString(), QStringLiteral("SMITH"), QDate(1980, 1, 1));

// The cells of the visible rows, column by column, as "First Middle Last".
QStringList Rows(QTableView* list, int column = -1) {
    // Collects one string per visible row, top to bottom, read through the view's model, so it
    // reflects the current sort and the current Find text.
    QStringList rows;
    QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // With a column given, returns that column's text alone. Otherwise the three names are
        // joined with single spaces, so an empty middle name leaves two spaces, as in "MARY
        // JONES".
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

// Returns the first names sorted, so a person list read back from the file can be compared without
// depending on the order the file keeps.
QStringList FirstNames(const QList<Person>& people) {
    QStringList names;
    for (const Person& person : people) {
        names << person.first;
    }
    names.sort();
    return names;
}

// Gives the list focus, as a user's click would, before making the row current. ClearAndSelect
// with Rows leaves that row as the only chosen one.
void SelectRow(QTableView* list, int row) {
    list->setFocus();
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Gives -1 when no visible row has that first name. SelectRow would then receive an invalid index,
// so callers pass names they know are shown.
int RowOf(QTableView* list, const QString& first) {
    return static_cast<int>(Rows(list, First).indexOf(first));
}

// Types `text` key by key, letters beyond ASCII as an input method would give them.
void Type(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        // keyClick with a char maps it to a key code, which works only for ASCII. Other letters
        // are sent as bare text with Qt::Key_unknown, so the line edit inserts the character from
        // the event's text alone.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// A click on a column's caption, as the user sorts the list.
void ClickHeader(QTableView* list, int column) {
    // Aims at the middle of the section. sectionViewportPosition is already in viewport
    // coordinates and allows for scrolling, and the click goes to the header's viewport because
    // the sections are drawn there.
    QHeaderView* header = list->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The first names of the chosen rows, in the list's order, and the first name on the current row.
QStringList ChosenFirstNames(QTableView* list) {
    QStringList names;
    // selectedRows returns indexes in the order they were chosen. Sorting QModelIndex values
    // orders them by row, so the names come out top to bottom.
    QModelIndexList rows = list->selectionModel()->selectedRows(First);
    std::sort(rows.begin(), rows.end());
    for (const QModelIndex& row : rows) {
        names << row.data().toString();
    }
    return names;
}

QString CurrentFirstName(QTableView* list) {
    // Gives an empty string when nothing is current, as after Find has hidden every row.
    const QModelIndex current = list->currentIndex();
    return current.isValid() ? list->model()->index(current.row(), First).data().toString() : QString();
}

}  // namespace

// QTest runs the private slots in the order they are declared, calling init before each one and
// cleanup after. Each slot therefore starts from an empty people file and no window.
class TestPeopleWindow : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole run. init deletes people.json inside it, and export slots
    // that need a clean folder make their own QTemporaryDir.
    QTemporaryDir m_dir;
    // Remade by init for every slot. The window holds the file by reference, so it must outlive
    // the window, which cleanup deletes first.
    std::unique_ptr<PeopleFile> m_file;
    // A QPointer becomes null when the window deletes itself, which the Escape and close slots
    // check. It also lets cleanup delete a window that is already gone without harm.
    QPointer<PeopleWindow> m_window;

    // The people file the window and m_file share; the window is never given a separate path.
    QString path() const { return m_dir.filePath(QStringLiteral("people.json")); }

    // Saves each person through the shared file before the window exists, so the window reads them
    // at construction. A failed save stops the run, since every later check would be about the
    // wrong data.
    PeopleWindow* open(const QList<Person>& people, const Rules& rules = kProgramRules) {
        for (const Person& person : people) {
            if (!m_file->save(person).done) {
                qFatal("could not save %s", qPrintable(person.first));
            }
        }
        // The fixed clock sets the window's today to kToday, matching the day used for the
        // expected numbers.
        m_window = new PeopleWindow(*m_file, rules, qx::test::FixedClock(kToday));
        m_window->show();
        m_window->activateWindow();
        // Waits until the window is active, because mnemonics such as Alt+E and shortcuts such as
        // Ctrl+Z only reach an active window.
        if (!QTest::qWaitForWindowActive(m_window)) {
            qFatal("the people window did not become active");
        }
        return m_window;
    }

    // Looked up by object name on each call rather than kept, so a slot never holds a pointer into
    // a window that has been deleted.
    QTableView* list() { return child<QTableView>(m_window.data(), "peopleList"); }

    // The file dialogs to come, answered in turn: the type to choose ("json" or "csv") and the file to
    // accept, or no file to cancel. A question of Qt's own is counted as a failure and answered No.
    struct FileAnswer {
        // Matched against the dialog's name filters as the text "(*." + type + ")".
        QString type;
        // An empty file means the dialog is cancelled.
        QString file;
    };
    // Consumed in order, one answer for each new file dialog the timer sees.
    QList<FileAnswer> m_answers;
    // Counts the file dialogs met so far and indexes the next answer in m_answers.
    int m_answered = 0;
    // Any QMessageBox that the timer meets as the active modal widget is counted here.
    // DialogsAnswered then reports failure instead of a count.
    int m_foreignBoxes = 0;
    // An optional hook called with each new dialog before it is answered, so a slot can read its
    // filters and folder.
    std::function<void(QFileDialog*)> m_onDialog;
    // A QPointer, so the repeated deletes in AnswerFileDialogs and DialogsAnswered are harmless
    // once the timer is gone.
    QPointer<QTimer> m_answerer;

    // Answered once the timer's tick is over: a timer does not fire again while its tick is running, and a
    // dialog's answer may open another.
    template <typename Answer>
    static void Later(QObject* dialog, Answer answer) {
        // A queued call with the dialog as context runs the answer from the event loop, after the
        // current timer tick has returned.
        QMetaObject::invokeMethod(dialog, answer, Qt::QueuedConnection);
    }

    // Must be called before the click that opens a dialog, because that click does not return
    // until every dialog it opens has closed. The 5 ms timer keeps polling from inside those
    // nested event loops.
    void AnswerFileDialogs(const QList<FileAnswer>& answers) {
        m_answers = answers;
        m_answered = 0;
        m_foreignBoxes = 0;
        // Drops any timer left from an earlier call, so two pollers never answer the same dialog.
        delete m_answerer;
        m_answerer = new QTimer(this);
        m_answerer->setInterval(5);
        // Captured by value into a mutable lambda, this remembers the last dialog answered. A
        // dialog seen again on later ticks while it is still closing is therefore not answered
        // twice.
        QPointer<QWidget> last;
        connect(m_answerer, &QTimer::timeout, this, [this, last]() mutable {
            // Whatever modal window is on top at this tick: the file dialog, a message box of its
            // own, or nothing.
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ++m_foreignBoxes;
                // Answers No, so the dialog this question belongs to stays open and is met again
                // below.
                Later(box, [box] { box->done(QMessageBox::No); });
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // The same dialog seen again after one of its own questions is rejected, ending its
            // loop. The counted question already makes DialogsAnswered fail.
            if (dialog && dialog == last && m_foreignBoxes > 0) {
                Later(dialog,
                      [dialog] { dialog->reject(); });  // back in the dialog after a question of its own
                return;
            }
            // Nothing modal, or the dialog already answered and still closing: waits for the next
            // tick.
            if (!dialog || dialog == last) {
                return;
            }
            last = dialog;
            // QList::value gives a default FileAnswer past the end, whose empty file makes the
            // dialog cancel below.
            const FileAnswer answer = m_answers.value(m_answered++);  // more dialogs than answers: cancelled
            if (m_onDialog) {
                m_onDialog(dialog);
            }
            if (answer.file.isEmpty()) {
                Later(dialog, [dialog] { dialog->reject(); });
                return;
            }
            // Selects every filter containing the chosen type in parentheses. For example,
            // "(*.csv)" matches a filter ending that way, but not the combined "People files
            // (*.json *.csv)".
            for (const QString& filter : dialog->nameFilters()) {
                if (filter.contains(QStringLiteral("(*.") + answer.type + u')')) {
                    dialog->selectNameFilter(filter);
                }
            }
            // The file is chosen before accepting, so the dialog accepts with this name, as if the
            // user had typed it.
            dialog->selectFile(answer.file);
            Later(dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });  // as the Save button does
        });
        m_answerer->start();
    }

    // How many file dialogs came; stops answering.
    int DialogsAnswered() {
        delete m_answerer;
        m_onDialog = nullptr;
        // Returns -1 when a foreign question came, so a QCOMPARE against 1 or 2 fails, with the
        // warning above it in the log.
        if (m_foreignBoxes > 0) {
            qWarning("%d questions were asked past the program's message boxes", m_foreignBoxes);
            return -1;
        }
        return m_answered;
    }

private slots:
    void init() {
        // Every later path lives in this folder, so nothing can run without it.
        QVERIFY(m_dir.isValid());
        // Removes the file the previous slot left, so open() starts from no people.
        QFile::remove(path());
        // The file's clock always returns kNow, so times it writes can be compared exactly.
        m_file = std::make_unique<PeopleFile>(path(), [] { return kNow; });
        qx::test::UnexpectedMessages::expectNone();
    }

    void cleanup() {
        // Deleted before the next slot replaces m_file, since the window uses the file.
        delete m_window;
        // Lets deferred deletions and queued calls run, so messages they produce are counted
        // before the check.
        qx::test::SettleEvents();
        QCOMPARE(qx::test::UnexpectedMessages::takeUnexpected(), 0);
    }

    void listsPeopleSortedByLastFirstMiddle() {
        // The default order is last, then first, then middle name. ADAM SMITH therefore comes
        // before JOHN SMITH, and BRANDT before JONES before SMITH.
        open({kJohn, kMary, kAnna, kAdam});
        QCOMPARE(Rows(list()),
                 (QStringList{QStringLiteral("ANNA LUISA BRANDT"), QStringLiteral("MARY  JONES"),
                              QStringLiteral("ADAM  SMITH"), QStringLiteral("JOHN PAUL SMITH")}));
        // Dates of birth are shown as year-month-day, in the same row order.
        QCOMPARE(Rows(list(), Born),
                 (QStringList{QStringLiteral("2000-02-29"), QStringLiteral("1961-12-31"),
                              QStringLiteral("1980-01-01"), QStringLiteral("1994-07-03")}));
        QCOMPARE(Rows(list(), Note).value(3), kJohn.note);
        QCOMPARE(m_window->windowTitle(), QStringLiteral(QX_APP_TITLE " - People"));
    }

    // Three rule sets: the program's own, the book's, and the program's with the age taken from
    // the birthday.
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
        // The numbers are worked out with ReckonNumber from the same inputs the window gets: the
        // three names as UTF-16 views, the date of birth, the rules and the fixed day. Each is
        // paired with a first name as "FIRST=number" and the list sorted, so row order plays no
        // part.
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
        // Pairs each row's first name with its Number cell by row index, then sorts like the
        // expected list.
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
        // Expected rows are first names in the default order: BRANDT, JONES, SMITH. "n" is in
        // ANNA, JONES and JOHN, so all three stay; "1994" finds no one because the date of birth
        // is not searched.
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
        // keyClicks types one key at a time, so the list is refiltered after each letter just as
        // it is for a user.
        QTest::keyClicks(child<QLineEdit>(m_window.data(), "filterBox"), text);
        QCOMPARE(Rows(list(), First), shown);
    }

    // Typing in the find box keeps the chosen people who are still shown, and only those: Delete never
    // removes someone the list no longer shows.
    void findKeepsTheChosenPeopleStillShown() {
        open({kJohn, kMary, kAnna, kAdam});
        list()->setFocus();
        // After selectAll, SelectRow clears the selection down to John, and the Select call adds
        // Mary, leaving John current and both chosen.
        list()->selectAll();
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        list()->selectionModel()->select(list()->model()->index(RowOf(list(), QStringLiteral("MARY")), 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
        auto* find = child<QLineEdit>(m_window.data(), "filterBox");
        // "smith" shows ADAM and JOHN. Mary is hidden and must leave the selection, while John
        // stays current and is the only chosen row, now at row 1.
        QTest::keyClicks(find, QStringLiteral("smith"));
        QCOMPARE(Rows(list(), First), (QStringList{"ADAM", "JOHN"}));
        QCOMPARE(list()->currentIndex().row(), 1);
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list()->selectionModel()->selectedRows().at(0).row(), 1);

        find->clear();
        // Clearing Find shows everyone again, with John still current at row 3 in the default
        // order.
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "ADAM", "JOHN"}));
        QCOMPARE(list()->currentIndex().row(), 3);
        QTest::keyClicks(find, QStringLiteral("jo"));  // John, Mary Jones: Mary comes back unchosen
        QCOMPARE(Rows(list(), First), (QStringList{"MARY", "JOHN"}));
        // Only John is chosen, so Delete must leave ADAM, ANNA and MARY in the file, although Mary
        // is shown.
        QTest::keyClick(list(), Qt::Key_Delete);
        QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ADAM", "ANNA", "MARY"}));
    }

    // --- sorting and finding ---

    // Names sort as the user's language sorts them: a letter with marks beside its base letter, or where the
    // language has it so, after Z; with no language chosen, beside its base letter.
    void namesSortAsTheUsersLanguageDoes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lastNames");
        // With É and Ö beside their base letters, the order is E, É, O, Ö, Z.
        const QStringList beside{"EBERT", "\u00c9LAN", "\u00d6BERG", "OLSEN", "ZORN"};
        QTest::newRow("German") << "de_DE" << beside;
        QTest::newRow("English") << "en_US" << beside;
        QTest::newRow("no language chosen") << "C" << beside;
        QTest::newRow("Swedish: \u00d6 after Z")
            << "sv_SE" << QStringList{"EBERT", "\u00c9LAN", "OLSEN", "ZORN", "\u00d6BERG"};
    }

    void namesSortAsTheUsersLanguageDoes() {
        QFETCH(QString, locale);
        QFETCH(QStringList, lastNames);
        // The default locale is set before the window is built and put back straight after. The
        // window must take its sorting from the locale at construction, and later slots get the
        // usual default.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        QList<Person> people;
        // Every person is KIM with no middle name, so only the last name can order them, and they
        // are saved in a scrambled order.
        for (const QString last : {"ZORN", "\u00d6BERG", "OLSEN", "\u00c9LAN", "EBERT"}) {
            people << Someone(QStringLiteral("KIM"), QString(), last, QDate(1970, 1, 1));
        }
        open(people);
        QLocale::setDefault(before);
        QCOMPARE(Rows(list(), Last), lastNames);
        // The Last column sorts the same way.
        ClickHeader(list(), Last);
        QCOMPARE(Rows(list(), Last), lastNames);
    }

    // A click on a column's caption sorts by that column, a second click the other way; people alike in it
    // stay in the list's own order (last, first and middle name, date of birth). The chosen people stay
    // chosen.
    void headerClickSortsAndASecondClickReverses_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");  // first names, top to bottom
        QTest::addColumn<QStringList>("descending");
        // Ties keep the list's own order even when descending. For Last descending, the two SMITHs
        // stay ADAM before JOHN, and for Middle ascending, MARY and ADAM, with no middle name,
        // come first in list order.
        QTest::newRow("First") << int(First) << QStringList{"ADAM", "ANNA", "JOHN", "MARY"}
                               << QStringList{"MARY", "JOHN", "ANNA", "ADAM"};
        QTest::newRow("Middle") << int(Middle) << QStringList{"MARY", "ADAM", "ANNA", "JOHN"}
                                << QStringList{"JOHN", "ANNA", "MARY", "ADAM"};
        QTest::newRow("Last") << int(Last) << QStringList{"ANNA", "MARY", "ADAM", "JOHN"}
                              << QStringList{"ADAM", "JOHN", "MARY", "ANNA"};
        QTest::newRow("Born") << int(Born) << QStringList{"MARY", "ADAM", "JOHN", "ANNA"}
                              << QStringList{"ANNA", "JOHN", "ADAM", "MARY"};
        QTest::newRow("Note") << int(Note) << QStringList{"MARY", "ADAM", "ANNA", "JOHN"}
                              << QStringList{"JOHN", "ANNA", "MARY", "ADAM"};
    }

    void headerClickSortsAndASecondClickReverses() {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QFETCH(QStringList, descending);
        open({kJohn, kMary, kAnna, kAdam});
        // Checks the starting order, so every later order is known to come from the header clicks.
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "ADAM", "JOHN"}));
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        QHeaderView* header = list()->horizontalHeader();

        ClickHeader(list(), column);
        QCOMPARE(Rows(list(), First), ascending);
        QCOMPARE(header->sortIndicatorSection(), column);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        QCOMPARE(CurrentFirstName(list()), QStringLiteral("JOHN"));
        QCOMPARE(ChosenFirstNames(list()), QStringList{"JOHN"});

        ClickHeader(list(), column);
        QCOMPARE(Rows(list(), First), descending);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(CurrentFirstName(list()), QStringLiteral("JOHN"));
        QCOMPARE(ChosenFirstNames(list()), QStringList{"JOHN"});

        // Find keeps the order chosen: everyone but Anna has an m.
        QTest::keyClicks(child<QLineEdit>(m_window.data(), "filterBox"), QStringLiteral("m"));
        // Find is typed after the descending click, and the expected rows are the descending order
        // with ANNA removed, so Find must keep the sort.
        QStringList found = descending;
        found.removeAll(QStringLiteral("ANNA"));
        QCOMPARE(Rows(list(), First), found);
    }

    // The Number column sorts by the numbers' values: 11 after 9, not between 1 and 2.
    void numbersSortByValue() {
        // Born this year, IVY ANN ABE is 9 + 1 + 1 = 11, a master number that book rules keep.
        const Person ivy = Someone(QStringLiteral("IVY"), QStringLiteral("ANN"), QStringLiteral("ABE"),
                                   QDate(kToday.year(), 1, 1));
        open({kJohn, kMary, kAnna, kAdam, ivy}, kBookRules);
        // Reads the Number column as integers. Sorting these values gives the order a sort by
        // value must show, which sorting by text would break for 11 and 9.
        const auto values = [this] {
            QList<int> numbers;
            for (const QString& number : Rows(list(), Number)) {
                numbers << number.toInt();
            }
            return numbers;
        };
        // Without an 11 in the column, text and value sorting could agree and the check would
        // prove nothing.
        QVERIFY2(values().contains(11), qPrintable(Rows(list(), Number).join(u' ')));
        ClickHeader(list(), Number);
        QList<int> sorted = values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(values(), sorted);
        ClickHeader(list(), Number);
        // The second click reverses the order; equal values compare equal either way, so exact
        // reversal is enough.
        std::reverse(sorted.begin(), sorted.end());
        QCOMPARE(values(), sorted);
    }

    void findIgnoresCaseAndMarks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // The third person is given as "Jose" but listed as JOSE, so the list shows names in
        // capitals. "mueller" finds nobody, since letters are matched with their marks dropped,
        // not spelt out.
        QTest::newRow("no marks typed") << "muller" << QStringList{"HANS"};
        QTest::newRow("capitals") << "MULLER" << QStringList{"HANS"};
        QTest::newRow("the marks typed") << "m\u00fcller" << QStringList{"HANS"};
        QTest::newRow("a capital with marks typed") << "M\u00dcL" << QStringList{"HANS"};
        QTest::newRow("with and without marks") << "jose" << QStringList{"JOS\u00c9", "JOSE"};
        QTest::newRow("marks typed, none in a name") << "JOS\u00c9" << QStringList{"JOS\u00c9", "JOSE"};
        QTest::newRow("a last name") << "garcia" << QStringList{"JOS\u00c9"};
        QTest::newRow("a note") << "cafe" << QStringList{"JOSE"};
        QTest::newRow("nobody") << "mueller" << QStringList{};
    }

    void findIgnoresCaseAndMarks() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        open({Someone(QStringLiteral("HANS"), QString(), QStringLiteral("M\u00dcLLER"), QDate(1950, 3, 3)),
              Someone(QStringLiteral("JOS\u00c9"), QString(), QStringLiteral("GARC\u00cdA"),
                      QDate(1960, 4, 4)),
              Someone(QStringLiteral("Jose"), QString(), QStringLiteral("RUIZ"), QDate(1970, 5, 5),
                      QStringLiteral("met at the caf\u00e9"))});
        // Type sends the letters with marks as text, as an input method would, so Find sees them
        // as the user would type them.
        Type(child<QLineEdit>(m_window.data(), "filterBox"), text);
        QCOMPARE(Rows(list(), First), shown);
    }

    // --- the keyboard ---

    void escapeClosesTheWindow_data() {
        // Each row puts the keyboard in a different place, to show that Escape closes the window
        // from any of them.
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the list") << "peopleList";
        QTest::newRow("in the find box") << "filterBox";
        QTest::newRow("on a button") << "importButton";
    }

    void escapeClosesTheWindow() {
        QFETCH(QString, focus);
        open({kJohn, kMary});
        auto* widget = m_window->findChild<QWidget*>(focus);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        // The window deletes itself on close; the QPointer is null only once deferred deletes have
        // run.
        qx::test::SettleEvents();
        QVERIFY(m_window.isNull());
    }

    // When Find leaves people in the list and none of those chosen before, the first is chosen, so that
    // Open, Edit and Delete work at once; Enter in the find box opens the chosen person.
    void findChoosesTheFirstFoundAndEnterOpensIt_data() {
        QTest::addColumn<QString>("chosenBefore");  // a first name, or none
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chosenAfter");
        QTest::addColumn<int>("key");
        // Each row gives: the first name chosen before (empty for none), the text for Find, the
        // person who should be chosen after, and the key to press.
        QTest::newRow("none chosen, Return") << ""
                                             << "smith"
                                             << "ADAM" << int(Qt::Key_Return);
        QTest::newRow("none chosen, keypad Enter") << ""
                                                   << "smith"
                                                   << "ADAM" << int(Qt::Key_Enter);
        // "smith" hides MARY, so the first row shown, ADAM, must be chosen in her place.
        QTest::newRow("the chosen one hidden") << "MARY"
                                               << "smith"
                                               << "ADAM" << int(Qt::Key_Return);
        QTest::newRow("the chosen one still shown") << "JOHN"
                                                    << "smith"
                                                    << "JOHN" << int(Qt::Key_Enter);
        QTest::newRow("found in a note") << ""
                                         << "cous"
                                         << "ANNA" << int(Qt::Key_Return);
        // With nobody shown, nothing is chosen, the three buttons are off and Enter emits nothing.
        QTest::newRow("nobody found") << "MARY"
                                      << "zzz"
                                      << "" << int(Qt::Key_Return);
    }

    void findChoosesTheFirstFoundAndEnterOpensIt() {
        QFETCH(QString, chosenBefore);
        QFETCH(QString, text);
        QFETCH(QString, chosenAfter);
        QFETCH(int, key);
        open({kJohn, kMary, kAnna, kAdam});
        if (!chosenBefore.isEmpty()) {
            SelectRow(list(), RowOf(list(), chosenBefore));
        }
        // The spy is made after open, so it records only what the keys in this slot cause.
        QSignalSpy opened(m_window.data(), &PeopleWindow::openRequested);
        auto* find = child<QLineEdit>(m_window.data(), "filterBox");
        find->setFocus();
        QTest::keyClicks(find, text);
        QCOMPARE(CurrentFirstName(list()), chosenAfter);
        QCOMPARE(ChosenFirstNames(list()), chosenAfter.isEmpty() ? QStringList() : QStringList{chosenAfter});
        // Open, Edit and Delete must be enabled exactly when someone is chosen.
        for (const char* button : {"openButton", "editButton", "deleteButton"}) {
            QVERIFY2(child<QPushButton>(m_window.data(), button)->isEnabled() == !chosenAfter.isEmpty(),
                     button);
        }
        // The keypad's Enter is sent with KeypadModifier, as a real keypad press carries it.
        QTest::keyClick(find, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(opened.count(), chosenAfter.isEmpty() ? 0 : 1);
        if (!chosenAfter.isEmpty()) {
            QCOMPARE(opened.at(0).at(0).value<Person>().first, chosenAfter);
        }
    }

    // Enter and Return press the button that has the keyboard; back in the list, they open the person and
    // press no button.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Delete, Return") << "deleteButton" << int(Qt::Key_Return);
        QTest::newRow("Delete, keypad Enter") << "deleteButton" << int(Qt::Key_Enter);
        QTest::newRow("Open, Return") << "openButton" << int(Qt::Key_Return);
        QTest::newRow("Life Chart, keypad Enter") << "lifeChartButton" << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        // The keypad flag goes with Enter only, as a keyboard sends it.
        const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        open({kJohn, kMary, kAnna});
        QSignalSpy opened(m_window.data(), &PeopleWindow::openRequested);
        QSignalSpy charted(m_window.data(), &PeopleWindow::lifeChartRequested);
        SelectRow(list(), RowOf(list(), QStringLiteral("MARY")));
        auto* pressed = child<QPushButton>(m_window.data(), button.toLatin1().constData());
        // Focus is set with TabFocusReason, as when the user tabs onto the button, and the next
        // line makes sure the button took it.
        pressed->setFocus(Qt::TabFocusReason);
        QVERIFY(pressed->hasFocus());
        QTest::keyClick(pressed, Qt::Key(key), keypad);
        // Delete removes Mary from the file; the other buttons emit Mary through their signal.
        if (button == u"deleteButton") {
            QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ANNA", "JOHN"}));
        } else {
            QSignalSpy& spy = button == u"openButton" ? opened : charted;
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).value<Person>().first, QStringLiteral("MARY"));
        }
        // The file and the open count are recorded before the list's turn, so that turn can be
        // shown to change neither the file nor any signal but openRequested.
        const QList<Person> before = m_file->read().people;
        const qsizetype openedBefore = opened.count();

        SelectRow(list(), RowOf(list(), QStringLiteral("ANNA")));
        // With the list focused, Enter opens Anna, deletes nothing, and leaves the chart signal at
        // its earlier count.
        QTest::keyClick(list(), Qt::Key(key), keypad);
        QCOMPARE(opened.count(), openedBefore + 1);
        QCOMPARE(opened.last().at(0).value<Person>().first, QStringLiteral("ANNA"));
        QVERIFY(m_file->read().people == before);
        QCOMPARE(charted.count(), button == u"lifeChartButton" ? 1 : 0);
    }

    // Reloading for a person saved elsewhere shows and chooses them, clearing Find only where it hides them.
    void reloadChoosesThePersonGiven_data() {
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("findAfter");
        // "smith" keeps the reloaded JOHN SMITH in view, so Find stays as typed. "jones" would
        // hide him, so Find is cleared.
        QTest::newRow("nothing to find") << ""
                                         << "";
        QTest::newRow("found") << "smith"
                               << "smith";
        QTest::newRow("hidden by Find") << "jones"
                                        << "";
    }

    void reloadChoosesThePersonGiven() {
        QFETCH(QString, find);
        QFETCH(QString, findAfter);
        open({kMary, kAnna, kAdam});
        SelectRow(list(), RowOf(list(), QStringLiteral("ANNA")));
        auto* findBox = child<QLineEdit>(m_window.data(), "filterBox");
        QTest::keyClicks(findBox, find);
        // The person is saved straight to the file first, and reload is then told which person to
        // show.
        QVERIFY(m_file->save(kJohn).done);  // as the main window saves
        m_window->reload(kJohn);
        QCOMPARE(findBox->text(), findAfter);
        QVERIFY(Rows(list(), First).contains(QStringLiteral("JOHN")));
        QCOMPARE(CurrentFirstName(list()), QStringLiteral("JOHN"));
        QCOMPARE(ChosenFirstNames(list()), QStringList{"JOHN"});
    }

    void openAndChartEmitThePerson_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("chart");
        QTest::newRow("Open button") << "openButton" << false;
        QTest::newRow("Enter") << "enter" << false;
        QTest::newRow("Return") << "return" << false;
        QTest::newRow("double-click") << "double-click" << false;
        // The Alt rows use the buttons' mnemonics.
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
            // A single click comes first, as a real double-click starts with one, and both land at
            // the centre of the Last cell.
            QWidget* cells = list()->viewport();
            const QPoint at = list()->visualRect(list()->model()->index(row, Last)).center();
            QTest::mouseClick(cells, Qt::LeftButton, {}, at);
            QTest::mouseDClick(cells, Qt::LeftButton, {}, at);
        } else if (how.startsWith(u"alt+")) {
            // Turns the row's letter into a key code. For "alt+c", Qt::Key_A plus 2 gives
            // Qt::Key_C.
            QTest::keyClick(m_window.data(), Qt::Key(Qt::Key_A + (how.back().unicode() - u'a')),
                            Qt::AltModifier);
        } else {
            child<QPushButton>(m_window.data(), how.toLatin1().constData())->click();
        }
        QSignalSpy& spy = chart ? charted : opened;
        QTRY_COMPARE(spy.count(), 1);  // a mnemonic clicks after a short press
        // The other signal must stay silent, so each way of asking fires only its own signal.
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
        // Undo starts disabled, with nothing deleted yet.
        auto* undo = child<QPushButton>(m_window.data(), "undoButton");
        QVERIFY(!undo->isEnabled());
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        if (byKeys) {
            QTest::keyClick(list(), Qt::Key_Delete);
        } else {
            child<QPushButton>(m_window.data(), "deleteButton")->click();
        }
        // The file and the list must both lose John at once, without a reload.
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
        // The first undo brings back the pair deleted last; the second brings back John.
        undoOnce();
        QCOMPARE(FirstNames(m_file->read().people), (QStringList{"ANNA", "MARY"}));
        undoOnce();
        const QList<Person> back = m_file->read().people;
        QCOMPARE(FirstNames(back), (QStringList{"ANNA", "JOHN", "MARY"}));
        const auto john =
            std::find_if(back.cbegin(), back.cend(), [](const Person& p) { return p.first == "JOHN"; });
        // John comes back whole, with his note and middle name as they were.
        QCOMPARE(john->note, kJohn.note);
        QCOMPARE(john->middle, kJohn.middle);
        // John is back in his sorted place, and Undo is disabled again with nothing left to undo.
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "JOHN"}));
        QVERIFY(!undo->isEnabled());
    }

    void editChangesThePerson() {
        open({kJohn, kMary});
        SelectRow(list(), RowOf(list(), QStringLiteral("JOHN")));
        // Alt+E uses Edit's mnemonic, and QTRY_VERIFY waits, since a mnemonic may press the button
        // only after a short delay.
        QTest::keyClick(m_window.data(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(m_window->findChild<QDialog*>(QStringLiteral("personDialog")));
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QCOMPARE(child<QLineEdit>(dialog, "lastNameBox")->text(), kJohn.last.toUpper());
        QCOMPARE(child<QComboBox>(dialog, "yearList")->currentText(), QStringLiteral("1994"));
        // The month list counts from zero, so index 6 is the seventh month.
        QCOMPARE(child<QComboBox>(dialog, "monthList")->currentIndex(), 6);
        QCOMPARE(child<QComboBox>(dialog, "dayList")->currentText(), QStringLiteral("3"));
        child<QLineEdit>(dialog, "firstNameBox")->setText(QStringLiteral("JONATHAN"));
        // Index 3 in the day list is day 4, moving John's birthday on by one day.
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(3);
        child<QPlainTextEdit>(dialog, "noteBox")->setPlainText(QStringLiteral("two\nlines"));
        // Return in a name box accepts the dialog, and the settle lets the save finish before the
        // file is read.
        QTest::keyClick(child<QLineEdit>(dialog, "firstNameBox"), Qt::Key_Return);
        qx::test::SettleEvents();

        const QList<Person> people = m_file->read().people;
        // The name boxes write a to z as capitals, as the main window's do.
        QCOMPARE(FirstNames(people), (QStringList{"JONATHAN", "MARY"}));
        const Person& edited =
            people.constFirst().first == "JONATHAN" ? people.constFirst() : people.constLast();
        QCOMPARE(edited.born, QDate(1994, 7, 4));
        QCOMPARE(edited.note, QStringLiteral("two\nlines"));
        QCOMPARE(edited.middle, kJohn.middle.toUpper());
        // As JONATHAN SMITH, he now sorts after MARY JONES, and the dialog is gone.
        QCOMPARE(Rows(list(), First), (QStringList{"MARY", "JONATHAN"}));
        QCOMPARE(m_window->findChild<QDialog*>(QStringLiteral("personDialog")), nullptr);
    }

    // The Edit boxes write names as the main window's boxes do: a to z as capitals, and where letters with
    // marks count, those as capitals too.
    void editBoxesWriteNamesAsTheFormDoes_data() {
        QTest::addColumn<bool>("foldMarks");
        QTest::addColumn<QString>("shown");
        // Without folding marks, the boxes make only a to z capitals, so é and ü stay lower case
        // on screen. With folding, they show as É and Ü.
        QTest::newRow("A to Z") << false << QStringLiteral("JOS\u00e9 M\u00fcLLER");
        QTest::newRow("letters with marks count") << true << QStringLiteral("JOS\u00c9 M\u00dcLLER");
    }

    void editBoxesWriteNamesAsTheFormDoes() {
        QFETCH(bool, foldMarks);
        QFETCH(QString, shown);
        // FoldMarks is set through the Letters rule only in the second row.
        open({kJohn}, foldMarks ? qx::test::With(kProgramRules, Rule::Letters, int(LetterRule::FoldMarks))
                                : kProgramRules);
        SelectRow(list(), 0);
        child<QPushButton>(m_window.data(), "editButton")->click();
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QVERIFY(dialog);
        // The person's names as the form would show them.
        QCOMPARE(child<QLineEdit>(dialog, "firstNameBox")->text(), QStringLiteral("JOHN"));
        QCOMPARE(child<QLineEdit>(dialog, "middleNameBox")->text(), QStringLiteral("PAUL"));
        auto* middle = child<QLineEdit>(dialog, "middleNameBox");
        middle->setFocus();
        // Selecting all first makes the typing replace PAUL rather than add to it.
        middle->selectAll();
        Type(middle, QStringLiteral("jos\u00e9 m\u00fcller"));
        QCOMPARE(middle->text(), shown);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        const QList<Person> people = m_file->read().people;
        QCOMPARE(people.size(), 1);
        // Kept in the one form of a name, every letter a capital, whatever the boxes showed.
        QCOMPARE(people.constFirst().middle, QStringLiteral("JOS\u00c9 M\u00dcLLER"));
    }

    // The date of birth is chosen as in the main window: Month, Day, Year, left to right and in the order
    // of the Tab key, with the main window's lists.
    void editDateOfBirthIsMonthDayYear() {
        open({kJohn});
        SelectRow(list(), 0);
        child<QPushButton>(m_window.data(), "editButton")->click();
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QVERIFY(dialog);
        auto* month = child<QComboBox>(dialog, "monthList");
        auto* day = child<QComboBox>(dialog, "dayList");
        auto* year = child<QComboBox>(dialog, "yearList");
        // Each box's left edge in the dialog's coordinates, so boxes in nested layouts compare on
        // one scale.
        const auto left = [dialog](QWidget* w) { return w->mapTo(dialog, QPoint(0, 0)).x(); };
        QVERIFY2(left(month) < left(day) && left(day) < left(year),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(left(month)).arg(left(day)).arg(left(year))));
        // Starting from the last name box, three Tabs must visit month, day and year in that
        // order.
        child<QLineEdit>(dialog, "lastNameBox")->setFocus();
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            visited << dialog->focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"monthList", "dayList", "yearList"}));
        const auto entries = [](QComboBox* combo) {
            QStringList all;
            for (int i = 0; i < combo->count(); ++i) {
                all << combo->itemText(i);
            }
            return all;
        };
        QCOMPARE(entries(month), (QStringList{"January", "February", "March", "April", "May", "June", "July",
                                              "August", "September", "October", "November", "December"}));
        // The day list always holds 31 entries, whatever month is chosen; impossible days are
        // refused when OK is pressed.
        QCOMPARE(entries(day).size(), 31);
        QCOMPARE(entries(day).constLast(), QStringLiteral("31"));
        // The year list runs from kFirstBirthYear to kLastBirthYear.
        QCOMPARE(entries(year).constFirst(), QString::number(kFirstBirthYear));
        QCOMPARE(entries(year).constLast(), QString::number(kLastBirthYear));
        QCOMPARE(month->currentText(), QStringLiteral("July"));
        QCOMPARE(day->currentText(), QStringLiteral("3"));
        QCOMPARE(year->currentText(), QStringLiteral("1994"));
        // Rejecting leaves the file as it was, so cleanup has no save to wait for.
        dialog->reject();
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
        // Anne is edited into John's exact names and date of birth, giving the window a clash with
        // a saved person.
        const Person anne = Someone(QStringLiteral("ANNE"), {}, QStringLiteral("O'BRIEN"), QDate(1980, 1, 2),
                                    QStringLiteral("Anne's own note"));
        open({kJohn, anne});
        // The file's bytes before the edit, so Cancel can be shown to write nothing at all.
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

        // The recorder is given Yes or Cancel for the row; its requests are checked below.
        qx::test::MessageRecorder messages(join ? QMessageBox::Yes : QMessageBox::Cancel);
        dialog->accept();
        qx::test::SettleEvents();
        QCOMPARE(messages.requests.size(), 1);
        // A single question with Yes and Cancel, naming the person as their full name and date of
        // birth.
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
        // After a join, one row is left. The edited note comes first, then a blank line, then
        // John's own note.
        QCOMPARE(m_file->read().people.constFirst().note, QStringLiteral("another note\n\nmet at the fair"));
        QCOMPARE(m_file->read().people.constFirst().added, kNow);

        // The window is activated again after the question, so Ctrl+Z reaches it.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
        // One undo restores both people, each with their own note.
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
        // Each row sets the three names, a day and month counted from 1, the one message expected,
        // and the box that should get focus.
        QTest::newRow("no first name") << ""
                                       << ""
                                       << "SMITH" << 1 << 1 << "Please Enter Your First Name"
                                       << "firstNameBox";
        QTest::newRow("no last name") << "JOHN"
                                      << ""
                                      << "" << 1 << 1 << "Please Enter Your Last Name"
                                      << "lastNameBox";
        QTest::newRow("first name without a letter")
            << "123"
            << ""
            << "SMITH" << 1 << 1 << "Please Enter Your First Name Using The Letters A To Z"
            << "firstNameBox";
        QTest::newRow("middle name without a letter")
            << "JOHN"
            << "--"
            << "SMITH" << 1 << 1 << "Please Enter Your Middle Name Using The Letters A To Z"
            << "middleNameBox";
        QTest::newRow("last name of blanks")
            << "JOHN"
            << ""
            << "   " << 1 << 1 << "Please Enter Your Last Name Using The Letters A To Z"
            << "lastNameBox";
        // The day list accepts 30 and 31 for any month, so these two dates reach the check on OK.
        QTest::newRow("30 February") << "JOHN"
                                     << ""
                                     << "SMITH" << 30 << 2 << "Please Enter Correct Date Or Month!"
                                     << "dayList";
        QTest::newRow("31 April") << "JOHN"
                                  << ""
                                  << "SMITH" << 31 << 4 << "Please Enter Correct Date Or Month !"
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
        // The file's bytes, compared again at the end to prove a refused edit writes nothing.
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
        // The day and month are counted from 1 in the data, and their lists from zero.
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(day - 1);
        child<QComboBox>(dialog, "monthList")->setCurrentIndex(month - 1);

        qx::test::MessageRecorder messages;
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        // Exactly one message, with the expected text.
        QCOMPARE(messages.texts(), QStringList{message});
        // A refused OK leaves the dialog open, with focus on the box to fix and the file
        // unchanged.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->focusWidget(), dialog->findChild<QWidget*>(focus));
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        dialog->reject();
    }

    void importMergesAndSaysHowMany() {
        open({kJohn, kMary});
        // Mary with a changed note stands for a copy of her edited elsewhere.
        Person newer = kMary;
        newer.note = QStringLiteral("from the other computer");
        const QString exported = m_dir.filePath(QStringLiteral("exported.json"));
        // The exported file holds the changed Mary, Anna, Adam and Anna again. The counts below
        // say 2 added and 1 joined, so the second Anna adds nothing new.
        QVERIFY(PeopleFile::exportJson(exported, {newer, kAnna, kAdam, kAnna}).done);

        qx::test::MessageRecorder messages;
        m_window->importFrom(exported);
        QCOMPARE(messages.requests.size(), 1);
        QVERIFY2(messages.texts().constFirst().contains(
                     QStringLiteral("2 added, 1 joined with the same person in your list, 0 already there as "
                                    "they are, 0 skipped.")),
                 qPrintable(messages.texts().constFirst()));
        // Anna and Adam join the list, and row 1, MARY JONES, shows the imported note.
        QCOMPARE(Rows(list(), First), (QStringList{"ANNA", "MARY", "ADAM", "JOHN"}));
        QCOMPARE(Rows(list(), Note).value(1), newer.note);
    }

    // Entries skipped by an import are told with why: the first three, then how many more.
    void importSaysWhyEntriesWereSkipped() {
        // Opens on an empty list, so nothing could be joined and every count comes from the file
        // alone.
        open({});
        const QString exported = m_dir.filePath(QStringLiteral("exported.json"));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Five entries, none a person: a number, null, a string, an array, and an object with only
        // a first name.
        file.write(R"({"format": 1, "people": [42, null, "x", [], {"first": "A"}]})");
        file.close();
        qx::test::MessageRecorder messages;
        m_window->importFrom(exported);
        QCOMPARE(messages.requests.size(), 1);
        const QString text = messages.texts().constFirst();
        QVERIFY2(text.contains(QStringLiteral("0 added")) && text.contains(QStringLiteral("5 skipped")),
                 qPrintable(text));
        // Entries are numbered from 1 and the first three are named. "entry 4" must not appear,
        // and the message ends by counting the other two.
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
            // Another QLockFile holds the people file's lock, as a second copy of the program
            // would, so the window cannot write.
            QLockFile other(path() + QStringLiteral(".lock"));
            QVERIFY(other.tryLock(0));
            SelectRow(list(), 0);
            QTest::keyClick(list(), Qt::Key_Delete);
            // One warning is shown, and Undo stays disabled because nothing was deleted.
            QCOMPARE(messages.requests.size(), 1);
            QCOMPARE(messages.requests.constFirst().icon, QMessageBox::Warning);
            QVERIFY(!child<QPushButton>(m_window.data(), "undoButton")->isEnabled());
        }
        // Either way, exactly one message, John still listed and still in the file.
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
        // exportTo writes straight to the path, without a file dialog; a single Information
        // message follows.
        m_window->exportTo(target, PeopleWindow::ExportFormat(format));
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.constFirst().icon, QMessageBox::Information);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QList<Person> people = m_file->read().people;
        // The bytes must equal what PeopleCsv or PeopleJson makes from the people now in the file.
        QCOMPARE(bytes,
                 format == int(PeopleWindow::ExportFormat::Csv) ? PeopleCsv(people) : PeopleJson(people));
        if (format == int(PeopleWindow::ExportFormat::Json)) {
            // The JSON is also parsed back to the same two people. The CSV is only checked for
            // content and for not opening as a JSON object.
            QCOMPARE(FirstNames(ParsePeople(bytes).people), (QStringList{"JOHN", "MARY"}));
        } else {
            QVERIFY(bytes.contains("JOHN") && bytes.contains("1961-12-31"));
            QVERIFY(!bytes.startsWith('{'));
        }
    }

    // Export writes the format that the chosen file's name ends with, whatever type is chosen in the dialog;
    // a name without either ending takes the chosen type's ending before anything is asked or written.
    void exportFollowsTheNameItIsGiven_data() {
        QTest::addColumn<QString>("type");        // the type chosen in the dialog: "json" or "csv"
        QTest::addColumn<QString>("typed");       // the name typed
        QTest::addColumn<QStringList>("before");  // files in the folder beforehand
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("format");
        QTest::newRow("CSV chosen, no ending") << "csv"
                                               << "people" << QStringList{} << "people.csv"
                                               << "csv";
        QTest::newRow("JSON chosen, no ending") << "json"
                                                << "people" << QStringList{} << "people.json"
                                                << "json";
        QTest::newRow("CSV chosen, .JSON typed") << "csv"
                                                 << "out.JSON" << QStringList{} << "out.JSON"
                                                 << "json";
        QTest::newRow("JSON chosen, .Csv typed") << "json"
                                                 << "out.Csv" << QStringList{} << "out.Csv"
                                                 << "csv";
        // "people.txt" has neither ending, so the chosen type's ending is added, giving
        // "people.txt.csv".
        QTest::newRow("another ending") << "csv"
                                        << "people.txt" << QStringList{} << "people.txt.csv"
                                        << "csv";
        // A file with the same base name but the other ending is never touched or asked about.
        QTest::newRow("a JSON file of the name is left alone")
            << "csv"
            << "people" << QStringList{"people.json"} << "people.csv"
            << "csv";
        QTest::newRow("a CSV file of the name is left alone")
            << "json"
            << "people" << QStringList{"people.csv"} << "people.json"
            << "json";
    }

    void exportFollowsTheNameItIsGiven() {
        QFETCH(QString, type);
        QFETCH(QString, typed);
        QFETCH(QStringList, before);
        QFETCH(QString, written);
        QFETCH(QString, format);
        open({kJohn, kMary});
        // A folder of its own, so the list of files afterwards shows exactly what export wrote.
        QTemporaryDir dir;
        for (const QString& name : before) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("as it was");
        }
        // Any question about replacing a file would be answered No, and the count of one message
        // below shows none was asked.
        qx::test::MessageRecorder messages(QMessageBox::No);
        AnswerFileDialogs({{type, dir.filePath(typed)}});
        child<QPushButton>(m_window.data(), "exportButton")->click();
        QCOMPARE(DialogsAnswered(), 1);
        QCOMPARE(messages.requests.size(), 1);
        QCOMPARE(messages.requests.constFirst().icon, QMessageBox::Information);
        // The message names the written file with the platform's separators.
        QVERIFY2(messages.texts().constFirst().contains(QDir::toNativeSeparators(dir.filePath(written))),
                 qPrintable(messages.texts().constFirst()));
        QStringList expected = before;
        expected << written;
        expected.sort();
        // The folder must hold the files made beforehand plus the one written, and nothing else.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), expected);
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<Person> people = m_file->read().people;
        // The format follows the written name's ending, not the type chosen in the dialog.
        QCOMPARE(file.readAll(), format == u"csv" ? PeopleCsv(people) : PeopleJson(people));
        for (const QString& name : before) {
            QFile untouched(dir.filePath(name));
            QVERIFY(untouched.open(QIODevice::ReadOnly));
            QCOMPARE(untouched.readAll(), QByteArray("as it was"));
        }
    }

    // The question before a file is replaced names the file that would be written; No goes back to the
    // dialog and writes nothing.
    void exportAsksBeforeReplacingTheFileItWrites_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced") << true;
        QTest::newRow("kept") << false;
    }

    void exportAsksBeforeReplacingTheFileItWrites() {
        QFETCH(bool, replace);
        open({kJohn, kMary});
        QTemporaryDir dir;
        {
            // A file of the very name export will write once it adds ".csv" to "people".
            QFile file(dir.filePath(QStringLiteral("people.csv")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("as it was");
        }
        qx::test::MessageRecorder messages(replace ? QMessageBox::Yes : QMessageBox::No);
        // Without replacing, the dialog comes again and is cancelled.
        AnswerFileDialogs(
            {{QStringLiteral("csv"), dir.filePath(QStringLiteral("people"))}, {QString(), QString()}});
        child<QPushButton>(m_window.data(), "exportButton")->click();
        // Yes replaces the file with one dialog. No brings the dialog back, and the cancelled
        // second dialog makes two.
        QCOMPARE(DialogsAnswered(), replace ? 1 : 2);
        QVERIFY(!messages.requests.isEmpty());
        const MessageRequest& question = messages.requests.constFirst();
        QVERIFY2(question.text.contains(QStringLiteral("people.csv")), qPrintable(question.text));
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        // When replacing, the question is followed by the export's message, making two requests.
        QCOMPARE(messages.requests.size(), replace ? 2 : 1);  // then what was exported
        QFile file(dir.filePath(QStringLiteral("people.csv")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), replace ? PeopleCsv(m_file->read().people) : QByteArray("as it was"));
        // No side file is left in either case.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"people.csv"});
    }

    // Import takes the people files this program writes, and every file dialog opens in the folder last
    // used.
    void importOffersPeopleFilesInTheFolderLastUsed() {
        open({kJohn, kMary});
        QTemporaryDir dir;
        // An export into the new folder first makes it the folder last used.
        AnswerFileDialogs({{QStringLiteral("json"), dir.filePath(QStringLiteral("p"))}});
        qx::test::MessageRecorder messages;
        child<QPushButton>(m_window.data(), "exportButton")->click();
        QCOMPARE(DialogsAnswered(), 1);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("p.json"))));

        QStringList filters;
        QString folder;
        // The hook copies what the import dialog offers before it is cancelled; the references
        // stay valid while this slot runs.
        m_onDialog = [&](QFileDialog* dialog) {
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
        };
        AnswerFileDialogs({{QString(), QString()}});
        child<QPushButton>(m_window.data(), "importButton")->click();
        QCOMPARE(DialogsAnswered(), 1);
        // A single filter with both endings, and the dialog opens in the export's folder.
        QCOMPARE(filters, QStringList{"People files (*.json *.csv)"});
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
    }

    void unusableEntryIsListedButCannotBeOpened() {
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written before open, which saves no one. ZED's date of birth is a day its month does not
        // have, and his times lack the milliseconds this program writes.
        file.write(R"({"format": 1, "people": [
            {"first": "ZED", "middle": "", "last": "Aaron", "born": "1990-02-30", "note": "typo",
             "added": "2026-01-01T10:00:00Z", "used": "2026-01-01T10:00:00Z"},
            {"first": "MARY", "middle": "", "last": "JONES", "born": "1961-12-31", "note": "",
             "added": "2026-01-01T10:00:00Z", "used": "2026-01-01T10:00:00Z"}]})");
        file.close();
        open({});
        // ZED AARON sorts before MARY JONES, so the broken entry is row 0.
        QCOMPARE(Rows(list(), First), (QStringList{"ZED", "MARY"}));
        // The broken entry gets no number, and its Last cell's tooltip says why.
        QCOMPARE(Rows(list(), Number).value(0), QString());
        QVERIFY(!Rows(list(), Number).value(1).isEmpty());
        const QString why = list()->model()->index(0, Last).data(Qt::ToolTipRole).toString();
        QVERIFY2(why.contains(QStringLiteral("cannot be used")), qPrintable(why));

        QSignalSpy opened(m_window.data(), &PeopleWindow::openRequested);
        QSignalSpy charted(m_window.data(), &PeopleWindow::lifeChartRequested);
        SelectRow(list(), 0);
        // Open and Life Chart need a usable person, while Edit stays on so the entry can be
        // mended.
        QVERIFY(!child<QPushButton>(m_window.data(), "openButton")->isEnabled());
        QVERIFY(!child<QPushButton>(m_window.data(), "lifeChartButton")->isEnabled());
        QVERIFY(child<QPushButton>(m_window.data(), "editButton")->isEnabled());
        // Return on the broken row must emit neither signal.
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
        // Index 27 is day 28, a day February always has, so the entry becomes usable.
        child<QComboBox>(dialog, "dayList")->setCurrentIndex(27);
        child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        const QList<Person> people = m_file->read().people;
        // Still two people, so the edit replaced the broken entry rather than adding one.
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
        // Shrunk to its least size, the window must still fit every button and label. qWait(0)
        // lets the layout run first.
        m_window->resize(least.expandedTo(m_window->minimumSize()));
        QTest::qWait(0);
        for (QPushButton* button : m_window->findChildren<QPushButton*>()) {
            QVERIFY2(m_window->rect().contains(
                         QRect(button->mapTo(m_window.data(), QPoint(0, 0)), button->size())),
                     qPrintable(button->objectName()));
            // The '&' only marks a mnemonic and is not drawn, so it is left out of the width
            // measured.
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text().remove(u'&')),
                     qPrintable(button->objectName()));
        }
        for (QLabel* label : m_window->findChildren<QLabel*>()) {
            // Hidden labels take no room, so only shown ones must be as wide as their size hint.
            QVERIFY2(label->isHidden() || label->width() >= label->sizeHint().width(),
                     qPrintable(label->objectName()));
        }
        // The list and the find box must carry accessible names.
        QVERIFY(!list()->accessibleName().isEmpty());
        QVERIFY(!child<QLineEdit>(m_window.data(), "filterBox")->accessibleName().isEmpty());

        // The Edit dialog fits as well.
        SelectRow(list(), 0);
        child<QPushButton>(m_window.data(), "editButton")->click();
        auto* dialog = m_window->findChild<QDialog*>(QStringLiteral("personDialog"));
        QVERIFY(dialog);
        const QSize dialogLeast = dialog->minimumSizeHint();
        QVERIFY2(dialogLeast.width() <= room.width() && dialogLeast.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(dialogLeast.width()).arg(dialogLeast.height())));
        dialog->reject();
    }

    void closingDeletesTheWindow() {
        open({kJohn});
        // After close and a settle, the QPointer is null, showing the window deleted itself.
        m_window->close();
        qx::test::SettleEvents();
        QVERIFY(m_window.isNull());
    }
};

// Creates the application object and runs every private slot, with init and cleanup around each.
// The moc include is needed because the class with Q_OBJECT lives in this .cpp file.
QTEST_MAIN(TestPeopleWindow)
#include "test_people_window.moc"
