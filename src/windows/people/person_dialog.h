#pragma once
// The People window's Edit: a person's names, date of birth and note, typed and checked as the main window's
// form types and checks what it reckons.

#include <QDialog>
#include <optional>

#include "essence/rules.h"
#include "people/person.h"
#include "windows/common/birth_date_lists.h"

class QPlainTextEdit;

namespace qx {

class NameBox;

class PersonDialog : public QDialog {
    Q_OBJECT

public:
    // Shows `person`; under `letters` the name boxes write letters with marks as capitals where they count.
    PersonDialog(const Person& person, LetterRule letters, QWidget* parent);
    ~PersonDialog() override;

    // What the boxes say, over the person as it was (its dates of adding and use, its original entry).
    Person edited() const;

    // Closes only for what the main window would reckon; otherwise says why and goes back to the box.
    void accept() override;

private:
    bool acceptable();

    Person m_person;
    LetterRule m_letters;
    NameBox* m_first;
    NameBox* m_middle;
    NameBox* m_last;
    QComboBox* m_month;
    QComboBox* m_day;
    QComboBox* m_year;
    std::optional<BirthDateLists> m_born;
    QPlainTextEdit* m_note;
};

}  // namespace qx
