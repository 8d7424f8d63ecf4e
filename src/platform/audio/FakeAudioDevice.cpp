/*
 * Records clips and play requests in plain vectors whose indices serve as the ids, so a test can
 * read back what was asked for. No time passes here: a source started by PlaySource counts as
 * playing until StopSource, Finish or DestroySource clears its flag. The installer swaps such a
 * device in at construction and puts the earlier one back at destruction.
 */
#include "platform/audio/FakeAudioDevice.h"

namespace engine {

int FakeAudioDevice::CreateClip(const PcmSound& sound, const std::string& name) {
    if (sound.samples.empty()) return -1;
    clips.push_back({name, sound.Frames()});
    return static_cast<int>(clips.size()) - 1;
}

int FakeAudioDevice::CreateSource() {
    // Destroyed entries stay in the vector, so the limit is compared with the live ones: three
    // entries, one of them destroyed, reach a limit of 2 and give -1.
    int alive = 0;
    for (const Source& s : sources) alive += s.alive ? 1 : 0;
    if (alive >= sourceLimit) return -1;
    sources.push_back({});
    return static_cast<int>(sources.size()) - 1;
}

void FakeAudioDevice::DestroySource(int source) {
    if (source >= 0 && source < static_cast<int>(sources.size())) sources[source] = {false, false, -1, false};
}

void FakeAudioDevice::PlaySource(int source, int clip, float volume, float rate, bool loop) {
    if (source < 0 || source >= static_cast<int>(sources.size()) || !sources[source].alive) return;
    if (clip < 0 || clip >= static_cast<int>(clips.size())) return;
    sources[source].playing = true;
    sources[source].clip = clip;
    sources[source].loop = loop;
    plays.push_back({source, clip, clips[clip].name, volume, rate, loop});
}

void FakeAudioDevice::StopSource(int source) { Finish(source); }

bool FakeAudioDevice::IsSourcePlaying(int source) const {
    return source >= 0 && source < static_cast<int>(sources.size()) && sources[source].playing;
}

void FakeAudioDevice::Finish(int source) {
    if (source >= 0 && source < static_cast<int>(sources.size())) sources[source].playing = false;
}

int FakeAudioDevice::LoopingSources() const {
    int n = 0;
    for (const Source& s : sources) n += s.alive && s.playing && s.loop ? 1 : 0;
    return n;
}

FakeAudioInstall::FakeAudioInstall() {
    auto fake = std::make_unique<FakeAudioDevice>();
    // The raw pointer is taken before the move, since Install takes over the ownership and
    // Device() still needs the object.
    _fake = fake.get();
    _previous = AudioDevice::Install(std::move(fake));
}

FakeAudioInstall::~FakeAudioInstall() { AudioDevice::Install(std::move(_previous)); }

}  // namespace engine
