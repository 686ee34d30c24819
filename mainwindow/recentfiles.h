#pragma once

// The designs opened or saved last, newest first, kept between runs.

#include <QStringList>

namespace RecentFiles {

inline constexpr int MaxCount = 5;

QStringList list();
void add(const QString& path);
void remove(const QString& path);

} // namespace RecentFiles
