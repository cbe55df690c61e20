#include "people/person.h"

namespace qx {

namespace {

// As the main window's name boxes do: only U+0020 is a blank, and only a-z change case.
QString NameAsReckoned(const QString& name) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name[begin] == u' ') {
        ++begin;
    }
    while (end > begin && name[end - 1] == u' ') {
        --end;
    }
    QString out = name.mid(begin, end - begin);
    for (QChar& c : out) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - (u'a' - u'A'));
        }
    }
    return out;
}

}  // namespace

PersonKey::PersonKey(const Person& person)
    : first(NameAsReckoned(person.first)),
      middle(NameAsReckoned(person.middle)),
      last(NameAsReckoned(person.last)),
      born(BornText(person)) {}

QString BornText(const Person& person) {
    return person.born.isValid() ? person.born.toString(Qt::ISODate) : person.bornText;
}

}  // namespace qx
