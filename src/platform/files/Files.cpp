#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/files/InstallFolders.h"

namespace engine {
namespace {
std::string& DataPath() {
    static std::string path = ".";
    return path;
}
std::string& AssetsPath() {
    // The packaged assets that are read as files (the language file), not through the store.
    static std::string path = InstallFolders::FolderWith("languages.xml").value_or(InstallFolders::Resources().front());
    return path;
}

void Say(std::string* why, std::string text) {
    if (why) *why = std::move(text);
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

bool WriteFully(int fd, const std::string& bytes) {
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A name no other writer uses at the same time: this process, a counter and a random part, so
// that two writers of the same file (two game processes, or a stale temporary file left by a
// crash) never share one.
// "<file>.tmp.<process>.<counter>.<random>".
constexpr const char* TemporaryInfix = ".tmp.";

std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    static std::random_device device;
    return path + TemporaryInfix + std::to_string(::getpid()) + "." + std::to_string(counter++) + "." +
           std::to_string(device());
}

bool IsTemporaryName(const std::string& name) {
    const std::size_t infix = name.rfind(TemporaryInfix);
    if (infix == std::string::npos || infix == 0) return false;
    int numbers = 0;
    bool digit = false;
    for (std::size_t i = infix + std::strlen(TemporaryInfix); i < name.size(); ++i) {
        if (name[i] == '.') {
            if (!digit) return false;
            ++numbers;
            digit = false;
        } else if (name[i] >= '0' && name[i] <= '9') {
            digit = true;
        } else {
            return false;
        }
    }
    return digit && numbers == 2;
}

void SyncFolder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd >= 0) ::fsync(dir.fd);
}
}  // namespace

const std::string& Files::PersistentDataPath() { return DataPath(); }
void Files::SetPersistentDataPath(std::string path) { DataPath() = std::move(path); }
const std::string& Files::StreamingAssetsPath() { return AssetsPath(); }
void Files::SetStreamingAssetsPath(std::string path) { AssetsPath() = std::move(path); }

std::string Files::Join(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::size_t maxBytes, std::string* why) {
    // Non-blocking, so that opening a pipe does not wait for a writer that never comes.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (in.fd < 0) {
        Say(why, std::strerror(errno));
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Say(why, "not a regular file");
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        Say(why, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // The size is read again as the file is read: one that grows meanwhile is cut at the limit.
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() >= maxBytes + 1) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t n = ::read(in.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            Say(why, std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        Say(why, "larger than " + std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    bytes.resize(got);
    return bytes;
}

bool Files::WriteAll(const std::string& path, const std::string& bytes, std::string* why) {
    auto fail = [why] {
        if (why) *why = std::strerror(errno);
        return false;
    };
    const std::string temp = TemporaryName(path);
    // Created here and now, never an existing file or a link someone left under that name.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return fail();
    // The data and the size are what a reader after a power cut needs; the rest of the inode's
    // times are not worth a second flush.
    bool ok = WriteFully(fd, bytes) && ::fdatasync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return fail();
    }
    SyncFolder(path);
    return true;
}

bool Files::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncFolder(to);
    return true;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    const bool removed = std::filesystem::remove(path, ec);
    if (removed) SyncFolder(path);
    return removed;
}

int Files::RemoveUnfinishedWrites(const std::string& folder, std::chrono::seconds age) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    const auto now = std::filesystem::file_time_type::clock::now();
    int removed = 0;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code entry;
        // The entry itself, never what a link points to.
        if (!IsTemporaryName(name) || !it->is_regular_file(entry) || it->is_symlink(entry)) continue;
        const auto written = it->last_write_time(entry);
        if (entry || now - written < age) continue;
        if (std::filesystem::remove(it->path(), entry)) ++removed;
    }
    if (removed > 0) SyncFolder(Join(folder, "."));
    return removed;
}

}  // namespace engine
