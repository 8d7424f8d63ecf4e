#include "platform/desktop/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/files/Files.h"

namespace engine {
namespace {
constexpr auto GraceStep = std::chrono::milliseconds(50);
constexpr int GraceTries = 40;  // two seconds
}  // namespace

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::string& folder, std::string& why) {
    const std::string path = Files::Join(folder, FileName);
    // Never through a link and never into a pipe: the file is only ever opened, never written.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = path + " is not a regular file";
        return nullptr;
    }
    // A copy that is just ending (quit, killed, its session closed) still holds the lock while the
    // system tears it down; a start right after it waits for that, briefly, before it gives up.
    int tries = 0;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK && ++tries < GraceTries) {
            std::this_thread::sleep_for(GraceStep);
            continue;
        }
        ::close(fd);
        why = error == EWOULDBLOCK ? "the game is already running on the data folder " + folder
                                   : "cannot lock " + path + ": " + std::strerror(error);
        return nullptr;
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd));
}

InstanceLock::~InstanceLock() { ::close(_fd); }

}  // namespace engine
