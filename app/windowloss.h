#ifndef WINDOWLOSS_H
#define WINDOWLOSS_H

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QPointer>
#include <QWidget>

// Ends the run, as the mode's own end does, when the window system destroys
// one of the watched windows at another program's request (xdotool
// windowclose, a host that destroys its own window and our child with
// it): a window that is gone takes no input and shows nothing, and the
// process would go on without one. One instance per process.
class WindowLoss : public QAbstractNativeEventFilter
{
public:
    WindowLoss();
    ~WindowLoss() override;

    void watch(QWidget *window);

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
#else
    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;
#endif

private:
    QList<QPointer<QWidget>> windows;
};

#endif // WINDOWLOSS_H
