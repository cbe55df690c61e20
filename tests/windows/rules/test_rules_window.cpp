// The Reckoning Rules window: what it shows, how mouse and keyboard change the choice, and its size on small
// screens.
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <set>

#include "build_config.h"
#include "essence/rule_examples.h"
#include "essence/rules.h"
#include "support/find_child.h"
#include "support/rules_test_support.h"
#include "windows/common/qt_text.h"
#include "windows/rules/rules_window.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

Q_DECLARE_METATYPE(qx::Rule)

namespace {

// Object names of the five rule group boxes, indexed by the Rule's numeric value, so the order
// here must follow the order of the Rule values; the tests use the same index for row names and
// for counting Tab presses.
constexpr std::array<const char*, kRuleCount> kBoxNames = {"cycleEndBox", "ageBox", "masterNumbersBox",
                                                           "noMiddleNameBox", "lettersBox"};
// Object names of the two radios of each rule, indexed first by the Rule and then by the rule's
// value, 0 or 1; kRadioNames[rule][value] is the radio whose check means "rule reads value".
constexpr std::array<std::array<const char*, 2>, kRuleCount> kRadioNames = {{
    {"cycleEndLastLetterHolds", "cycleEndFirstLetterReturns"},
    {"ageCalendarYear", "ageBirthday"},
    {"masterNumbersReduce", "masterNumbersKeep"},
    {"noMiddleNameZero", "noMiddleNameLastNameTwice"},
    {"lettersAToZ", "lettersFoldMarks"},
}};

// A start that matches neither named set: CycleEnd, MasterNumbers and Letters are set to 1, while
// Age and NoMiddleName keep their values from kProgramRules. It is built once, at static
// initialisation, by an immediately called lambda.
const Rules kMixed = [] {
    Rules rules = With(kProgramRules, Rule::CycleEnd, 1);
    rules = With(rules, Rule::MasterNumbers, 1);
    return With(rules, Rule::Letters, 1);
}();

// Looks the radio up by its object name from kRadioNames; value must be 0 or 1, since it indexes a
// two-element array unchecked.
QRadioButton* Radio(QWidget& window, Rule rule, int value) {
    return child<QRadioButton>(window,
                               kRadioNames[static_cast<std::size_t>(rule)][static_cast<std::size_t>(value)]);
}

// Each radio checked exactly where `rules` says.
void CheckShown(QWidget& window, const Rules& rules) {
    // Checks all ten radios, both values of every rule, so a radio checked that should not be
    // fails as surely as one left unchecked. The failure message is the radio's object name.
    for (const Rule rule : kAllRules) {
        for (int value = 0; value < 2; ++value) {
            QVERIFY2(Radio(window, rule, value)->isChecked() == (RuleValue(rules, rule) == value),
                     kRadioNames[static_cast<std::size_t>(rule)][static_cast<std::size_t>(value)]);
        }
    }
}

// Keyboard and focus tests need the window active: focusWidget() and key clicks go to the active
// window. qWaitForWindowActive returns false if activation does not come within its timeout, and
// callers wrap this in QVERIFY.
bool ShowActive(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// A click on the radio's circle, where a user clicks.
void ClickRadio(QRadioButton* radio) {
    // initFrom copies the radio's rect, state, direction and palette, which the style needs to
    // place the indicator. Without this click point QTest would click the widget's centre, which
    // may lie on the text.
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect circle = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, {}, circle.center());
}

// The buttons of the button box from left to right.
QList<QAbstractButton*> BoxButtonsInView(QDialogButtonBox* box) {
    // buttons() does not give the on-screen order, since the platform's button layout decides
    // where OK and Cancel sit. Sorting by x gives the left-to-right order that Tab follows.
    // Positions are only meaningful once the window has been laid out and shown.
    QList<QAbstractButton*> buttons = box->buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    return buttons;
}

}  // namespace

// Each slot with a _data partner runs once per row added there; QFETCH reads that row's columns by
// name and type.
class TestRulesWindow : public QObject {
    Q_OBJECT

private slots:
    void opensShowingTheGivenRules_data() {
        QTest::addColumn<Rules>("rules");
        QTest::newRow("this program's rules") << kProgramRules;
        QTest::newRow("book rules") << kBookRules;
        QTest::newRow("cycle end, master numbers and letters as in books") << kMixed;
        QTest::newRow("age and no middle name as in books")
            << With(With(kProgramRules, Rule::Age, 1), Rule::NoMiddleName, 1);
    }
    void opensShowingTheGivenRules() {
        QFETCH(Rules, rules);
        // The window is built with a parent widget here, as a caller would open it.
        QWidget owner;
        RulesWindow window(rules, &owner);
        // The title is joined at compile time, so QX_APP_TITLE must expand to a string literal.
        QCOMPARE(window.windowTitle(), QStringLiteral(QX_APP_TITLE " - Reckoning Rules"));
        // Before any input, rules() gives back exactly the rules passed to the constructor.
        QCOMPARE(window.rules(), rules);
        CheckShown(window, rules);
    }

    void eachChoiceShowsItsSentenceAndLiveExample_data() {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("choice");
        QTest::newRow("last letter holds") << Rule::CycleEnd << 0 << "Last letter holds at a cycle's end";
        QTest::newRow("first letter returns")
            << Rule::CycleEnd << 1 << "First letter returns at a cycle's end";
        QTest::newRow("calendar year") << Rule::Age << 0 << "Age by calendar year";
        QTest::newRow("birthday") << Rule::Age << 1 << "Age from birthday to birthday";
        QTest::newRow("reduce") << Rule::MasterNumbers << 0 << "11 and 22 reduced";
        QTest::newRow("keep") << Rule::MasterNumbers << 1 << "11 and 22 kept";
        QTest::newRow("zero") << Rule::NoMiddleName << 0 << "A blank middle name counts 0";
        QTest::newRow("last name twice")
            << Rule::NoMiddleName << 1 << "The last name counts twice without a middle name";
        QTest::newRow("A to Z") << Rule::Letters << 0 << "Only A to Z count";
        QTest::newRow("fold marks") << Rule::Letters << 1 << "Letters with marks count as their base letter";
    }
    void eachChoiceShowsItsSentenceAndLiveExample() {
        QFETCH(Rule, rule);
        QFETCH(int, value);
        QFETCH(QString, choice);
        RulesWindow window(kProgramRules);
        // The radio's object name is the stem for its two labels: the sentence label is the name
        // plus "Sentence", the example label the name plus "Example".
        const QString name = QString::fromLatin1(kRadioNames[static_cast<std::size_t>(rule)][value]);
        auto* box = child<QGroupBox>(window, kBoxNames[static_cast<std::size_t>(rule)]);
        QCOMPARE(box->title(), FromUtf8(TextOf(rule).title));

        QRadioButton* radio = Radio(window, rule, value);
        QCOMPARE(radio->parentWidget(), box);
        // The ampersand that marks the mnemonic is removed before comparing with the plain
        // caption.
        QCOMPARE(QString(radio->text()).remove(QLatin1Char('&')), choice);
        auto* sentence = box->findChild<QLabel*>(name + QStringLiteral("Sentence"));
        auto* example = box->findChild<QLabel*>(name + QStringLiteral("Example"));
        QVERIFY(sentence && example);
        // Both the sentence and the example text come from the same sources the window uses, so
        // only the wiring and the "Example: " prefix are checked, not the wording.
        QCOMPARE(sentence->text(), FromUtf8(TextOf(rule).sentences[static_cast<std::size_t>(value)]));
        QCOMPARE(example->text(),
                 QStringLiteral("Example: ") + QString::fromStdString(RuleExample(rule, value)));
        QVERIFY(sentence->wordWrap() && example->wordWrap());

        // Under its own radio, before the other value's radio.
        QVERIFY(ShowActive(window));
        // Geometry is only laid out once the window is shown, hence ShowActive first. Each
        // choice's radio, sentence and example stack downwards in that order.
        QVERIFY(radio->geometry().bottom() <= sentence->geometry().top());
        QVERIFY(sentence->geometry().bottom() <= example->geometry().top());
        // Only value 0 has another radio below it in the same box; value 1 is the box's last
        // choice.
        if (value == 0) {
            QVERIFY(example->geometry().bottom() <= Radio(window, rule, 1)->geometry().top());
        }

        // A screen reader says the choice, then its sentence and example.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(radio);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), choice);
        // The accessible description is the sentence, one space, then the example, so a screen
        // reader reads both after the radio's name.
        QCOMPARE(iface->text(QAccessible::Description),
                 sentence->text() + QLatin1Char(' ') + example->text());
    }

    void clickingAChoiceChangesOnlyItsRule_data() {
        QTest::addColumn<Rule>("rule");
        for (const Rule rule : kAllRules) {
            QTest::newRow(kBoxNames[static_cast<std::size_t>(rule)]) << rule;
        }
    }
    void clickingAChoiceChangesOnlyItsRule() {
        QFETCH(Rule, rule);
        // Each rule is tried from both named sets, so every radio is clicked into the checked
        // state once.
        for (const Rules& start : {kProgramRules, kBookRules}) {
            RulesWindow window(start);
            QVERIFY(ShowActive(window));
            // For example, a start value of 0 gives other = 1; the second click below uses 1 -
            // other = 0, which returns the rule to its start.
            const int other = 1 - RuleValue(start, rule);
            ClickRadio(Radio(window, rule, other));
            // Only the clicked rule may differ from start; every other rule keeps its value.
            QCOMPARE(window.rules(), With(start, rule, other));
            CheckShown(window, With(start, rule, other));
            ClickRadio(Radio(window, rule, 1 - other));
            // Clicking back restores the start exactly, so a choice keeps no memory of earlier
            // clicks.
            QCOMPARE(window.rules(), start);
        }
    }

    void namedSetButtonsSetEveryRule_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Rules>("start");
        QTest::addColumn<Rules>("expected");
        QTest::addColumn<bool>("byMnemonic");
        // Every start/button pair is run once by mouse click and once by the button's Alt
        // mnemonic.
        for (const bool byMnemonic : {false, true}) {
            const char* how = byMnemonic ? "mnemonic" : "click";
            QTest::addRow("this program's rules over book rules, %s", how)
                << "programRulesButton" << kBookRules << kProgramRules << byMnemonic;
            QTest::addRow("this program's rules over a mix, %s", how)
                << "programRulesButton" << kMixed << kProgramRules << byMnemonic;
            QTest::addRow("book rules over this program's, %s", how)
                << "bookRulesButton" << kProgramRules << kBookRules << byMnemonic;
            QTest::addRow("book rules over a mix, %s", how)
                << "bookRulesButton" << kMixed << kBookRules << byMnemonic;
        }
    }
    void namedSetButtonsSetEveryRule() {
        QFETCH(QString, button);
        QFETCH(Rules, start);
        QFETCH(Rules, expected);
        QFETCH(bool, byMnemonic);
        RulesWindow window(start);
        QVERIFY(ShowActive(window));
        QSignalSpy accepted(&window, &QDialog::accepted);
        QSignalSpy rejected(&window, &QDialog::rejected);
        auto* push = child<QPushButton>(window, qPrintable(button));
        if (byMnemonic) {
            // A mnemonic on a push button triggers an animated click, which fires from a short
            // timer after the key event returns. QTRY_COMPARE therefore polls until the rules
            // change, where the mouse click below takes effect at once.
            QTest::keySequence(&window, QKeySequence::mnemonic(push->text()));
            QTRY_COMPARE(window.rules(), expected);
        } else {
            QTest::mouseClick(push, Qt::LeftButton);
            QCOMPARE(window.rules(), expected);
        }
        CheckShown(window, expected);
        // Setting the rules does not close the window.
        QVERIFY(window.isVisible());
        // Neither signal may fire: a named set changes the choices but leaves the window open.
        QCOMPARE(accepted.count() + rejected.count(), 0);
    }

    void okAcceptsAndCancelRejects_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("accepts");
        QTest::newRow("OK") << "OK" << true;
        QTest::newRow("Enter on a choice") << "Return" << true;
        QTest::newRow("keypad Enter on a choice") << "Enter" << true;
        QTest::newRow("Cancel") << "Cancel" << false;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void okAcceptsAndCancelRejects() {
        QFETCH(QString, action);
        QFETCH(bool, accepts);
        RulesWindow window(kProgramRules);
        QVERIFY(ShowActive(window));
        QSignalSpy accepted(&window, &QDialog::accepted);
        QSignalSpy rejected(&window, &QDialog::rejected);
        auto* box = child<QDialogButtonBox>(window, "buttonBox");
        // OK must be the default button, since Return and Enter on a radio reach it only through
        // the default button.
        QVERIFY(box->button(QDialogButtonBox::Ok)->isDefault());
        // This click changes Age to 1 and also gives that radio the keyboard focus, which the key
        // branch relies on.
        ClickRadio(Radio(window, Rule::Age, 1));
        if (action == QLatin1String("OK")) {
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (action == QLatin1String("Cancel")) {
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else {
            QCOMPARE(QApplication::focusWidget(), Radio(window, Rule::Age, 1));
            // Return and keypad Enter both trigger the default button, while Escape rejects the
            // dialog.
            const Qt::Key key = action == QLatin1String("Return")  ? Qt::Key_Return
                                : action == QLatin1String("Enter") ? Qt::Key_Enter
                                                                   : Qt::Key_Escape;
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QCOMPARE(accepted.count(), accepts ? 1 : 0);
        QCOMPARE(rejected.count(), accepts ? 0 : 1);
        // result() records how the dialog closed, so a caller can tell OK from Cancel after it is
        // hidden.
        QCOMPARE(window.result(), accepts ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        // The choice on screen is what the caller reads after OK.
        QCOMPARE(window.rules(), With(kProgramRules, Rule::Age, 1));
    }

    void everyButtonHasItsOwnMnemonic() {
        RulesWindow window(kProgramRules);
        std::set<QKeySequence> seen;
        // findChildren also returns the button box's OK and Cancel, which may go without a
        // mnemonic. Any button that does have one must not share it with another button.
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            // Radios and the two named set buttons must each carry a mnemonic.
            const bool needsOne = qobject_cast<QRadioButton*>(button) ||
                                  button->objectName() == QLatin1String("programRulesButton") ||
                                  button->objectName() == QLatin1String("bookRulesButton");
            if (key.isEmpty()) {
                QVERIFY2(!needsOne, qPrintable(button->text()));
                continue;
            }
            // insert(...).second is false when the key was already seen, which names the second
            // button holding a taken mnemonic.
            QVERIFY2(seen.insert(key).second, qPrintable(button->text()));
        }
        // Ten choices and the two named sets at least.
        QVERIFY(seen.size() >= 12);
    }

    void mnemonicChoosesAndFocusesItsValue_data() {
        QTest::addColumn<Rule>("rule");
        QTest::addColumn<int>("value");
        for (const Rule rule : kAllRules) {
            for (int value = 0; value < 2; ++value) {
                QTest::newRow(kRadioNames[static_cast<std::size_t>(rule)][value]) << rule << value;
            }
        }
    }
    void mnemonicChoosesAndFocusesItsValue() {
        QFETCH(Rule, rule);
        QFETCH(int, value);
        // The start holds the rule at the other value, so the mnemonic has to change it. For value
        // 0 the start is kBookRules with the rule set to 1; for value 1 it is kProgramRules with
        // the rule set to 0.
        const Rules start = With(value == 0 ? kBookRules : kProgramRules, rule, 1 - value);
        RulesWindow window(start);
        QVERIFY(ShowActive(window));
        QRadioButton* radio = Radio(window, rule, value);
        QTest::keySequence(&window, QKeySequence::mnemonic(radio->text()));
        // Like a push button's, the mnemonic's effect may land after keySequence returns, so the
        // check polls.
        QTRY_VERIFY(radio->isChecked());
        // The mnemonic must also move the focus to the chosen radio, not just check it.
        QCOMPARE(QApplication::focusWidget(), radio);
        QCOMPARE(window.rules(), With(start, rule, value));
    }

    void tabVisitsEachRuleOnceThenTheButtons_data() {
        QTest::addColumn<Rules>("rules");
        QTest::addColumn<QString>("firstPress");
        // An empty firstPress means Tab starts from the window as opened, with no named set
        // pressed.
        QTest::newRow("this program's rules") << kProgramRules << QString();
        QTest::newRow("a mix") << kMixed << QString();
        // The Tab stop of each rule follows its choice when a named set changes them all.
        QTest::newRow("book rules pressed") << kProgramRules << "bookRulesButton";
        QTest::newRow("this program's rules pressed") << kBookRules << "programRulesButton";
    }
    void tabVisitsEachRuleOnceThenTheButtons() {
        QFETCH(Rules, rules);
        QFETCH(QString, firstPress);
        RulesWindow window(rules);
        QVERIFY(ShowActive(window));
        // On opening, focus lands on the first rule's checked radio; in each exclusive group Tab
        // stops only at the checked radio.
        QWidget* first = Radio(window, Rule::CycleEnd, RuleValue(rules, Rule::CycleEnd));
        QCOMPARE(QApplication::focusWidget(), first);
        if (!firstPress.isEmpty()) {
            auto* push = child<QPushButton>(window, qPrintable(firstPress));
            // Space on a focused push button clicks it on key release, and keyClick sends both
            // press and release.
            push->setFocus(Qt::TabFocusReason);
            QTest::keyClick(push, Qt::Key_Space);
            rules = window.rules();
            // The named set may have changed which CycleEnd radio is checked, so the start point
            // is found again and the focus is put back there, so that tabbing starts from the same
            // first stop as in the other rows.
            first = Radio(window, Rule::CycleEnd, RuleValue(rules, Rule::CycleEnd));
            first->setFocus(Qt::TabFocusReason);
        }
        QStringList expected;
        // Expected order: each rule's checked radio, then the two named set buttons, then the
        // button box buttons from left to right.
        for (const Rule rule : kAllRules) {
            expected << Radio(window, rule, RuleValue(rules, rule))->objectName();
        }
        expected << "programRulesButton"
                 << "bookRulesButton";
        for (QAbstractButton* button : BoxButtonsInView(child<QDialogButtonBox>(window, "buttonBox"))) {
            expected << button->objectName();
        }
        // The first stop already has the focus, so it is dropped from the front and appended at
        // the end. Tab should then wrap from the last button back to it.
        expected.removeFirst();
        expected << first->objectName();  // and round again

        QStringList order;
        // One Tab per expected stop. Each press starts from whatever has the focus now, so a wrong
        // stop shows up in the compared list rather than stopping the loop.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, expected);
        // Back again with Shift+Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // After the wrap, focus is on the first radio; Shift+Tab must go back to the entry before
        // it in the list, the last button box button.
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.at(expected.size() - 2));
    }

    void arrowKeysSwitchTheFocusedRule_data() {
        QTest::addColumn<Rule>("rule");
        for (const Rule rule : kAllRules) {
            QTest::newRow(kBoxNames[static_cast<std::size_t>(rule)]) << rule;
        }
    }
    void arrowKeysSwitchTheFocusedRule() {
        QFETCH(Rule, rule);
        RulesWindow window(kProgramRules);
        QVERIFY(ShowActive(window));
        // Rule number i is reached with i Tab presses, since the rules' Tab stops come first and
        // in Rule order.
        for (int i = 0; i < static_cast<int>(rule); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // This only holds because every rule in kProgramRules is at value 0, making the value-0
        // radio the Tab stop.
        QCOMPARE(QApplication::focusWidget(), Radio(window, rule, 0));
        // Down moves to the next radio in the group and checks it at once, so the rule changes
        // along with the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(window.rules(), With(kProgramRules, rule, 1));
        QCOMPARE(QApplication::focusWidget(), Radio(window, rule, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(window.rules(), kProgramRules);
    }

    void fitsTheAvailableArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("allRulesAtOnce");
        // A 1280x900 screen at 200 percent scaling offers 640x450 device-independent pixels. Only
        // the large screen is expected to show all rules without a vertical scroll bar.
        QTest::newRow("1280x900 screen at twice the scale") << QRect(0, 0, 640, 450) << false;
        QTest::newRow("a netbook") << QRect(0, 0, 1024, 600) << false;
        QTest::newRow("beside a side panel") << QRect(200, 30, 1000, 700) << false;
        QTest::newRow("a large screen") << QRect(0, 0, 1920, 1200) << true;
    }
    void fitsTheAvailableArea() {
        QFETCH(QRect, area);
        QFETCH(bool, allRulesAtOnce);
        QWidget owner;
        // The owner sits 20 px inside the area on every side, so the window's placement is judged
        // against a parent that itself fits.
        owner.setGeometry(area.adjusted(20, 20, -20, -20));
        RulesWindow window(kProgramRules, &owner);
        window.fitInto(area);
        // Checked before showing and again after, since showing can move the window.
        QVERIFY2(area.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.x())
                                                                       .arg(window.y())
                                                                       .arg(window.width())
                                                                       .arg(window.height())));
        QVERIFY(ShowActive(window));
        QVERIFY(area.contains(window.frameGeometry()));

        // Never sideways scrolling: the rules take the width they are given.
        auto* scroll = child<QScrollArea>(window, "rulesScrollArea");
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // The content widget is no wider than the viewport, so no part of a rule lies sideways out
        // of view.
        QVERIFY(scroll->widget()->width() <= scroll->viewport()->width());
        // The vertical scroll bar must appear exactly when the rules do not all fit; it must not
        // show on the large screen.
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), !allRulesAtOnce);
        const QString clipped = ClippedCaption(scroll->widget());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped));

        // The buttons whole and readable below the rules.
        for (QAbstractButton* button : window.findChildren<QPushButton*>()) {
            // Each push button's rect mapped into window coordinates must lie wholly inside the
            // window, and it must be no narrower than its size hint, so its text is not cut.
            const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
            QVERIFY2(window.rect().contains(inWindow), qPrintable(button->text()));
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        }

        // Each choice comes into view when it takes the focus.
        for (const Rule rule : kAllRules) {
            for (int value = 0; value < 2; ++value) {
                QRadioButton* radio = Radio(window, rule, value);
                // TabFocusReason makes this focus change look like a Tab press. The radio's rect
                // mapped into the viewport must then lie wholly inside the visible part.
                radio->setFocus(Qt::TabFocusReason);
                const QRect seen(radio->mapTo(scroll->viewport(), QPoint(0, 0)), radio->size());
                QVERIFY2(scroll->viewport()->rect().contains(seen), qPrintable(radio->objectName()));
            }
        }
    }

    void opensCentredOverItsOwner_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<bool>("centred");
        // Only the owner in the middle leaves room to centre the window. For the corner owners,
        // for example at 0,0 with size 300x200 and centre 150,100, a larger centred window would
        // stick out of the area, so only containment is checked.
        QTest::newRow("in the middle") << QRect(700, 400, 520, 400) << true;
        QTest::newRow("at the top left") << QRect(0, 0, 300, 200) << false;
        QTest::newRow("at the bottom right") << QRect(1600, 1000, 300, 200) << false;
    }
    void opensCentredOverItsOwner() {
        QFETCH(QRect, owner);
        QFETCH(bool, centred);
        const QRect area(0, 0, 1920, 1200);
        QWidget opener;
        opener.setGeometry(owner);
        opener.show();
        RulesWindow window(kProgramRules, &opener);
        QVERIFY(ShowActive(window));
        // fitInto is called after the window is shown here, and must still keep it inside the
        // area.
        window.fitInto(area);
        QVERIFY(area.contains(window.frameGeometry()));
        if (centred) {
            const QPoint offset = window.frameGeometry().center() - opener.frameGeometry().center();
            // A Manhattan distance of up to 2 px allows for halving odd widths and heights when
            // centring.
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
        }
    }
};

// QTEST_MAIN supplies main with an application object for these widget tests; the generated moc
// file is included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestRulesWindow)
#include "test_rules_window.moc"
