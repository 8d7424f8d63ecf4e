/*
 * Plays short sounds through a voice pool and looping ones through audio sources kept by name.
 * LoadSounds fills a table of pool handles, and PlaySound looks its id up there after checking the
 * settings and the pause. Looping sounds take another path: GetSource supplies a source,
 * _sourcesBg holds it while it plays, and stopping hands it back to _sourcesFree. The sound switch
 * and the pause are checked for the short sounds only.
 */
#include "effects/SoundManager.h"

#include <cassert>
#include <iterator>

#include "platform/scene/FrameTaskExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Random.h"
#include "platform/scene/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPool.h"
#include "settings/GameSettings.h"

namespace klondike {

namespace {
constexpr float Pitches[5] = {0.92f, 0.96f, 1.0f, 1.04f, 1.08f};
// The foundation melody, one rate of the note sound per card placed.
constexpr float SongPitches[30] = {0.95f, 0.95f, 1.01f, 1.12f, 1.12f, 1.01f, 0.95f, 0.86f, 0.76f, 0.76f,
                                   0.86f, 0.95f, 0.95f, 0.86f, 0.86f, 0.95f, 0.95f, 1.01f, 1.12f, 1.12f,
                                   1.01f, 0.95f, 0.86f, 0.76f, 0.76f, 0.86f, 0.95f, 0.86f, 0.76f, 0.76f};
}  // namespace

SoundManager::SoundManager() = default;
SoundManager::SoundManager(AdEvents ads) : _ads(ads) {}
SoundManager::~SoundManager() = default;

void SoundManager::Awake() {
    _instance = this;
    _onPause = false;
    _songCursor = 0;
    _sourcesBg.clear();
}

void SoundManager::OnEnable() {
    // The lambda cannot be named later, so `this` goes along as the owner by which OnDisable
    // removes it.
    if (_ads.adStarted) _ads.adStarted->Subscribe([this] { PauseSounds(); }, this);
    if (_ads.adFinished) _ads.adFinished->Subscribe([this] { ResumeSounds(); }, this);
}

void SoundManager::OnDisable() {
    if (_ads.adStarted) _ads.adStarted->UnsubscribeOwner(this);
    if (_ads.adFinished) _ads.adFinished->UnsubscribeOwner(this);
}

void SoundManager::OnDestroy() {
    // The voices go back to the device with the scene, not whenever the last reference lets go.
    _pool.reset();
    // A manager that woke later may have taken the place already; it must stay.
    if (_instance == this) _instance = nullptr;
}

engine::Task SoundManager::LoadSounds(std::function<void()> callback) {
    if (!_androidSounds) {
        _pool = std::make_unique<engine::SoundPool>(MaxStreams);
        // The handles are collected aside and moved to _androidSounds once all are in, so until
        // then IsLoaded is false and PlaySound does nothing.
        auto handles = std::make_unique<std::vector<int>>(SoundCount, -1);
        co_await StartTask(LoadSoundsAndroid("sounds", *handles));
        _androidSounds = std::move(handles);
    }
    if (callback) callback();
}

engine::Task SoundManager::LoadSoundsAndroid(std::string path, std::vector<int>& handles) {
    // One file a frame keeps each start-up frame short.
    for (std::size_t i = 1; i <= handles.size(); ++i) {
        // Files count from 1 and handles from 0: id 0 plays "1.wav", id 13 plays "14.wav".
        handles[i - 1] = _pool->Load(path + "/" + std::to_string(i) + ".wav");
        co_await engine::NextFrame{};
    }
}

void SoundManager::PlaySound(SoundId id, float volume, float pitch) {
    const SettingsData defaults;
    const SettingsData& settings = GameSettings::HasInstance() ? GameSettings::Instance().Data : defaults;
    const int soundId = static_cast<int>(id);
    // A sound refused here is dropped, not kept for when the pause ends.
    if (!settings.SoundEnabled || soundId < 0 || _onPause) return;
    if (!_androidSounds || soundId >= static_cast<int>(_androidSounds->size())) return;
    _pool->Play((*_androidSounds)[soundId], static_cast<float>(settings.Volume) * volume, 1, pitch);
}

void SoundManager::PlaySound(SoundId id, float volume, float pitch, float delay) {
    engine::FrameTaskExtension::ExecuteAfterTime(*this, delay, [this, id, volume, pitch] { PlaySound(id, volume, pitch); });
}

// The upper bound must be exclusive: with five pitches the index runs from 0 to 4.
float SoundManager::RandomPitch() { return Pitches[engine::Random::Range(0, static_cast<int>(std::size(Pitches)))]; }

void SoundManager::PlaySongNote() {
    constexpr int length = static_cast<int>(std::size(SongPitches));
    // The cursor wraps on the call after the last note, so SongCursor can return 30 until the next
    // note sets it back to the start.
    if (_songCursor == length) _songCursor = 0;
    const float note = SongPitches[_songCursor];
    ++_songCursor;
    PlaySound(SoundId::SongNote, 0.4f, note);
}

void SoundManager::PlayBackgroundSound(int soundId, float volume, const std::string& soundName) {
    // The entry made in _sourcesBg below marks the name as playing, so a name needs
    // StopBackgroundSound before it can start again, even with another sound id.
    if (soundId < 0 || soundId >= static_cast<int>(bgSounds.size()) || _sourcesBg.count(soundName)) return;
    engine::AudioSource& source = GetSource();
    source.volume = volume;
    source.clip = bgSounds[soundId];
    source.loop = true;
    source.Play();
    _sourcesBg[soundName] = &source;
}

void SoundManager::StopBackgroundSound(const std::string& soundName) {
    const auto it = _sourcesBg.find(soundName);
    if (it == _sourcesBg.end()) return;
    it->second->Stop();
    ReturnSourceToPool(*it->second);
    _sourcesBg.erase(it);
}

std::vector<std::string> SoundManager::BackgroundSoundNames() const {
    std::vector<std::string> names;
    for (const auto& entry : _sourcesBg) names.push_back(entry.first);
    return names;
}

engine::AudioSource& SoundManager::GetSource() {
    // The source stopped last stays out of use while it is the only free one, so that a stop and
    // a start in the same frame never share a voice.
    if (_sourcesFree.size() >= 2) {
        // Sources leave at the front and return at the back, so the one stopped longest ago goes
        // first. With A and then B stopped, A is handed out and B rests; with B alone, a new
        // source is made.
        engine::AudioSource* source = _sourcesFree.front();
        _sourcesFree.erase(_sourcesFree.begin());
        return *source;
    }
    // The template has to be set before the first background sound.
    assert(soundSourceTemplate && "the scene gives the sound manager a template for its audio sources");
    engine::AudioSource& source = soundSourceTemplate(GetScene(), Object());
    _sourcesTotal.push_back(&source);
    return source;
}

void SoundManager::ReturnSourceToPool(engine::AudioSource& source) { _sourcesFree.push_back(&source); }

void PlaySound(SoundId id, float volume, float pitch, float delay) {
    auto* s = SoundManager::Instance();
    if (!s) return;
    // A delay of zero or less plays within this call, without a timed task.
    if (delay > 0)
        s->PlaySound(id, volume, pitch, delay);
    else
        s->PlaySound(id, volume, pitch);
}

}  // namespace klondike
