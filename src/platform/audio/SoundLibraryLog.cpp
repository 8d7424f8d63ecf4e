#include "platform/audio/SoundLibraryLog.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/system/Log.h"

namespace engine {
namespace {
// ALSA's handler is a C variadic function; a line longer than the buffer is cut, which is fine for
// a diagnostic.
extern "C" void OnAlsaMessage(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = std::string("ALSA ") + (function ? function : "") + ": " + text;
    if (err) message += std::string(" (") + snd_strerror(err) + ")";
    (void)file;
    (void)line;
    Log::Info(message);
}
}  // namespace

void RouteSoundLibraryLogs(bool verbose) {
    // OpenAL Soft loads the same libasound that we link, so the handler covers its calls too.
    snd_lib_error_set_handler(&OnAlsaMessage);
    // OpenAL Soft reads its level when it first logs; a level the player set stays theirs.
    if (!verbose) ::setenv("ALSOFT_LOGLEVEL", "0", 0);
}

}  // namespace engine
