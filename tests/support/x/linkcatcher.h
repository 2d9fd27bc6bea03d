#ifndef LINKCATCHER_H
#define LINKCATCHER_H

#include <QList>
#include <QObject>
#include <QUrl>

class QLabel;

// Stands in for the desktop's handlers of web and file links while it
// exists, so tests see what a link would open without opening anything.
class LinkCatcher : public QObject
{
    Q_OBJECT

public:
    LinkCatcher();
    ~LinkCatcher() override;

    QList<QUrl> opened() const;

    // Clicks the middle of a label that shows one link.
    static void click(QLabel *label);

    // Clicks, left to right, the middle of every link the pointer finds
    // along the label's middle line, as a user reading the line would.
    static void clickEachLink(QLabel *label);

public slots:
    void open(const QUrl &url);

private:
    QList<QUrl> urls;
};

#endif // LINKCATCHER_H
