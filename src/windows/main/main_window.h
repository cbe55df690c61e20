#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "clock/clock.h"
#include "essence/reckoning.h"
#include "windows/common/birth_date_lists.h"

namespace Ui {
class MainWindow;
}

class QCloseEvent;
class QSettings;

namespace qx {

class PassingNotice;

// Names in the form that once had numbers: forumBanner (Label61) in bannerFrame (Frame2), the captions
// firstNameCaption, middleNameCaption, lastNameCaption (Label1, Label4, Label5), offerFrame (Frame5) holding
// the two overlapping offers lblCoBrand and lblFullBrand; menuFile (nuFile), actionMakeMoney (mkmoney).
// Renamed to say what they are: cboDay (cboDate), lblCoBrand (lblCobrand), menuFile and menuHelp (mnuFile,
// mnuHelp), and the actions as actionNext, actionLifeChart, actionExit, actionOnline, actionVisit,
// actionUpdate, actionAbout, actionDonate, actionMakeMoney (each once mnu...), actionHelpSeparator1 and
// actionHelpSeparator2 (mnuFileSep1, mnuFileSep2).
//
// The form for the three names and the date of birth, with the File and Help menus. Its load steps (the
// update reminder, the date lists) run when it is built; what follows a checked Next, a close or Help, About
// is the program's to decide, told through the signals.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class PromoLabel { CoBrand, FullBrand };

    MainWindow(QSettings& settings, Clock clock, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Checks the names and the date of birth. On a refusal it has told the user why (one message), moved the
    // focus to the box concerned where there is one, and answers false; no input is changed either way.
    bool ValidateInput();

    // The names as they stand and the date of birth picked.
    EssenceInput input() const;
    // Puts a person into the form: the three names as given and the date of birth, a year from the list.
    // Answers false, and changes nothing, for a date the lists do not hold.
    bool setInput(const EssenceInput& input);

    // Which characters count as letters, for the check that each name has one.
    // Where letters with marks count, the name boxes also write small letters with marks as capitals.
    void setLetterRule(LetterRule rule);

    // Brings one of the two overlapping promotional labels to the front.
    void bringPromoLabelToFront(PromoLabel label);

    // Says `text` for a few seconds over the bottom of the form, with nothing to answer (what was just done).
    void showNotice(const QString& text);

signals:
    // Next (button or File, Next) with input that passed the checks.
    void nextRequested();
    // File, Life Chart with input that passed the checks.
    void lifeChartRequested();
    // File, Reckoning Rules.
    void rulesRequested();
    // File, Save Person with input that passed the checks.
    void savePersonRequested();
    // File, People.
    void peopleRequested();
    // Help, About Software.
    void aboutRequested();
    // The window was closed (close box, File, Exit or the Exit button); it is hidden and stays loaded.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpWindow();
    bool refuse(const QString& message, QWidget* focus);

    std::unique_ptr<Ui::MainWindow> m_ui;
    std::optional<BirthDateLists> m_date;
    PassingNotice* m_notice = nullptr;
    LetterRule m_letterRule = LetterRule::AToZ;
};

}  // namespace qx
