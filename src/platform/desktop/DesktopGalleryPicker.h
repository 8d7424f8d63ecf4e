#pragma once
// The desktop's picture picker: an in-game file browser that starts in the player's pictures
// folder and opens any folder the player walks to (".." goes up), or takes a picture dropped
// onto the window while it is shown. It reports the chosen file's path as it is; whether the
// file is a usable picture is for whoever reads it. The output name and the largest size are a
// phone gallery's business (it would copy and shrink the picture); here they are not needed.
#include <string>

#include "platform/system/GalleryPicker.h"
#include "platform/desktop/FolderBrowser.h"

namespace engine {

class ScrollList;
class Text;

class DesktopGalleryPicker : public GalleryPicker {
public:
    // Set by the scene: the window is this component's object.
    Text* title = nullptr;
    Text* folderLabel = nullptr;
    // Where browsing starts; the pictures folder when empty.
    std::string startFolder;

    void Show(const std::string& titleText, const std::string& outputName, int maxSize) override;
    bool IsShown() const override { return _shown; }
    void Cancel() override;

    // The listing's rows; set once by the scene.
    void SetList(ScrollList& rows);
    ScrollList* List() const { return _list; }

    // Opens a folder of the listing; false when it is not one.
    bool OpenFolder(const std::string& folder);
    const FolderBrowser& Browser() const { return _browser; }
    // The list's first row leads up unless the folder is the root.
    bool HasParentRow() const { return _browser.Parent() != _browser.Folder(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnItem(int item);
    void Finish(const std::string& path);
    void Bind(GameObject& row, int item);

    FolderBrowser _browser;
    ScrollList* _list = nullptr;
    bool _shown = false;
};

}  // namespace engine
