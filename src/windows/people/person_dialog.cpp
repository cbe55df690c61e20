/*
 * Shows an editable copy of one person as three name boxes, three birth-date lists driven through
 * BirthDateLists, and a note box, with OK and Cancel below. The constructor fills every widget
 * from the given person and keeps that person as m_person. edited() lays what the widgets hold
 * over that copy, so fields the dialog does not show survive. OK reaches the overridden accept(),
 * which closes only once acceptable() finds no input problem; otherwise it shows the problem and
 * moves focus to the widget it concerns.
 */
#include "windows/people/person_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "build_config.h"
#include "windows/common/look.h"
#include "windows/common/message_box.h"
#include "windows/common/name_box.h"
#include "windows/common/person_input.h"

namespace qx {

PersonDialog::PersonDialog(const Person& person, LetterRule letters, QWidget* parent)
    : QDialog(parent), m_person(person), m_letters(letters) {
    setObjectName(QStringLiteral("personDialog"));
    setWindowTitle(QStringLiteral(QX_APP_TITLE " - Edit Person"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);

    auto* form = new QFormLayout;
    // Each box's accessible name is its label with '&' and ':' removed, so "&First name:" becomes
    // "First name"; letters with marks are capitalized only under LetterRule::FoldMarks.
    const auto nameBox = [this, form, letters](const char* name, const QString& label, const QString& text) {
        auto* box = new NameBox(this);
        box->setObjectName(QLatin1String(name));
        box->setCapitalizeMarks(letters == LetterRule::FoldMarks);
        box->setText(text);
        box->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        form->addRow(label, box);
        return box;
    };
    m_first = nameBox("firstNameBox", QStringLiteral("&First name:"), person.first);
    m_middle = nameBox("middleNameBox", QStringLiteral("&Middle name:"), person.middle);
    m_last = nameBox("lastNameBox", QStringLiteral("&Last name:"), person.last);

    const auto dateList = [this](const char* name, const QString& accessibleName) {
        auto* list = new QComboBox(this);
        list->setObjectName(QLatin1String(name));
        list->setAccessibleName(accessibleName);
        return list;
    };
    // Made in the order they are read and tabbed through, as in the main window.
    m_month = dateList("monthList", QStringLiteral("Month of birth"));
    m_day = dateList("dayList", QStringLiteral("Day of birth"));
    m_year = dateList("yearList", QStringLiteral("Year of birth"));
    m_month->setMaxVisibleItems(12);
    // Built only here, once all three lists exist, because it works on those lists; the optional
    // lets it be constructed after the member initializers.
    m_born.emplace(m_month, m_day, m_year);
    // An entry whose date does not exist or is missing leaves the parts that cannot be read unchosen.
    const QStringList parts = BornText(person).split(QLatin1Char('-'));
    // Exactly three pieces are passed in the order they appear in the text; any other count passes
    // 0 for all three.
    const auto part = [&parts](qsizetype i) { return parts.size() == 3 ? parts[i].toInt() : 0; };
    m_born->choose(part(0), part(1), part(2));
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(m_month, 1);
    dateRow->addWidget(m_day);
    dateRow->addWidget(m_year);
    form->addRow(QStringLiteral("&Born:"), dateRow);
    // Makes the label's mnemonic (Alt+B) move focus to the month list, since a layout row has no
    // widget to be a buddy.
    if (auto* bornLabel = qobject_cast<QLabel*>(form->labelForField(dateRow))) {
        bornLabel->setBuddy(m_month);
    }

    m_note = new QPlainTextEdit(person.note, this);
    m_note->setObjectName(QStringLiteral("noteBox"));
    m_note->setAccessibleName(QStringLiteral("Note"));
    m_note->setTabChangesFocus(true);
    // Three text lines plus the frame on both sides plus 8 pixels; with a line spacing of 16 and a
    // frame of 1 that is 48 + 2 + 8 = 58.
    m_note->setFixedHeight(m_note->fontMetrics().lineSpacing() * 3 + 2 * m_note->frameWidth() + 8);
    form->addRow(QStringLiteral("&Note:"), m_note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    UseClassicFontSize(this);
    m_first->setFocus();
}

PersonDialog::~PersonDialog() = default;

Person PersonDialog::edited() const {
    // Starting from the stored copy keeps every field the dialog does not show.
    Person person = m_person;
    person.first = m_first->text();
    person.middle = m_middle->text();
    person.last = m_last->text();
    person.born = QDate(m_born->year(), m_born->month(), m_born->day());
    // The text form is rewritten from the new date so the two cannot disagree.
    person.bornText = IsoDayText(person.born);
    person.note = m_note->toPlainText();
    // Any problem recorded for the old entry is dropped along with it.
    person.problem.clear();
    return person;
}

// The OK button is connected to QDialog::accept, which is virtual, so this override decides
// whether it closes.
void PersonDialog::accept() {
    if (acceptable()) {
        QDialog::accept();
    }
}

bool PersonDialog::acceptable() {
    // The six values go to the same check the main window uses, names first and then day, month
    // and year.
    const std::optional<InputProblem> problem = CheckPersonInput(
        {m_first->text(), m_middle->text(), m_last->text(), m_born->day(), m_born->month(), m_born->year()},
        m_letters);
    if (!problem) {
        return true;
    }
    MessageBox::show(this, QMessageBox::Information, problem->message);
    // The main window's checks and words, in its order; a date that does not exist sends the user to its day.
    QWidget* const boxes[] = {m_first, m_middle, m_last, m_day, m_month, m_year, m_day};
    // Keeps the array one entry per InputProblem::Field value up to WholeDate, so the cast below
    // indexes it; WholeDate (index 6) maps to the day list.
    static_assert(std::size(boxes) == static_cast<std::size_t>(InputProblem::Field::WholeDate) + 1);
    boxes[static_cast<std::size_t>(problem->field)]->setFocus();
    return false;
}

}  // namespace qx
