/*
 * Takes over the opening of web and file links through QDesktopServices while the object lives,
 * and records the URLs in order instead of starting a browser.
 */
#include "support/linkcatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QtTest>

namespace {

const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};

} // namespace

LinkCatcher::LinkCatcher()
{
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

LinkCatcher::~LinkCatcher()
{
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

QList<QUrl> LinkCatcher::opened() const
{
    return urls;
}

void LinkCatcher::click(QLabel *label)
{
    // Aims at the label's centre, where the link must lie.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

void LinkCatcher::open(const QUrl &url)
{
    urls.append(url);
}
