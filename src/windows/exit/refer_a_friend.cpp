/*
 * Turns the exit form's five box texts into trimmed ReferValues and checks them in two stages. The
 * first stage checks the email pair. The second checks each value against empty and against its
 * placeholder. SendReferAFriend runs the second stage and shows the first failure in a stop-icon
 * message box. When every check passes, it builds the refer address, opens it and returns it.
 */
#include "windows/exit/refer_a_friend.h"

#include "web/open/open_site_page.h"
#include "windows/common/message_box.h"
#include "windows/common/qt_text.h"

namespace qx {

ReferValues CaptureReferValues(const ReferForm& form) {
    return ReferValues{
        TrimBlanks(form.name).toStdU16String(),        TrimBlanks(form.email).toStdU16String(),
        TrimBlanks(form.message).toStdU16String(),     TrimBlanks(form.friendName).toStdU16String(),
        TrimBlanks(form.friendEmail).toStdU16String(),
    };
}

namespace {
bool given(const std::u16string& value, const QString& placeholder) {
    // An empty value, or one still equal to its placeholder after trimming, counts as not given.
    return !value.empty() && value != placeholder.toStdU16String();
}
}  // namespace

QString CheckReferEmails(const ReferValues& values) {
    // Two empty addresses are equal, so an empty pair gets kDistinctEmails before the "@" check.
    if (values.senderEmail == values.friendEmail) {
        return refer::kDistinctEmails;
    }
    // The check fails if either address lacks the character. For example, "a@b" has an "@" but no
    // ".", so it gets kProperEmail.
    const auto lacks = [&](char16_t c) {
        return values.senderEmail.find(c) == std::u16string::npos ||
               values.friendEmail.find(c) == std::u16string::npos;
    };
    if (lacks(u'@') || lacks(u'.')) {
        return refer::kProperEmail;
    }
    return {};
}

QString CheckReferValues(const ReferValues& values) {
    // The checks run in form order, and only the first missing value is reported.
    if (!given(values.senderName, refer::kNamePlaceholder)) {
        return refer::kEnterName;
    }
    if (!given(values.senderEmail, refer::kEmailPlaceholder)) {
        return refer::kEnterEmail;
    }
    if (!given(values.message, refer::kMessagePlaceholder)) {
        return refer::kEnterMessage;
    }
    if (!given(values.friendName, refer::kFriendNamePlaceholder)) {
        return refer::kEnterFriendName;
    }
    if (!given(values.friendEmail, refer::kFriendEmailPlaceholder)) {
        return refer::kEnterFriendEmail;
    }
    return {};
}

std::string SendReferAFriend(QWidget* parent, const ReferValues& values) {
    const QString problem = CheckReferValues(values);
    if (!problem.isEmpty()) {
        MessageBox::show(parent, QMessageBox::Critical, problem);
        return {};
    }
    std::string address = ReferAddress(values);
    OpenAddress(address);
    // The caller keeps the returned address; an empty result means nothing was opened.
    return address;
}

}  // namespace qx
