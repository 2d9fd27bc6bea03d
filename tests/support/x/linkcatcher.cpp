/*
 * Registers an object as the QDesktopServices handler for a few URL schemes, so that links opened
 * during a test end in a list. The static click helpers send synthetic mouse events to a label and
 * rely on the label to open the link, which then reaches open().
 */
#include "support/x/linkcatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

namespace {

const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")};

} // namespace

LinkCatcher::LinkCatcher()
{
    // Qt calls the handler by its name, so open() must stay a slot that takes one QUrl.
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
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
}

void LinkCatcher::clickEachLink(QLabel *label)
{
    // The label tells which link the pointer is over; each link is clicked
    // in the middle of the stretch of line it covers.
    struct Stretch
    {
        QString link;
        int from;
        int to;
    };
    QList<Stretch> stretches;
    QString hovered;
    const QMetaObject::Connection watch =
        QObject::connect(label, &QLabel::linkHovered, [&hovered](const QString &link) { hovered = link; });
    const int y = label->height() / 2;
    // linkHovered comes only when the link under the pointer changes, with an empty string on
    // leaving one, so `hovered` holds its value between pixels. sendEvent() delivers at once, so
    // it is current when read below.
    for (int x = 0; x < label->width(); ++x) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), label->mapToGlobal(QPoint(x, y)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &move);
        if (hovered.isEmpty())
            continue;
        // A link hovered from x = 10 to 20 becomes one stretch, clicked at 15. The same URL met
        // again after a gap starts a new stretch and gets its own click.
        if (!stretches.isEmpty() && stretches.last().link == hovered && stretches.last().to == x - 1)
            stretches.last().to = x;
        else
            stretches.append({hovered, x, x});
    }
    // The connected lambda refers to a local variable, so the connection must not outlive this
    // call.
    QObject::disconnect(watch);
    for (const Stretch &stretch : stretches)
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint((stretch.from + stretch.to) / 2, y));
}

void LinkCatcher::open(const QUrl &url)
{
    urls.append(url);
}
