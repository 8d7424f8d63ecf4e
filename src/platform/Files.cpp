/*
 * Reads, writes and removes files for the game and keeps two process-wide folder paths. Each path
 * lives in a function-local static that its getter and setter share, so a set replaces what later
 * gets return. Failures to open, write, rename or remove are reported through the return value.
 */
#include "platform/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/InstallFolders.h"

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
    // A folder gives false, and so does a failed lookup, since the error_code overload does not
    // throw.
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Files::WriteAll(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Buffered bytes may fail only at the flush, so the stream is checked again before the
        // rename can replace the old file.
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

bool Files::Delete(const std::string& path) {
    std::error_code ec;
    // False also when there was nothing to remove.
    return std::filesystem::remove(path, ec);
}

}  // namespace engine
