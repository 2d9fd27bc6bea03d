/*
 * Each handler runs QWidget's own handling first and then gives the same event to one SaverInput,
 * which quits the application or copies the image fullFrame() returns at that moment.
 */
#include "saver/qtmain.h"

#include <QKeyEvent>
#include <QMouseEvent>

QtMain::QtMain(QWidget *parent)
    : QtVelmora(parent)
    , input(this, [this] { return fullFrame(); })
{
}

void QtMain::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    input.take(event);
}

void QtMain::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    input.take(event);
}

// A double-click comes here too.
void QtMain::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    input.take(event);
}
