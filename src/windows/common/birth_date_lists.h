#pragma once
// The date of birth as the program's windows choose it: three lists, Month, Day and Year, filled and read in
// one place, so that the main window and the People window's Edit cannot drift apart.

class QComboBox;

namespace qx {

class BirthDateLists {
public:
    // Fills the given lists, each with nothing in it yet: the month names January to December, the days 1 to
    // 31 and the years kFirstBirthYear to kLastBirthYear. Where the lists stand on the window is the
    // window's own; Month, Day, Year is the order the user reads them in.
    BirthDateLists(QComboBox* month, QComboBox* day, QComboBox* year);

    // The part chosen: a month 1 to 12, a day 1 to 31, a year of the list; 0 where nothing is chosen.
    int month() const;
    int day() const;
    int year() const;

    // Whether the lists hold every part of the date.
    static bool holds(int year, int month, int day);
    // Chooses each part in its list, and nothing in a list that does not hold its part.
    void choose(int year, int month, int day);

private:
    QComboBox* m_month;
    QComboBox* m_day;
    QComboBox* m_year;
};

}  // namespace qx
