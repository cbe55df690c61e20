#include "windows/people/people_model.h"

#include <algorithm>
#include <numeric>

#include "windows/common/qt_text.h"

namespace qx {

namespace {

// As a line of the list shows it.
QString OneLine(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        return text;
    }
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return line;
}

QString WhyUnusable(const Person& person) {
    return QStringLiteral("This entry cannot be used: %1").arg(person.problem);
}

}  // namespace

void PeopleModel::setPeople(const QList<Person>& people, const Rules& rules, Date today) {
    beginResetModel();
    m_rules = rules;
    m_today = today;
    // Each name folded once rather than at every one of the comparisons of a sort.
    struct SortKey {
        QString last, first, middle, born;
    };
    QList<SortKey> keys;
    keys.reserve(people.size());
    for (const Person& person : people) {
        keys.append({person.last.toCaseFolded(), person.first.toCaseFolded(), person.middle.toCaseFolded(),
                     BornText(person)});
    }
    QList<int> order(people.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        const SortKey& x = keys[a];
        const SortKey& y = keys[b];
        return std::tie(x.last, x.first, x.middle, x.born) < std::tie(y.last, y.first, y.middle, y.born);
    });
    m_people.clear();
    m_people.reserve(people.size());
    m_numbers.clear();
    m_numbers.reserve(people.size());
    for (const int i : std::as_const(order)) {
        m_people.append(people[i]);
        m_numbers.append(number(people[i]));
    }
    findAgain();
    endResetModel();
}

void PeopleModel::setRules(const Rules& rules, Date today) {
    m_rules = rules;
    m_today = today;
    for (qsizetype i = 0; i < m_people.size(); ++i) {
        m_numbers[i] = number(m_people[i]);
    }
    if (!m_shown.isEmpty()) {
        emit dataChanged(index(0, NumberColumn), index(rowCount() - 1, NumberColumn));
    }
}

void PeopleModel::setFindText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == m_findText) {
        return;
    }
    beginResetModel();
    m_findText = trimmed;
    findAgain();
    endResetModel();
}

int PeopleModel::rowOf(int person) const {
    // m_shown is in the order of m_people.
    const auto at = std::lower_bound(m_shown.cbegin(), m_shown.cend(), person);
    return at != m_shown.cend() && *at == person ? static_cast<int>(at - m_shown.cbegin()) : -1;
}

bool PeopleModel::found(int person) const {
    const Person& p = m_people[person];
    // The names as the list shows them, the note as its tip does.
    return OneLine(p.first).contains(m_findText, Qt::CaseInsensitive) ||
           OneLine(p.middle).contains(m_findText, Qt::CaseInsensitive) ||
           OneLine(p.last).contains(m_findText, Qt::CaseInsensitive) ||
           p.note.contains(m_findText, Qt::CaseInsensitive);
}

void PeopleModel::findAgain() {
    m_shown.clear();
    m_shown.reserve(m_people.size());
    for (int i = 0; i < m_people.size(); ++i) {
        if (m_findText.isEmpty() || found(i)) {
            m_shown.append(i);
        }
    }
}

QString PeopleModel::number(const Person& person) const {
    if (!person.usable()) {
        return {};
    }
    return QString::number(
        ReckonNumber({Utf16View(person.first), Utf16View(person.middle), Utf16View(person.last)},
                     ToDate(person.born), m_rules, m_today));
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_shown.size()) {
        return {};
    }
    const int i = m_shown[index.row()];
    const Person& person = m_people[i];
    const auto text = [&]() -> QString {
        switch (index.column()) {
            case FirstColumn:
                return person.first;
            case MiddleColumn:
                return person.middle;
            case LastColumn:
                return person.last;
            case BornColumn:
                return BornText(person);
            case NumberColumn:
                return m_numbers[i];
            default:
                return person.note;
        }
    };
    switch (role) {
        case Qt::DisplayRole:
            return OneLine(text());
        case Qt::ToolTipRole:
            if (person.usable()) {
                return text();
            }
            return index.column() == NoteColumn ? WhyUnusable(person) + QLatin1Char('\n') + person.note
                                                : WhyUnusable(person);
        case Qt::TextAlignmentRole:
            if (index.column() == BornColumn || index.column() == NumberColumn) {
                return int(Qt::AlignCenter);
            }
            return {};
        case Qt::FontRole:
            return person.usable() ? QVariant() : QVariant(m_unusableFont);
        case kPersonRole:
            return i;
        default:
            return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    static const QStringList kCaptions{QStringLiteral("First"),  QStringLiteral("Middle"),
                                       QStringLiteral("Last"),   QStringLiteral("Born"),
                                       QStringLiteral("Number"), QStringLiteral("Note")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount) {
        return kCaptions[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace qx
