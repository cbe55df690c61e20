#pragma once

#include <QWidget>
#include <memory>

#include "essence/reckoning.h"

namespace Ui {
class ResultWindow;
}

class QCloseEvent;

namespace qx {

// Names in the form that once had numbers: forumBanner (Label61) in bannerFrame (Frame2), offerFrame
// (Frame5). Renamed: cmdBack (cmdback), lblCoBrand (lblCobrand), spelled as in the other windows.
//
// Shows one result. Deletes itself when closed; Back and a close are the program's to act on.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultWindow(QWidget* parent = nullptr);
    ~ResultWindow() override;

    // Inserts header, explanation, reading and closing breaks at the caret, one after the other, then puts
    // the caret at the start with nothing selected. Under rules other than the program's own, a line after
    // the header names them.
    void ComposeResultText(EssenceNumber number, const Rules& rules = kProgramRules);

    // Empties the text box, for a result reckoned again.
    void clearResultText();

    // Closes the window without telling anyone: the way out that Back takes.
    void dismiss();

signals:
    void backRequested();
    // The life chart of the input behind this result.
    void lifeChartRequested();
    // Closed by its close box (not by dismiss()).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::ResultWindow> m_ui;
    bool m_dismissed = false;
};

}  // namespace qx
