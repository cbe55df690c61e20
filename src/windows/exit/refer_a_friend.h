#pragma once
// Refer A Friend: checks the five values of the exit window's form and hands the refer address to the
// browser.

#include <QString>
#include <string>

#include "web/site_address.h"

class QWidget;

namespace qx {

namespace refer {
// What the boxes show before the user types anything; a value still equal to its placeholder counts as
// not given.
inline const QString kNamePlaceholder = QStringLiteral("Your Name");
inline const QString kEmailPlaceholder = QStringLiteral("Your Email Address");
inline const QString kMessagePlaceholder = QStringLiteral("Your Message");
inline const QString kFriendNamePlaceholder = QStringLiteral("Friend's Name");
inline const QString kFriendEmailPlaceholder = QStringLiteral("Friend's Email Address");

inline const QString kDistinctEmails = QStringLiteral("Please Enter Distinct Email Addresses");
inline const QString kProperEmail = QStringLiteral("Please Enter Proper Email Address");
inline const QString kEnterName = QStringLiteral("Please Enter Your Name");
inline const QString kEnterEmail = QStringLiteral("Please Enter Your Email");
inline const QString kEnterMessage = QStringLiteral("Please Enter Your Message");
inline const QString kEnterFriendName = QStringLiteral("Please Enter Your Friend's Name");
inline const QString kEnterFriendEmail = QStringLiteral("Please Enter Your Friend's Email");
inline const QString kEmailNoSpace = QStringLiteral("Email Address Cannot Contain Space");
}  // namespace refer

// The texts of the five boxes as they stand.
struct ReferForm {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// The values as the form hands them on: each text trimmed of blanks.
ReferValues CaptureReferValues(const ReferForm& form);

// The form's own checks of the two addresses, in order (distinct, then "@", then "."). Returns the message of
// the first that fails, or an empty string.
QString CheckReferEmails(const ReferValues& values);

// The checks of SendReferAFriend, in order: every value given and not its placeholder. Returns the message of
// the first that fails, or an empty string.
QString CheckReferValues(const ReferValues& values);

// Shows the message of the first failing value check (stop icon, over parent), or builds the refer address
// and opens it. Returns the address opened, or an empty string when a check failed.
std::string SendReferAFriend(QWidget* parent, const ReferValues& values);

}  // namespace qx
