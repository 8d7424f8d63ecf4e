#pragma once
// Where the packaged assets are, found from the program's own place so that a build tree, an
// installed copy and a moved folder all run: "<bin>/../resources" (the build tree, which copies
// the hand-made assets beside the art it draws), "<bin>/../share/klondike/resources" (installed),
// then the build's and the source tree's folders the compiler was told about.
#include <optional>
#include <string>
#include <vector>

namespace engine {

class InstallFolders {
public:
    // Every resource folder that exists, in search order.
    static const std::vector<std::string>& Resources();
    // The first resource folder that holds `file` (a relative path), if any.
    static std::optional<std::string> FolderWith(const std::string& file);
    // A font file: from the resources' "fonts" folder, else the system's DejaVu folder.
    static std::string Font(const std::string& fileName);
};

}  // namespace engine
