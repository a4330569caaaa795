// Finding the program's windows and controls by the names the user's side knows them by.
#pragma once

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <string>

// A named child; a test fails at once on a missing one rather than crash.
template <typename T>
T& Named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no child named ") + name);
    return *found;
}

inline void Choose(const QObject& form, const char* item) {
    Named<QAction>(form, item).trigger();
}
