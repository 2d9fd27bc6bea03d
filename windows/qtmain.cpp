/*
 * Runs the scene with the cursor hidden until a key, mouse press or repeated movement quits the
 * application; S copies the frame instead.
 */
#include "windows/qtmain.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>

QtMain::QtMain(QWidget *parent)
    : QtVelmora(parent)
    , moveCount(0)
{
    setCursor(Qt::BlankCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void QtMain::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_S)
        QGuiApplication::clipboard()->setImage(frame(), QClipboard::Clipboard);
    else
        QCoreApplication::quit();
}

// The count is compared before incrementing: moves 1 to 11 see 0 to 10 and pass, the twelfth
// quits.
void QtMain::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    // A few stray moves (a bumped desk, the pointer settling) are forgiven.
    if (moveCount++ > 10)
        QCoreApplication::quit();
}

void QtMain::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    QCoreApplication::quit();
}
