#ifndef PREFIXSNAPSHOT_H
#define PREFIXSNAPSHOT_H

#include <QSet>
#include <QString>
#include <QStringList>

class WineUser;

// What a Wine user's Windows holds at one moment: every file and folder of
// drive C: ("file C:/windows/system32/x") and every registry key and value
// by name ("key HKLM/Software/x", "value HKLM/Software/x/Name"), without
// the values' data. Taken once the user's Wine server has written the
// registry to the prefix's files.
class PrefixSnapshot
{
public:
    explicit PrefixSnapshot(const WineUser &user);

    // What this snapshot holds that `before` did not, sorted.
    QStringList addedSince(const PrefixSnapshot &before) const;

private:
    QSet<QString> entries;
};

#endif // PREFIXSNAPSHOT_H
