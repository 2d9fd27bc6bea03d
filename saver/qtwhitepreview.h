#ifndef QTWHITEPREVIEW_H
#define QTWHITEPREVIEW_H

#include "render/qtwhite.h"
#include "saver/hosttie.h"

// A host's preview where the system's OpenGL cannot draw the scenes: white,
// tied to the host as the scene's preview is.
class QtWhitePreview : public QtWhite
{
    Q_OBJECT

public:
    QtWhitePreview(hostwindow::Handle host, HostTie::Size size);

protected:
    bool event(QEvent *event) override;

private:
    HostTie tie;
};

#endif // QTWHITEPREVIEW_H
