#pragma once
// Small helpers that make the canvas elements of the scene: panels, texts and buttons.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace klondike::canvas {

struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    engine::Vec2 position{0, 0}, size{100, 100};
};

engine::RectTransform& Rect(engine::GameObject& object, const Place& place);
engine::GameObject& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::Color color);
engine::Text& Label(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                    const std::string& text, int fontSize, engine::TextAnchor alignment, bool bold = false);
// A label whose text comes from the language file under `key`, `fallback` until it is read.
engine::Text& Caption(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                      const std::string& key, const std::string& fallback, int fontSize, engine::TextAnchor alignment,
                      bool bold = false);
// A button with a caption from the language file, `fallback` until it is read.
engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& key, const std::string& fallback, std::function<void()> onClick);
// A table control: its icon ("icons/undo") over its caption, on the bar's own ground. The captions
// of one bar share `captionSize`, so that they come out alike, as large as the longest allows.
engine::Button& IconButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const Place& place, const std::string& icon, const std::string& key,
                           const std::string& fallback, const std::shared_ptr<engine::TextSizeGroup>& captionSize,
                           std::function<void()> onClick);
// A button whose caption the caller writes.
engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name, const Place& place,
                       const std::string& caption, std::function<void()> onClick);

// The raised face of the game's buttons on `image`.
void SetButtonPicture(engine::Image& image);

constexpr engine::Color ShadeColor{0, 0, 0, 0.55f};
constexpr engine::Color BoxColor{0.1f, 0.27f, 0.16f, 1};


}  // namespace klondike::canvas
