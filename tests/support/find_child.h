#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace qx::test {

// The named child of a window; a missing one ends the test run at once, naming it.
template <typename T>
T* child(QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget) {
        qFatal("no %s", name);
    }
    return widget;
}

template <typename T>
T* child(QWidget* window, const char* name) {
    return child<T>(*window, name);
}

}  // namespace qx::test
