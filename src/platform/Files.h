#pragma once
// The game's folders: the persistent data folder (the player's files) and the packaged
// streaming assets (read-only files shipped with the game).
#include <optional>
#include <string>

namespace engine {

class Files {
public:
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    static std::string Join(const std::string& folder, const std::string& name);
    static bool Exists(const std::string& path);
    static std::optional<std::string> ReadAll(const std::string& path);
    // Written to a temporary file first and renamed, so a crash never leaves half a file.
    static bool WriteAll(const std::string& path, const std::string& bytes);
    static bool Delete(const std::string& path);
};

}  // namespace engine
