#pragma once
// The people the user has reckoned for, as a list to find, open, chart, edit, delete, import and export.
// Every change goes through the people file, which merges it with what is on disk now.

#include <QList>
#include <QWidget>
#include <memory>

#include "clock/clock.h"
#include "essence/rules.h"
#include "people/people_file.h"
#include "windows/people/people_model.h"

namespace Ui {
class PeopleWindow;
}

namespace qx {

class PeopleWindow : public QWidget {
    Q_OBJECT

public:
    enum class ExportFormat { Json, Csv };

    // A window of its own that deletes itself when closed; the number column is this year's number under
    // `rules`, with today asked of `clock` each time the list is filled.
    PeopleWindow(PeopleFile& file, const Rules& rules, Clock clock, QWidget* parent = nullptr);
    ~PeopleWindow() override;

    void setRules(const Rules& rules);
    // Reads the file again; a file that cannot be read is said in a message box.
    void reload();
    // The same, then shows and chooses `toSelect` (the same person as it, by names and date of birth),
    // clearing Find where it hides them.
    void reload(const Person& toSelect);

    // Opens at a size that fits the screen's free area, centred over `opener` (or its screen without one).
    void placeOver(const QWidget* opener);

    // What the Import and Export buttons do once a file is chosen; each says in a message box how it went.
    void importFrom(const QString& path);
    void exportTo(const QString& path, ExportFormat format);

signals:
    void openRequested(const qx::Person& person);
    void lifeChartRequested(const qx::Person& person);

private:
    // Fills the list from the file without asking anything; what could not be read shows above the list.
    PeopleRead fill();
    // The people of the selected rows, as indexes into the list's people in order; selectedPeople() is the
    // current one when no row is selected.
    QList<int> rowsChosen() const;
    QList<int> selectedPeople() const;
    const Person* currentPerson() const;
    void updateButtons();
    void select(const PersonKey& key);
    // Selects the rows of these people (indexes into the list's people) where they are shown, and makes
    // `current` the current one, or where it is not shown, the first of them that is.
    void selectPeople(const QList<int>& people, int current);
    void openCurrent();
    void chartCurrent();
    void editCurrent();
    void saveEdited(const Person& before, const Person& after);
    void deleteSelected();
    // Takes back the last Delete or Edit made while the window is open.
    void undo();
    void askAndImport();
    void askAndExport();
    // Says the failure of a change in a message box; true when it was done.
    bool reported(const PeopleChange& change);

    std::unique_ptr<Ui::PeopleWindow> m_ui;
    PeopleFile& m_file;
    Rules m_rules;
    Clock m_clock;
    PeopleModel* m_model;
    // Each Delete and Edit made while the window is open, the last one last: what it took from the file and
    // what it put there.
    struct UndoStep {
        QList<Person> putBack;
        QList<Person> taking;
    };
    QList<UndoStep> m_undo;
};

}  // namespace qx
