/*
 * Shows one result in a fixed-size window whose read-only ResultBox is filled by
 * ComposeResultText() and emptied by clearResultText(). Any change to that text, and any mouse
 * press, release, double click or move over its viewport, withdraws copies taken from result boxes
 * from the clipboard. Back and Life Chart are only passed on as signals; closing emits closed()
 * unless dismiss() set m_dismissed first.
 */
#include "windows/result/result_window.h"

#include <QCloseEvent>
#include <QTextCursor>

#include "essence/result_text.h"
#include "ui_result_window.h"
#include "windows/common/captions.h"
#include "windows/common/look.h"
#include "windows/common/promo_labels.h"
#include "windows/result/result_box.h"

namespace qx {

namespace {
constexpr QSize kClientSize(425, 348);
}

ResultWindow::ResultWindow(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ResultWindow>()) {
    m_ui->setupUi(this);
    setWindowTitle(kWindowCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    UseClassicFontSize(this);
    UseClassicFrames(this);
    // Fixed before centring, so the window is centred at its final size.
    setFixedSize(kClientSize);
    CenterOnScreen(this);

    SetUpPromoLabels(m_ui->forumBanner, m_ui->lblCoBrand, m_ui->lblFullBrand);

    // Selectable and scrollable from the keyboard too, but never changed.
    ResultBox* box = m_ui->txtDisplay;
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFocusPolicy(Qt::StrongFocus);
    // Without tracking, the viewport gets move events only while a button is held, and the filter
    // would miss plain moves.
    box->viewport()->setMouseTracking(true);
    box->viewport()->installEventFilter(this);
    // Text that changes takes any copies still on the clipboard back with it.
    connect(box, &QPlainTextEdit::textChanged, this, &ResultBox::withdrawCopies);

    connect(m_ui->cmdBack, &QPushButton::clicked, this, &ResultWindow::backRequested);
    connect(m_ui->cmdLifeChart, &QPushButton::clicked, this, &ResultWindow::lifeChartRequested);
    m_ui->cmdBack->setFocus();
}

ResultWindow::~ResultWindow() = default;

void ResultWindow::ComposeResultText(EssenceNumber number, const Rules& rules) {
    ResultBox* box = m_ui->txtDisplay;
    for (const std::string& piece : ResultTextPieces(number, rules)) {
        box->insertPlainText(QString::fromStdString(piece));
    }
    // Inserting leaves the caret after the last piece; moving it to 0 shows the top and selects
    // nothing.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    box->setTextCursor(cursor);
}

void ResultWindow::clearResultText() {
    m_ui->txtDisplay->clear();
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_ui->txtDisplay->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                ResultBox::withdrawCopies();
                break;
            default:
                break;
        }
    }
    // The filter never swallows an event, so the text box still handles every click and move.
    return QWidget::eventFilter(watched, event);
}

void ResultWindow::dismiss() {
    m_dismissed = true;
    close();  // deletes this window later, once control is back in the event loop
}

void ResultWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing is never cancelled
    // dismiss() sets the flag before close(), so Back closes silently while the close box reports
    // closed().
    if (!m_dismissed) {
        emit closed();
    }
}

}  // namespace qx
