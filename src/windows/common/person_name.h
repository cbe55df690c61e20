#pragma once
// A person's names as people read them on one line: in a message, a file's name, a document's title.

#include <QString>
#include <QStringList>

namespace qx {

// First, middle and last name joined by one blank, each without the blanks and line breaks around and
// within it, a blank middle name left out: "SUE ANN DUNN", "SUE DUNN".
inline QString FullName(const QString& first, const QString& middle, const QString& last) {
    QStringList names;
    for (const QString& name : {first, middle, last}) {
        if (const QString oneLine = name.simplified(); !oneLine.isEmpty()) {
            names << oneLine;
        }
    }
    return names.join(u' ');
}

}  // namespace qx
