/*
 * Builds the table's pictures in memory and hands them out through static accessors that work on
 * the one registered instance. Init has to fill them first: until then the card list is empty,
 * CardSprite returns a default sprite for every index, and CardSize, which is measured from card
 * 0, is the size of that default.
 */
#include "ui/ThemeManager.h"

#include <cassert>
#include <memory>

namespace klondike {
namespace {
// Plain-colour pictures with the shape of the real art, used until the art is loaded.
engine::Sprite Solid(int w, int h, engine::Color c, float ppu) {
    auto tex = std::make_shared<engine::Texture>();
    tex->width = w;
    tex->height = h;
    // Four bytes per pixel. Widening w first keeps the whole product in size_t; 288 by 440 takes
    // 506880 bytes.
    tex->pixels.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < tex->pixels.size(); i += 4) {
        // The cast truncates: a channel of 0.25 gives 63.75 and is stored as 63.
        tex->pixels[i] = static_cast<std::uint8_t>(c.r * 255);
        tex->pixels[i + 1] = static_cast<std::uint8_t>(c.g * 255);
        tex->pixels[i + 2] = static_cast<std::uint8_t>(c.b * 255);
        tex->pixels[i + 3] = static_cast<std::uint8_t>(c.a * 255);
    }
    return engine::Sprite::FromTexture(tex, ppu);
}
constexpr float CardPixelsPerUnit = 360;
}  // namespace

ThemeManager& ThemeManager::Get() {
    assert(instance && "the scene has no ThemeManager");
    return *instance;
}

engine::Task ThemeManager::Init() {
    Get().MakePlaceholders();
    co_await engine::NextFrame{};
}

void ThemeManager::MakePlaceholders() {
    const engine::Sprite face = Solid(288, 440, {1, 1, 1, 1}, CardPixelsPerUnit);
    _cardSprites.assign(52, face);
    _simpleBackSprites.fill(Solid(288, 440, {0.1f, 0.3f, 0.7f, 1}, CardPixelsPerUnit));
    _slotSprite = Solid(288, 440, {1, 1, 1, 0.25f}, CardPixelsPerUnit);
    // At 320 by 472 these pictures reach 16 pixels past a centred 288 by 440 card on each side.
    _glowSprite = Solid(320, 472, {1, 1, 1, 0.6f}, CardPixelsPerUnit);
    _hintSprite = Solid(320, 472, {1, 0.9f, 0.3f, 0.8f}, CardPixelsPerUnit);
    _shadowSprite = Solid(320, 472, {0, 0, 0, 0.3f}, CardPixelsPerUnit);
    _recycleSprite = Solid(160, 160, {1, 1, 1, 0.6f}, CardPixelsPerUnit);
    _stopSprite = Solid(160, 160, {1, 0.2f, 0.2f, 0.6f}, CardPixelsPerUnit);
}

engine::Sprite ThemeManager::CardSprite(int index) {
    auto& cards = Get()._cardSprites;
    if (index < 0 || index >= static_cast<int>(cards.size())) return {};
    return cards[static_cast<std::size_t>(index)];
}

engine::Vec2 ThemeManager::CardSize() { return CardSprite(0).Size(); }

engine::Sprite ThemeManager::BackSprite() { return Get()._simpleBackSprites[0]; }

}  // namespace klondike
