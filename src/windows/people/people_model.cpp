/*
 * Keeps the People list's rows as lists of indexes over one copy of the people. setPeople puts the
 * people in the list's own order and works out, once for each person, the number text, the birth
 * text, the folded Find text and the name sort keys; these are parallel lists that share one
 * index. arrange then orders every index by the column sorted by into m_order, findAgain keeps in
 * m_shown those whose folded text holds the find text, and numberRows writes the reverse map
 * m_rows. The steps run in that order, as each reads what the one before wrote. Views see only the
 * rows of m_shown, and kPersonRole turns a row back into an index of people().
 */
#include "windows/people/people_model.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <utility>

#include "windows/common/qt_text.h"

namespace qx {

namespace {

// The reason is the entry's own problem text; data shows it as the tip, and on the Note column it
// goes above the note.
QString WhyUnusable(const Person& person) {
    return QStringLiteral("This entry cannot be used: %1").arg(person.problem);
}

// Names sorted as the user's language sorts them, small letters as capitals. With no language chosen (the C
// locale) Qt would compare code points and put É after Z; English sorts letters with marks beside their base
// letters, as most languages do.
QCollator NameCollator() {
    QLocale locale;
    if (locale.language() == QLocale::C) {
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// All three kinds of combining mark. AppendFolded drops them after decomposition, so É, split by
// NFKD into E and an acute, keeps only the E.
bool IsMark(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Appends `text` as Find compares it. Names as the main window writes them are ASCII, which has nothing to
// decompose and folds by a to z alone: written straight into `out`, without a text made on the way.
void AppendFolded(QString& out, QStringView text) {
    // A single non-ASCII unit sends the whole text the long way: NFKD decomposition, then the
    // marks dropped, then case folding. "José" becomes "Jose" plus a combining acute, then "Jose",
    // then "jose".
    if (!std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString decomposed = text.toString().normalized(QString::NormalizationForm_KD);
        decomposed.removeIf(IsMark);
        out += decomposed.toCaseFolded();
        return;
    }
    // The ASCII way writes in place: `out` grows by the text's length and each unit is copied,
    // with A to Z moved down by the distance from 'A' to 'a', so "Ann" appends "ann".
    const qsizetype at = out.size();
    out.resize(at + text.size());
    QChar* to = out.data() + at;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *to++ = QChar(unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit);
    }
}

// The names as the list shows them and the note as its tip does, one line each, as Find compares them.
QString FoldedText(const Person& person) {
    QString folded;
    // Three more units for the line breaks after the names. A text that decomposes grows past
    // this, which costs only another allocation.
    folded.reserve(person.first.size() + person.middle.size() + person.last.size() + person.note.size() + 3);
    // Each name ends in a line break, so a find text without one cannot match across two names.
    // First Ann and last Lee give "ann\n\nlee\n", which "annlee" does not hold.
    for (const QString* name : {&person.first, &person.middle, &person.last}) {
        AppendFolded(folded, OneLine(*name));
        folded += u'\n';
    }
    // The note comes last, after the third line break, and does not go through OneLine.
    AppendFolded(folded, person.note);
    return folded;
}

}  // namespace

// The same folding as the stored texts, so that setFindText compares like with like.
QString FoldedForFinding(const QString& text) {
    QString folded;
    AppendFolded(folded, text);
    return folded;
}

void PeopleModel::setPeople(const QList<Person>& people, const Rules& rules, Date today) {
    // Everything is rebuilt between beginResetModel and endResetModel, so views drop their rows
    // and persistent indexes and ask again.
    beginResetModel();
    m_rules = rules;
    m_today = today;
    // Each name's sort key made once rather than at every one of the comparisons of a sort.
    const QCollator collator = NameCollator();
    // keys and born follow the order of `people`; the sort below moves only indexes into them.
    std::vector<NameKeys> keys;
    keys.reserve(static_cast<std::size_t>(people.size()));
    QList<QString> born;
    born.reserve(people.size());
    for (const Person& person : people) {
        keys.push_back(
            {collator.sortKey(person.last), collator.sortKey(person.first), collator.sortKey(person.middle)});
        born.append(BornText(person));
    }
    QList<int> order(people.size());
    std::iota(order.begin(), order.end(), 0);
    // Ties on all three names fall to the birth texts, compared as plain strings. People alike in
    // those too keep the order of `people`, as the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&keys, &born](int a, int b) {
        const NameKeys& x = keys[static_cast<std::size_t>(a)];
        const NameKeys& y = keys[static_cast<std::size_t>(b)];
        for (const auto& [one, other] :
             {std::pair{&x.last, &y.last}, {&x.first, &y.first}, {&x.middle, &y.middle}}) {
            if (const int c = one->compare(*other); c != 0) {
                return c < 0;
            }
        }
        return born[a] < born[b];
    });
    m_people.clear();
    m_people.reserve(people.size());
    m_numbers.clear();
    m_numbers.reserve(people.size());
    m_born.clear();
    m_born.reserve(people.size());
    m_folded.clear();
    m_folded.reserve(people.size());
    m_keys.clear();
    m_keys.reserve(keys.size());
    // Emptied and not refilled: arrange rebuilds the note keys at the next sort by note, because
    // their count no longer matches.
    m_noteKeys.clear();
    // The parallel lists are filled in the sorted order, so from here on index i of each belongs
    // to m_people[i]. Every later lookup by person index relies on this.
    for (const int i : std::as_const(order)) {
        const Person& person = people[i];
        m_people.append(person);
        m_numbers.append(number(person));
        m_born.append(born[i]);
        m_keys.push_back(keys[static_cast<std::size_t>(i)]);
        m_folded.append(FoldedText(person));
    }
    // arrange must come before findAgain, which walks m_order. false searches all the people, as
    // the rows from before mean nothing now.
    arrange();
    findAgain(false);
    endResetModel();
}

void PeopleModel::setRules(const Rules& rules, Date today) {
    m_rules = rules;
    m_today = today;
    // Only the numbers depend on the rules and the day; the names, the birth texts and the find
    // texts stay as they are.
    for (qsizetype i = 0; i < m_people.size(); ++i) {
        m_numbers[i] = number(m_people[i]);
    }
    // The sort moves rows through layout signals; under any other column the rows stay where they
    // are.
    if (m_sortColumn == NumberColumn) {
        sort(m_sortColumn, m_sortOrder);
    }
    // One signal covers the whole Number column. With no rows shown there is no valid range to
    // name.
    if (!m_shown.isEmpty()) {
        emit dataChanged(index(0, NumberColumn), index(rowCount() - 1, NumberColumn));
    }
}

void PeopleModel::setFindText(const QString& text) {
    // Trimmed first, so "  ann " finds what "ann" finds and a text of spaces shows everyone.
    const QString folded = FoldedForFinding(text.trimmed());
    // An unchanged text, such as a space typed after a word, leaves the rows and the selection
    // alone.
    if (folded == m_findText) {
        return;
    }
    // A text that holds the one before finds only among those found already, as the user types on.
    const bool narrower = !m_findText.isEmpty() && folded.contains(m_findText);
    // A reset, because the found rows can change anywhere in the list; the caller has to choose
    // rows again afterwards.
    beginResetModel();
    m_findText = folded;
    findAgain(narrower);
    endResetModel();
}

void PeopleModel::sort(int column, Qt::SortOrder order) {
    // Only -1, the list's own order, and the real columns are taken; anything else leaves the rows
    // and the sort as they were.
    if (column < -1 || column >= ColumnCount) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index becomes a person index before the rows move. An invalid index, or one
    // beyond the shown rows, becomes -1.
    const QModelIndexList before = persistentIndexList();
    QList<int> people;
    people.reserve(before.size());
    for (const QModelIndex& at : before) {
        people.append(m_shown.value(at.row(), -1));
    }
    m_sortColumn = column;
    m_sortOrder = order;
    arrange();
    // The same people found, in the new order.
    QList<int> shown;
    shown.reserve(m_shown.size());
    // m_rows still holds the old row numbers here, so m_rows[i] >= 0 means person i was found.
    // numberRows must not run before this loop.
    for (const int i : std::as_const(m_order)) {
        if (m_rows[i] >= 0) {
            shown.append(i);
        }
    }
    m_shown = std::move(shown);
    numberRows();
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k) {
        // Each index goes to its person's new row in the same column, or becomes an invalid index
        // where it pointed at no person.
        after.append(people[k] < 0 ? QModelIndex() : index(rowOf(people[k]), before[k].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int PeopleModel::rowOf(int person) const {
    // An index out of range answers -1, as a person who is not shown does.
    return person >= 0 && person < m_rows.size() ? m_rows[person] : -1;
}

void PeopleModel::arrange() {
    // Starts from the list's own order each time, so no sort depends on the one before it.
    m_order.resize(m_people.size());
    std::iota(m_order.begin(), m_order.end(), 0);
    if (m_sortColumn < 0) {
        return;
    }
    // Stable, from the list's own order: people alike in the column stay in that order either way.
    const bool down = m_sortOrder == Qt::DescendingOrder;
    // Descending swaps the comparator's arguments instead of reversing the sorted result. Equal
    // people still compare equal, so the stable sort keeps them in list order either way: two
    // Smiths at 4 and 9 in the list's order stay 4 then 9 under either order of Last.
    const auto by = [this, down](const auto& before) {
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&before, down](int a, int b) { return down ? before(b, a) : before(a, b); });
    };
    const auto keys = [this](int i) -> const NameKeys& { return m_keys[static_cast<std::size_t>(i)]; };
    switch (m_sortColumn) {
        case FirstColumn:
            by([&keys](int a, int b) { return keys(a).first.compare(keys(b).first) < 0; });
            break;
        case MiddleColumn:
            by([&keys](int a, int b) { return keys(a).middle.compare(keys(b).middle) < 0; });
            break;
        case LastColumn:
            by([&keys](int a, int b) { return keys(a).last.compare(keys(b).last) < 0; });
            break;
        case BornColumn:
            by([this](int a, int b) { return m_born[a] < m_born[b]; });
            break;
        case NumberColumn: {
            // An entry that cannot be reckoned has no number and comes before every number.
            QList<int> values;
            values.reserve(m_numbers.size());
            for (const QString& number : std::as_const(m_numbers)) {
                // The values are made again from the number texts at each sort, so after setRules
                // the sort follows the new numbers with no other work.
                values.append(number.isEmpty() ? -1 : number.toInt());
            }
            by([&values](int a, int b) { return values[a] < values[b]; });
            break;
        }
        // Reached only by NoteColumn, as sort refuses other columns and -1 has already returned
        // above.
        default: {
            // Built only when the count differs from the people's, which clearing them in
            // setPeople brings about; the collator is made only then.
            if (m_noteKeys.size() != static_cast<std::size_t>(m_people.size())) {
                const QCollator collator = NameCollator();
                m_noteKeys.clear();
                m_noteKeys.reserve(static_cast<std::size_t>(m_people.size()));
                for (const Person& person : std::as_const(m_people)) {
                    m_noteKeys.push_back(collator.sortKey(person.note));
                }
            }
            by([this](int a, int b) {
                return m_noteKeys[static_cast<std::size_t>(a)].compare(
                           m_noteKeys[static_cast<std::size_t>(b)]) < 0;
            });
            break;
        }
    }
}

void PeopleModel::findAgain(bool withinShown) {
    // m_shown is already in the order of m_order, so either way the result keeps the column's
    // order.
    const QList<int>& from = withinShown ? m_shown : m_order;
    QList<int> shown;
    shown.reserve(from.size());
    for (const int i : from) {
        // An empty find text keeps everyone. Otherwise this is a plain substring test on the
        // folded texts.
        if (m_findText.isEmpty() || m_folded[i].contains(m_findText)) {
            shown.append(i);
        }
    }
    m_shown = std::move(shown);
    numberRows();
}

void PeopleModel::numberRows() {
    // fill resizes the list to the number of people and sets every entry to -1, so people who are
    // not found answer -1 from rowOf.
    m_rows.fill(-1, m_people.size());
    for (qsizetype row = 0; row < m_shown.size(); ++row) {
        m_rows[m_shown[row]] = static_cast<int>(row);
    }
}

QString PeopleModel::number(const Person& person) const {
    // An entry that cannot be used gets the empty text, which both the Number column and the sort
    // by number read.
    if (!person.usable()) {
        return {};
    }
    // The names go in as UTF-16 views of the stored texts, with the stored date of birth and the
    // rules and day that were set last.
    return QString::number(
        ReckonNumber({Utf16View(person.first), Utf16View(person.middle), Utf16View(person.last)},
                     ToDate(person.born), m_rules, m_today));
}

int PeopleModel::rowCount(const QModelIndex& parent) const {
    // A flat table: an item has no rows or columns under it.
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int PeopleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PeopleModel::data(const QModelIndex& index, int role) const {
    // A row past m_shown, from an index made before a reset, answers nothing.
    if (!index.isValid() || index.row() >= m_shown.size()) {
        return {};
    }
    const int i = m_shown[index.row()];
    const Person& person = m_people[i];
    // The cell's full text; the Display role passes it through OneLine, and the tip shows it
    // whole.
    const auto text = [&]() -> QString {
        switch (index.column()) {
            case FirstColumn:
                return person.first;
            case MiddleColumn:
                return person.middle;
            case LastColumn:
                return person.last;
            case BornColumn:
                return m_born[i];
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
            // On an entry that cannot be used, every cell's tip gives the reason, and the Note
            // cell adds the note on a line below it.
            return index.column() == NoteColumn ? WhyUnusable(person) + QLatin1Char('\n') + person.note
                                                : WhyUnusable(person);
        case Qt::TextAlignmentRole:
            if (index.column() == BornColumn || index.column() == NumberColumn) {
                return int(Qt::AlignCenter);
            }
            return {};
        case Qt::FontRole:
            // An empty QVariant leaves usable entries in the view's own font.
            return person.usable() ? QVariant() : QVariant(m_unusableFont);
        case kPersonRole:
            // The index into people(), not the row, so it stays right whatever the sort or the
            // find.
            return i;
        default:
            return {};
    }
}

QVariant PeopleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The captions follow the order of the Column values, which index this list.
    static const QStringList kCaptions{QStringLiteral("First"),  QStringLiteral("Middle"),
                                       QStringLiteral("Last"),   QStringLiteral("Born"),
                                       QStringLiteral("Number"), QStringLiteral("Note")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount) {
        return kCaptions[section];
    }
    if (orientation == Qt::Horizontal && role == Qt::InitialSortOrderRole) {
        return int(Qt::AscendingOrder);  // a column clicked for the first time sorts from the top
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace qx
