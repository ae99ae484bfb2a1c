/*
 * catchSignals sets up a non-blocking socket pair and points SIGTERM, SIGINT and SIGHUP at
 * handleSignal, which writes the signal number as one byte into one end. The constructor watches
 * the other end with a QSocketNotifier, and readSignal drains it, emitting received for each byte.
 * The pair and the flag are file-wide, so the handlers and every object share them; the destructor
 * restores default handling and closes both ends.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = { -1, -1 };
bool handlersInstalled = false;
constexpr int handledSignals[] = { SIGTERM, SIGINT, SIGHUP };

void handleSignal(int signalNumber)
{
    // errno is saved and restored because write may change it underneath the interrupted code.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

bool TerminationSignals::catchSignals()
{
    if (handlersInstalled)
        return true;
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return false;
    }
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    handlersInstalled = true;
    for (int signalNumber : handledSignals)
        handlersInstalled = ::sigaction(signalNumber, &action, nullptr) == 0 && handlersInstalled;
    return handlersInstalled;
}

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    const bool caught = catchSignals();
    if (signalPipe[1] < 0)
        return;
    // Bytes written before this point are still in the pipe: the notifier reports them
    // as soon as the event loop runs.
    m_notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    m_installed = caught;
}

TerminationSignals::~TerminationSignals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : handledSignals)
        ::sigaction(signalNumber, &action, nullptr);
    handlersInstalled = false;
    m_notifier.reset();
    for (int& fd : signalPipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    // The socket is non-blocking, so the loop ends once no byte is left to read.
    while (::read(signalPipe[1], &byte, 1) == 1)
        Q_EMIT received(byte);
}
