/*
 * Finds a starting folder from the environment and reads one folder at a time into a sorted
 * listing. File system queries use the error-code overloads, so an unreadable place gives a false
 * or shorter result and no exception. Open replaces the folder and its entries together, and
 * Parent is worked out from the folder text that Open stored.
 */
#include "platform/desktop/FolderBrowser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An empty path counts as no folder, which lets a missing setting fall through to the next
// candidate.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; "" when the file or the line is missing.
std::string XdgPicturesDir(const std::string& home) {
    std::string config = Env("XDG_CONFIG_HOME");
    if (config.empty() && !home.empty()) config = home + "/.config";
    if (config.empty()) return "";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        constexpr std::string_view Key = "XDG_PICTURES_DIR=";
        if (!line.starts_with(Key)) continue;
        std::string value = line.substr(Key.size());
        // Quotes go first, since "$HOME" is only recognised at the very start of the value. With
        // home "/home/me", "$HOME/Pictures" in quotes becomes $HOME/Pictures and then
        // /home/me/Pictures.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        return value;
    }
    return "";
}
}  // namespace

std::string FolderBrowser::PicturesFolder() {
    const std::string home = Env("HOME");
    if (const std::string xdg = XdgPicturesDir(home); IsFolder(xdg)) return xdg;
    if (IsFolder(home + "/Pictures")) return home + "/Pictures";
    if (IsFolder(home)) return home;
    return "/";
}

// Judges by the extension alone, ignoring case: "a.JPG" passes, and the contents are not read.
bool FolderBrowser::IsPicture(const std::string& path) {
    std::string ext = fs::path(path).extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes of non-ASCII names can be where char is signed.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

bool FolderBrowser::Open(const std::string& folder) {
    if (!IsFolder(folder)) return false;
    std::error_code ec;
    // Links and ".." are resolved here so that Parent can simply cut the last part of the text.
    // The argument may be a reference to _folder itself, as when the picker reopens its last
    // folder, so it must not be needed after the assignment below.
    const fs::path canonical = fs::weakly_canonical(folder, ec);
    _folder = ec ? folder : canonical.string();
    _entries.clear();
    std::vector<FolderEntry> folders, pictures;
    for (fs::directory_iterator it(_folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        // The limit applies before sorting, so a larger folder keeps the first 2000 matches in the
        // order the system returns them, not the first by name.
        if (folders.size() + pictures.size() >= MaxEntries) break;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        // A separate error code keeps one unreadable entry from ending the loop, which stops as
        // soon as ec is set.
        std::error_code typeError;
        if (it->is_directory(typeError))
            folders.push_back({name, it->path().string(), true});
        else if (it->is_regular_file(typeError) && IsPicture(name))
            pictures.push_back({name, it->path().string(), false});
    }
    // Compares bytes, so upper case sorts before lower case: "Zoo" comes ahead of "apple".
    const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(pictures.begin(), pictures.end(), byName);
    _entries = std::move(folders);
    _entries.insert(_entries.end(), pictures.begin(), pictures.end());
    return true;
}

// "/a/b" gives "/a", while "/" gives itself, which is how the picker knows to leave out its ".."
// row. Before the first Open both are empty.
std::string FolderBrowser::Parent() const {
    const fs::path parent = fs::path(_folder).parent_path();
    return parent.empty() ? _folder : parent.string();
}

}  // namespace engine
