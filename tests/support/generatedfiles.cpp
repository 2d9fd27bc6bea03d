/*
 * Runs a generator in a temporary folder and compares the outcome with the committed files, which
 * are only read. One check starts from an empty folder, the other from copies of the committed
 * files, for a tool that works on files already there. A run that fails yields a single entry
 * naming the tool, so an empty list also means the tool ran well.
 */
#include "support/generatedfiles.h"

#include "support/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// False as well when the tool cannot start or takes longer than two minutes; its output goes to
// the test's own.
bool ranCleanly(const QString &tool, const QString &folder)
{
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(tool, {folder});
    return generator.waitForFinished(120000) && generator.exitStatus() == QProcess::NormalExit
        && generator.exitCode() == 0;
}

} // namespace

QStringList filesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                        const QStringList &files)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !ranCleanly(tool, folder.path()))
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList differing;
    for (const QString &file : files) {
        const QByteArray generated = readFile(QDir(folder.path()).filePath(file));
        // Tested before the comparison, so an empty file is reported even if the committed one is
        // empty too.
        if (generated.isEmpty())
            differing << file + QStringLiteral(": not generated");
        else if (generated != readFile(QDir(committedFolder).filePath(file)))
            differing << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return differing;
}

// A file the generator leaves alone counts as unchanged, because its copy still matches.
QStringList filesChangedByGenerator(const QString &tool, const QString &committedFolder, const QStringList &files)
{
    QTemporaryDir folder;
    for (const QString &file : files) {
        if (!folder.isValid() || !QFile::copy(QDir(committedFolder).filePath(file), QDir(folder.path()).filePath(file)))
            return {file + QStringLiteral(": could not be copied")};
    }
    if (!ranCleanly(tool, folder.path()))
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList changed;
    for (const QString &file : files) {
        if (readFile(QDir(folder.path()).filePath(file)) != readFile(QDir(committedFolder).filePath(file)))
            changed << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return changed;
}
