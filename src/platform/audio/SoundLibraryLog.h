#pragma once
// The sound libraries under OpenAL Soft print their own lines to stderr (ALSA's "cannot find card"
// on every machine without speakers, OpenAL Soft's "(EE)" lines). Those are ours to report: this
// routes ALSA's through the log at the information level and keeps OpenAL Soft silent unless the
// player asked for a verbose log. Call it before the first sound device is opened.
namespace engine {

void RouteSoundLibraryLogs(bool verbose);

}  // namespace engine
