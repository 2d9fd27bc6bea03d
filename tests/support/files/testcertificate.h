#ifndef TESTCERTIFICATE_H
#define TESTCERTIFICATE_H

#include <QByteArray>
#include <QString>

// A code-signing certificate of a test's own making, with its key, as PEM
// files in a folder, made by openssl; and what osslsigncode tells of a file
// signed with it.
class TestCertificate
{
public:
    explicit TestCertificate(const QString &folder);

    bool isReady() const;
    QString certificate() const;
    QString key() const;

    // Whether the file's Authenticode signature verifies against this
    // certificate; osslsigncode's report goes to `report`.
    bool verifies(const QString &file, QByteArray *report = nullptr) const;

private:
    QString certificateFile;
    QString keyFile;
    bool made = false;
};

#endif // TESTCERTIFICATE_H
