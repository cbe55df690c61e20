/*
 * Checks a person's entry field by field and stops at the first problem, which it returns with the
 * field to go back to. The order is fixed: empty first name, empty last name, first name letters,
 * middle name letters, last name letters, then day, month and year, and last the whole date. Each
 * letter check passes when at least one character counts as a letter under the given rule. A
 * middle name is checked only when it holds more than blanks. The result is nullopt when nothing
 * is wrong.
 */
#include "windows/common/person_input.h"

#include <QDate>
#include <algorithm>

#include "essence/letters.h"
#include "windows/common/qt_text.h"

namespace qx {

namespace {

// A name without a letter that counts adds nothing to the reckoning; the user is told rather than given it.
bool HasCountedLetter(const QString& text, LetterRule rule) {
    // An empty name has no counted letter, so it gives false.
    return std::any_of(text.cbegin(), text.cend(),
                       [rule](QChar c) { return CountsAsLetter(c.unicode(), rule); });
}

}  // namespace

std::optional<InputProblem> CheckPersonInput(const PersonInput& input, LetterRule letters) {
    using Field = InputProblem::Field;
    const auto problem = [](const char* message, Field field) {
        return InputProblem{QString::fromLatin1(message), field};
    };
    // Emptiness is tested before letters, so an empty first name gets the "Enter" message rather
    // than the "Using The Letters" one.
    if (input.first.isEmpty()) {
        return problem("Please Enter Your First Name", Field::First);
    }
    if (input.last.isEmpty()) {
        return problem("Please Enter Your Last Name", Field::Last);
    }
    if (!HasCountedLetter(input.first, letters)) {
        return problem("Please Enter Your First Name Using The Letters A To Z", Field::First);
    }
    // A middle name that TrimBlanks leaves empty is skipped, so an empty or all-blank middle name
    // is allowed.
    if (!TrimBlanks(input.middle).isEmpty() && !HasCountedLetter(input.middle, letters)) {
        return problem("Please Enter Your Middle Name Using The Letters A To Z", Field::Middle);
    }
    if (!HasCountedLetter(input.last, letters)) {
        return problem("Please Enter Your Last Name Using The Letters A To Z", Field::Last);
    }
    if (input.day == 0) {
        return problem("Please Specify Your Birth Date", Field::Day);
    }
    if (input.month == 0) {
        return problem("Please Specify Your Birth Month", Field::Month);
    }
    if (input.year == 0) {
        return problem("Please Specify Your Birth Year", Field::Year);
    }
    // QDate::isValid counts month lengths and leap years: 29 February 2024 passes, while 29
    // February 2023 and 31 April fail.
    if (!QDate::isValid(input.year, input.month, input.day)) {
        // The two messages differ by a blank: February's and the thirty-day months'.
        return problem(
            input.month == 2 ? "Please Enter Correct Date Or Month!" : "Please Enter Correct Date Or Month !",
            Field::WholeDate);
    }
    return std::nullopt;
}

}  // namespace qx
