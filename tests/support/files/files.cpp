/*
 * Reads and writes whole files, lists what lies below a folder, and judges by pattern which of
 * those entries are expected in a home.
 */
#include "support/files/files.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Cutting off the folder's length leaves the leading slash: below "/tmp/home",
    // "/tmp/home/.config" becomes "/.config". A folder passed with a trailing slash would lose it.
    while (it.hasNext())
        entries << it.next().mid(folder.size());
    // The iterator promises no order.
    entries.sort();
    return entries;
}

bool isTheProgramsInHome(const QString &entry)
{
    // Mesa 25 keeps its cache in one database folder; Qt keeps one a
    // processor architecture.
    static const QRegularExpression allowed(QStringLiteral(
        "^/(\\.config|\\.cache|(\\.config/Velmora7|\\.cache/mesa_shader_cache(_db)?|\\.cache/qtshadercache-[^/]+)(/.*)?)$"));
    return allowed.match(entry).hasMatch();
}
