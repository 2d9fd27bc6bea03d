#include "dialogs/links.h"

#include "render/scenetable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// docs/ beside the program (Windows, the build folder), else the usual
// documentation folder of a Linux installation.
QString installedDocument(const QString &relativePath)
{
    const QDir program(QCoreApplication::applicationDirPath());
    QString folder = program.filePath(QStringLiteral("docs"));
    if (!QFileInfo::exists(folder))
        folder = program.filePath(QStringLiteral("../share/doc/Velmora7"));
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
