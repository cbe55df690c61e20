#pragma once
// A started program in the test process, on the offscreen platform: its own settings and lock, every message
// answered through the message hook and kept, and helpers to drive Next and Back and to count what lives.

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "app/controller.h"
#include "support/settle_events.h"
#include "windows/common/message_box.h"
#include "windows/main/main_window.h"

namespace qx::test {

// What exists at one moment: a window or object left behind by a round shows up here.
struct Census {
    int topLevelWidgets = 0;
    int visibleTopLevelWidgets = 0;
    int resultWindows = 0;
    int widgets = 0;
    int objects = 0;
    bool modalOpen = false;

    bool operator==(const Census&) const = default;
};

inline QString Describe(const Census& c) {
    return QStringLiteral("top-level %1 (visible %2), result windows %3, widgets %4, objects %5, modal %6")
        .arg(c.topLevelWidgets)
        .arg(c.visibleTopLevelWidgets)
        .arg(c.resultWindows)
        .arg(c.widgets)
        .arg(c.objects)
        .arg(c.modalOpen);
}

// What `after` holds beyond `before`, and the other way round.
inline QString ListChange(const QStringList& before, QStringList after) {
    QStringList gone;
    for (const QString& item : before) {
        if (!after.removeOne(item)) {
            gone << item;
        }
    }
    return QStringLiteral("new: [%1], gone: [%2]").arg(after.join(u", "), gone.join(u", "));
}

inline QWidget* VisibleTopLevel(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

inline QString DisplayedText(QWidget* resultWindow) {
    if (auto* plain = resultWindow->findChild<QPlainTextEdit*>(QStringLiteral("txtDisplay"))) {
        return plain->toPlainText();
    }
    if (auto* rich = resultWindow->findChild<QTextEdit*>(QStringLiteral("txtDisplay"))) {
        return rich->toPlainText();
    }
    return {};
}

class RunningProgram {
public:
    RunningProgram() {
        // Settings go to a folder of our own, under names of our own (without an organisation name Qt reports
        // every settings store as failing); set before the program makes its settings object.
        QCoreApplication::setOrganizationName(QStringLiteral("qx-tests"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_home.filePath(QStringLiteral("config")));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_home.filePath(QStringLiteral("config")));
        MessageBox::setHook([this](const MessageRequest& request) {
            messages << request.text;
            return request.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        });
        Controller::Options options;
        options.clock = StoppedClock(QDate(2025, 6, 1));
        options.draw = [] { return 0.25; };
        options.instanceLockPath = m_home.filePath(QStringLiteral("instance.lock"));
        program = std::make_unique<Controller>(options);
    }
    ~RunningProgram() {
        if (program && !program->ending()) {
            program->endProgram();
        }
        SettleEvents();
        program.reset();
        SettleEvents();
        MessageBox::clearHook();
        // Ending the program asks the event loop to quit; with no loop running that request would stay and
        // make every later modal loop return at once. A loop that starts and stops clears it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    bool start() {
        if (!program->start() || program->mainWindow() == nullptr) {
            return false;
        }
        main = program->mainWindow();
        firstName = main->findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
        middleName = main->findChild<QLineEdit*>(QStringLiteral("txtMiddleName"));
        lastName = main->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
        month = main->findChild<QComboBox*>(QStringLiteral("cboMonth"));
        day = main->findChild<QComboBox*>(QStringLiteral("cboDay"));
        year = main->findChild<QComboBox*>(QStringLiteral("cboYear"));
        next = main->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        return firstName && middleName && lastName && month && day && year && next && main->isVisible();
    }

    // day and month as the lists show them: 1..31 and 1..12.
    void fill(const QString& first, const QString& middle, const QString& last, int dayOfMonth,
              int monthOfYear, int birthYear) {
        firstName->setText(first);
        middleName->setText(middle);
        lastName->setText(last);
        month->setCurrentIndex(monthOfYear - 1);
        day->setCurrentIndex(dayOfMonth - 1);
        year->setCurrentIndex(year->findText(QString::number(birthYear)));
    }

    // Next; answers the result window, or nullptr when the input was refused.
    QWidget* clickNext() {
        QTest::mouseClick(next, Qt::LeftButton);
        return VisibleTopLevel(QStringLiteral("resultWindow"));
    }

    static bool clickBack(QWidget* resultWindow) {
        auto* back = resultWindow->findChild<QPushButton*>(QStringLiteral("cmdBack"));
        if (back == nullptr) {
            return false;
        }
        QTest::mouseClick(back, Qt::LeftButton);
        SettleEvents();
        return true;
    }

    Census census() const {
        Census c;
        const QWidgetList tops = QApplication::topLevelWidgets();
        c.topLevelWidgets = static_cast<int>(tops.size());
        for (QWidget* w : tops) {
            c.visibleTopLevelWidgets += w->isVisible() ? 1 : 0;
            c.resultWindows += w->objectName() == QStringLiteral("resultWindow") ? 1 : 0;
            c.objects += 1 + static_cast<int>(w->findChildren<QObject*>().size());
        }
        c.widgets = static_cast<int>(QApplication::allWidgets().size());
        c.objects += static_cast<int>(qApp->findChildren<QObject*>().size());
        c.objects += static_cast<int>(program->findChildren<QObject*>().size());
        c.modalOpen = QApplication::activeModalWidget() != nullptr;
        return c;
    }

    // Every object that census() counts, as "class:name", for telling what a failed census left behind.
    QStringList objectList() const {
        QStringList list;
        const auto add = [&list](const QObject* o) {
            list << QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(':') + o->objectName();
        };
        for (QWidget* w : QApplication::topLevelWidgets()) {
            add(w);
            for (const QObject* o : w->findChildren<QObject*>()) {
                add(o);
            }
        }
        for (const QObject* o : qApp->findChildren<QObject*>()) {
            add(o);
        }
        for (const QObject* o : program->findChildren<QObject*>()) {
            add(o);
        }
        return list;
    }

    QStringList messages;
    std::unique_ptr<Controller> program;
    QWidget* main = nullptr;
    QLineEdit* firstName = nullptr;
    QLineEdit* middleName = nullptr;
    QLineEdit* lastName = nullptr;
    QComboBox* month = nullptr;
    QComboBox* day = nullptr;
    QComboBox* year = nullptr;
    QPushButton* next = nullptr;

private:
    QTemporaryDir m_home;
};

}  // namespace qx::test
