#pragma once

#include "core/common/ChannelTable.h"

#include <string>

namespace ombrix {

// The next line of an input channel, as a value (reading past the end fails
// with kind 62, as the channel's own read does).
inline std::string nextLine(ChannelTable& channels, int channel)
{
    std::string line;
    channels.readLine(channel, line);
    return line;
}

} // namespace ombrix
