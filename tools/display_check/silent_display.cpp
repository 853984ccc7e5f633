// A display that takes every connection and never answers, as an X server or a
// compositor does that has been stopped or hangs: the start script's test runs the
// display check on it, which must give up and name the display rather than wait.
//
//   silent_display SOCKET
//
// Listens on the Unix socket SOCKET (an X display's /tmp/.X11-unix/X<n>, or a Wayland
// display in XDG_RUNTIME_DIR; a name that begins with @ is one in the abstract space,
// where the X library looks first, so that an X display needs no file in /tmp), says
// "listening" on its output once a client can connect, reads whatever its clients send
// and writes nothing back, until it is killed, or for ten minutes at most, so that a
// test stopped hard leaves nothing running for long.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_display SOCKET\n");
        return 2;
    }
    const std::string path = argv[1];
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "silent_display: '%s' cannot name a socket\n", path.c_str());
        return 1;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    socklen_t length = sizeof address;
    if (path[0] == '@') {
        address.sun_path[0] = '\0';
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
    }
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(listener, 16) != 0) {
        std::perror(("silent_display: " + path).c_str());
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    alarm(600);

    std::vector<pollfd> watched{{listener, POLLIN, 0}};
    while (poll(watched.data(), watched.size(), -1) >= 0) {
        if (watched[0].revents & POLLIN) {
            if (const int client = accept(listener, nullptr, nullptr); client >= 0)
                watched.push_back({client, POLLIN, 0});
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char discarded[4096];
            if (read(watched[i].fd, discarded, sizeof discarded) <= 0) {
                close(watched[i].fd);
                watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i--));
            }
        }
    }
    return 1;
}
