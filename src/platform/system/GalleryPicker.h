#pragma once
// The platform's picture picker: shown with a title, an output name and a largest size, it
// reports once, on the main thread, either the local path of the picture the player chose or
// a failure with a reason (the player left without one). The desktop's is a file browser
// (desktop/DesktopGalleryPicker); tests use FakeGalleryPicker.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

namespace engine {

class GalleryPicker : public Component {
public:
    Event<const std::string&> completed;  // the chosen picture's path
    Event<const std::string&> failed;     // why there is none

    virtual void Show(const std::string& title, const std::string& outputName, int maxSize) = 0;
    virtual bool IsShown() const = 0;
    // Leaves without a picture, as the player backing out would.
    virtual void Cancel() = 0;
};

// Answers only when the test says so.
class FakeGalleryPicker : public GalleryPicker {
public:
    void Show(const std::string& title, const std::string&, int maxSize) override {
        _shown = true;
        ++shownCount;
        lastTitle = title;
        lastMaxSize = maxSize;
    }
    bool IsShown() const override { return _shown; }
    void Cancel() override { Fail("cancelled"); }

    void Choose(const std::string& path) {
        _shown = false;
        completed.Raise(path);
    }
    void Fail(const std::string& reason) {
        _shown = false;
        failed.Raise(reason);
    }

    int shownCount = 0;
    std::string lastTitle;
    int lastMaxSize = 0;

private:
    bool _shown = false;
};

}  // namespace engine
