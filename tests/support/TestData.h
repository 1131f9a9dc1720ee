#pragma once
// Small makers of test data: a layout entry written in one line, and the source tree's folder.

#include "platform/Layout.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <string>

namespace kk::test {

// A layout entry at a place and size, in a container (the form when none) and at an index of a
// control array (none when -1).
inline ControlSpec entry(std::string name, ControlKind kind, double l, double t, double w, double h,
                         std::string container = {}, int index = -1) {
    ControlSpec s;
    s.name = std::move(name);
    s.index = index;
    s.kind = kind;
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    s.container = std::move(container);
    return s;
}

// The source tree, as recorded in the build tree's CMake cache (tests run in the build tree).
inline QString sourceDir() {
    QFile cache("CMakeCache.txt");
    if (!cache.open(QIODevice::ReadOnly)) return {};
    const QRegularExpression re("^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", QRegularExpression::MultilineOption);
    const auto m = re.match(QString::fromUtf8(cache.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

} // namespace kk::test
