#ifndef SCENECHOICE_H
#define SCENECHOICE_H

#include <QString>

// The scene chosen and the settings file that keeps it: read from the file
// in use when made, written back only on save(), to the user's own file when
// the one in use cannot take it. A choice nobody changed never undoes a
// scene another writer stored since it was read.
class SceneChoice
{
public:
    // `defaultMode` is the scene shown where no file holds one.
    explicit SceneChoice(int defaultMode);

    int mode() const;
    // The user's choice, which save() stores whatever the file holds then.
    void setMode(int mode);
    // A choice is never lost silently: one that cannot be written anywhere
    // goes to Velmora.log.
    void save();

private:
    QString settingsPath;
    int readMode;
    int currentMode;
    bool chosen;
};

#endif // SCENECHOICE_H
