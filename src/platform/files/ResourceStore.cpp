/*
 * Turns asset paths into textures, sprites, text or raw bytes by probing an ordered list of
 * folders. Single pictures are looked up through FindFile, while a whole folder is listed
 * directly; both then meet in LoadFile, which fills the cache that all picture loads share. The
 * cache key is the path without extension and is also stored as the texture's name, which is how
 * Unload finds the entry again. Text and bytes bypass the cache and are read from disk on each
 * call.
 */
#include "platform/files/ResourceStore.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/files/Files.h"
#include "platform/files/Images.h"
#include "platform/files/InstallFolders.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> PictureExtensions = {".png", ".jpg", ".jpeg"};
const std::vector<std::string> TextExtensions = {".json", ".xml", ".txt", ""};

bool IsPicture(const fs::path& file) {
    std::string ext = file.extension().string();
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold in non-ASCII names.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(PictureExtensions.begin(), PictureExtensions.end(), ext) != PictureExtensions.end();
}

bool IsNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Index order: numbered names by value (leading zeros or not), then the rest by name.
bool IndexOrder(const std::string& a, const std::string& b) {
    const bool na = IsNumber(a), nb = IsNumber(b);
    if (na != nb) return na;
    if (na) {
        // Comparing digits as text after dropping leading zeros avoids converting to an integer,
        // so a long number cannot overflow. "2" sorts before "10" because it is shorter; "007"
        // becomes "7".
        const auto trim = [](const std::string& s) {
            const std::size_t first = s.find_first_not_of('0');
            return first == std::string::npos ? std::string("0") : s.substr(first);
        };
        const std::string ta = trim(a), tb = trim(b);
        if (ta.size() != tb.size()) return ta.size() < tb.size();
        if (ta != tb) return ta < tb;
    }
    // Also reached by equal numbers such as "01" and "1", which gives them a fixed order.
    return a < b;
}

}  // namespace

ResourceStore& ResourceStore::Instance() {
    static ResourceStore store;
    return store;
}

std::vector<std::string> ResourceStore::DefaultFolders() { return InstallFolders::Resources(); }

void ResourceStore::SetFolders(std::vector<std::string> folders) {
    _folders = std::move(folders);
    // Keys do not include the folder, so old entries would hide the files of the new folders.
    // Textures still held elsewhere stay alive.
    _cache.clear();
}

std::optional<std::string> ResourceStore::FindFile(const std::string& path,
                                                   const std::vector<std::string>& extensions) const {
    // Folders are the outer loop: a .jpg in an earlier folder wins over a .png in a later one.
    for (const std::string& folder : _folders)
        for (const std::string& ext : extensions) {
            const std::string file = Files::Join(folder, path + ext);
            if (Files::Exists(file)) return file;
        }
    return std::nullopt;
}

TexturePtr ResourceStore::LoadFile(const std::string& key, const std::string& file) {
    // LoadAllSprites comes here without a cache check of its own. Failures return before the cache
    // is filled, so a missing or bad file is tried again next time.
    if (auto it = _cache.find(key); it != _cache.end()) return it->second;
    const auto bytes = Files::ReadAll(file);
    if (!bytes) return nullptr;
    // Only the size for now: the pixels are decoded when the picture is first drawn or read, and
    // let go again once the renderer has its copy, so the faces of cards lying face down and
    // pictures never shown cost no memory. A new renderer, or whoever reads them, decodes again.
    const auto header = Images::ReadHeader(*bytes);
    if (!header) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->width = header->width;
    texture->height = header->height;
    texture->name = key;
    // Captures the file and key by value and not the texture, which would otherwise own itself and
    // never be freed. A file that has since vanished or fails to decode yields no pixels.
    texture->reload = [file, key] {
        const auto again = Files::ReadAll(file);
        const TexturePtr decoded = again ? Images::Decode(*again, key) : nullptr;
        return decoded ? std::move(decoded->pixels) : std::vector<std::uint8_t>{};
    };
    _cache.emplace(key, texture);
    return texture;
}

TexturePtr ResourceStore::LoadTexture(const std::string& path) {
    if (auto it = _cache.find(path); it != _cache.end()) return it->second;
    const auto file = FindFile(path, PictureExtensions);
    return file ? LoadFile(path, *file) : nullptr;
}

Sprite ResourceStore::LoadSprite(const std::string& path, float pixelsPerUnit, Vec2 pivot) {
    return Sprite::FromTexture(LoadTexture(path), pixelsPerUnit, pivot);
}

std::vector<Sprite> ResourceStore::LoadAllSprites(const std::string& folderPath, float pixelsPerUnit, Vec2 pivot) {
    for (const std::string& root : _folders) {
        std::error_code ec;
        const fs::path folder = fs::path(root) / folderPath;
        if (!fs::is_directory(folder, ec)) continue;

        std::vector<std::pair<std::string, fs::path>> files;  // name without extension, file
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec) && IsPicture(entry.path()))
                files.emplace_back(entry.path().stem().string(), entry.path());
        std::sort(files.begin(), files.end(),
                  [](const auto& a, const auto& b) { return IndexOrder(a.first, b.first); });

        std::vector<Sprite> sprites;
        sprites.reserve(files.size());
        for (const auto& [stem, file] : files) {
            // An unreadable file keeps its place as an empty sprite so later indexes do not shift.
            sprites.push_back(
                Sprite::FromTexture(LoadFile(folderPath + "/" + stem, file.string()), pixelsPerUnit, pivot));
        }
        // Returns even when the folder held no pictures, so folders from different roots are never
        // merged.
        return sprites;
    }
    return {};
}

std::optional<std::string> ResourceStore::LoadText(const std::string& path) const {
    const auto file = FindFile(path, TextExtensions);
    return file ? Files::ReadAll(*file) : std::nullopt;
}

std::optional<std::string> ResourceStore::LoadBytes(const std::string& file) const {
    const auto found = FindFile(file, {""});
    return found ? Files::ReadAll(*found) : std::nullopt;
}

void ResourceStore::Unload(const TexturePtr& texture) {
    if (!texture) return;
    const auto it = _cache.find(texture->name);
    // Compares the pointer as well as the name, so a stale texture cannot evict a newer one cached
    // under the same path.
    if (it != _cache.end() && it->second == texture) _cache.erase(it);
}

}  // namespace engine
