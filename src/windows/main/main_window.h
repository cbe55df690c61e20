#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

namespace Ui {
class MainWindow;
}

class QCloseEvent;

namespace qx {

class Program;
class ResultWindow;

// frmMain: the form for the three names and the date of birth.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Checks the names and the date of birth. On a refusal it has told the user why (one message), moved the
    // focus to the box concerned where there is one, and answers false; no input is changed either way.
    bool ValidateInput();

    // The result window opened by the last Next, while it exists.
    ResultWindow* resultWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpWindow();
    void fillDateLists();
    void next();
    bool refuse(const QString& message, QWidget* focus);

    Program& m_program;
    std::unique_ptr<Ui::MainWindow> m_ui;
    QPointer<ResultWindow> m_result;
};

}  // namespace qx
