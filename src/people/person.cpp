#include "people/person.h"

#include <algorithm>

namespace qx {

namespace {

// As the main window's name boxes do: only U+0020 is a blank, and only a-z change case. A name that is
// already so (as the form saves it) is shared, not copied: keys are made for every entry on every change.
QString NameAsReckoned(const QString& name) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin] == u' ') {
        ++begin;
    }
    while (end > begin && name[end - 1] == u' ') {
        --end;
    }
    const bool capitals = std::none_of(name.cbegin() + begin, name.cbegin() + end,
                                       [](QChar c) { return c >= u'a' && c <= u'z'; });
    if (capitals && begin == 0 && end == name.size()) {
        return name;
    }
    QString out = name.mid(begin, end - begin);
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return out;
}

void WriteDigits(char16_t* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        at[i] = static_cast<char16_t>(u'0' + value % 10);
    }
}

}  // namespace

PersonKey::PersonKey(const Person& person)
    : first(NameAsReckoned(person.first)),
      middle(NameAsReckoned(person.middle)),
      last(NameAsReckoned(person.last)),
      born(BornText(person)),
      m_day(person.born) {}

bool PersonKey::matches(const Person& person) const {
    // The date first: it tells almost every other entry apart, and two dates compare without text.
    const bool sameBorn =
        person.born.isValid() && m_day.isValid() ? person.born == m_day : BornText(person) == born;
    if (!sameBorn) {
        return false;
    }
    return NameAsReckoned(person.last) == last && NameAsReckoned(person.first) == first &&
           NameAsReckoned(person.middle) == middle;
}

QString BornText(const Person& person) {
    return person.born.isValid() ? IsoDayText(person.born) : person.bornText;
}

QString IsoDayText(QDate day) {
    // By hand rather than through QDate::toString and its locale machinery: a list of people writes
    // thousands of these. The parts are worked out once; each of year(), month() and day() would.
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (!day.isValid() || year < 1 || year > 9999) {
        return day.toString(Qt::ISODate);
    }
    char16_t text[10] = {0, 0, 0, 0, u'-', 0, 0, u'-', 0, 0};
    WriteDigits(text, year, 4);
    WriteDigits(text + 5, month, 2);
    WriteDigits(text + 8, dayOfMonth, 2);
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

QString MomentText(const QDateTime& moment) {
    if (!moment.isValid()) {
        return {};
    }
    const QDateTime utc = moment.toUTC();
    const QDate day = utc.date();
    if (day.year() < 1 || day.year() > 9999) {
        return utc.toString(Qt::ISODateWithMs);
    }
    const QTime time = utc.time();
    char16_t text[14] = {u'T', 0, 0, u':', 0, 0, u':', 0, 0, u'.', 0, 0, 0, u'Z'};
    WriteDigits(text + 1, time.hour(), 2);
    WriteDigits(text + 4, time.minute(), 2);
    WriteDigits(text + 7, time.second(), 2);
    WriteDigits(text + 10, time.msec(), 3);
    return IsoDayText(day).append(QStringView(text, 14));
}

}  // namespace qx
