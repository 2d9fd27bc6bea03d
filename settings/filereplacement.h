#ifndef FILEREPLACEMENT_H
#define FILEREPLACEMENT_H

#include <QByteArray>
#include <QString>

// Replacing a file the user or an administrator keeps, so that nothing is
// lost when it fails: the new contents go to a file beside it, are written,
// flushed and synced, and only then take the old one's place. Links are
// followed to the file they name; only a regular file, or none yet, is
// ever replaced; a file that grants no one write permission is an
// administrator's to keep, whoever runs the program.
class FileReplacement
{
public:
    explicit FileReplacement(const QString &path);

    // The file a replacement would write: the path with its links followed.
    QString target() const;
    bool exists() const;
    // The file's bytes; false when it exists and cannot be read.
    bool read(QByteArray &bytes) const;

    // Whether the file may be replaced at all; failure() says why not.
    bool isReplaceable();

    // Replaces the file's contents; on failure the old file stays as it
    // was, byte for byte. A replaced file keeps its permissions, and its
    // owner where the program may give it one (as root).
    bool replaceWith(const QByteArray &bytes);

    // Why the last step failed, naming the file; empty after success.
    QString failure() const;
    // Whether that failure is a fault worth a word (a disk that failed, a
    // device in the file's place) rather than a file or folder the user
    // simply may not write.
    bool isFault() const;

private:
    bool refuse(const QString &why, bool fault);

    QString path;
    QString resolved;
    QString why;
    bool fault = false;
};

#endif // FILEREPLACEMENT_H
