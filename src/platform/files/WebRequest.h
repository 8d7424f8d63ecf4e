#pragma once
// A GET of a packaged file, by plain path or by "file://" address. Like a download it never
// finishes in the frame it was sent in: the caller polls IsDone once per frame.
//
//   engine::WebRequest request(path, Time());
//   request.Send();
//   while (!request.IsDone()) co_await engine::NextFrame{};
//   if (request.Error().empty()) Use(request.Bytes());
//
// There is no network: any other scheme fails with an error.
#include <string>
#include <utility>

#include "platform/scene/FrameTime.h"

namespace engine {

class WebRequest {
public:
    // `clock` is the frame loop's clock; it must outlive the request.
    WebRequest(std::string url, const FrameTime& clock) : _url(std::move(url)), _clock(clock) {}

    // Starts the request; a second call does nothing.
    void Send();
    bool IsSent() const { return _sent; }
    // True from the first frame after Send on.
    bool IsDone() const { return _sent && _clock.frameCount > _sentFrame; }

    // Empty when the file was read; both are empty until IsDone.
    const std::string& Error() const { return IsDone() ? _error : Nothing(); }
    const std::string& Bytes() const { return IsDone() ? _bytes : Nothing(); }
    const std::string& Url() const { return _url; }

    // The file-system path an address names, or "" when it is not a file address.
    static std::string PathOf(const std::string& url);

private:
    static const std::string& Nothing();

    std::string _url;
    const FrameTime& _clock;
    bool _sent = false;
    long long _sentFrame = 0;
    std::string _error;
    std::string _bytes;
};

}  // namespace engine
