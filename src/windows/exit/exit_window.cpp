/*
 * Builds the exit window from its form. It draws one of four appeals, sets fonts and colours,
 * fills the five Refer A Friend boxes with placeholders, and wires the buttons and links. The
 * window filters the five boxes' events itself. It clears a placeholder when its box gains focus,
 * restores it when the box is left blank, and refuses spaces in the two email boxes. Submit
 * captures the trimmed values and runs the email checks, then hands them to SendReferAFriend. Exit
 * and the close box both end in exitRequested.
 */
#include "windows/exit/exit_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <algorithm>

#include "ui_exit_window.h"
#include "web/open/open_site_page.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/qt_text.h"
#include "windows/common/single_clicks.h"
#include "windows/exit/refer_a_friend.h"

namespace qx {

namespace {
const QString kSans = QStringLiteral("MS Sans Serif");
const QString kVerdana = QStringLiteral("Verdana");

// The background is changed only when a valid colour is passed; the default QColor() is invalid,
// so callers can leave the window colour alone.
void setColors(QWidget& widget, const QColor& text, const QColor& background = QColor()) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, text);
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
    }
    widget.setPalette(palette);
}
}  // namespace

// Every index other than 0, 1 and 2, negatives included, gets the last text, so any int yields an
// appeal.
QString ExitWindow::appeal(int index) {
    switch (index) {
        case 0:
            return QStringLiteral(
                "Our programs can only be made and kept going with the support of users like you. The best "
                "support you can give is to visit our free Lunavesk discussion board regularly and join in "
                "its "
                "discussions and other activities.");
        case 1:
            return QStringLiteral(
                "Please visit our free Lunavesk discussion board regularly and support it by taking part. We "
                "cannot support and maintain these programs unless our users visit the board regularly.");
        case 2:
            return QStringLiteral(
                "Our Lunavesk discussion board is a free online forum on astrology, numerology, tarot and "
                "the "
                "occult. Every regular visit helps the board grow and helps us develop and maintain this "
                "program.");
        default:
            return QStringLiteral(
                "Our free Lunavesk discussion board needs your help! Visit it regularly and take part: you "
                "help "
                "us maintain this program and develop more free programs.");
    }
}

ExitWindow::ExitWindow(double draw, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::ExitWindow>()) {
    m_ui->setupUi(this);
    // Fixes the window at the size the form gave it.
    setFixedSize(size());

    // Load steps 1 and 2: the caption and the program icon.
    ShowCaptionAndIcon(*this, *m_ui->titleCaption, *m_ui->programPicture);

    // Load step 3: one of the appeals, drawn.
    m_appeal = std::clamp(static_cast<int>(draw * kAppealCount), 0, kAppealCount - 1);
    m_ui->appealText->setText(appeal(m_appeal));

    // Load step 4: above all other windows, without taking the focus from the window that has it.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The window can be shown without becoming the active window, so typing keeps going to
    // whatever window had focus.
    setAttribute(Qt::WA_ShowWithoutActivating, true);

    // Look: white window with two navy frames.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPaper);
    palette.setColor(QPalette::WindowText, kDarkInk);
    setPalette(palette);
    setFont(LayoutFont(kSans, 8.25));
    m_ui->titleCaption->setFont(LayoutFont(kSans, 18));
    m_ui->appealText->setFont(LayoutFont(kVerdana, 9.75, true));
    m_ui->visitSiteCheck->setFont(LayoutFont(kVerdana, 14.25));
    setColors(*m_ui->visitSiteCheck, kInvitationBlue);
    m_ui->visitSiteCheck->setCursor(Qt::PointingHandCursor);
    m_ui->visitSiteCheck->setText(
        QStringLiteral("Click Here To Visit %1 Now").arg(QString::fromUtf8(SiteHost())));
    for (QWidget* frame :
         {static_cast<QWidget*>(m_ui->referFrame), static_cast<QWidget*>(m_ui->downloadFrame)}) {
        frame->setFont(LayoutFont(kVerdana, 9.75, true));
        // Both frames get light ink on navy; their captions use the bold Verdana just set.
        setColors(*frame, kLightInk, kFrameNavy);
    }
    UseClassicFrames(this);
    // The frames' caption font is theirs alone; the boxes keep the window's font.
    for (QWidget* box :
         {static_cast<QWidget*>(m_ui->txtName), static_cast<QWidget*>(m_ui->txtEmail),
          static_cast<QWidget*>(m_ui->txtFriendName), static_cast<QWidget*>(m_ui->txtFriendEmail),
          static_cast<QWidget*>(m_ui->txtMessage)}) {
        box->setFont(font());
    }
    m_ui->cmdSubmit->setFont(LayoutFont(kVerdana, 8.25, true));
    m_ui->otherProgramsText->setFont(LayoutFont(kVerdana, 9));
    setColors(*m_ui->otherProgramsText, kLightInk);
    m_ui->otherProgramsText->setText(QStringLiteral(
        "If you have enjoyed this software you will surely be interested in our other Lunavesk Softwares. "
        "We make a whole range of programs on astrology, psychic reading, tarot, numerology and the occult. "
        "They are simple to use, fun and informative. Try them for yourself, and tell your friends and "
        "family about them too!"));
    m_ui->lblGoToHome->setFont(LayoutFont(kVerdana, 9, true, true));
    setColors(*m_ui->lblGoToHome, kLinkOnNavy);

    // Sized-to-text captions must stay whole, whatever the host name and the fonts at hand.
    FitLabelToText(*m_ui->titleCaption, m_ui->titleCaption->x(), m_ui->downloadFrame->x() - 4);
    ShrinkFontToFit(*m_ui->visitSiteCheck);
    FitLabelToText(*m_ui->lblGoToHome, 2, m_ui->downloadFrame->width() - 2);

    // The placeholders. The message box, out of sight below its frame, starts with a line break after it.
    m_ui->txtName->setText(refer::kNamePlaceholder);
    // The name and email line edits start with their placeholders. eventFilter clears a
    // placeholder when its box is entered.
    m_ui->txtEmail->setText(refer::kEmailPlaceholder);
    m_ui->txtFriendName->setText(refer::kFriendNamePlaceholder);
    m_ui->txtFriendEmail->setText(refer::kFriendEmailPlaceholder);
    setMessageText(refer::kMessagePlaceholder + QStringLiteral("\r\n"));
    // The placeholder is the box's name for screen readers too, also once the user has typed over it.
    m_ui->txtName->setAccessibleName(refer::kNamePlaceholder);
    m_ui->txtEmail->setAccessibleName(refer::kEmailPlaceholder);
    m_ui->txtFriendName->setAccessibleName(refer::kFriendNamePlaceholder);
    m_ui->txtFriendEmail->setAccessibleName(refer::kFriendEmailPlaceholder);
    m_ui->txtMessage->setAccessibleName(refer::kMessagePlaceholder);
    for (QObject* box :
         {static_cast<QObject*>(m_ui->txtName), static_cast<QObject*>(m_ui->txtEmail),
          static_cast<QObject*>(m_ui->txtFriendName), static_cast<QObject*>(m_ui->txtFriendEmail),
          static_cast<QObject*>(m_ui->txtMessage)}) {
        // The window itself watches the five boxes, so its eventFilter sees their focus and key
        // events before the boxes do.
        box->installEventFilter(this);
    }

    // Exit emits exitRequested directly. The close box reaches the same signal through closeEvent.
    connect(m_ui->cmdExit, &QPushButton::clicked, this, &ExitWindow::exitRequested);
    connect(m_ui->cmdSubmit, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_ui->lblGoToHome, &LinkLabel::activated, this,
            [] { OpenSitePage(SitePage::LunaveskSoftwares); });
    // Without this, a double-click would tick the box twice and open the page twice.
    CountDoubleClickOnce(m_ui->visitSiteCheck);
    connect(m_ui->visitSiteCheck, &QCheckBox::clicked, this, [this](bool checked) {
        // A link dressed as a check box: it never stays ticked, and each click opens the page once.
        if (checked) {
            // setChecked emits no clicked signal, so unticking here does not call this handler
            // again.
            m_ui->visitSiteCheck->setChecked(false);
            OpenSitePage(SitePage::HomePage);
        }
    });

    // Exit takes the focus so that no box starts focused. Each placeholder then stays until the
    // user enters its box.
    m_ui->cmdExit->setFocus();
    CenterOnScreen(this);
}

ExitWindow::~ExitWindow() = default;

QString ExitWindow::messageText() const {
    // The box keeps its lines apart with LF; the form's values use CR LF like all shown text.
    QString text = m_ui->txtMessage->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void ExitWindow::setMessageText(const QString& text) {
    m_ui->txtMessage->setPlainText(text);
}

bool ExitWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any watched object that is not one of the four line edits is taken to be the message box.
    // That holds because only the five boxes have this filter.
    const auto placeholderOf = [this](QObject* box) -> QString {
        if (box == m_ui->txtName) {
            return refer::kNamePlaceholder;
        }
        if (box == m_ui->txtEmail) {
            return refer::kEmailPlaceholder;
        }
        if (box == m_ui->txtFriendName) {
            return refer::kFriendNamePlaceholder;
        }
        if (box == m_ui->txtFriendEmail) {
            return refer::kFriendEmailPlaceholder;
        }
        return refer::kMessagePlaceholder;
    };
    const auto textOf = [this](QObject* box) {
        // Every watched box other than txtMessage is one of the four line edits, which makes the
        // cast hold.
        return box == m_ui->txtMessage ? messageText() : static_cast<QLineEdit*>(box)->text();
    };
    const auto setTextOf = [this](QObject* box, const QString& text) {
        if (box == m_ui->txtMessage) {
            setMessageText(text);
        } else {
            static_cast<QLineEdit*>(box)->setText(text);
        }
    };

    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Only moves between the controls count: a message box or another program taking the focus for
            // a while must not change what the user typed.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
                break;
            }
            // For example, "  Your Name " trims to the placeholder and is cleared on focus-in. A
            // box left as "   " trims to empty and gets its placeholder back on focus-out. Text
            // such as " Bob " stays as typed.
            const QString trimmed = TrimBlanks(textOf(watched));
            if (event->type() == QEvent::FocusIn && trimmed == placeholderOf(watched)) {
                setTextOf(watched, QString());
            } else if (event->type() == QEvent::FocusOut && trimmed.isEmpty()) {
                setTextOf(watched, placeholderOf(watched));
            }
            break;
        }
        case QEvent::KeyPress: {
            // For the message box the cast gives null, so emailBox is false there.
            auto* box = qobject_cast<QLineEdit*>(watched);
            const bool emailBox = box == m_ui->txtEmail || box == m_ui->txtFriendEmail;
            if (emailBox && static_cast<QKeyEvent*>(event)->text() == QStringLiteral(" ")) {
                MessageBox::show(this, QMessageBox::Critical, refer::kEmailNoSpace);
                box->setFocus();
                // Returning true drops the key press, so the blank never reaches the box. The
                // focus goes back to the box after the message box has taken it.
                return true;
            }
            break;
        }
        default:
            break;
    }
    // Every other event goes on to the box unchanged.
    return QWidget::eventFilter(watched, event);
}

void ExitWindow::submit() {
    // m_values is replaced on every Submit, even when a check then fails, so referValues() shows
    // the last attempt.
    m_values = CaptureReferValues(ReferForm{m_ui->txtName->text(), m_ui->txtEmail->text(), messageText(),
                                            m_ui->txtFriendName->text(), m_ui->txtFriendEmail->text()});
    // The email checks run before SendReferAFriend's checks. With both placeholders left in, the
    // two addresses differ and neither has an "@", so the user sees kProperEmail rather than
    // kEnterEmail.
    const QString problem = CheckReferEmails(m_values);
    if (!problem.isEmpty()) {
        MessageBox::show(this, QMessageBox::Critical, problem);
        return;
    }
    std::string address = SendReferAFriend(this, m_values);
    if (!address.empty()) {
        // A failed check returns an empty address, which leaves the last opened address in place.
        m_address = std::move(address);
    }
}

void ExitWindow::closeEvent(QCloseEvent* event) {
    // Leaving this window, by Exit or by its close box, is the end of the program.
    event->accept();
    emit exitRequested();
}

}  // namespace qx
