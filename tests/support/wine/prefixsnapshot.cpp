/*
 * Records the names of a Wine prefix's files, registry keys and registry values as strings in one
 * set, so that two moments can be compared by set difference. The constructor waits for the Wine
 * server, then lists drive_c and reads three hive files; the prefixes "file", "key" and "value"
 * keep the kinds apart.
 */
#include "support/wine/prefixsnapshot.h"

#include "support/files/files.h"
#include "support/wine/wineuser.h"

#include <QFile>
#include <QTextStream>

namespace {

// Wine keeps each hive as text: "[Key\\Sub] time" opens a key, and
// "\"Name\"=..." or "@=..." give its values.
void addHive(QSet<QString> &entries, const QString &file, const QString &root)
{
    // A hive that cannot be opened adds nothing and raises no error.
    QFile hive(file);
    if (!hive.open(QIODevice::ReadOnly))
        return;
    QTextStream text(&hive);
    QString key;
    while (!text.atEnd()) {
        const QString line = text.readLine();
        if (line.startsWith(QLatin1Char('['))) {
            // For example, with root HKLM, `[Software\\Wine] 17` has its bracket at 15, so 14
            // characters are taken, and the doubled backslash becomes a slash: HKLM/Software/Wine.
            key = root + QLatin1Char('/') + line.mid(1, line.indexOf(QLatin1Char(']')) - 1).replace(QLatin1String("\\\\"), QLatin1String("/"));
            entries.insert(QStringLiteral("key ") + key);
        } else if (!key.isEmpty() && line.startsWith(QLatin1Char('@'))) {
            entries.insert(QStringLiteral("value ") + key + QStringLiteral("/@"));
        } else if (!key.isEmpty() && line.startsWith(QLatin1Char('"'))) {
            // Split at the quotes, `"Name"="x"` has an empty field 0 and Name as field 1.
            entries.insert(QStringLiteral("value ") + key + QLatin1Char('/') + line.section(QLatin1Char('"'), 1, 1));
        }
    }
}

} // namespace

PrefixSnapshot::PrefixSnapshot(const WineUser &user)
{
    user.waitForServer();
    const QString prefix = user.path(QStringLiteral("prefix"));
    for (const QString &entry : entriesBelow(prefix + QStringLiteral("/drive_c")))
        entries.insert(QStringLiteral("file C:") + entry);
    addHive(entries, prefix + QStringLiteral("/system.reg"), QStringLiteral("HKLM"));
    addHive(entries, prefix + QStringLiteral("/user.reg"), QStringLiteral("HKCU"));
    addHive(entries, prefix + QStringLiteral("/userdef.reg"), QStringLiteral("HKU/.Default"));
}

QStringList PrefixSnapshot::addedSince(const PrefixSnapshot &before) const
{
    // A set has no fixed order, hence the sort. Entries that vanished since `before` are not
    // reported.
    QStringList added = (entries - before.entries).values();
    added.sort();
    return added;
}
