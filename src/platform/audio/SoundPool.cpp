/*
 * Takes its voices from the device once, at construction, and keeps them until destruction, so
 * playing a sound never creates a source. Load turns files into handles that index the clip list.
 * Play checks the handle, lets PickVoice choose a voice and stamps it with a rising count, by
 * which the oldest sound is found later.
 */
#include "platform/audio/SoundPool.h"

#include "platform/audio/AudioDevice.h"

namespace engine {

SoundPool::SoundPool(int maxStreams) {
    auto& device = AudioDevice::Instance();
    for (int i = 0; i < maxStreams; ++i) {
        const int source = device.CreateSource();
        // A device with fewer voices than asked for gives a smaller pool, which MaxStreams
        // reports.
        if (source < 0) break;
        _voices.push_back({source});
    }
}

SoundPool::~SoundPool() {
    auto& device = AudioDevice::Instance();
    for (const Voice& v : _voices) device.DestroySource(v.source);
}

int SoundPool::Load(const std::string& assetPath) {
    AudioClip clip = AudioClip::Load(assetPath);
    if (!clip.IsValid()) return -1;
    _sounds.push_back(std::move(clip));
    return static_cast<int>(_sounds.size()) - 1;
}

// An idle voice is taken at once, whatever its priority. With busy voices of priorities 1, 0, 0
// started as plays 3, 5, 4, a request of priority 1 gets the third voice.
int SoundPool::PickVoice(int priority) const {
    const auto& device = AudioDevice::Instance();
    int best = -1;
    for (int i = 0; i < static_cast<int>(_voices.size()); ++i) {
        if (!device.IsSourcePlaying(_voices[i].source)) return i;
        const Voice& v = _voices[i];
        if (v.priority > priority) continue;
        if (best < 0 || v.priority < _voices[best].priority ||
            (v.priority == _voices[best].priority && v.started < _voices[best].started))
            best = i;
    }
    return best;
}

int SoundPool::Play(int sound, float volume, int priority, float rate) {
    if (sound < 0 || sound >= static_cast<int>(_sounds.size())) return -1;
    const int voice = PickVoice(priority);
    if (voice < 0) return -1;
    Voice& v = _voices[voice];
    v.priority = priority;
    v.started = ++_plays;
    AudioDevice::Instance().PlaySource(v.source, _sounds[sound].id, volume, rate, false);
    return voice;
}

}  // namespace engine
