// One instance per user: the lock file, its places, and what a crashed or a running holder leaves.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include "app/single_instance.h"

using qx::SingleInstance;
using Result = SingleInstance::Result;

// Each test takes its own lock file name under the shared m_dir, so a file left by one test cannot
// refuse another.
class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    // Every lock path below is built from m_dir, so the run stops here if the temporary folder
    // could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void secondHolderIsRefusedUntilTheFirstEnds() {
        const QString path = m_dir.filePath("a.lock");
        // Kept in a unique_ptr so the first instance can be destroyed mid-test, ending its hold
        // before the second one tries again.
        auto first = std::make_unique<SingleInstance>(path);
        QCOMPARE(first->acquire(), Result::Acquired);
        QCOMPARE(first->lockPath(), path);
        QVERIFY(QFile::exists(path));

        SingleInstance second(path);
        QCOMPARE(second.acquire(), Result::HeldByAnother);
        // A refused instance reports no path; lockPath is only filled after a successful acquire.
        QVERIFY(second.lockPath().isEmpty());

        first.reset();  // the end of the first instance frees the rule
        // Destroying the holder removes the file, and the same refused object may then acquire
        // again without being rebuilt.
        QVERIFY(!QFile::exists(path));
        QCOMPARE(second.acquire(), Result::Acquired);
    }

    void runningProcessHoldsTheLock() {
        const QString path = m_dir.filePath("b.lock");
        QProcess holder;
        // The holder is a separate process, so the refusal is checked across processes and not
        // only between objects of this one.
        startHolder(holder, path);
        SingleInstance instance(path);
        QCOMPARE(instance.acquire(), Result::HeldByAnother);
        QCOMPARE(holder.state(), QProcess::Running);
        holder.kill();
        QVERIFY(holder.waitForFinished(5000));
    }

    // In the first row a killed holder leaves its file on disk; in the second the file is written
    // by hand.
    void crashedHolderDoesNotBlock_data() {
        QTest::addColumn<bool>("killHolder");
        QTest::newRow("holder killed with SIGKILL") << true;
        QTest::newRow("lock file naming a dead process") << false;
    }
    void crashedHolderDoesNotBlock() {
        QFETCH(bool, killHolder);
        const QString path = m_dir.filePath(killHolder ? "killed.lock" : "dead.lock");
        if (killHolder) {
            QProcess holder;
            startHolder(holder, path);
            holder.kill();
            QVERIFY(holder.waitForFinished(5000));
        } else {
            // A process that has come and gone leaves its number free.
            QProcess gone;
            gone.start(QStringLiteral("/bin/true"));
            QVERIFY(gone.waitForFinished(5000));
            // processId() gives 0 once no process is running, and then 999999 is written instead.
            const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 999999;
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Written in QLockFile's layout of pid, application name and host name, so the file
            // names this machine and a process that no longer runs.
            file.write(QByteArray::number(deadPid) + "\n" + QCoreApplication::applicationName().toUtf8() +
                       "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        }
        QVERIFY(QFile::exists(path));
        SingleInstance instance(path);
        QCOMPARE(instance.acquire(), Result::Acquired);
        // A probe from this process must now fail, which shows the stale file was really taken
        // over and not merely reported as acquired.
        QLockFile probe(path);
        QVERIFY(!probe.tryLock(0));
        QCOMPARE(probe.error(), QLockFile::LockFailedError);
    }

    void defaultLockLivesInTheRuntimeFolder() {
        SingleInstance instance;
        QCOMPARE(instance.acquire(), Result::Acquired);
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QVERIFY(!runtime.isEmpty());
        // Only the folder is compared, so the lock file's name is left free.
        QCOMPARE(QFileInfo(instance.lockPath()).absolutePath(), QFileInfo(runtime).absoluteFilePath());
    }

    void fallsBackToTheTemporaryFolder() {
        // A runtime folder that cannot be made: below a plain file.
        QTemporaryFile plain;
        QVERIFY(plain.open());
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // The runtime folder would lie below a regular file, so it cannot be created.
        qputenv("XDG_RUNTIME_DIR", (plain.fileName() + "/runtime").toLocal8Bit());
        const QRegularExpression runtimeError(QStringLiteral("error creating runtime directory"));
        // Each ignoreMessage covers one message, so two are registered for the two instances.
        QTest::ignoreMessage(QtCriticalMsg, runtimeError);
        QTest::ignoreMessage(QtCriticalMsg, runtimeError);
        SingleInstance first;
        SingleInstance second;
        const Result firstResult = first.acquire();
        const Result secondResult = second.acquire();
        // Restored before any QCOMPARE, since a failing compare returns from the test and would
        // leave the variable changed for later tests.
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(firstResult, Result::Acquired);
        QVERIFY2(first.lockPath().startsWith(QDir::tempPath() + '/'), qPrintable(first.lockPath()));
        QVERIFY(QFile::exists(first.lockPath()));
        // The rule holds there as well.
        QCOMPARE(secondResult, Result::HeldByAnother);
    }

    void noPlaceForALockIsNotARefusal() {
        QTemporaryFile plain;
        QVERIFY(plain.open());
        // The parent is a regular file, so no lock can be made at all.
        SingleInstance instance(plain.fileName() + "/sub/x.lock");
        // Unavailable is kept apart from HeldByAnother: no other holder exists.
        QCOMPARE(instance.acquire(), Result::Unavailable);
        QVERIFY(instance.lockPath().isEmpty());
    }

private:
    void startHolder(QProcess& holder, const QString& lockPath) {
        holder.start(QStringLiteral(QX_LOCK_HOLDER), {lockPath});
        QVERIFY(holder.waitForStarted(5000));
        // Waits for the holder to print "locked", so the test goes on only once the lock is really
        // held.
        QVERIFY(holder.waitForReadyRead(5000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("locked"));
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
