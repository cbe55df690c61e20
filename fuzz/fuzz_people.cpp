// Any bytes may sit in the people file or in a file given to Import: reading them never crashes, and
// whatever is read as a list of people is written and read back as the same list, extra fields included,
// and written again as the same bytes.

#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "people/people_json.h"

namespace {

using qx::fuzz::Check;

QString Lower(QString text) {
    for (QChar& c : text) {
        c = c.toLower();
    }
    return text;
}

void CheckReadBack(const qx::ParsedPeople& parsed, const QByteArray& written) {
    const qx::ParsedPeople again = qx::ParsePeople(written);
    Check(again.readable, "what was written is read");
    Check(again.people == parsed.people, "what was written reads as what was read");
    for (qsizetype i = 0; i < parsed.people.size() && i < again.people.size(); ++i) {
        Check(qx::ExtraFields(again.people[i].original) == qx::ExtraFields(parsed.people[i].original),
              "fields of later versions are kept");
    }
    Check(qx::PeopleJson(again.people) == written, "written again, the file is the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qx::ParsedPeople parsed = qx::ParsePeople(bytes);
    Check(parsed.readable != !parsed.reason.isEmpty(), "a file is either read or given a reason");
    Check(!parsed.laterFormat || !parsed.readable, "a later version's file is not read");
    if (!parsed.readable) {
        Check(parsed.people.isEmpty(), "an unreadable file gives no people");
    } else {
        Check(parsed.places.size() == parsed.people.size(), "every entry has its place");
        for (const qx::Person& person : parsed.people) {
            if (person.usable()) {
                Check(person.born.isValid() && person.born.year() >= qx::kFirstBirthYear &&
                          person.born.year() <= qx::kLastBirthYear && person.added.isValid() &&
                          person.used.isValid(),
                      "a usable entry has a date of birth the main window offers and both its times");
            }
            Check(qx::CanonicalName(person.first) == person.first &&
                      qx::CanonicalName(person.middle) == person.middle &&
                      qx::CanonicalName(person.last) == person.last,
                  "names are read in their one form");
            qx::Person retyped = person;
            retyped.first = QLatin1Char(' ') + Lower(person.first) + QLatin1Char('\t');
            retyped.last = Lower(person.last);
            Check(qx::CanonicalName(retyped.first) == qx::CanonicalName(Lower(person.first)),
                  "blanks around a name do not count");
            Check(qx::PersonKey(qx::WithCanonicalNames(retyped)).matches(retyped),
                  "an entry is found by the key of its canonical names");
        }
        CheckReadBack(parsed, qx::PeopleJson(parsed.people));
    }
    // The same bytes as a file to import: JSON or the program's CSV; what it reads is written as the people
    // file and reads back the same.
    const qx::ParsedPeople exported = qx::ParseExportedPeople(bytes);
    Check(exported.readable != !exported.reason.isEmpty(), "an import is either read or given a reason");
    if (exported.readable) {
        Check(exported.places.size() == exported.people.size(), "every imported entry has its place");
        QList<qx::Person> usable;
        for (const qx::Person& person : exported.people) {
            if (person.usable() && person.added.isValid() && person.used.isValid()) {
                usable.append(person);
            }
        }
        qx::ParsedPeople kept;
        kept.people = usable;
        CheckReadBack(kept, qx::PeopleJson(usable));
        const qx::ParsedPeople fromCsv = qx::ParseExportedPeople(qx::PeopleCsv(usable));
        Check(fromCsv.readable && fromCsv.people == usable, "the CSV export reads back as the people");
    }
    return 0;
}
