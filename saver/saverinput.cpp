/*
 * Prepares a window to receive keys and moves, then judges the events its owner passes to take().
 * The frame function is called only when S is pressed, so the image is as fresh as the key press.
 */
#include "saver/saverinput.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

SaverInput::SaverInput(QWidget *window, Frame frame)
    : frame(std::move(frame))
    , moveCount(0)
{
    window->setCursor(Qt::BlankCursor);
    window->setFocusPolicy(Qt::StrongFocus);
    // Without tracking Qt reports moves only while a button is held, and moving the mouse alone
    // would not count.
    window->setMouseTracking(true);
}

void SaverInput::take(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent *>(event)->key() == Qt::Key_S)
            QGuiApplication::clipboard()->setImage(frame(), QClipboard::Clipboard);
        else
            QCoreApplication::quit();
        break;
    // The count before this move is compared: the first eleven see 0 to 10 and pass, the twelfth
    // sees 11 and quits.
    case QEvent::MouseMove:
        // A few stray moves (a bumped desk, the pointer settling) are
        // forgiven.
        if (moveCount++ > 10)
            QCoreApplication::quit();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}
