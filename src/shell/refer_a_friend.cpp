/*
 * Checks and sends the refer-a-friend form. The five fields are trimmed into ReferValues.
 * CheckReferValues reports the first one left empty or at its placeholder. SendReferAFriend then
 * either shows that problem or builds the site address and opens it. CheckReferEmails is a
 * separate test of the two addresses.
 */
#include "shell/refer_a_friend.h"

#include "essence/essence.h"
#include "shell/message_box.h"
#include "web/open_site_page.h"
#include "windows/common/utf16_view.h"

namespace qx {

QString TrimBlanks(const QString& text) {
    const std::u16string_view trimmed = TrimBlanks(Utf16View(text));
    // Copies the trimmed range of UTF-16 code units into a new QString.
    return QString(reinterpret_cast<const QChar*>(trimmed.data()), static_cast<qsizetype>(trimmed.size()));
}

ReferValues CaptureReferValues(const ReferForm& form) {
    return ReferValues{
        TrimBlanks(form.name).toStdU16String(),        TrimBlanks(form.email).toStdU16String(),
        TrimBlanks(form.message).toStdU16String(),     TrimBlanks(form.friendName).toStdU16String(),
        TrimBlanks(form.friendEmail).toStdU16String(),
    };
}

namespace {
bool given(const std::u16string& value, const QString& placeholder) {
    // An empty value and a value equal to its field's placeholder both count as not given.
    return !value.empty() && value != placeholder.toStdU16String();
}
}  // namespace

QString CheckReferEmails(const ReferValues& values) {
    // The addresses are compared exactly after trimming, so two that differ only in letter case
    // count as distinct.
    if (values.senderEmail == values.friendEmail) {
        return refer::kDistinctEmails;
    }
    // Each address must hold at least one '@' and one '.'; their order is not checked, so "a.b@c"
    // passes.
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
    // Fields are checked in form order, and only the first missing one is reported.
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
        // An empty address tells the caller that nothing was opened.
        return {};
    }
    std::string address = ReferAddress(values);
    OpenReferAddress(address);
    return address;
}

void OpenReferAddress(const std::string& address) {
    OpenAddress(address);
}

}  // namespace qx
