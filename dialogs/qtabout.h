#ifndef QTABOUT_H
#define QTABOUT_H

#include <QDialog>

// Credits: who made the program, how the scenes are made, what they show.
class QtAbout : public QDialog
{
    Q_OBJECT

public:
    explicit QtAbout(QWidget *parent);
};

#endif // QTABOUT_H
