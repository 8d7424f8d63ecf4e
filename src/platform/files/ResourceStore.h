#pragma once
// The packaged assets, found by a path without extension ("cards/European", "default/slot",
// "Shuffles/playable_OneOnOne_v1"). Folders are searched in order (InstallFolders: beside the
// program first, then the build's and the source tree's). A missing asset is an empty result and
// nothing reports it; the game draws what it has.
//
// Pictures stay cached by path, so a second scene in the same process (tests, benchmarks) shares
// the first one's textures. A loaded texture knows its size; its pixels are decoded from the file
// when first needed (Texture::EnsurePixels, which drawing calls) and let go once the renderer has
// its copy. A file whose header is not a picture's is a missing asset. Whoever replaces a
// picture calls Unload on the old one so that it goes as soon as nobody else holds it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Sprite.h"

namespace engine {

class ResourceStore {
public:
    // The game's store, over the install's resource folders.
    static ResourceStore& Instance();

    ResourceStore() = default;
    explicit ResourceStore(std::vector<std::string> folders) : _folders(std::move(folders)) {}

    // One picture as a sprite over the whole texture.
    Sprite LoadSprite(const std::string& path, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});
    // Every picture of a folder, in index order: numbered files by their number (2 before 10),
    // others after them by name. The first search folder that has the folder supplies all of it.
    std::vector<Sprite> LoadAllSprites(const std::string& folderPath, float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});
    TexturePtr LoadTexture(const std::string& path);
    // A text asset (.json, .xml, .txt, or a file named exactly so).
    std::optional<std::string> LoadText(const std::string& path) const;
    // Any asset named with its extension ("sounds/1.wav"), as it is on disk.
    std::optional<std::string> LoadBytes(const std::string& file) const;

    // Forgets the cached texture behind the sprite, if it came from this store.
    void Unload(const Sprite& sprite) { Unload(sprite.texture); }
    void Unload(const TexturePtr& texture);

    // Search folders, first match wins. Changing them empties the cache.
    const std::vector<std::string>& Folders() const { return _folders; }
    void SetFolders(std::vector<std::string> folders);

    bool IsCached(const std::string& path) const { return _cache.count(path) > 0; }
    std::size_t CachedCount() const { return _cache.size(); }
    void ClearCache() { _cache.clear(); }

    // The resource folders that exist, found from the program's place.
    static std::vector<std::string> DefaultFolders();

private:
    std::optional<std::string> FindFile(const std::string& path, const std::vector<std::string>& extensions) const;
    TexturePtr LoadFile(const std::string& key, const std::string& file);

    std::vector<std::string> _folders = DefaultFolders();
    std::map<std::string, TexturePtr> _cache;  // path without extension -> decoded picture
};

}  // namespace engine
