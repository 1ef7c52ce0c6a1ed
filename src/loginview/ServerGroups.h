#pragma once
// The server list's arithmetic, apart from its widgets: which open servers form the
// groups of ten, what a group shows, where the server cells sit and which status a
// server shows.

#include "platform/PlatformRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {

struct ServerStatusText {
    int textId = 0;
    int colourId = 0;
    friend bool operator==(const ServerStatusText&, const ServerStatusText&) = default;
};

class ServerGroups {
public:
    static constexpr int PER_GROUP_COUNT = 10;
    static constexpr int kServerCellCount = 10;
    static constexpr int kNewTextId = 294, kNewColour = 2;
    static constexpr int kRunningTextId = 295, kRunningColour = 7;

    // The open servers, by `subId` ascending.
    static std::vector<const ServerVO*> OpenBySubId(const std::vector<ServerVO>& servers,
                                                    std::int64_t unixNow);
    // The first sub id of every group, highest group first: a group starts wherever
    // (subId - 1) div 10 changes along the open servers.
    static std::vector<int> GroupStarts(const std::vector<ServerVO>& servers, std::int64_t unixNow);
    static std::optional<int> MaxOpenSubId(const std::vector<ServerVO>& servers, std::int64_t unixNow);
    // The last sub id a group shows: nine above its start, or the highest open one.
    static int GroupEnd(int start, std::optional<int> maxOpenSubId);
    // The visible servers a group shows, from its end down to its start.
    static std::vector<const ServerVO*> ServersOfGroup(const std::vector<ServerVO>& servers, int start,
                                                       int end, std::int64_t unixNow);
    // "New" while the server opened today or on the day the latest open server opened.
    static ServerStatusText StatusOf(const ServerVO& server, const std::vector<ServerVO>& servers,
                                     std::int64_t unixNow);
    // Cell i of the two-column grid of server cells.
    static std::pair<float, float> ServerCellPosition(int index, int cellWidth, int cellHeight);

    // Texts of the group cells, the group title and the server cells.
    static std::string GroupCellLabel(int start, int end);
    static std::string GroupTitle(int start, int end, bool nostalgic);
    static std::string ServerIdLabel(const ServerVO& server);
    static std::string ServerNameLabel(const ServerVO& server, std::int64_t unixNow);
};

} // namespace Vek::Core
