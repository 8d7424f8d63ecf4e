/*
 * Runs one web request as a task that checks for completion once a frame and then hands over the
 * bytes.
 */
#include "screens/WebRequestUtils.h"

#include "platform/files/WebRequest.h"
#include "platform/system/Log.h"

namespace klondike {

engine::Task WebRequestUtils::GetBytesFromUrl(std::string url, const engine::FrameTime& clock,
                                              std::function<void(const std::string&)> callback) {
    engine::WebRequest request(std::move(url), clock);
    request.Send();
    while (!request.IsDone()) co_await engine::NextFrame{};
    if (!request.Error().empty()) {
        engine::Log::Warning("request failed: " + request.Error());
        co_return;
    }
    // An empty answer without an error ends the task silently, with no call.
    if (!request.Bytes().empty() && callback) callback(request.Bytes());
}

}  // namespace klondike
