/*
 * Borrows one voice from the installed device at the first Play and keeps its id for later plays,
 * stops and queries, until OnDestroy hands it back and resets the id to -1.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"

namespace engine {

void AudioSource::Play() {
    if (!clip.IsValid()) return;
    auto& device = AudioDevice::Instance();
    // A failed request leaves -1 here, so the next Play asks the device again.
    if (_source < 0) _source = device.CreateSource();
    device.PlaySource(_source, clip.id, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (_source >= 0) AudioDevice::Instance().StopSource(_source);
}

bool AudioSource::IsPlaying() const { return _source >= 0 && AudioDevice::Instance().IsSourcePlaying(_source); }

void AudioSource::OnDestroy() {
    if (_source < 0) return;
    AudioDevice::Instance().DestroySource(_source);
    _source = -1;
}

}  // namespace engine
