#include "windows/main/main_window.h"

#include "shell/program.h"
#include "ui_main_window.h"

namespace qx {

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), m_program(program), m_ui(std::make_unique<Ui::MainWindow>()) {
    m_ui->setupUi(this);
}

MainWindow::~MainWindow() = default;

}  // namespace qx
