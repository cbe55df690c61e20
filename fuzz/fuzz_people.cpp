// Any bytes may sit in the people file: reading them never crashes, the quick reader of the usual file reads
// them as Qt's JSON reader does, and whatever is read as a list of people is written and read back as the
// same list, and written again as the same bytes.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "people/people_json.h"

namespace {

using qx::fuzz::Check;

QString AsciiLower(QString text) {
    for (QChar& c : text) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qx::ParsedPeople parsed = qx::ParsePeople(bytes);
    Check(parsed.readable != !parsed.reason.isEmpty(), "a file is either read or given a reason");
    // The quick reader of the usual file reads what Qt's reader reads, and refuses what it refuses.
    const qx::ParsedPeople byQt = qx::ParsePeopleWithQt(bytes);
    Check(byQt.readable == parsed.readable && byQt.reason == parsed.reason,
          "a file is read, or refused for the same reason, by both readers");
    Check(byQt.people == parsed.people, "both readers read the same people");
    Check(qx::PeopleJson(byQt.people) == qx::PeopleJson(parsed.people),
          "both readers' people are written alike");
    if (!parsed.readable) {
        Check(parsed.people.isEmpty(), "an unreadable file gives no people");
        return 0;
    }
    for (const qx::Person& person : parsed.people) {
        if (person.usable()) {
            Check(person.born.isValid() && person.born.year() >= qx::kFirstBirthYear &&
                      person.born.year() <= qx::kLastBirthYear && person.added.isValid() &&
                      person.used.isValid(),
                  "a usable entry has a date of birth the main window offers and both its times");
        }
        qx::Person retyped = person;
        retyped.first = QLatin1Char(' ') + person.first + QLatin1Char(' ');
        retyped.middle = person.middle + QLatin1String("  ");
        retyped.last = AsciiLower(person.last);
        Check(qx::PersonKey(retyped) == qx::PersonKey(person),
              "blanks around a name and small letters a-z do not make another person");
        Check(qx::PersonKey(person).matches(retyped) && qx::PersonKey(retyped).matches(person),
              "an entry is found by the key of the same person");
    }
    const QByteArray written = qx::PeopleJson(parsed.people);
    const qx::ParsedPeople again = qx::ParsePeople(written);
    Check(again.readable, "what was written is read");
    Check(again.people == parsed.people, "what was written reads as what was read");
    Check(qx::PeopleJson(again.people) == written, "written again, the file is the same");
    (void)qx::PeopleCsv(parsed.people);
    return 0;
}
