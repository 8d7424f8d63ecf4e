#pragma once
// One copy of the game per data folder. Two copies on one folder each read the player's record,
// change it and write it back, losing the other's changes, and the one that quits last replaces
// the other's saved game. The first copy holds a lock on a file in the folder for as long as it
// runs (flock: the system lets go of it when the process ends, however it ends).
#include <memory>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* FileName = "klondike.lock";

    // The lock on `folder`, or null when another process holds it (for two seconds: one that is
    // ending lets go meanwhile) or the lock file cannot be used (`why` says which).
    static std::unique_ptr<InstanceLock> Acquire(const std::string& folder, std::string& why);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : _fd(fd) {}
    int _fd;
};

}  // namespace engine
