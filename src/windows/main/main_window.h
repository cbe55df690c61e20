#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class MainWindow;
}

namespace qx {

class Program;

// frmMain: the form for the three names and the date of birth.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

private:
    Program& m_program;
    std::unique_ptr<Ui::MainWindow> m_ui;
};

}  // namespace qx
