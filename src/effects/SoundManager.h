#pragma once
// The table's sounds. One-shot sounds are addressed by their SoundId (the files "sounds/1.wav" to
// "sounds/14.wav") and go through a pool of ten low-latency voices at the settings' volume; they
// fall silent while the sound is switched off or an advertisement is on screen. Looping
// background sounds of the celebrations play by name on pooled audio sources at their own volume.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/audio/AudioClip.h"
#include "types/SoundId.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
class SoundPool;
}  // namespace engine

namespace klondike {

class SoundManager : public engine::Component {
public:
    static constexpr int SoundCount = 14;
    static constexpr int MaxStreams = 10;

    // The advertising manager's notifications, handed in by the scene; either may be absent.
    struct AdEvents {
        engine::Event<>* adStarted = nullptr;
        engine::Event<>* adFinished = nullptr;
    };
    SoundManager();
    explicit SoundManager(AdEvents ads);
    ~SoundManager() override;

    // By background sound id: bubbles ambience, fireworks ambience, applause.
    std::vector<engine::AudioClip> bgSounds;
    // Makes a scene object with one audio source under `parent` and returns the source.
    std::function<engine::AudioSource&(engine::Scene&, engine::GameObject& parent)> soundSourceTemplate;

    static SoundManager* Instance() { return _instance; }

    // Loads the one-shot sounds once, a file a frame, then calls `callback` (may be empty).
    engine::Task LoadSounds(std::function<void()> callback = {});
    bool IsLoaded() const { return _androidSounds != nullptr; }

    void PlaySound(SoundId id) { PlaySound(id, 1, 1); }
    // volume 0..1, times the settings' volume; pitch is the playback rate (1 = as recorded).
    void PlaySound(SoundId id, float volume, float pitch);
    // After `delay` seconds of real time; the switch, the pause and the volume count then, not now.
    void PlaySound(SoundId id, float volume, float pitch, float delay);
    // One of five rates around 1, so that repeated card sounds do not all sound alike.
    static float RandomPitch();

    // The next note of the foundation melody; the melody goes on even while nothing is heard.
    void PlaySongNote();
    void ResetSongCursor() { _songCursor = 0; }
    int SongCursor() const { return _songCursor; }

    // A looping sound under a name; a name already playing is left as it is.
    void PlayBackgroundSound(int soundId, float volume, const std::string& soundName);
    void StopBackgroundSound(const std::string& soundName);
    std::vector<std::string> BackgroundSoundNames() const;

    void PauseSounds() { _onPause = true; }
    void ResumeSounds() { _onPause = false; }
    bool IsPaused() const { return _onPause; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Task LoadSoundsAndroid(std::string path, std::vector<int>& handles);
    engine::AudioSource& GetSource();
    void ReturnSourceToPool(engine::AudioSource& source);

    AdEvents _ads;
    static inline SoundManager* _instance = nullptr;
    std::vector<engine::AudioSource*> _sourcesTotal;
    std::vector<engine::AudioSource*> _sourcesFree;
    std::map<std::string, engine::AudioSource*> _sourcesBg;
    bool _onPause = false;
    int _songCursor = 0;
    // The native pool's handles by sound id; null until the sounds are loaded.
    std::unique_ptr<std::vector<int>> _androidSounds;
    std::unique_ptr<engine::SoundPool> _pool;
};

// Plays through the scene's sound manager when there is one, after `delay` seconds of real time.
void PlaySound(SoundId id, float volume, float pitch, float delay = 0);

}  // namespace klondike
