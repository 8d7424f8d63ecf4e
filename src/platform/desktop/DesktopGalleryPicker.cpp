/*
 * Lets the player pick a picture by walking folders in a list or by dropping a file onto the
 * window. Showing the picker opens a folder, which fills the browser's listing and sets the list's
 * row count; the list then calls back to fill rows and to report clicks. A click on a folder opens
 * it, while a file or a drop ends the showing through `completed`; cancelling ends it through
 * `failed`.
 */
#include "platform/desktop/DesktopGalleryPicker.h"

#include "platform/scene/GameObject.h"
#include "platform/system/Log.h"
#include "platform/input/Touches.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace engine {

void DesktopGalleryPicker::Awake() {
    Input::onFileDropped.Subscribe(
        [this](const std::string& path) {
            // The subscription lasts while the picker is hidden, so a drop at such a time has to
            // be ignored here.
            if (_shown) Finish(path);
        },
        this);
}

void DesktopGalleryPicker::SetList(ScrollList& rows) {
    _list = &rows;
    rows.bindRow = [this](GameObject& row, int item) { Bind(row, item); };
    rows.onItemClicked.Subscribe([this](int item) { OnItem(item); }, this);
}

void DesktopGalleryPicker::OnDestroy() { Input::onFileDropped.UnsubscribeOwner(this); }

void DesktopGalleryPicker::Show(const std::string& titleText, const std::string&, int) {
    if (title) title->text = titleText;
    _shown = true;
    Object().SetActive(true);
    // Back where the player last was, or in the pictures folder; a folder gone since falls back.
    if (_browser.Folder().empty() || !OpenFolder(_browser.Folder()))
        if (!OpenFolder(startFolder.empty() ? FolderBrowser::PicturesFolder() : startFolder))
            OpenFolder(FolderBrowser::PicturesFolder());
}

void DesktopGalleryPicker::Cancel() {
    if (!_shown) return;
    _shown = false;
    Object().SetActive(false);
    failed.Raise("cancelled");
}

bool DesktopGalleryPicker::OpenFolder(const std::string& folder) {
    if (!_browser.Open(folder)) {
        // A failed open leaves the browser's listing as it was, so the label and the row count
        // still match it.
        Log::Warning("not a folder: " + folder);
        return false;
    }
    if (folderLabel) folderLabel->text = _browser.Folder();
    // With 12 entries below the root the list gets 13 rows: row 0 leads up and row 1 is entry 0.
    // At the root it gets 12.
    if (_list) _list->SetItemCount(static_cast<int>(_browser.Entries().size()) + (HasParentRow() ? 1 : 0));
    return true;
}

void DesktopGalleryPicker::Bind(GameObject& row, int item) {
    auto* text = row.GetComponentInChildren<Text>();
    if (!text) return;
    if (HasParentRow() && item == 0) {
        text->text = "..";
        return;
    }
    const FolderEntry& entry = _browser.Entries()[static_cast<std::size_t>(item - (HasParentRow() ? 1 : 0))];
    text->text = entry.folder ? entry.name + "/" : entry.name;
}

void DesktopGalleryPicker::OnItem(int item) {
    if (!_shown) return;
    if (HasParentRow() && item == 0) {
        OpenFolder(_browser.Parent());
        return;
    }
    const std::size_t index = static_cast<std::size_t>(item - (HasParentRow() ? 1 : 0));
    // A negative item turns into a huge index in the cast, so this one test catches both ends.
    if (index >= _browser.Entries().size()) return;
    // A copy: opening a folder replaces the listing the entry lives in.
    const FolderEntry entry = _browser.Entries()[index];
    if (entry.folder)
        OpenFolder(entry.path);
    else
        Finish(entry.path);
}

void DesktopGalleryPicker::Finish(const std::string& path) {
    // The state is cleared before the event is raised, so a handler finds the picker closed and
    // may show it again.
    _shown = false;
    Object().SetActive(false);
    completed.Raise(path);
}

}  // namespace engine
