#pragma once

#include <QWidget>
#include <memory>

#include "essence/essence.h"

namespace Ui {
class ResultWindow;
}

class QCloseEvent;

namespace qx {

class Program;

// frmEssenceNo: shows one result; Back returns to the filled-in main window. Deletes itself when closed.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(Program& program, QWidget* parent = nullptr);
    ~ResultWindow() override;

    // Inserts header, explanation, reading and closing breaks at the caret, one after the other, then puts
    // the caret at the start with nothing selected.
    void ComposeResultText(EssenceNumber number);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void back();

    Program& m_program;
    std::unique_ptr<Ui::ResultWindow> m_ui;
};

}  // namespace qx
