#ifndef QTWHITEMAIN_H
#define QTWHITEMAIN_H

#include "render/qtwhite.h"
#include "saver/saverinput.h"

// The screensaver's window where the system's OpenGL cannot draw the
// scenes: white, ended by the same input as the scene's window; S copies
// its white.
class QtWhiteMain : public QtWhite
{
    Q_OBJECT

public:
    QtWhiteMain();

protected:
    bool event(QEvent *event) override;

private:
    SaverInput input;
};

#endif // QTWHITEMAIN_H
