#ifndef PREVIEWHOST_H
#define PREVIEWHOST_H

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>

// A host window for the preview: a plain X window in a program of its own
// (velmora-testhost), on the display the environment names.
class PreviewHost
{
public:
    struct Child
    {
        quint64 id;
        QRect geometry; // within the host window
    };

    // With a command, the host runs it with its window id in
    // XSCREENSAVER_WINDOW, as screensaver hosts on X do.
    PreviewHost(const QProcessEnvironment &environment, const QSize &size, const QStringList &command = {});
    ~PreviewHost();

    // The window's id in decimal; empty when the host did not start.
    QString window() const;
    bool destroyWindow();
    // As a host whose pane grows would.
    void resizeWindow(const QSize &size);
    // What the window shows, its children included.
    QImage grab();
    QList<Child> children() const;
    // The command's exit status, or -1 when it has not ended in time.
    int waitForCommandEnd(int timeoutMs);

private:
    QString waitForLine(int timeoutMs);
    QString ask(const QString &request, int timeoutMs = 10000);

    QProcessEnvironment hostEnvironment;
    QProcess host;
    QString id;
};

#endif // PREVIEWHOST_H
