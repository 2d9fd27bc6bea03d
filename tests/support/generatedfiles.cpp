#include "support/generatedfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QStringList filesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                        const QStringList &files)
{
    QTemporaryDir folder;
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(tool, {folder.path()});
    if (!folder.isValid() || !generator.waitForFinished(120000) || generator.exitStatus() != QProcess::NormalExit
        || generator.exitCode() != 0)
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList differing;
    for (const QString &file : files) {
        const QByteArray generated = contents(QDir(folder.path()).filePath(file));
        if (generated.isEmpty())
            differing << file + QStringLiteral(": not generated");
        else if (generated != contents(QDir(committedFolder).filePath(file)))
            differing << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return differing;
}
