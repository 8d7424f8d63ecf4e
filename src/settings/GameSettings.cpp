#include "settings/GameSettings.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/files/Files.h"
#include "platform/files/JsonInt.h"
#include "platform/files/JsonText.h"
#include "platform/system/Log.h"
#include "types/MessageHandler.h"

namespace klondike {
namespace {
// A member must have the kind the record gives it; the first one that does not makes the whole
// file unreadable, as a half-understood file is not the player's choice either.
[[noreturn]] void WrongKind(const char* key) { throw std::runtime_error(std::string("\"") + key + "\" has the wrong kind"); }

const nlohmann::json* Member(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

void Read(const nlohmann::json& j, const char* key, bool& into) {
    const auto* v = Member(j, key);
    if (!v) return;
    if (!v->is_boolean()) WrongKind(key);
    into = v->get<bool>();
}

void Read(const nlohmann::json& j, const char* key, int& into) {
    const auto* v = Member(j, key);
    if (!v) return;
    const auto value = engine::JsonInt(*v);
    if (!value) WrongKind(key);
    into = *value;
}

// An integer is accepted too: a file holding "Volume":0 means silence.
void Read(const nlohmann::json& j, const char* key, double& into) {
    const auto* v = Member(j, key);
    if (!v) return;
    if (!v->is_number()) WrongKind(key);
    into = v->get<double>();
}

void Read(const nlohmann::json& j, const char* key, std::string& into) {
    const auto* v = Member(j, key);
    if (!v) return;
    if (!v->is_string()) WrongKind(key);
    into = v->get<std::string>();
}

template <class E>
void ReadEnum(const nlohmann::json& j, const char* key, E& into) {
    int value = static_cast<int>(into);
    Read(j, key, value);
    into = static_cast<E>(value);
}

SettingsData FromJson(const nlohmann::json& j) {
    SettingsData d;
    if (!j.is_object()) throw std::runtime_error("settings are not an object");
    Read(j, "SoundEnabled", d.SoundEnabled);
    Read(j, "TimerEnabled", d.TimerEnabled);
    Read(j, "TapMoveEnabled", d.TapMoveEnabled);
    Read(j, "HintsEnabled", d.HintsEnabled);
    Read(j, "FinalAnimEnabled", d.FinalAnimEnabled);
    Read(j, "BgAnimEnabled", d.BgAnimEnabled);
    Read(j, "ThreeFlips", d.ThreeFlips);
    Read(j, "ChangeOrient", d.ChangeOrient);
    Read(j, "Background", d.Background);
    Read(j, "CardStyle", d.CardStyle);
    Read(j, "CardBack", d.CardBack);
    ReadEnum(j, "Effect", d.Effect);
    Read(j, "Volume", d.Volume);
    Read(j, "Language", d.Language);
    ReadEnum(j, "DeckType", d.DeckType);
    ReadEnum(j, "ScoreType", d.ScoreType);
    Read(j, "AdsEnabled", d.AdsEnabled);
    Read(j, "WinnableIndicator", d.WinnableIndicator);
    Read(j, "WindowX", d.WindowX);
    Read(j, "WindowY", d.WindowY);
    Read(j, "WindowWidth", d.WindowWidth);
    Read(j, "WindowHeight", d.WindowHeight);
    Read(j, "WindowMaximized", d.WindowMaximized);
    Read(j, "WindowFullscreen", d.WindowFullscreen);
    // Out-of-range picture indexes (only an edited file has them) would name pictures that do
    // not exist and leave the table without card faces or background; they go back to the first.
    if (d.CardStyle < 0 || d.CardStyle > 3) d.CardStyle = 0;
    if (d.Background < 0 || d.Background > 3) d.Background = 0;
    if (d.CardBack < 0 || d.CardBack > 7) d.CardBack = 0;
    if (static_cast<int>(d.Effect) < 0 || static_cast<int>(d.Effect) > 1) d.Effect = EffectStyle::Dust;
    if (static_cast<int>(d.DeckType) < 0 || static_cast<int>(d.DeckType) > 2) d.DeckType = GameType::OneOnOne;
    if (static_cast<int>(d.ScoreType) < 0 || static_cast<int>(d.ScoreType) > 1) d.ScoreType = klondike::ScoreType::Standard;
    // Every sound multiplies its volume by this one as a float: a huge value would not even
    // convert, and a volume outside 0..1 is nothing the volume bar can show.
    d.Volume = std::clamp(d.Volume, 0.0, 1.0);
    return d;
}
}  // namespace

std::string GameSettings::Serialise(const SettingsData& d) {
    nlohmann::ordered_json j;
    j["SoundEnabled"] = d.SoundEnabled;
    j["TimerEnabled"] = d.TimerEnabled;
    j["TapMoveEnabled"] = d.TapMoveEnabled;
    j["HintsEnabled"] = d.HintsEnabled;
    j["FinalAnimEnabled"] = d.FinalAnimEnabled;
    j["BgAnimEnabled"] = d.BgAnimEnabled;
    j["ThreeFlips"] = d.ThreeFlips;
    j["ChangeOrient"] = d.ChangeOrient;
    j["Background"] = d.Background;
    j["CardStyle"] = d.CardStyle;
    j["CardBack"] = d.CardBack;
    j["Effect"] = static_cast<int>(d.Effect);
    j["Volume"] = d.Volume;  // a double: always written with a fraction, 1.0
    j["Language"] = d.Language;
    j["DeckType"] = static_cast<int>(d.DeckType);
    j["ScoreType"] = static_cast<int>(d.ScoreType);
    j["AdsEnabled"] = d.AdsEnabled;
    j["WinnableIndicator"] = d.WinnableIndicator;
    j["WindowX"] = d.WindowX;
    j["WindowY"] = d.WindowY;
    j["WindowWidth"] = d.WindowWidth;
    j["WindowHeight"] = d.WindowHeight;
    j["WindowMaximized"] = d.WindowMaximized;
    j["WindowFullscreen"] = d.WindowFullscreen;
    return j.dump();
}

std::string GameSettings::SettingsPath() const {
    return engine::Files::Join(engine::Files::PersistentDataPath(), FileName);
}

SettingsData GameSettings::FromText(const std::string& text) { return FromJson(engine::ParseJson(text, true)); }

engine::Task GameSettings::Load() {
    const std::string path = SettingsPath();
    if (!engine::Files::Exists(path)) {
        // A fresh installation starts from the packaged copy, if the game ships one.
        const auto packaged =
            engine::Files::ReadAll(engine::Files::Join(engine::Files::StreamingAssetsPath(), FileName), MaxFileBytes);
        co_await engine::NextFrame{};
        if (packaged && !engine::Files::WriteAll(path, *packaged))
            engine::Log::Warning("packaged settings not copied to " + path);
    }
    ParseSettings(path);
    _loaded = true;
    Loaded.Raise();
}

SettingsData GameSettings::ParseSettings(const std::string& path) {
    std::string why;
    try {
        const auto text = engine::Files::ReadAll(path, MaxFileBytes, &why);
        if (text) {
            Data = FromText(*text);
            return Data;
        }
    } catch (const std::exception& e) {
        why = e.what();
    }
    Data = SettingsData{};
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return Data;
    // The next save would replace the file: what the player or an older version wrote there
    // is moved out of the way first, so that it can still be looked at or mended.
    const std::string aside = path + ".bad";
    const bool kept = engine::Files::Move(path, aside);
    engine::Log::Warning("settings file " + path + " unreadable (" + why + "); default settings used" +
                         (kept ? ", the file is kept as " + aside : ""));
    return Data;
}

void GameSettings::Save() {
    if (!Modified) return;
    const std::string path = SettingsPath();
    std::string text;
    try {
        text = Serialise(Data);
    } catch (const std::exception& e) {
        // Only a language name that is not UTF-8 can get here; the file on disk stays as it was.
        engine::Log::Warning(std::string("settings not written: ") + e.what());
        return;
    }
    if (!engine::Files::WriteAll(path, text)) {
        // Kept as modified, so that the next save tries again.
        engine::Log::Warning("settings not written: " + path);
        return;
    }
    if (msgHandler) msgHandler->AddMsg("Settings saved: " + path);
    Modified = false;
}

void GameSettings::OnApplicationPause(bool paused) {
    if (paused) Save();
}

namespace {
// Stores a changed picture index, announces it, then marks the record modified.
void TrySet(int& field, int index, SettingsChanged& changed, bool& modified, const std::function<void(bool)>& callback) {
    if (field == index) {
        if (callback) callback(false);
        return;
    }
    field = index;
    changed.Raise();
    modified = true;
    if (callback) callback(true);
}
}  // namespace

void GameSettings::TryToSetCardStyle(int index, const std::function<void(bool)>& callback) {
    TrySet(Data.CardStyle, index, CardStyleSelected, Modified, callback);
}

void GameSettings::TryToSetBg(int index, const std::function<void(bool)>& callback) {
    TrySet(Data.Background, index, BackgroundSelected, Modified, callback);
}

void GameSettings::TryToSetCardBack(int index, const std::function<void(bool)>& callback) {
    if (Data.CardBack == index) {
        if (callback) callback(false);
        return;
    }
    Data.CardBack = index;
    if (callback) callback(true);
    Modified = true;
}

bool GameSettings::RaiseEvent(SettingsChanged& e) {
    if (!e.HasSubscribers()) return false;
    e.Raise();
    return true;
}

std::string GameSettings::TypePrefix() {
    const auto& d = Instance().Data;
    if (d.ScoreType == klondike::ScoreType::Windows) return "Win";
    return GameTypeName(d.DeckType);
}

}  // namespace klondike
