#include "support/generatedfiles.h"

#include "support/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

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
        const QByteArray generated = readFile(QDir(folder.path()).filePath(file));
        if (generated.isEmpty())
            differing << file + QStringLiteral(": not generated");
        else if (generated != readFile(QDir(committedFolder).filePath(file)))
            differing << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return differing;
}
