#ifndef INSTALLATION_H
#define INSTALLATION_H

#include "support/files/datafiles.h"

#include <QString>
#include <QTemporaryDir>

// A built program copied into a folder of its own, as a user installs it,
// with a scene stored beside it unless the mode is NoSettings. Other users
// may read the folder and run the program, but not write there.
class Installation
{
public:
    explicit Installation(const QString &builtProgram, int storedMode = NoSettings);

    // Whether the program was copied.
    bool isReady() const;
    QString folder() const;
    // The installed copy of the program.
    QString program() const;

private:
    QTemporaryDir directory;
    QString installed;
    bool copied = false;
};

#endif // INSTALLATION_H
