#include "platform/files/InstallFolders.h"

#include <filesystem>
#include <system_error>

// The build passes in where it writes the generated art and where the source tree keeps the
// hand-made assets; they come last, after the folders found beside the program.
#ifndef KLONDIKE_BUILD_RESOURCES
#define KLONDIKE_BUILD_RESOURCES "resources"
#endif
#ifndef KLONDIKE_SOURCE_RESOURCES
#define KLONDIKE_SOURCE_RESOURCES "resources"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {
constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/dejavu";

std::vector<std::string> FindResources() {
    std::vector<fs::path> candidates;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.has_parent_path()) {
        const fs::path bin = self.parent_path();
        candidates.push_back(bin.parent_path() / "resources");
        candidates.push_back(bin.parent_path() / "share" / "klondike" / "resources");
    }
    candidates.emplace_back(KLONDIKE_BUILD_RESOURCES);
    candidates.emplace_back(KLONDIKE_SOURCE_RESOURCES);

    std::vector<std::string> folders;
    for (const fs::path& candidate : candidates) {
        if (!fs::is_directory(candidate, ec)) continue;
        const std::string folder = fs::weakly_canonical(candidate, ec).string();
        if (ec) continue;
        bool known = false;
        for (const std::string& f : folders) known = known || f == folder;
        if (!known) folders.push_back(folder);
    }
    // Nothing found: the working folder's "resources", so that a message names a real place.
    if (folders.empty()) folders.emplace_back("resources");
    return folders;
}
}  // namespace

const std::vector<std::string>& InstallFolders::Resources() {
    static const std::vector<std::string> folders = FindResources();
    return folders;
}

std::optional<std::string> InstallFolders::FolderWith(const std::string& file) {
    std::error_code ec;
    for (const std::string& folder : Resources())
        if (fs::is_regular_file(fs::path(folder) / file, ec)) return folder;
    return std::nullopt;
}

std::string InstallFolders::Font(const std::string& fileName) {
    const std::string relative = "fonts/" + fileName;
    if (auto folder = FolderWith(relative)) return (fs::path(*folder) / relative).string();
    return (fs::path(SystemFontFolder) / fileName).string();
}

}  // namespace engine
