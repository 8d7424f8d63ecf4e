/*
 * Reads the window's placement straight from the settings file, before any settings object is
 * needed, and writes it back through the live settings. Both directions must cover the same six
 * fields.
 */
#include "app/WindowSettings.h"

#include "platform/files/Files.h"
#include "settings/GameSettings.h"

namespace klondike {

engine::WindowPlacement KeptWindowPlacement(const std::string& dataDir) {
    const auto text = engine::Files::ReadAll(engine::Files::Join(dataDir, GameSettings::FileName), GameSettings::MaxFileBytes);
    if (!text) return {};
    try {
        const SettingsData d = GameSettings::FromText(*text);
        return {d.WindowX, d.WindowY, d.WindowWidth, d.WindowHeight, d.WindowMaximized, d.WindowFullscreen};
    } catch (const std::exception&) {
        // The start-up says what is wrong with the file; the window just opens fitted.
        return {};
    }
}

void KeepWindowPlacement(const engine::WindowPlacement& p) {
    // main hands this function to the app before the scene is built, so a placement may arrive
    // with no settings object to hold it.
    if (!GameSettings::HasInstance() || !p.Known()) return;
    GameSettings& settings = GameSettings::Instance();
    // Saving settings that were not yet loaded could replace the player's file with defaults.
    if (!settings.IsLoaded()) return;
    SettingsData& d = settings.Data;
    // An unchanged placement costs no write.
    if (d.WindowX == p.x && d.WindowY == p.y && d.WindowWidth == p.width && d.WindowHeight == p.height &&
        d.WindowMaximized == p.maximized && d.WindowFullscreen == p.fullscreen)
        return;
    d.WindowX = p.x;
    d.WindowY = p.y;
    d.WindowWidth = p.width;
    d.WindowHeight = p.height;
    d.WindowMaximized = p.maximized;
    d.WindowFullscreen = p.fullscreen;
    settings.Modified = true;
    settings.Save();
}

}  // namespace klondike
