#include "windows/about/about_window.h"

#include "ui_about_window.h"
#include "web/open/open_site_page.h"
#include "windows/common/look.h"

namespace qx {

namespace {
const QString kVerdana = QStringLiteral("Verdana");
}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::AboutWindow>()) {
    m_ui->setupUi(this);
    setFixedSize(size());
    ShowCaptionAndIcon(*this, *m_ui->titleCaption, *m_ui->programPicture);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kWindowBlue);
    palette.setColor(QPalette::WindowText, kLightInk);
    palette.setColor(QPalette::Button, kWindowBlue);
    setPalette(palette);
    setFont(LayoutFont(QStringLiteral("MS Sans Serif"), 8.25));

    QPalette line = m_ui->separatorLine->palette();
    line.setColor(QPalette::Window, kLightInk);
    m_ui->separatorLine->setPalette(line);

    m_ui->titleCaption->setFont(LayoutFont(kVerdana, 9.75, true));
    m_ui->aboutText->setFont(LayoutFont(kVerdana, 8.25));
    m_ui->fullBrandText->setFont(LayoutFont(kVerdana, 8.25, true));
    m_ui->lblHomePage->setFont(LayoutFont(kVerdana, 8.25, false, true));
    m_ui->lblCoBrand->setFont(LayoutFont(kVerdana, 8.25, false, true));

    // The site root without its final "/".
    QString root = QString::fromStdString(SiteRoot());
    root.chop(1);
    m_ui->lblHomePage->setText(QStringLiteral("Click here to visit ") + root);
    // Both links are sized to their text; a long host name must not run off the window.
    FitLabelToText(*m_ui->lblHomePage, m_ui->aboutText->x(), width() - 4);
    FitLabelToText(*m_ui->lblCoBrand, m_ui->aboutText->x(), width() - 4);

    // OK is both the default (Enter) and the cancel button (Escape closes a dialog through reject()).
    m_ui->cmdOK->setDefault(true);
    m_ui->cmdOK->setFocus();
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lblHomePage, &LinkLabel::activated, this, [] { OpenSitePage(SitePage::HomePage); });
    // Under the full-branding text, so it opens the full-branding page.
    connect(m_ui->lblCoBrand, &LinkLabel::activated, this, [] { OpenSitePage(SitePage::FullyBranded); });

    CenterOnScreen(this);
}

AboutWindow::~AboutWindow() = default;

}  // namespace qx
