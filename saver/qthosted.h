#ifndef QTHOSTED_H
#define QTHOSTED_H

#include "saver/qtpreview.h"

// The scene inside a screensaver host's window on X (XScreenSaver's, say):
// a preview that also follows the host when it changes size, as a host's
// full-screen window does when its monitor does.
class QtHosted : public QtPreview
{
    Q_OBJECT

public:
    QtHosted(hostwindow::Handle host, QWidget *parent);
};

#endif // QTHOSTED_H
