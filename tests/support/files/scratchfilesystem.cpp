/*
 * Mounts a tiny tmpfs over a folder by running the system's mount command, and unmounts it on
 * destruction if that mount succeeded.
 */
#include "support/files/scratchfilesystem.h"

#include <QFile>
#include <QProcess>

#include <unistd.h>

namespace {

bool runs(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

// The user check comes first, so without root no command is run. Mode 0777 lets programs running
// as other users write there too.
ScratchFileSystem::ScratchFileSystem(const QString &folder)
    : folder(folder)
{
    mounted = ::geteuid() == 0
              && runs(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                QStringLiteral("size=64k,mode=0777"), QStringLiteral("tmpfs"), folder});
}

// The lazy unmount detaches the folder even while some process still has a file open in it.
ScratchFileSystem::~ScratchFileSystem()
{
    if (mounted)
        runs(QStringLiteral("umount"), {QStringLiteral("-l"), folder});
}

bool ScratchFileSystem::isMounted() const
{
    return mounted;
}

bool ScratchFileSystem::fill() const
{
    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so that a write reports the full disk at once; with buffering it could seem to
    // succeed and the loops would run on.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    // Then byte by byte, so not even a byte is left.
    while (filler.write("x", 1) == 1) {
    }
    return true;
}

// Remounting keeps the files already there and changes only whether they can be written.
bool ScratchFileSystem::makeReadOnly() const
{
    return runs(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder});
}
