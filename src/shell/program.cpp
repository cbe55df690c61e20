#include "shell/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>
#include <chrono>
#include <random>

#include "windows/main/main_window.h"

namespace qx {
class ExitWindow : public QWidget {};
}  // namespace qx

namespace qx {

namespace {
std::function<double()> clockSeededDraw() {
    auto engine = std::make_shared<std::mt19937_64>(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
}  // namespace

Program::Program(Options options)
    : m_options(std::move(options)),
      m_today(m_options.today.isValid() ? m_options.today : QDate::currentDate()),
      m_draw(m_options.draw ? m_options.draw : clockSeededDraw()) {
    setObjectName(QStringLiteral("frmStartup"));
}

Program::~Program() = default;

bool Program::start() {
    m_main = new MainWindow(*this);
    m_main->show();
    hideStartup();
    return true;
}

double Program::draw() { return m_draw(); }

MainWindow* Program::mainWindow() const { return m_main; }

ExitWindow* Program::exitWindow() const { return m_exit; }

QSettings& Program::settings() {
    if (!m_settings) {
        const QString app = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, app, app);
    }
    return *m_settings;
}

void Program::showMainWindow() {
    if (m_main) {
        m_main->show();
    }
}

void Program::showExitWindow() {}
void Program::hideExitWindow() {}
void Program::showAbout(QWidget*) {}

void Program::endProgram() {
    if (m_ending) {
        return;
    }
    m_ending = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        w->close();
    }
    QCoreApplication::exit(0);
}

}  // namespace qx
