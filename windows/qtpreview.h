#ifndef QTPREVIEW_H
#define QTPREVIEW_H

#include "platform/hostwindow.h"
#include "render/qtvelmora.h"

// The scene drawn inside a host's window (the screensaver control panel's
// preview pane): fills the host's client area and ends the application once
// the host window is gone. Input is left alone.
class QtPreview : public QtVelmora
{
    Q_OBJECT

public:
    // `text` is the host window's handle in decimal, or on X also in
    // hexadecimal after 0x.
    QtPreview(const QString &text, QWidget *parent);

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The host's client size in logical pixels; invalid when it cannot be
    // read.
    QSize hostSize() const;

private:
    bool waitForHost() const;

    const hostwindow::Handle hostWindow;
};

#endif // QTPREVIEW_H
