#pragma once
// The game's folders: the persistent data folder (the player's files) and the packaged
// streaming assets (read-only files shipped with the game).
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

class Files {
public:
    // Larger than any file the game reads; a bigger one is refused rather than loaded.
    static constexpr std::size_t DefaultReadLimit = 64u << 20;

    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static std::string Join(const std::string& folder, const std::string& name);
    // A regular file (after symlinks) is there.
    static bool Exists(const std::string& path);
    // The bytes of a regular file of at most maxBytes. Anything else (missing, a folder, a pipe,
    // a device, too large, a read error) gives nothing, and `why` says what it was.
    static std::optional<std::string> ReadAll(const std::string& path, std::size_t maxBytes = DefaultReadLimit,
                                              std::string* why = nullptr);
    // Atomic: the bytes go to a new temporary file in the same folder, which is flushed to disk
    // and renamed over `path`, and the folder is flushed. A crash or power cut at any moment
    // leaves either the old file or the new one whole, never a torn one. On failure `why` says
    // what the system answered.
    static bool WriteAll(const std::string& path, const std::string& bytes, std::string* why = nullptr);
    // Renames `from` to `to`, replacing it; false when `from` is not there or the rename fails.
    static bool Move(const std::string& from, const std::string& to);
    static bool Delete(const std::string& path);
    // Removes the temporary files of writes that never finished (the writer was killed between
    // creating one and renaming it) from `folder`: regular files named as WriteAll names them and
    // untouched for longer than `age`, so that a write going on in another process is left alone.
    // Returns how many it removed.
    static int RemoveUnfinishedWrites(const std::string& folder, std::chrono::seconds age);
};

}  // namespace engine
