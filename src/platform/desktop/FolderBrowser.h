#pragma once
// What the desktop picture picker lists: the sub-folders and the PNG and JPEG files of one
// folder, folders first, each group by name; hidden entries are left out. A folder that cannot
// be read lists what could be read (often nothing) and never throws.
#include <string>
#include <vector>

namespace engine {

struct FolderEntry {
    std::string name;
    std::string path;
    bool folder = false;
};

class FolderBrowser {
public:
    // A folder of tens of thousands of files would make a list nobody scrolls; the rest is cut.
    static constexpr std::size_t MaxEntries = 2000;

    // The player's pictures folder: XDG_PICTURES_DIR from the user-dirs file of the XDG config
    // folder, else ~/Pictures when it exists, else the home folder, else "/".
    static std::string PicturesFolder();
    static bool IsPicture(const std::string& path);

    // Lists `folder`; false (and the listing unchanged) when it is not a folder.
    bool Open(const std::string& folder);
    // The folder above the current one; the same folder at the root.
    std::string Parent() const;

    const std::string& Folder() const { return _folder; }
    const std::vector<FolderEntry>& Entries() const { return _entries; }

private:
    std::string _folder;
    std::vector<FolderEntry> _entries;
};

}  // namespace engine
