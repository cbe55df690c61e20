/*
 * Fills the three birth-date lists once and turns each list's current place into the date part it
 * stands for and back, so reading and choosing use the same offset. Only the pointers to the lists
 * are kept, so the lists must outlive this object.
 */
#include "windows/common/birth_date_lists.h"

#include <QComboBox>
#include <QStringList>

#include "essence/reckoning.h"

namespace qx {

namespace {

// These ranges match the items the constructor adds, so holds() is true just where choose() can
// find an item for every part.
bool HoldsYear(int year) {
    return year >= kFirstBirthYear && year <= kLastBirthYear;
}
bool HoldsMonth(int month) {
    return month >= 1 && month <= 12;
}
bool HoldsDay(int day) {
    return day >= 1 && day <= 31;
}

}  // namespace

BirthDateLists::BirthDateLists(QComboBox* month, QComboBox* day, QComboBox* year)
    : m_month(month), m_day(day), m_year(year) {
    // The program speaks English everywhere, its month names too.
    m_month->addItems({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                       QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                       QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                       QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")});
    for (int d = 1; d <= 31; ++d) {
        m_day->addItem(QString::number(d));
    }
    for (int y = kFirstBirthYear; y <= kLastBirthYear; ++y) {
        m_year->addItem(QString::number(y));
    }
}

// A list's place is its value less one: month 1 is January, day 1 is "1", and years run on from the first.
int BirthDateLists::month() const {
    return m_month->currentIndex() + 1;
}

int BirthDateLists::day() const {
    return m_day->currentIndex() + 1;
}

int BirthDateLists::year() const {
    // A year list with nothing chosen (place -1) needs this test to give 0 rather than
    // kFirstBirthYear - 1; month and day reach 0 from -1 + 1 on their own.
    return m_year->currentIndex() < 0 ? 0 : kFirstBirthYear + m_year->currentIndex();
}

bool BirthDateLists::holds(int year, int month, int day) {
    return HoldsYear(year) && HoldsMonth(month) && HoldsDay(day);
}

void BirthDateLists::choose(int year, int month, int day) {
    // A part the list lacks sets place -1, which clears that list alone: choose(year, 13, 5)
    // leaves Month blank while Day shows "5".
    m_month->setCurrentIndex(HoldsMonth(month) ? month - 1 : -1);
    m_day->setCurrentIndex(HoldsDay(day) ? day - 1 : -1);
    m_year->setCurrentIndex(HoldsYear(year) ? year - kFirstBirthYear : -1);
}

}  // namespace qx
