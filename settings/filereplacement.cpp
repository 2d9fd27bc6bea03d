#include "settings/filereplacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The file's own permission bits: whether the user running the program may
// write (WriteUser) does not say whether anyone may.
constexpr QFileDevice::Permissions anyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The file's data on the disk itself, not only in the system's cache.
bool syncToDisk(int descriptor)
{
#ifdef Q_OS_WIN
    return ::_commit(descriptor) == 0;
#else
    return ::fsync(descriptor) == 0;
#endif
}

// In the system's words where it has them: a read-only file system, say.
QString whyNotWritable(const QString &path)
{
#ifndef Q_OS_WIN
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return qt_error_string(errno);
#else
    Q_UNUSED(path);
#endif
    return QStringLiteral("not writable");
}

// Qt takes a link that leads round in a loop for no link at all.
bool isLink(const QString &path)
{
#ifdef Q_OS_WIN
    return QFileInfo(path).isSymLink();
#else
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
#endif
}

} // namespace

FileReplacement::FileReplacement(const QString &path)
    : path(path)
    , resolved(path)
{
    // A link to no file leads nowhere, and so does one in a loop, which Qt
    // would still give a path.
    if (isLink(path))
        resolved = QFileInfo::exists(path) ? QFileInfo(path).canonicalFilePath() : QString();
}

QString FileReplacement::target() const
{
    return resolved;
}

bool FileReplacement::exists() const
{
    return !resolved.isEmpty() && QFileInfo::exists(resolved);
}

bool FileReplacement::read(QByteArray &bytes) const
{
    bytes.clear();
    if (!exists())
        return true;
    if (!QFileInfo(resolved).isFile())
        return false;
    QFile file(resolved);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool FileReplacement::isReplaceable()
{
    why.clear();
    fault = false;
    if (resolved.isEmpty())
        return refuse(QStringLiteral("%1: the link leads to no file").arg(path), true);
    const QFileInfo old(resolved);
    if (old.exists() && !old.isFile())
        return refuse(QStringLiteral("%1: not a regular file").arg(resolved), true);
    // Root and elevated administrators write whatever they like: the
    // permissions themselves say the file is the administrator's.
    if (old.exists() && !(old.permissions() & anyWrite))
        return refuse(QStringLiteral("%1: read-only").arg(resolved), false);
    if (old.exists() && !old.isWritable())
        return refuse(QStringLiteral("%1: %2").arg(resolved, whyNotWritable(resolved)), false);
    return true;
}

bool FileReplacement::replaceWith(const QByteArray &bytes)
{
    if (!isReplaceable())
        return false;
    const QFileInfo old(resolved);
    QDir().mkpath(old.absolutePath());

    QSaveFile file(resolved);
    if (!file.open(QIODevice::WriteOnly))
        return refuse(QStringLiteral("%1: %2").arg(resolved, file.errorString()), false);
#ifndef Q_OS_WIN
    if (old.exists() && ::geteuid() == 0 && ::fchown(file.handle(), old.ownerId(), old.groupId()) != 0) {
        return refuse(QStringLiteral("%1: its owner could not be kept").arg(resolved), true);
    }
#endif
    // Unwritten, the new file goes with the object, the old one untouched.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return refuse(QStringLiteral("%1: %2").arg(resolved, file.errorString()), true);
    if (!syncToDisk(int(file.handle())))
        return refuse(QStringLiteral("%1: %2").arg(resolved, qt_error_string(errno)), true);
    if (!file.commit())
        return refuse(QStringLiteral("%1: %2").arg(resolved, file.errorString()), true);
    return true;
}

QString FileReplacement::failure() const
{
    return why;
}

bool FileReplacement::isFault() const
{
    return fault;
}

bool FileReplacement::refuse(const QString &text, bool isFault)
{
    why = text;
    fault = isFault;
    return false;
}
