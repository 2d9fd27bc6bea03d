#ifndef QTPREVIEW_H
#define QTPREVIEW_H

#include "render/qtvelmora.h"
#include "saver/hosttie.h"

// The scene drawn inside a host's window (the screensaver control panel's
// preview pane): fills the host's client area and ends the application once
// the host window is gone. Input is left alone.
class QtPreview : public QtVelmora
{
    Q_OBJECT

public:
    QtPreview(hostwindow::Handle host, QWidget *parent);

protected:
    QtPreview(hostwindow::Handle host, HostTie::Size size, QWidget *parent);

    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool isSeen() const override;

private:
    HostTie tie;
};

#endif // QTPREVIEW_H
