#pragma once
// The debug log: one sink. The window writes it to the platform log; the script runner
// prints each line as "log: TEXT". Lines often quote what came from outside (a broken
// file's bytes): every line is made printable on the way in, so that the log stays text.
#include "engine/Utf8.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit Log(Sink sink = {}) : sink_(std::move(sink)) {}
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void write(std::string_view line) const
    {
        if (sink_) sink_(printableLine(line));
    }
    void error(std::string_view message) const { write(std::string("error: ").append(message)); }

private:
    Sink sink_;
};

} // namespace engine
