#pragma once
// Names in the form that once had numbers: programPicture (Picture1), titleCaption (Label2), aboutText
// (Label1), fullBrandText (Label3), separatorLine (Line1).
//
// The About window: title, what the program does, two links to the maker's pages, OK.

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
