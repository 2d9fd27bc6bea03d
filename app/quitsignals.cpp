/*
 * Turns termination signals into an ordinary quit of the event loop. A signal can interrupt the
 * program anywhere, so the handler only writes to one end of a socket pair, and a notifier on the
 * other end calls Qt from the loop.
 */
#include "app/quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int ends[2] = {-1, -1};
constexpr int quitSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onSignal(int)
{
    // write() may change errno under the code the signal interrupted.
    const int savedErrno = errno;
    const char byte = 1;
    // Nothing to do when the socket is full: a quit is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(ends[1], &byte, 1);
    errno = savedErrno;
}

void handleWith(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : quitSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
    , notifier(nullptr)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [] {
        char bytes[16];
        // Empties the non-blocking socket: three signals that came before the loop ran end in one
        // quit.
        while (::read(ends[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    handleWith(onSignal);
}

QuitSignals::~QuitSignals()
{
    if (ends[0] < 0)
        return;
    // Comes before the closing, so no late signal writes to a closed descriptor.
    handleWith(SIG_DFL);
    delete notifier;
    ::close(ends[0]);
    ::close(ends[1]);
    ends[0] = ends[1] = -1;
}
