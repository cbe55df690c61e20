/*
 * Builds the main window from its form: fixes its size, wires its buttons and menu actions, and
 * checks the names and birth date before any action that needs them. Next, Life Chart and Save
 * Person go through ValidateInput and emit their signals only when it passes. Rules, People and
 * About emit at once, and the Help actions open site pages. The date combo boxes are driven by the
 * BirthDateLists held in m_date, which is built in the constructor after the update reminder has
 * run.
 */
#include "windows/main/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "ui_main_window.h"
#include "web/open/open_site_page.h"
#include "windows/common/birth_date_lists.h"
#include "windows/common/captions.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/name_box.h"
#include "windows/common/passing_notice.h"
#include "windows/common/person_input.h"
#include "windows/common/promo_labels.h"
#include "windows/common/qt_text.h"
#include "windows/main/update_reminder.h"

namespace qx {

namespace {

// This is the client area only. The window adds the menu bar's height to it; for example, a
// 20-pixel menu bar gives 427 × 247.
constexpr QSize kClientSize(427, 227);

}  // namespace

MainWindow::MainWindow(QSettings& settings, Clock clock, QWidget* parent)
    : QMainWindow(parent), m_ui(std::make_unique<Ui::MainWindow>()) {
    m_ui->setupUi(this);
    setWindowTitle(kWindowCaption);
    setUpWindow();

    CheckUpdateReminder(settings, Today(clock), this);
    // m_date is filled only here; input, setInput and ValidateInput all dereference it afterwards.
    m_date.emplace(m_ui->cboMonth, m_ui->cboDay, m_ui->cboYear);
    // Each list starts at its first entry.
    m_ui->cboDay->setCurrentIndex(0);
    m_ui->cboMonth->setCurrentIndex(0);
    m_ui->cboYear->setCurrentIndex(0);
}

MainWindow::~MainWindow() = default;

void MainWindow::setUpWindow() {
    // Only these hints are given, so the window has a title, a system menu and a close box, and it
    // cannot be resized.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    UseClassicFontSize(m_ui->centralwidget);
    UseClassicFrames(this);
    for (QLabel* label : {m_ui->firstNameCaption, m_ui->middleNameCaption, m_ui->lastNameCaption}) {
        label->adjustSize();  // these captions are sized to their text
    }
    // Sizes are fixed after the captions have been fitted to their text.
    m_ui->centralwidget->setFixedSize(kClientSize);
    setFixedSize(kClientSize.width(), kClientSize.height() + m_ui->menubar->sizeHint().height());
    CenterOnScreen(this);

    m_ui->txtFirstName->setFocus();

    SetUpPromoLabels(m_ui->forumBanner, m_ui->lblCoBrand, m_ui->lblFullBrand);

    // The button and File, Next share this lambda, so both go through the same check.
    const auto next = [this] {
        if (ValidateInput()) {
            emit nextRequested();
        }
    };
    connect(m_ui->cmdNext, &QPushButton::clicked, this, next);
    connect(m_ui->actionNext, &QAction::triggered, this, next);
    connect(m_ui->actionLifeChart, &QAction::triggered, this, [this] {
        if (ValidateInput()) {
            emit lifeChartRequested();
        }
    });
    connect(m_ui->actionRules, &QAction::triggered, this, &MainWindow::rulesRequested);
    connect(m_ui->actionSavePerson, &QAction::triggered, this, [this] {
        if (ValidateInput()) {
            emit savePersonRequested();
        }
    });
    connect(m_ui->actionPeople, &QAction::triggered, this, &MainWindow::peopleRequested);
    // Both Exit routes call close(), which reaches closeEvent and so emits closed.
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionOnline, &QAction::triggered, this, [] { OpenSitePage(SitePage::HelpWebPage); });
    connect(m_ui->actionVisit, &QAction::triggered, this, [] { OpenSitePage(SitePage::HomePage); });
    connect(m_ui->actionUpdate, &QAction::triggered, this, [] { OpenSitePage(SitePage::DownloadWebPage); });
    connect(m_ui->actionDonate, &QAction::triggered, this, [] { OpenSitePage(SitePage::Donate); });
    connect(m_ui->actionMakeMoney, &QAction::triggered, this, [] { OpenSitePage(SitePage::FullyBranded); });
    connect(m_ui->actionAbout, &QAction::triggered, this, &MainWindow::aboutRequested);
}

EssenceInput MainWindow::input() const {
    // Utf16 copies the text, so the returned input does not depend on the boxes.
    return {Utf16(m_ui->txtFirstName->text()), Utf16(m_ui->txtMiddleName->text()),
            Utf16(m_ui->txtLastName->text()), Date{m_date->year(), m_date->month(), m_date->day()}};
}

bool MainWindow::setInput(const EssenceInput& input) {
    const Date born = input.born;
    // The year checked whole before it is narrowed to the lists' int.
    if (born.year < kFirstBirthYear || born.year > kLastBirthYear ||
        !BirthDateLists::holds(static_cast<int>(born.year), born.month, born.day)) {
        return false;
    }
    m_ui->txtFirstName->setText(FromUtf16(input.firstName));
    m_ui->txtMiddleName->setText(FromUtf16(input.middleName));
    m_ui->txtLastName->setText(FromUtf16(input.lastName));
    m_date->choose(static_cast<int>(born.year), born.month, born.day);
    return true;
}

void MainWindow::setLetterRule(LetterRule rule) {
    m_letterRule = rule;
    for (NameBox* box : {m_ui->txtFirstName, m_ui->txtMiddleName, m_ui->txtLastName}) {
        // Only FoldMarks turns on capitalizing marks; every other rule turns it off.
        box->setCapitalizeMarks(rule == LetterRule::FoldMarks);
    }
}

void MainWindow::bringPromoLabelToFront(PromoLabel label) {
    (label == PromoLabel::CoBrand ? m_ui->lblCoBrand : m_ui->lblFullBrand)->raise();
}

void MainWindow::showNotice(const QString& text) {
    // The notice is made on first use and reused afterwards. It is parented to the central widget,
    // which deletes it.
    if (!m_notice) {
        m_notice = new PassingNotice(m_ui->centralwidget);
        m_notice->setObjectName(QStringLiteral("notice"));
    }
    m_notice->say(text);
}

// refuse always answers false, so ValidateInput can return its result. A null focus shows the
// message without moving the focus.
bool MainWindow::refuse(const QString& message, QWidget* focus) {
    MessageBox::show(this, QMessageBox::Information, message);
    if (focus) {
        focus->setFocus();
    }
    return false;
}

bool MainWindow::ValidateInput() {
    const std::optional<InputProblem> problem =
        CheckPersonInput({m_ui->txtFirstName->text(), m_ui->txtMiddleName->text(), m_ui->txtLastName->text(),
                          m_date->day(), m_date->month(), m_date->year()},
                         m_letterRule);
    if (!problem) {
        return true;
    }
    using Field = InputProblem::Field;
    // The table is indexed by InputProblem::Field, so its order must match the enum's order. The
    // last entry is null, so a problem with the whole date moves no focus.
    QWidget* const boxes[] = {m_ui->txtFirstName,
                              m_ui->txtMiddleName,
                              m_ui->txtLastName,
                              m_ui->cboDay,
                              m_ui->cboMonth,
                              m_ui->cboYear,
                              nullptr};
    // The assert checks only the table's length against the enum, not the order of its entries.
    static_assert(std::size(boxes) == static_cast<std::size_t>(Field::WholeDate) + 1);
    return refuse(problem->message, boxes[static_cast<std::size_t>(problem->field)]);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing is never cancelled
    emit closed();
}

}  // namespace qx
