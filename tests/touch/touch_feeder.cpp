// Feeds touches to Xorg's inputtest driver through its socket, as a touch screen's kernel driver
// would feed the server: the program under test receives real XI2 touch events.
//
//   touch_feeder SOCKET       then lines on standard input, each answered on standard output:
//     screen W H              the screen's size in pixels, for the coordinates that follow
//     down ID X Y | move ID X Y | up ID X Y
//                             a finger (ID 0 to 4) at screen pixel X, Y
// Each line is answered "ok" once the server has processed the event, or "error: ..." (then the
// feeder ends), so the caller knows the touch is in the server before it looks at the screen.
#include <xorg/xf86-input-inputtest-protocol.h>

#include <X11/extensions/XI2.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The driver's touch axes run from 0 to 0xffff over the whole screen.
constexpr double kAxisRange = 65536.0;
// Its pressure axis runs to 2047; a finger that touches presses somewhere in between.
constexpr double kPressure = 1000.0;

bool writeAll(int fd, const void *data, std::size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool readAll(int fd, void *data, std::size_t size)
{
    char *p = static_cast<char *>(data);
    while (size > 0) {
        const ssize_t n = read(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

int connectTo(const char *path, std::string &error)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path) {
        error = "socket path too long";
        return -1;
    }
    std::strcpy(address.sun_path, path);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        error = std::string("cannot connect to ") + path + ": " + std::strerror(errno);
        return -1;
    }
    xf86ITEventClientVersion hello{};
    hello.header.length = sizeof hello;
    hello.header.type = XF86IT_EVENT_CLIENT_VERSION;
    hello.major = XF86IT_PROTOCOL_VERSION_MAJOR;
    hello.minor = XF86IT_PROTOCOL_VERSION_MINOR;
    xf86ITResponseServerVersion answer{};
    if (!writeAll(fd, &hello, sizeof hello) || !readAll(fd, &answer, sizeof answer)
        || answer.header.type != XF86IT_RESPONSE_SERVER_VERSION) {
        error = "the driver did not answer with its version";
        return -1;
    }
    return fd;
}

// Waits until the server has taken every event sent so far through its input processing.
bool sync(int fd)
{
    xf86ITEventWaitForSync request{};
    request.header.length = sizeof request;
    request.header.type = XF86IT_EVENT_WAIT_FOR_SYNC;
    xf86ITResponseSyncFinished done{};
    return writeAll(fd, &request, sizeof request) && readAll(fd, &done, sizeof done)
           && done.header.type == XF86IT_RESPONSE_SYNC_FINISHED;
}

bool touch(int fd, int type, int id, double x, double y, double width, double height)
{
    xf86ITEventTouch event{};
    event.header.length = sizeof event;
    event.header.type = XF86IT_EVENT_TOUCH;
    event.touchid = static_cast<uint32_t>(id);
    event.touch_type = static_cast<uint32_t>(type);
    // Axes 0 and 1 are the position, 4 the pressure; the pixel's centre, so rounding lands on it.
    event.valuators.mask[0] = 0x01 | 0x02 | 0x10;
    event.valuators.valuators[0] = (x + 0.5) * kAxisRange / width;
    event.valuators.valuators[1] = (y + 0.5) * kAxisRange / height;
    event.valuators.valuators[4] = kPressure;
    return writeAll(fd, &event, sizeof event) && sync(fd);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: touch_feeder SOCKET (lines on standard input: screen W H, down|move|up ID X Y)\n";
        return 2;
    }
    std::string error;
    const int fd = connectTo(argv[1], error);
    if (fd < 0) {
        std::cout << "error: " << error << std::endl;
        return 1;
    }
    double width = 0, height = 0;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word))
            continue;
        if (word == "screen") {
            if (!(in >> width >> height) || width < 1 || height < 1) {
                std::cout << "error: bad screen size in '" << line << "'" << std::endl;
                return 1;
            }
            std::cout << "ok" << std::endl;
            continue;
        }
        const int type = word == "down" ? XI_TouchBegin : word == "move" ? XI_TouchUpdate : word == "up" ? XI_TouchEnd : -1;
        int id = -1;
        double x = 0, y = 0;
        if (type < 0 || !(in >> id >> x >> y) || id < 0 || id > 4) {
            std::cout << "error: cannot read '" << line << "'" << std::endl;
            return 1;
        }
        if (width < 1) {
            std::cout << "error: no screen size before '" << line << "'" << std::endl;
            return 1;
        }
        if (!touch(fd, type, id, x, y, width, height)) {
            std::cout << "error: the driver's socket closed" << std::endl;
            return 1;
        }
        std::cout << "ok" << std::endl;
    }
    close(fd);
    return 0;
}
