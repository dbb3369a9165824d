// media_commands.h: the title's MCICommand routine: a string command for a named media file,
// carried out through MCI's command messages. "play" opens the media when it is not open yet
// (its device type taken from the file's extension) and plays it from the start; "stop" stops
// it; "close" closes it. Each command is written to the event log as
// {"ev":"mcistring","media":..,"command":..,"result":..}, the result an MCI error code (0: done).
// Devices are opened under an alias of their own, so that the library opening the same file
// through MCI itself is not refused as a device already open.
// Invariants: a media name is open at most once (names ignore case); every device opened here is
// closed by CloseAll, which the instance calls when it ends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/api/mmsystem_mci.h"

namespace viewer {

class MediaCommands {
public:
    // `aliasPrefix` starts the alias of each device opened (unique to the instance); `locate`
    // turns a media name into the element MCI opens (the title's baggage file, or the name itself).
    MediaCommands(std::string aliasPrefix, std::function<std::string(std::string_view)> locate)
        : m_aliasPrefix(std::move(aliasPrefix)), m_locate(std::move(locate)) {}
    ~MediaCommands();
    MediaCommands(const MediaCommands&) = delete;
    MediaCommands& operator=(const MediaCommands&) = delete;

    MCIERROR Run(std::string_view media, std::string_view command);
    void CloseAll();

private:
    MCIERROR Play(const std::string& key, std::string_view media);
    MCIERROR Stop(const std::string& key);
    MCIERROR Close(const std::string& key);

    std::string m_aliasPrefix;
    std::function<std::string(std::string_view)> m_locate;
    unsigned m_opened = 0;  // devices opened so far: numbers the aliases
    std::map<std::string, MCIDEVICEID> m_open;  // keyed by upper-cased media name
};

}  // namespace viewer
