/*
 * Holds the one current audio device and falls back to a silent one, so callers get a usable
 * reference even when nothing is installed.
 */
#include "platform/audio/AudioDevice.h"

namespace engine {
namespace {

// Takes every request and plays nothing.
class SilentDevice final : public AudioDevice {
public:
    std::string Name() const override { return "silent"; }
    // Ids count up from 0, so clips made here still pass AudioClip::IsValid.
    int CreateClip(const PcmSound&, const std::string&) override { return _clips++; }
    int CreateSource() override { return _sources++; }
    void DestroySource(int) override {}
    void PlaySource(int, int, float, float, bool) override {}
    void StopSource(int) override {}
    bool IsSourcePlaying(int) const override { return false; }
    double Clock() const override { return 0; }

private:
    int _clips = 0;
    int _sources = 0;
};

std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

}  // namespace

AudioDevice& AudioDevice::Instance() {
    static SilentDevice silent;
    return Installed() ? *Installed() : silent;
}

std::unique_ptr<AudioDevice> AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // After the swap the parameter holds the previous device, whose ownership goes to the caller;
    // it is null on the first install. Installing null brings the silent device back.
    std::swap(Installed(), device);
    return device;
}

}  // namespace engine
