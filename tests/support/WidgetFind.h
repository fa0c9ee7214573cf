// Finding a window's widgets and actions by their object names, for the
// window tests.
#pragma once

#include <QObject>
#include <QString>

namespace kestrune::uitest {

// The child of `window` of type T named `name`, or nullptr (with a warning
// naming it, so a renamed widget is found at once in the test's output).
template <typename T>
T* Find(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no child named %s", name);
    return found;
}

} // namespace kestrune::uitest
