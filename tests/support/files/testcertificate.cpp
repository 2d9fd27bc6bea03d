/*
 * Makes a short-lived self-signed certificate with openssl and checks signed files against it with
 * osslsigncode. Both tools run through one helper that reduces every kind of failure to a nonzero
 * result.
 */
#include "support/files/testcertificate.h"

#include <QDir>
#include <QProcess>

namespace {

// Returns the exit code, or -1 when the program did not start, crashed or took over two minutes.
// The output, error messages included, is handed over in each of these cases.
int run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (output)
        *output = process.readAll();
    return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

TestCertificate::TestCertificate(const QString &folder)
    : certificateFile(QDir(folder).filePath(QStringLiteral("certificate.pem")))
    , keyFile(QDir(folder).filePath(QStringLiteral("key.pem")))
{
    // The key is left without a passphrase, so nothing stops to ask for one.
    made = run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                QStringLiteral("/CN=Velmora7 test"), QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"),
                certificateFile})
           == 0;
}

bool TestCertificate::isReady() const
{
    return made;
}

QString TestCertificate::certificate() const
{
    return certificateFile;
}

QString TestCertificate::key() const
{
    return keyFile;
}

// Being self-signed, the certificate serves as its own authority here.
bool TestCertificate::verifies(const QString &file, QByteArray *report) const
{
    return run(QStringLiteral("osslsigncode"),
               {QStringLiteral("verify"), QStringLiteral("-CAfile"), certificateFile, QStringLiteral("-in"), file}, report)
           == 0;
}
