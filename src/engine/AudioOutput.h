#pragma once
// What the scene's audio objects ask of the front end: the window plays through its
// mixer, the script runner prints a line. Muting is the listener's business: a disabled
// listener silences everything, music and effects alike.
#include <string>

namespace engine {

enum class PlayMode { FromStart, OnceOver };

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const std::string& source, const std::string& clip, PlayMode mode) = 0;
    virtual void stop(const std::string& source) = 0;
    virtual void setListenerEnabled(bool enabled) = 0;
    // Length of a clip in seconds, so that a source can tell whether it is still playing.
    virtual double clipSeconds(const std::string& clip) const = 0;
};

} // namespace engine
