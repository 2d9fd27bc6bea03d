#ifndef SCENECHOICE_H
#define SCENECHOICE_H

#include <QString>

// The scene chosen and the settings file that keeps it: read from the file
// in use when made, written back only on save(), to the user's own file when
// the one in use cannot take it.
class SceneChoice
{
public:
    SceneChoice();

    int mode() const;
    void setMode(int mode);
    // A choice is never lost silently: one that cannot be written anywhere
    // goes to Velmora.log.
    void save();

private:
    QString settingsPath;
    int currentMode;
};

#endif // SCENECHOICE_H
