/*
 * Checks CheckUpdateReminder against a real INI settings file, a fixed today and canned
 * message-box answers. The data-driven reminder test seeds a stored date under kKey in a fresh
 * file, makes one call, then compares the recorded question, the opened download-page URL and the
 * date a fresh reader finds on disk. The other tests cover a settings path that cannot be written
 * and a run of calls on later days through one QSettings object. MessageRecorder supplies the
 * answer, and UrlCatcher collects what gets opened.
 */
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

#include "windows/main/update_reminder.h"
#include "windows/window_test_support.h"

using namespace qx;
using namespace qx::test;

namespace {
const QDate kToday(2026, 6, 1);
const QString kKey = QStringLiteral("Settings/Duration");
const QString kQuestion =
    QStringLiteral("There maybe an update to this software available\nDo you want to check for an update?");
}  // namespace

class TestUpdateReminder : public QObject {
    Q_OBJECT
private slots:
    void reminder_data() {
        QTest::addColumn<QVariant>("stored");  // invalid: no value at all
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("storedAfter");

        // Turns a day offset from kToday into ISO text, so iso(-15) gives "2026-05-17" and iso(14)
        // gives "2026-06-15".
        const auto iso = [](int days) { return QVariant(kToday.addDays(days).toString(Qt::ISODate)); };
        const QString today = kToday.toString(Qt::ISODate);

        QTest::newRow("first start") << QVariant() << QMessageBox::Yes << false << today;
        QTest::newRow("same day") << iso(0) << QMessageBox::Yes << false << today;
        // A gap of exactly 14 days, in either direction, is not yet due, so the stored date is
        // left as it was.
        QTest::newRow("14 days ago") << iso(-14) << QMessageBox::Yes << false << iso(-14).toString();
        QTest::newRow("14 days ahead") << iso(14) << QMessageBox::Yes << false << iso(14).toString();
        // Fifteen days is the first gap that asks, and a stored date in the future counts the same
        // as one in the past. Today is stored whatever the answer.
        QTest::newRow("15 days ago, No") << iso(-15) << QMessageBox::No << true << today;
        QTest::newRow("15 days ago, Yes") << iso(-15) << QMessageBox::Yes << true << today;
        QTest::newRow("15 days ahead, No") << iso(15) << QMessageBox::No << true << today;
        QTest::newRow("15 days ahead, Yes") << iso(15) << QMessageBox::Yes << true << today;
        // A date far in the past is still well-formed yyyy-MM-dd, so it is compared and asks.
        QTest::newRow("years ago, Yes")
            << QVariant(QStringLiteral("2019-12-31")) << QMessageBox::Yes << true << today;
        // Anything but this program's own yyyy-MM-dd counts as no value: today is stored, nothing asked.
        QTest::newRow("locale short form")
            << QVariant(QStringLiteral("5/1/2026")) << QMessageBox::Yes << false << today;
        QTest::newRow("day first form")
            << QVariant(QStringLiteral("01.05.2026")) << QMessageBox::Yes << false << today;
        QTest::newRow("ISO with a time")
            << QVariant(QStringLiteral("2026-05-01T10:00:00")) << QMessageBox::Yes << false << today;
        QTest::newRow("no such day") << QVariant(QStringLiteral("2026-02-30")) << QMessageBox::Yes << false
                                     << today;
        QTest::newRow("words") << QVariant(QStringLiteral("last spring")) << QMessageBox::Yes << false
                               << today;
        QTest::newRow("empty text") << QVariant(QString()) << QMessageBox::Yes << false << today;
        // A list is not one string, so it is treated like a missing value even though its first
        // item is a valid date.
        QTest::newRow("a list") << QVariant(QStringList{QStringLiteral("2026-05-01"), QStringLiteral("x")})
                                << QMessageBox::Yes << false << today;
    }

    void reminder() {
        QFETCH(QVariant, stored);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(QString, storedAfter);

        // Each row gets its own directory, so no row can see a file written by another.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("settings.ini"));
        {
            // The seeding object is scoped so that it is destroyed, and its value reaches the
            // file, before the object under test reads it.
            QSettings seed(path, QSettings::IniFormat);
            // For the first-start row the key is left out entirely rather than stored as empty.
            if (stored.isValid()) {
                seed.setValue(kKey, stored);
            }
        }
        QSettings settings(path, QSettings::IniFormat);
        QWidget parent;
        UrlCatcher urls;
        MessageRecorder messages(answer);

        CheckUpdateReminder(settings, kToday, &parent);

        // An asked row must produce exactly one question, never a repeat.
        QCOMPARE(messages.requests.size(), asked ? 1 : 0);
        if (asked) {
            const MessageRequest& question = messages.requests.front();
            QCOMPARE(question.text, kQuestion);
            QCOMPARE(question.title, QStringLiteral("QX Ririvoz Idazi Vividu"));
            QCOMPARE(question.icon, QMessageBox::Information);
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(question.parent, &parent);
        }
        // The page opens only on a Yes to a question that was shown. The rows with No, and the
        // rows that ask nothing, expect an empty list.
        const bool opened = asked && answer == QMessageBox::Yes;
        QCOMPARE(urls.opened,
                 opened ? QList<QByteArray>{PageUrl(SitePage::DownloadWebPage)} : QList<QByteArray>{});

        // Written through to the file, as a fresh reader sees it.
        QSettings reread(path, QSettings::IniFormat);
        QCOMPARE(reread.value(kKey).toString(), storedAfter);
    }

    void settingsThatCannotBeWrittenAreNoObstacle() {
        QTemporaryFile plain;  // a settings folder that is a plain file: every write fails, even as root
        QVERIFY(plain.open());
        // The folder part of this path is a regular file, so neither the folder nor the INI file
        // can be created.
        const QString path = plain.fileName() + QStringLiteral("/settings.ini");
        QSettings settings(path, QSettings::IniFormat);
        UrlCatcher urls;
        MessageRecorder messages(QMessageBox::Yes);
        // The warning must carry this exact text and path.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("The settings could not be written to ") + path));
        CheckUpdateReminder(settings, kToday, nullptr);  // first start: nothing asked, the write fails
        QCOMPARE(messages.requests.size(), 0);
        // AccessError shows that a write was attempted and failed, not that it was skipped.
        QCOMPARE(settings.status(), QSettings::AccessError);
        QVERIFY(!QFile::exists(path));
    }

    // One QSettings object is shared by every call, so each call sees the date stored by the one
    // before it.
    void askedOnceAFortnight() {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        MessageRecorder messages(QMessageBox::No);

        CheckUpdateReminder(settings, kToday, nullptr);              // first start
        CheckUpdateReminder(settings, kToday.addDays(14), nullptr);  // too soon
        QCOMPARE(messages.requests.size(), 0);
        CheckUpdateReminder(settings, kToday.addDays(15), nullptr);  // asks, stores that day
        CheckUpdateReminder(settings, kToday.addDays(15), nullptr);  // same day again
        CheckUpdateReminder(settings, kToday.addDays(29), nullptr);  // 14 days after the question
        QCOMPARE(messages.requests.size(), 1);
        CheckUpdateReminder(settings, kToday.addDays(30), nullptr);
        QCOMPARE(messages.requests.size(), 2);
        // The last question stored its own day, 2026-07-01, which is 30 days after kToday.
        QCOMPARE(settings.value(kKey).toString(), kToday.addDays(30).toString(Qt::ISODate));
    }
};

// QTEST_MAIN provides main and the application object that the QWidget parent in reminder needs.
QTEST_MAIN(TestUpdateReminder)
#include "test_update_reminder.moc"
