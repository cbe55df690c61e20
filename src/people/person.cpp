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

template <typename Char>
void WriteDigits(Char* at, int value, int count) {
    for (int i = count - 1; i >= 0; --i, value /= 10) {
        at[i] = static_cast<Char>('0' + value % 10);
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

template <typename Char>
bool WriteIsoDay(QDate day, Char* out) {
    // The parts worked out once; each of year(), month() and day() would.
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    day.getDate(&year, &month, &dayOfMonth);
    if (!day.isValid() || year < 1 || year > 9999) {
        return false;
    }
    WriteDigits(out, year, 4);
    out[4] = '-';
    WriteDigits(out + 5, month, 2);
    out[7] = '-';
    WriteDigits(out + 8, dayOfMonth, 2);
    return true;
}

template <typename Char>
bool WriteMoment(const QDateTime& moment, Char* out) {
    if (!moment.isValid()) {
        return false;
    }
    const QDateTime utc = moment.toUTC();
    if (!WriteIsoDay(utc.date(), out)) {
        return false;
    }
    const QTime time = utc.time();
    out[10] = 'T';
    WriteDigits(out + 11, time.hour(), 2);
    out[13] = ':';
    WriteDigits(out + 14, time.minute(), 2);
    out[16] = ':';
    WriteDigits(out + 17, time.second(), 2);
    out[19] = '.';
    WriteDigits(out + 20, time.msec(), 3);
    out[23] = 'Z';
    return true;
}

template bool WriteIsoDay(QDate, char*);
template bool WriteIsoDay(QDate, char16_t*);
template bool WriteMoment(const QDateTime&, char*);
template bool WriteMoment(const QDateTime&, char16_t*);

// By hand rather than through toString and its locale machinery: a list of people writes thousands of
// these, and each is one allocation.
QString IsoDayText(QDate day) {
    char16_t text[kIsoDayLength];
    return WriteIsoDay(day, text) ? QString(reinterpret_cast<const QChar*>(text), kIsoDayLength)
                                  : day.toString(Qt::ISODate);
}

QString MomentText(const QDateTime& moment) {
    if (!moment.isValid()) {
        return {};
    }
    char16_t text[kMomentLength];
    return WriteMoment(moment, text) ? QString(reinterpret_cast<const QChar*>(text), kMomentLength)
                                     : moment.toUTC().toString(Qt::ISODateWithMs);
}

}  // namespace qx
