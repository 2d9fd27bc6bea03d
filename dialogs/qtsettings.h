#ifndef QTSETTINGS_H
#define QTSETTINGS_H

#include "settings/scenechoice.h"

#include <QDialog>

// Build and system facts, the live scene and the scene choice, which is
// stored when the dialog goes away.
class QtSettings : public QDialog
{
    Q_OBJECT

public:
    explicit QtSettings(QWidget *parent);
    ~QtSettings() override;

    // Stores the scene chosen so far, as the dialog does when it goes.
    void storeChoice();

private:
    SceneChoice choice;
};

#endif // QTSETTINGS_H
