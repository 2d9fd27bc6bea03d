#ifndef SAVERINPUT_H
#define SAVERINPUT_H

#include <QImage>

#include <functional>

class QEvent;
class QWidget;

// What ends the screensaver in a full-screen window: any key, any click,
// the twelfth move over the window. S copies the frame on screen to the
// clipboard instead. The window hides the pointer and takes the keyboard.
class SaverInput
{
public:
    using Frame = std::function<QImage()>;

    SaverInput(QWidget *window, Frame frame);

    // Ends the application or copies the frame, as the event asks; events
    // of other kinds pass.
    void take(const QEvent *event);

private:
    Frame frame;
    int moveCount;
};

#endif // SAVERINPUT_H
