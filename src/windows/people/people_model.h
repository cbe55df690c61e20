#pragma once
// The People window's list: every person of the file, this year's number under the chosen rules, sorted by
// name or by the column the user chose, and only those the find box's text finds. Made for thousands of
// people: the texts shown, the names' sort keys and the text that Find looks through are worked out once per
// person, and finding goes through them without asking the view for any.

#include <QAbstractTableModel>
#include <QCollatorSortKey>
#include <QFont>
#include <QList>
#include <QString>
#include <vector>

#include "essence/reckoning.h"
#include "essence/rules.h"
#include "people/person.h"

namespace qx {

// `text` as Find compares it: decomposed, its combining marks dropped and its case folded, so that "muller"
// finds MÜLLER and "jose" finds JOSÉ.
QString FoldedForFinding(const QString& text);

class PeopleModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { FirstColumn, MiddleColumn, LastColumn, BornColumn, NumberColumn, NoteColumn, ColumnCount };
    // Where a row's person is in people(), on every column.
    static constexpr int kPersonRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // people() is in the list's own order: by last, first and middle name as the user's language sorts them
    // (small letters as capitals), then date of birth. The rows follow the column sorted by, if any.
    void setPeople(const QList<Person>& people, const Rules& rules, Date today);
    // The numbers again, the rows as they are (sorted again where they are sorted by number).
    void setRules(const Rules& rules, Date today);
    // Only people whose names or note hold `text`, small and capital letters alike and marks left out; all
    // for a blank text.
    void setFindText(const QString& text);
    // Sorts the rows by `column`; people alike in it stay in the list's own order, whichever way it goes. A
    // column of -1 is the list's own order. Views keep their chosen rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // The font of the entries that cannot be used.
    void setUnusableFont(const QFont& font) { m_unusableFont = font; }

    const QList<Person>& people() const { return m_people; }
    // The index in people() of the person on `row`; the row of people()[index], or -1 when it is not shown.
    int personOn(int row) const { return m_shown.at(row); }
    int rowOf(int person) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct NameKeys {
        QCollatorSortKey last;
        QCollatorSortKey first;
        QCollatorSortKey middle;
    };

    // Puts every person in m_order by the column sorted by.
    void arrange();
    // Finds the people in the order of m_order, or among those found already.
    void findAgain(bool withinShown);
    // m_rows from m_shown.
    void numberRows();
    QString number(const Person& person) const;

    QList<Person> m_people;
    QList<QString> m_numbers;      // for each of m_people, empty for an entry that cannot be reckoned
    QList<QString> m_born;         // for each, the date of birth as shown
    QList<QString> m_folded;       // for each, the names and note as Find compares them
    std::vector<NameKeys> m_keys;  // for each, the names' sort keys
    std::vector<QCollatorSortKey> m_noteKeys;  // for each, the note's, made at the first sort by note
    QList<int> m_order;  // every person, as indexes into m_people, in the order of the column sorted by
    QList<int> m_shown;  // the people found, in that order
    QList<int> m_rows;   // for each of m_people, the row showing them, or -1
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QString m_findText;  // folded
    Rules m_rules;
    Date m_today{};
    QFont m_unusableFont;
};

}  // namespace qx
