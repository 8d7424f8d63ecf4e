/*
 * Opens the default output through OpenAL and serves the AudioDevice calls from it. Open makes a
 * device and a context and hands both to one object, which owns them until its destructor. Clip
 * ids index a vector of buffers that only grows, while source ids index a vector where 0 marks a
 * free slot, so the methods that take a source check it through Valid first. A request with a bad
 * id is ignored, which lets callers pass on the -1 of a failed creation.
 */
#include "platform/audio/OpenALDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

class OpenALOutput final : public AudioDevice {
public:
    OpenALOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        // The device clock is an extension; without it the pointer stays null and Clock reports 0.
        if (alcIsExtensionPresent(_device, "ALC_SOFT_device_clock"))
            _deviceClock = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(_device, "alcGetInteger64vSOFT"));
    }
    ~OpenALOutput() override {
        // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
        // holds. The context is then released before it is destroyed, and the device closes last.
        for (ALuint s : _sources)
            if (s) alDeleteSources(1, &s);
        if (!_buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    std::string Name() const override { return "OpenAL Soft"; }

    int CreateClip(const PcmSound& sound, const std::string&) override {
        if (sound.samples.empty() || (sound.channels != 1 && sound.channels != 2)) return -1;
        // Clears an error left by an earlier call, so that the check below sees the outcome of
        // this upload alone.
        alGetError();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)), sound.sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return -1;
        }
        _buffers.push_back(buffer);
        return static_cast<int>(_buffers.size()) - 1;
    }

    int CreateSource() override {
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return -1;
        // Beside the listener and never fading with distance: the table has no space to place sounds in.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        // The first free slot is filled before the vector grows: with sources 5, 0, 7 the new one
        // gets id 1, and the ids of the others stay as they are.
        const auto free = std::find(_sources.begin(), _sources.end(), 0u);
        if (free != _sources.end()) {
            *free = source;
            return static_cast<int>(free - _sources.begin());
        }
        _sources.push_back(source);
        return static_cast<int>(_sources.size()) - 1;
    }

    void DestroySource(int source) override {
        if (!Valid(source)) return;
        alDeleteSources(1, &_sources[source]);
        _sources[source] = 0;
    }

    void PlaySource(int source, int clip, float volume, float rate, bool loop) override {
        if (!Valid(source) || clip < 0 || clip >= static_cast<int>(_buffers.size())) return;
        const ALuint s = _sources[source];
        // OpenAL does not let the buffer of a playing source be changed, so the source is stopped
        // before it gets the new clip.
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, static_cast<ALint>(_buffers[clip]));
        alSourcef(s, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
        // Rates are held within two octaves either way: 8 plays as 4, and 0 as 0.25.
        alSourcef(s, AL_PITCH, std::clamp(rate, 0.25f, 4.0f));
        alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(s);
    }

    void StopSource(int source) override {
        if (Valid(source)) alSourceStop(_sources[source]);
    }

    bool IsSourcePlaying(int source) const override {
        if (!Valid(source)) return false;
        ALint state = AL_STOPPED;
        alGetSourcei(_sources[source], AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    double Clock() const override {
        if (!_deviceClock) return 0;
        ALCint64SOFT nanoseconds = 0;
        _deviceClock(_device, ALC_DEVICE_CLOCK_SOFT, 1, &nanoseconds);
        // 1,500,000,000 nanoseconds come out as 1.5 seconds.
        return static_cast<double>(nanoseconds) / 1e9;
    }

private:
    bool Valid(int source) const {
        return source >= 0 && source < static_cast<int>(_sources.size()) && _sources[source] != 0;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    LPALCGETINTEGER64VSOFT _deviceClock = nullptr;
    std::vector<ALuint> _buffers;
    std::vector<ALuint> _sources;  // 0 where a source was destroyed; its id is reused
};

}  // namespace

std::unique_ptr<AudioDevice> OpenALDevice::Open(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio output device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        // Creating the context and making it current can fail separately, so it is destroyed only
        // if there is one, and before its device closes.
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "the audio device refused a context";
        return nullptr;
    }
    return std::make_unique<OpenALOutput>(device, context);
}

}  // namespace engine
