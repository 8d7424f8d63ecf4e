#pragma once
// TrueType fonts opened once per style and pixel size. DejaVu Sans covers Latin, Cyrillic and
// Greek, which is every language the game ships.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
public:
    // The install's DejaVu Sans and DejaVu Sans Bold (InstallFolders::Font).
    FontCache();
    FontCache(std::string regularPath, std::string boldPath);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font file cannot be read (the text is then not drawn).
    TTF_Font* Get(bool bold, int pixels);

private:
    std::string _regularPath, _boldPath;
    std::map<std::pair<bool, int>, TTF_Font*> _fonts;
    bool _ready = false;
    bool _warned = false;
};

}  // namespace engine
