#ifndef FAILURELOG_H
#define FAILURELOG_H

#include <QByteArray>
#include <QString>

// Every failure the program reports is said here, one way: once on standard
// error after the program's name. One that spoils the scene or loses the
// choice is also kept in Velmora.log, where a user who never sees standard
// error (on Windows, under a screensaver host) finds it.
enum class FailureKept { OnStandardError, InTheLog };
void reportFailure(const QString &text, FailureKept kept = FailureKept::OnStandardError);

// Velmora.log beside the program, where the log goes first.
QString programLogPath();

// Replaces the log at `path` with `text`, or the one in the user's
// configuration folder when `path` cannot take it.
// Returns the path written, or an empty string when neither could be.
QString writeSceneLog(const QString &path, const QByteArray &text);

#endif // FAILURELOG_H
