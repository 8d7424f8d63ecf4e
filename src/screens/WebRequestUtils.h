#pragma once
// Fetches the bytes of a file address or a plain path over the frames it takes.
#include <functional>
#include <string>

#include "platform/scene/FrameTime.h"
#include "platform/scene/Task.h"

namespace klondike {

class WebRequestUtils {
public:
    // Calls back with the bytes when at least one arrived; an error is logged and ends the task
    // without a call. `clock` is the frame loop's, which outlives the task.
    static engine::Task GetBytesFromUrl(std::string url, const engine::FrameTime& clock,
                                        std::function<void(const std::string&)> callback);
};

}  // namespace klondike
