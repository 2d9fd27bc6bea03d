#include "dialogs/links.h"

#include <QCoreApplication>
#include <QUrl>

namespace {

QString installedDocument(const QString &relativePath)
{
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + relativePath;
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

namespace Links {

QString projectHome()
{
    return installedDocument(QStringLiteral("docs/"));
}

QString scenesDocument()
{
    return installedDocument(QStringLiteral("docs/scenes.md"));
}

QString anchor(const QString &target, const QString &text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

} // namespace Links
