#include "dialogs/links.h"

#include "render/scenetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// docs/ beside the program in the build folder, else where the
// installation put the documentation (the build tells where). The Windows
// package puts the program in the system folder and the documentation in
// Program Files (packaging/windows/Velmora7.wxs).
QString installedDocument(const QString &relativePath)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QString folder = program.filePath(QStringLiteral("docs"));
    if (!QFileInfo::exists(folder))
        folder = program.filePath(QStringLiteral(VELMORA_DOCS_FROM_PROGRAM));
#ifdef Q_OS_WIN
    const QString forEveryone = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles")) + QStringLiteral("/Velmora7/docs");
    if (!QFileInfo::exists(folder) && QFileInfo::exists(forEveryone))
        folder = forEveryone;
#endif
    return QUrl::fromLocalFile(QDir::cleanPath(folder) + QLatin1Char('/') + relativePath).toString(QUrl::FullyEncoded);
}

} // namespace

namespace Links {

QString projectHome()
{
    return installedDocument(QString());
}

QString scenesDocument()
{
    return installedDocument(QStringLiteral("scenes.md"));
}

QStringList sceneSubjects()
{
    const QStringList subjects{QString::fromLatin1(auroraScene), QString::fromLatin1(dawnScene),
                               QString::fromLatin1(sunsetScene)};
    Q_ASSERT(subjects.size() == sceneCount);
    return subjects;
}

QString anchor(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace Links
