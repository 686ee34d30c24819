/*
 * Keeps the list in QSettings: each change reads it through list(), which cleans it, edits the
 * copy and writes the whole back.
 */
#include "recentfiles.h"

#include <QSettings>

namespace {

const QString Key = QStringLiteral("recentFiles");

void store(const QStringList& paths)
{
    QSettings().setValue(Key, paths);
}

} // namespace

namespace RecentFiles {

QStringList list()
{
    QStringList paths = QSettings().value(Key).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, MaxCount);
}

void add(const QString& path)
{
    QStringList paths = list();
    // Removing first moves a path already listed to the front instead of repeating it.
    paths.removeAll(path);
    paths.prepend(path);
    store(paths.mid(0, MaxCount));
}

void remove(const QString& path)
{
    QStringList paths = list();
    paths.removeAll(path);
    store(paths);
}

} // namespace RecentFiles
