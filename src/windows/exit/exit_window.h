#pragma once
// Names in the form that once had numbers: programPicture (picNagscreen2Icon), titleCaption
// (lblNagScreen2Caption), appealText (Label2), visitSiteCheck (Check1), referFrame (Frame2), downloadFrame
// (Frame6) with otherProgramsText (Label3). Renamed to say what it is: cmdExit (cmdClose).
//
// The exit window, shown when the working windows close. Appeals to visit the discussion board, carries the
// Refer A Friend form, and its Exit ends the program.

#include <QWidget>
#include <memory>
#include <string>

#include "web/site_address.h"

namespace Ui {
class ExitWindow;
}

namespace qx {

class ExitWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAppealCount = 4;
    // Appeal 0..3 for the caption of appealText.
    static QString appeal(int index);

    // Runs the load steps: caption, icon, the appeal for the draw (in [0, 1)), placeholders, kept on top
    // without taking the focus.
    explicit ExitWindow(double draw, QWidget* parent = nullptr);
    ~ExitWindow() override;

    // The appeal drawn at load (0..3).
    int appealIndex() const { return m_appeal; }
    // The values captured by the last Submit, and the last refer address opened (empty if none yet).
    const ReferValues& referValues() const { return m_values; }
    const std::string& referAddress() const { return m_address; }

signals:
    // Exit or the close box: leaving this window ends the program.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void submit();
    QString messageText() const;
    void setMessageText(const QString& text);

    std::unique_ptr<Ui::ExitWindow> m_ui;
    int m_appeal = 0;
    ReferValues m_values;
    std::string m_address;
};

}  // namespace qx
