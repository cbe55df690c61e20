#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "resources/app_icon.h"
#include "shell/about_window.h"
#include "shell/exit_window.h"
#include "shell/ignore_errors.h"
#include "shell/message_box.h"
#include "windows/main/main_window.h"

namespace qx {

namespace {
std::function<double()> clockSeededDraw() {
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

// Rounds to the nearest integer; exactly halfway goes to the even one (2.5 -> 2, 5.5 -> 6), whatever the
// floating-point rounding mode.
int roundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    auto n = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0)) {
        ++n;
    }
    return n;
}

QString userTag() {
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    QString name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("user") : name;
#endif
}
}  // namespace

int CoBrand_Randomize(QWidget& mainWindow, double r) {
    // A draw outside [0, 1) (or not a number) is taken as the nearest end of that range.
    if (!(r >= 0.0)) {
        r = 0.0;
    } else if (r >= 1.0) {
        r = std::nextafter(1.0, 0.0);
    }
    const int n = roundHalfToEven(r * 6 + 1);
    const char* front = nullptr;
    if (n == 1 || n == 3 || n == 5) {
        front = "lblCobrand";
    } else if (n == 2 || n == 4 || n == 6) {
        front = "lblFullBrand";
    }
    if (front != nullptr) {
        if (auto* label = mainWindow.findChild<QWidget*>(QString::fromLatin1(front))) {
            label->raise();
        }
    }
    return n;
}

Program::Program(Options options)
    : m_options(std::move(options)),
      m_today(m_options.today.isValid() ? m_options.today : QDate::currentDate()),
      m_draw(m_options.draw) {
    setObjectName(QStringLiteral("frmStartup"));
}

Program::~Program() {
    delete m_exit.data();
    delete m_main.data();
}

bool Program::start() {
    // 1. One instance per user: a second start tells the user and ends.
    InstanceLock lock = InstanceLock::Unavailable;
    RunIgnoringErrors([&] { lock = acquireInstanceLock(); });
    if (lock == InstanceLock::HeldByAnother) {
        RunIgnoringErrors([] {
            // Above all windows: the first instance's exit window stays on top and would hide it.
            MessageBox::show(nullptr, QMessageBox::Information,
                             QStringLiteral("Application is already running"), QMessageBox::Ok,
                             MessageOptions{.stayOnTop = true});
        });
        endProgram();
        return false;
    }
    // 2. Every start draws differently.
    RunIgnoringErrors([&] {
        if (!m_draw) {
            m_draw = clockSeededDraw();
        }
    });
    // 3. The main window; its load steps (the update reminder among them) run before it is shown.
    RunIgnoringErrors([&] {
        m_main = new MainWindow(*this);
        m_main->show();
    });
    // 4. The start-up object steps back (it is never on screen).
    RunIgnoringErrors([&] { hideStartup(); });
    // 5. One of the two promotional labels to the front, drawn.
    RunIgnoringErrors([&] {
        if (m_main) {
            CoBrand_Randomize(*m_main, draw());
        }
    });
    return true;
}

Program::InstanceLock Program::acquireInstanceLock() {
    QStringList candidates;
    if (!m_options.instanceLockPath.isEmpty()) {
        candidates << m_options.instanceLockPath;
    } else {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty()) {
            candidates << QDir(runtime).filePath(QStringLiteral(QX_EXECUTABLE_NAME ".lock"));
        }
        // The temporary folder is shared between users: the user's id keeps the rule per user.
        candidates
            << QDir(QDir::tempPath()).filePath(QStringLiteral(QX_EXECUTABLE_NAME "-%1.lock").arg(userTag()));
    }
    for (const QString& path : candidates) {
        auto lock = std::make_unique<QLockFile>(path);
        // Held for the whole run: only a holder that no longer lives makes the lock stale, never its age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            m_lockPath = path;
            return InstanceLock::Acquired;
        }
        if (lock->error() == QLockFile::LockFailedError) {
            return InstanceLock::HeldByAnother;
        }
    }
    return InstanceLock::Unavailable;
}

QString Program::instanceLockPath() const {
    return m_lockPath;
}

double Program::draw() {
    if (!m_draw) {
        m_draw = clockSeededDraw();
    }
    return m_draw();
}

MainWindow* Program::mainWindow() const {
    return m_main;
}

ExitWindow* Program::exitWindow() const {
    return m_exit;
}

QSettings& Program::settings() {
    if (!m_settings) {
        const QString app = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, app, app);
    }
    return *m_settings;
}

QIcon Program::programIcon() const {
    // The windows themselves carry the smaller set that the application hands out; a picture of the icon
    // is drawn from all sizes, as sharp as the screen allows.
    if (m_icon.isNull()) {
        m_icon = AppIcon();
    }
    return m_icon;
}

void Program::showMainWindow() {
    if (m_ending) {
        return;
    }
    RunIgnoringErrors([&] {
        if (m_main) {
            m_main->show();
        }
    });
}

void Program::showExitWindow() {
    // While the program ends, the closing windows must not bring up new ones.
    if (m_ending) {
        return;
    }
    RunIgnoringErrors([&] {
        if (!m_exit) {
            m_exit = new ExitWindow(*this);
        }
        m_exit->show();
    });
}

void Program::runClosingSteps() {
    RunIgnoringErrors([&] { showExitWindow(); });
    RunIgnoringErrors([&] { hideStartup(); });
}

void Program::hideExitWindow() {
    RunIgnoringErrors([&] {
        if (!m_exit || !m_exit->isVisible()) {
            return;
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool anotherShown = std::any_of(windows.begin(), windows.end(), [&](const QWidget* w) {
            return w != m_exit && w->isVisible() && w->windowType() != Qt::ToolTip &&
                   w->windowType() != Qt::Popup;
        });
        if (anotherShown) {
            m_exit->hide();
        }
    });
}

void Program::showAbout(QWidget* parent) {
    if (m_ending) {
        return;
    }
    RunIgnoringErrors([&] {
        // On the heap: should the program end while the box is open, it is deleted with the other windows.
        QPointer<AboutWindow> about = new AboutWindow(programIcon(), parent);
        about->setAttribute(Qt::WA_DeleteOnClose);
        about->exec();
    });
}

void Program::endProgram() {
    if (m_ending) {
        return;
    }
    m_ending = true;
    QList<QPointer<QWidget>> windows;
    RunIgnoringErrors([&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            windows.append(w);
        }
    });
    // Each window runs its own closing steps; a window closing from inside this call is left to finish.
    for (const QPointer<QWidget>& w : windows) {
        RunIgnoringErrors([&] {
            if (w) {
                w->close();
            }
        });
    }
    // Deleted once control is back in the event loop (or when it has ended): this may run inside a window's
    // own handler.
    for (const QPointer<QWidget>& w : windows) {
        RunIgnoringErrors([&] {
            if (w && w->parentWidget() == nullptr) {
                w->deleteLater();
            }
        });
    }
    // Ends the event loop; with none running yet (a second instance refused before it started), main() sees
    // ending() and returns at once.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
    }
}

}  // namespace qx
