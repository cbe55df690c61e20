#pragma once
// The People window's list: every person of the file sorted by name, this year's number under the chosen
// rules, and only those the find box's text finds. Made for thousands of people: the texts shown are
// worked out once, and finding goes through them without asking the view for any.

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>

#include "essence/reckoning.h"
#include "essence/rules.h"
#include "people/person.h"

namespace qx {

class PeopleModel : public QAbstractTableModel {
public:
    enum Column { FirstColumn, MiddleColumn, LastColumn, BornColumn, NumberColumn, NoteColumn, ColumnCount };
    // Where a row's person is in people(), on every column.
    static constexpr int kPersonRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // Sorted by last, first and middle name (then date of birth), small letters as capitals.
    void setPeople(const QList<Person>& people, const Rules& rules, Date today);
    // The numbers again, the rows as they are.
    void setRules(const Rules& rules, Date today);
    // Only people whose names or note hold `text`, small and capital letters alike; all for a blank text.
    void setFindText(const QString& text);
    // The font of the entries that cannot be used.
    void setUnusableFont(const QFont& font) { m_unusableFont = font; }

    const QList<Person>& people() const { return m_people; }
    // The index in people() of the person on `row`; the row of people()[index], or -1 when it is not found.
    int personOn(int row) const { return m_shown.at(row); }
    int rowOf(int person) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool found(int person) const;
    void findAgain();
    QString number(const Person& person) const;

    QList<Person> m_people;
    QList<QString> m_numbers;  // for each of m_people, empty for an entry that cannot be reckoned
    QList<int> m_shown;        // the people found, as indexes into m_people, in order
    QString m_findText;
    Rules m_rules;
    Date m_today{};
    QFont m_unusableFont;
};

}  // namespace qx
