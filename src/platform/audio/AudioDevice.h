#pragma once
// The sound output the game plays through: clips (decoded sounds held by the device) and
// sources (voices that play one clip at a time, once or looping, at a volume and a rate).
// Every call returns at once; playing never waits for the device.
//
// Until the app installs a real device every request goes to a silent one, so code that plays
// sounds never checks for a device. Without an audio device the game is silent and says so
// once in the log; nothing else changes.
#include <memory>
#include <string>

#include "platform/audio/Wav.h"

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // The installed device, or the silent one.
    static AudioDevice& Instance();
    // Makes `device` the current one (null: silent) and hands back the one it replaces.
    static std::unique_ptr<AudioDevice> Install(std::unique_ptr<AudioDevice> device);

    // "OpenAL Soft", "silent", ...: for the log and the dump.
    virtual std::string Name() const = 0;

    // A clip id (0 or more), or -1 when the device cannot hold the sound. `name` is for logs.
    virtual int CreateClip(const PcmSound& sound, const std::string& name) = 0;

    // A source id (0 or more), or -1 when the device has no voice left.
    virtual int CreateSource() = 0;
    virtual void DestroySource(int source) = 0;
    // Starts `clip` from its beginning on `source`, replacing whatever it played.
    // volume 0..1 (louder is clamped); rate 1 = as recorded, 2 = an octave up and twice as fast.
    virtual void PlaySource(int source, int clip, float volume, float rate, bool loop) = 0;
    virtual void StopSource(int source) = 0;
    virtual bool IsSourcePlaying(int source) const = 0;

    // Seconds of sound the device has put out since it opened; 0 without a device. A sound
    // started now is heard at about this time in the output.
    virtual double Clock() const = 0;
};

}  // namespace engine
