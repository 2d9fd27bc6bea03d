#ifndef SCRATCHFILESYSTEM_H
#define SCRATCHFILESYSTEM_H

#include <QString>

// A small file system of the test's own (a tmpfs) on a folder, to give a
// program a disk that is full or read-only, as a user's may be. Mounting
// takes root; without it isMounted() is false. Unmounted when it goes.
class ScratchFileSystem
{
public:
    explicit ScratchFileSystem(const QString &folder);
    ~ScratchFileSystem();

    bool isMounted() const;
    // Fills it to the last byte, with a file of its own.
    bool fill() const;
    bool makeReadOnly() const;

private:
    QString folder;
    bool mounted = false;
};

#endif // SCRATCHFILESYSTEM_H
