#ifndef PORTABLEEXECUTABLE_H
#define PORTABLEEXECUTABLE_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// A Windows program's file as Debian's pefile reads it, through
// tests/programs/pecheck.py.
class PortableExecutable
{
public:
    explicit PortableExecutable(const QString &path);

    // What the check of the icon, version record, manifest and name read,
    // with a FAIL line for each problem; `passed` tells whether there was
    // none.
    QByteArray resourceReport(const QString &version, bool *passed) const;
    // The libraries the program imports, as its file names them.
    QStringList imports() const;
    // As pefile names it, such as IMAGE_SUBSYSTEM_WINDOWS_GUI.
    QString subsystem() const;

private:
    QByteArray check(const QStringList &arguments, int *exitCode = nullptr) const;

    QString file;
};

#endif // PORTABLEEXECUTABLE_H
