/*
 * Turns a byte written to a pipe into a callback run by the event loop that watches the read end.
 */
#include "rooms/Wakeup.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

void setFlags(int fd)
{
    // Without this, drain would hang on the emptied pipe and ring on a full one.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

} // namespace

Wakeup::Wakeup(std::function<void()> callback) : m_callback(std::move(callback))
{
    int fds[2];
    if (pipe(fds) != 0)
        qFatal("the service cannot make its wake-up pipe: %s", strerror(errno));
    m_read = fds[0];
    m_write = fds[1];
    setFlags(m_read);
    setFlags(m_write);
    m_notifier = std::make_unique<QSocketNotifier>(m_read, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { drain(); });
}

Wakeup::~Wakeup()
{
    // The notifier must go before the descriptor it watches is closed.
    m_notifier.reset();
    close(m_read);
    close(m_write);
}

void Wakeup::ring()
{
    const char one = 1;
    // A full pipe already holds a ring; nothing is lost by dropping this one.
    while (write(m_write, &one, 1) < 0 && errno == EINTR) {
    }
}

void Wakeup::drain()
{
    char buffer[64];
    // Emptied before the callback, so a ring during it brings another run.
    while (read(m_read, buffer, sizeof buffer) > 0) {
    }
    m_callback();
}
