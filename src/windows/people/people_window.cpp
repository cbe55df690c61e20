/*
 * Runs the People window: a table over a PeopleModel filled from the people file, a find box that
 * narrows the table, and buttons to open, chart, edit, delete, undo, import and export. After each
 * change the file is asked to do, fill reads the whole file again and hands it to the model.
 * setPeople and setFindText reset the model, so the window keeps its choice by person, through a
 * PersonKey or indexes into people(), and chooses rows again after each one. Each change the file
 * reports done pushes an UndoStep holding the people to put back and those to take away, and undo
 * hands the last step to the file's restore.
 */
#include "windows/people/people_window.h"

#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <optional>

#include "build_config.h"
#include "essence/life_chart_text.h"
#include "essence/reckoning.h"
#include "ui_people_window.h"
#include "windows/common/file_choice.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/person_name.h"
#include "windows/common/qt_text.h"
#include "windows/people/person_dialog.h"

namespace qx {

namespace {

// The column whose index stands for a whole row wherever rows are chosen or the current cell is
// set.
constexpr int FirstColumn = PeopleModel::FirstColumn;

}  // namespace

PeopleWindow::PeopleWindow(PeopleFile& file, const Rules& rules, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_ui(std::make_unique<Ui::PeopleWindow>()),
      m_file(file),
      m_rules(rules),
      m_clock(std::move(clock)),
      m_model(new PeopleModel(this)) {
    m_ui->setupUi(this);
    // The window deletes itself once closed, by Escape among other ways.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral(QX_APP_TITLE " - People"));
    UseClassicFontSize(this);

    // The working windows' blue with white captions; the list for reading, as the life chart's table.
    QPalette window = palette();
    window.setColor(QPalette::Window, kWindowBlue);
    window.setColor(QPalette::WindowText, kLightInk);
    setPalette(window);
    UseReadingColours(*m_ui->peopleList);

    QTableView* list = m_ui->peopleList;
    list->setModel(m_model);
    QFont unusable = list->font();
    unusable.setItalic(true);
    m_model->setUnusableFont(unusable);
    list->verticalHeader()->hide();
    // Rows one and a half lines high: a font 14 pixels high gives rows of 21.
    list->verticalHeader()->setDefaultSectionSize(QFontMetrics(list->font()).height() * 3 / 2);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setHighlightSections(false);
    // A click on a caption sorts by its column, a second click the other way; until then the list keeps
    // its own order, by name, with no column marked.
    list->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // setSortingEnabled sorts at once by the indicator's section, here -1, which the model takes
    // as its own order.
    list->setSortingEnabled(true);
    const QFontMetrics metrics(list->font());
    const int letter = metrics.horizontalAdvance(QLatin1Char('x'));
    // The name columns are measured in widths of the letter x: 12, 10 and 12 of them.
    for (const auto& [column, letters] : {std::pair{PeopleModel::FirstColumn, 12},
                                          {PeopleModel::MiddleColumn, 10},
                                          {PeopleModel::LastColumn, 12}}) {
        list->setColumnWidth(column, letter * letters);
    }
    // Born and Number fit their widest text, a date pattern or the caption, with one letter's
    // width to spare on each side.
    list->setColumnWidth(PeopleModel::BornColumn,
                         metrics.horizontalAdvance(QStringLiteral("0000-00-00")) + 2 * letter);
    list->setColumnWidth(PeopleModel::NumberColumn,
                         metrics.horizontalAdvance(QStringLiteral("Number")) + 2 * letter);
    // Room for the caption row, four rows and the frame at top and bottom.
    list->setMinimumHeight(list->horizontalHeader()->sizeHint().height() +
                           list->verticalHeader()->defaultSectionSize() * 4 + 2 * list->frameWidth());
    m_ui->problemLabel->hide();

    // Filled before any signal is connected, so the first fill calls no handler; nothing is
    // current yet, so there is nothing to keep.
    fill();

    connect(m_ui->filterBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Finding shows other rows; the people chosen stay chosen where they are still shown, and where
        // none is, the first found is chosen, so that Open, Edit, Delete and Enter work at once.
        const QList<int> chosen = rowsChosen();
        // The choice is held as indexes into people(), which a find leaves alone, while row
        // numbers change with the reset.
        const QModelIndex currentRow = m_ui->peopleList->currentIndex();
        const int current = currentRow.isValid() ? m_model->personOn(currentRow.row()) : -1;
        // setFindText resets the model, which clears the selection; selectPeople chooses again by
        // person.
        m_model->setFindText(text);
        selectPeople(chosen, current);
        if (!m_ui->peopleList->selectionModel()->hasSelection() && m_model->rowCount() > 0) {
            m_ui->peopleList->selectionModel()->setCurrentIndex(
                m_model->index(0, FirstColumn),
                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        updateButtons();
    });
    // Enter in the find box opens the current person, whom the find has already chosen.
    connect(m_ui->filterBox, &QLineEdit::returnPressed, this, &PeopleWindow::openCurrent);
    // The buttons follow both the current cell and the chosen rows, as Delete looks at both.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, &PeopleWindow::updateButtons);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PeopleWindow::updateButtons);
    // Enter and a double-click (or a single one, where the desktop opens items so). The buttons press on
    // Enter while they have the keyboard (autoDefault); outside a dialog none of them is a default button
    // that Enter in the list or the find box would press.
    connect(list, &QAbstractItemView::activated, this, &PeopleWindow::openCurrent);
    connect(m_ui->openButton, &QPushButton::clicked, this, &PeopleWindow::openCurrent);
    connect(m_ui->lifeChartButton, &QPushButton::clicked, this, &PeopleWindow::chartCurrent);
    connect(m_ui->editButton, &QPushButton::clicked, this, &PeopleWindow::editCurrent);
    connect(m_ui->deleteButton, &QPushButton::clicked, this, &PeopleWindow::deleteSelected);
    connect(m_ui->undoButton, &QPushButton::clicked, this, &PeopleWindow::undo);
    connect(m_ui->importButton, &QPushButton::clicked, this, &PeopleWindow::askAndImport);
    connect(m_ui->exportButton, &QPushButton::clicked, this, &PeopleWindow::askAndExport);
    // Delete in the list only: in the find box it deletes text. The find box keeps Ctrl+Z for its own text.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, list, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &PeopleWindow::deleteSelected);
    // Undo works anywhere in the window, including from the list and the buttons.
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    connect(undoKey, &QShortcut::activated, this, &PeopleWindow::undo);
    // Escape closes the window, and with WA_DeleteOnClose that also deletes it.
    auto* escapeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escapeKey, &QShortcut::activated, this, &QWidget::close);

    list->setFocus();
    // At least 90 letters wide, and eight rows taller than the minimum.
    resize(std::max(minimumSizeHint().width(), letter * 90),
           minimumSizeHint().height() + list->verticalHeader()->defaultSectionSize() * 8);
    placeOver(parent);
}

PeopleWindow::~PeopleWindow() = default;

void PeopleWindow::setRules(const Rules& rules) {
    // Equal rules leave the numbers and the rows alone.
    if (rules == m_rules) {
        return;
    }
    m_rules = rules;
    // The day is read from the clock at each change of rules, so the numbers are reckoned for the
    // current date.
    m_model->setRules(m_rules, ToDate(Today(m_clock)));
}

void PeopleWindow::reload() {
    // fill already shows a read problem in the label; reload also reports it in a box.
    const PeopleRead read = fill();
    if (!read.fine()) {
        MessageBox::show(this, QMessageBox::Warning, read.message);
    }
}

void PeopleWindow::reload(const Person& toSelect) {
    reload();
    const PersonKey key(toSelect);
    const QList<Person>& people = m_model->people();
    const auto at =
        std::find_if(people.cbegin(), people.cend(), [&key](const Person& p) { return key.matches(p); });
    // A person who is no longer in the file leaves the choice to what fill kept.
    if (at == people.cend()) {
        return;
    }
    // The person is in the file but hidden by the find text, so the find box is cleared first and
    // the row exists when select looks for it. Clearing the box sets off its handler, which shows
    // everyone again.
    if (m_model->rowOf(static_cast<int>(at - people.cbegin())) < 0) {
        m_ui->filterBox->clear();
    }
    select(key);
}

PeopleRead PeopleWindow::fill() {
    // The current person is turned into a key before reading, because the pointer points into the
    // model's list, which setPeople replaces.
    const Person* current = currentPerson();
    const std::optional<PersonKey> keep = current ? std::optional(PersonKey(*current)) : std::nullopt;
    PeopleRead read = m_file.read();
    // The message is shown only when the read is not fine.
    m_ui->problemLabel->setText(read.message);
    m_ui->problemLabel->setVisible(!read.fine());
    // The people of every read go to the model, whether the read was fine or not.
    m_model->setPeople(read.people, m_rules, ToDate(Today(m_clock)));
    if (keep) {
        // The same person is chosen again by key where still shown; otherwise the reset leaves
        // nothing chosen.
        select(*keep);
    }
    updateButtons();
    return read;
}

void PeopleWindow::select(const PersonKey& key) {
    const QList<Person>& people = m_model->people();
    for (int i = 0; i < people.size(); ++i) {
        // The first person who matches the key and is shown is chosen; a match that is hidden is
        // passed over.
        if (const int row = key.matches(people[i]) ? m_model->rowOf(i) : -1; row >= 0) {
            const QModelIndex index = m_model->index(row, FirstColumn);
            m_ui->peopleList->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            m_ui->peopleList->scrollTo(index);
            return;
        }
    }
}

void PeopleWindow::selectPeople(const QList<int>& people, int current) {
    QItemSelectionModel* selection = m_ui->peopleList->selectionModel();
    QList<int> rows;
    rows.reserve(people.size());
    for (const int person : people) {
        if (const int row = m_model->rowOf(person); row >= 0) {
            rows.append(row);
        }
    }
    // Sorted so that neighbours in the list lie next to each other: rows 2, 3, 4 and 7 make two
    // ranges, 2 to 4 and 7 alone, each across every column.
    std::sort(rows.begin(), rows.end());
    // One range for each run of rows next to each other, not one for each row.
    QItemSelection ranges;
    const int last = m_model->columnCount() - 1;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype end = i;
        while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) {
            ++end;
        }
        ranges.select(m_model->index(rows[i], 0), m_model->index(rows[end], last));
        i = end + 1;
    }
    // The current person where they are still shown, else the first chosen one still shown.
    int currentRow = current >= 0 ? m_model->rowOf(current) : -1;
    if (currentRow < 0 && !rows.isEmpty()) {
        currentRow = rows.constFirst();
    }
    // The current index moves first with NoUpdate, so moving it changes nothing that is chosen;
    // the ranges then replace the whole selection.
    if (currentRow >= 0) {
        selection->setCurrentIndex(m_model->index(currentRow, FirstColumn), QItemSelectionModel::NoUpdate);
    }
    selection->select(ranges, QItemSelectionModel::ClearAndSelect);
}

QList<int> PeopleWindow::rowsChosen() const {
    QList<int> people;
    // selectedRows answers only rows chosen across every column, and gives their index in the
    // first column.
    for (const QModelIndex& index : m_ui->peopleList->selectionModel()->selectedRows(FirstColumn)) {
        people.append(m_model->personOn(index.row()));
    }
    // Sorted by index into people(), not by row.
    std::sort(people.begin(), people.end());
    return people;
}

QList<int> PeopleWindow::selectedPeople() const {
    QList<int> people = rowsChosen();
    // With no row chosen, the current row alone is the choice.
    if (people.isEmpty() && m_ui->peopleList->currentIndex().isValid()) {
        people.append(m_model->personOn(m_ui->peopleList->currentIndex().row()));
    }
    return people;
}

const Person* PeopleWindow::currentPerson() const {
    const QModelIndex current = m_ui->peopleList->currentIndex();
    // A current row past the shown rows also answers null. The pointer holds only until the next
    // setPeople.
    if (!current.isValid() || current.row() >= m_model->rowCount()) {
        return nullptr;
    }
    return &m_model->people()[m_model->personOn(current.row())];
}

void PeopleWindow::updateButtons() {
    const Person* person = currentPerson();
    // Open and Life Chart need an entry that can be used. Edit takes any current entry, usable or
    // not. Delete takes the current entry or any chosen rows.
    const bool usable = person && person->usable();
    m_ui->openButton->setEnabled(usable);
    m_ui->lifeChartButton->setEnabled(usable);
    m_ui->editButton->setEnabled(person != nullptr);
    m_ui->deleteButton->setEnabled(person != nullptr || m_ui->peopleList->selectionModel()->hasSelection());
    m_ui->undoButton->setEnabled(!m_undo.isEmpty());
    // Export follows the people in the model, although exportTo reads the file again.
    m_ui->exportButton->setEnabled(!m_model->people().isEmpty());
}

void PeopleWindow::openCurrent() {
    // Enter and a double-click reach this even while the button is disabled, so the check is made
    // here as well.
    if (const Person* person = currentPerson(); person && person->usable()) {
        emit openRequested(*person);
    }
}

void PeopleWindow::chartCurrent() {
    if (const Person* person = currentPerson(); person && person->usable()) {
        emit lifeChartRequested(*person);
    }
}

// Tells the user how a change to the file went, and answers whether it was done.
bool PeopleWindow::reported(const PeopleChange& change) {
    if (change.cancelled) {
        return false;  // the user said no to a new list; the list's problem shows above it
    }
    if (!change.done) {
        MessageBox::show(this, QMessageBox::Warning, change.message);
    } else if (!change.message.isEmpty()) {
        MessageBox::show(this, QMessageBox::Information, change.message);  // where an unreadable file went
    }
    return change.done;
}

void PeopleWindow::editCurrent() {
    const Person* current = currentPerson();
    if (!current) {
        return;
    }
    // A copy, because fill may replace the list the pointer points into before the dialog answers.
    const Person before = *current;
    auto* dialog = new PersonDialog(before, m_rules.letters, this);
    // open returns at once; the edit is saved only when the dialog is accepted, with the copy
    // taken here.
    connect(dialog, &QDialog::accepted, this,
            [this, dialog, before] { saveEdited(before, dialog->edited()); });
    dialog->open();
}

void PeopleWindow::saveEdited(const Person& before, const Person& after) {
    // Making this person another saved person joins the two: the user is asked first, naming that person.
    const PersonKey key(WithCanonicalNames(after));
    // A usable entry that keeps its own key needs no question, although it matches that key
    // itself.
    const bool samePerson = before.usable() && PersonKey(before) == key;
    if (!samePerson) {
        for (const Person& other : m_model->people()) {
            // Only the first usable match is named. Yes goes on to the edit; any other answer
            // drops the edit.
            if (other.usable() && key.matches(other)) {
                const QString question =
                    QStringLiteral(
                        "%1, born %2, is already in your list. Join the two into one? Both notes "
                        "are kept, and Undo takes the two apart again.")
                        .arg(FullName(other.first, other.middle, other.last),
                             FromUtf8(LongDateText(ToDate(other.born))));
                if (MessageBox::show(this, QMessageBox::Question, question,
                                     QMessageBox::Yes | QMessageBox::Cancel) != QMessageBox::Yes) {
                    return;
                }
                break;
            }
        }
    }
    // The file makes the change; its result and, on a join, joinedWith feed the undo step.
    const PeopleEdit edited = m_file.edit(before, after);
    if (reported(edited)) {
        // Undo puts `before` back and takes the result away; on a join, the other person is put
        // back as well.
        UndoStep step{{before}, {edited.result}};
        if (edited.joinedWith) {
            step.putBack.append(*edited.joinedWith);
        }
        m_undo.append(step);
    }
    // The list is read again whatever happened, and the edited person is chosen, or the person as
    // they were before where the edit failed.
    fill();
    select(PersonKey(edited.done ? edited.result : before));
}

void PeopleWindow::deleteSelected() {
    const QList<int> chosen = selectedPeople();
    if (chosen.isEmpty()) {
        return;
    }
    // Copies of the people, since fill replaces the model's list.
    QList<Person> people;
    for (const int i : chosen) {
        people.append(m_model->people()[i]);
    }
    // After the delete the same row number is chosen, or the last row where the list got shorter:
    // deleting row 5 of six leaves five rows and chooses row 4.
    const int nextRow = m_ui->peopleList->currentIndex().row();
    if (reported(m_file.remove(people))) {
        // A delete has nothing to take away on undo, only people to put back.
        m_undo.append({people, {}});
    }
    fill();
    const int rows = m_model->rowCount();
    if (rows > 0) {
        m_ui->peopleList->selectionModel()->setCurrentIndex(
            m_model->index(std::min(nextRow, rows - 1), FirstColumn),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void PeopleWindow::undo() {
    if (m_undo.isEmpty()) {
        return;
    }
    // A copy, because the step may be removed below and is still read afterwards.
    const UndoStep last = m_undo.last();
    if (reported(m_file.restore(last.putBack, last.taking))) {
        m_undo.removeLast();  // what could not be brought back stays to be tried again
    }
    fill();
    // Every step made here holds at least one person to put back: the edited person, or the
    // deleted people of a choice that was not empty.
    select(PersonKey(last.putBack.constFirst()));
}

void PeopleWindow::importFrom(const QString& path) {
    const PeopleImport counts = m_file.import(path);
    if (reported(counts)) {
        // The summary gives the counts and at most three reasons for skipping: five reasons give
        // three lines and then "and 2 more.".
        QString summary = QStringLiteral(
                              "Imported from \"%1\": %2 added, %3 joined with the same person in "
                              "your list, %4 already there as they are, %5 skipped.")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(counts.added)
                              .arg(counts.joined)
                              .arg(counts.held)
                              .arg(counts.skipped);
        if (counts.skipped > 0) {
            summary += QStringLiteral("\n\nSkipped, as they cannot be used:");
            for (const QString& reason :
                 counts.skipReasons.first(std::min<qsizetype>(3, counts.skipReasons.size()))) {
                summary += QStringLiteral("\n") + reason;
            }
            if (counts.skipReasons.size() > 3) {
                summary += QStringLiteral("\nand %1 more.").arg(counts.skipReasons.size() - 3);
            }
        }
        MessageBox::show(this, QMessageBox::Information, summary);
    }
    // The list is read again even after a failure.
    fill();
}

void PeopleWindow::exportTo(const QString& path, ExportFormat format) {
    // The export takes the file as it reads now, every person and not only those found, and
    // refuses a file that does not read fine.
    const PeopleRead read = m_file.read();
    if (!read.fine()) {
        MessageBox::show(this, QMessageBox::Warning, read.message);
        return;
    }
    const PeopleChange written = format == ExportFormat::Csv ? PeopleFile::exportCsv(path, read.people)
                                                             : PeopleFile::exportJson(path, read.people);
    if (reported(written)) {
        MessageBox::show(this, QMessageBox::Information,
                         QStringLiteral("%1 people exported to \"%2\".")
                             .arg(read.people.size())
                             .arg(QDir::toNativeSeparators(path)));
    }
}

void PeopleWindow::askAndImport() {
    const QString path =
        AskOpenPath(this, QStringLiteral("Import People"), QStringLiteral("People files (*.json *.csv)"));
    // An empty path imports nothing.
    if (!path.isEmpty()) {
        importFrom(path);
    }
}

void PeopleWindow::askAndExport() {
    // The format follows the ending of the file's name, so that a CSV table never lands in a .json file.
    static const QList<FileType> kTypes{{QStringLiteral("People files"), QStringLiteral("json")},
                                        {QStringLiteral("CSV files"), QStringLiteral("csv")}};
    const std::optional<SaveTarget> target =
        AskSaveTarget(this, QStringLiteral("Export People"), QStringLiteral("people.json"), kTypes);
    if (target) {
        exportTo(target->path, target->type == 1 ? ExportFormat::Csv : ExportFormat::Json);
    }
}

void PeopleWindow::placeOver(const QWidget* opener) {
    PlaceOver(*this, opener);
}

}  // namespace qx
