#pragma once
// frmAbout: title, what the program does, two links to the maker's pages, OK.

#include <QDialog>
#include <memory>

namespace Ui {
class AboutWindow;
}

namespace qx {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

private:
    std::unique_ptr<Ui::AboutWindow> m_ui;
};

}  // namespace qx
