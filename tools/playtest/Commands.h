#pragma once

#include <string>
#include <string_view>

namespace Playtest {

struct Answer {
    bool ok = false;
    // One line, without its end.
    std::string json;
};

// Runs one line of the tool's language in the current world. `errorCount` is that of the error logs so far.
Answer RunCommand(std::string_view line, int errorCount);

}  // namespace Playtest
