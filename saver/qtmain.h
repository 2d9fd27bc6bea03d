#ifndef QTMAIN_H
#define QTMAIN_H

#include "render/qtvelmora.h"
#include "saver/saverinput.h"

// The screensaver on one screen: hides the pointer and ends the application
// on user input. S copies the frame on screen to the clipboard instead.
class QtMain : public QtVelmora
{
    Q_OBJECT

public:
    explicit QtMain(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    SaverInput input;
};

#endif // QTMAIN_H
