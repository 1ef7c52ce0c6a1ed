/*
 * Turns the flat server list into what the selection screen shows. Open servers sorted by sub id
 * yield the group starts and the highest open id, GroupEnd limits a group with that id, and
 * ServersOfGroup collects the visible servers between start and end. The rest derives status, cell
 * positions and labels. Nothing is stored between calls, and the returned pointers refer into the
 * caller's vector, so they last only while it is neither changed nor destroyed.
 */
#include "loginview/ServerGroups.h"

#include "loginview/LoginTexts.h"
#include "ui/text/DateTimeUtils.h"

#include <algorithm>
#include <cstdio>

namespace Vek::Core {

namespace {

const ServerVO* BySubId(const std::vector<ServerVO>& servers, int subId) {
    for (const ServerVO& server : servers)
        if (server.subId == subId) return &server;
    return nullptr;
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameDate(std::int64_t a, std::int64_t b) {
    Utils::DateTime da = Utils::DateTimeUtils::ConvertIntDatetime(double(a));
    Utils::DateTime db = Utils::DateTimeUtils::ConvertIntDatetime(double(b));
    return da.year == db.year && da.month == db.month && da.day == db.day;
}

} // namespace

std::vector<const ServerVO*> ServerGroups::OpenBySubId(const std::vector<ServerVO>& servers,
                                                       std::int64_t unixNow) {
    std::vector<const ServerVO*> open;
    for (const ServerVO& server : servers)
        if (server.IsOpen(unixNow)) open.push_back(&server);
    std::stable_sort(open.begin(), open.end(),
                     [](const ServerVO* a, const ServerVO* b) { return a->subId < b->subId; });
    return open;
}

std::vector<int> ServerGroups::GroupStarts(const std::vector<ServerVO>& servers, std::int64_t unixNow) {
    std::vector<int> starts;
    std::optional<int> tens;
    for (const ServerVO* server : OpenBySubId(servers, unixNow)) {
        // Subtracting one keeps 10 with 1 to 9: ids 1 to 10 give 0, and 11 to 20 give 1.
        int group = (server->subId - 1) / PER_GROUP_COUNT;
        // An empty optional differs from every number, so the first open server starts a group.
        // Open ids 3, 7, 12 yield 3 and 12, reversed below to 12, 3.
        if (tens != group) {
            tens = group;
            starts.push_back(server->subId);
        }
    }
    std::reverse(starts.begin(), starts.end());
    return starts;
}

std::optional<int> ServerGroups::MaxOpenSubId(const std::vector<ServerVO>& servers, std::int64_t unixNow) {
    std::vector<const ServerVO*> open = OpenBySubId(servers, unixNow);
    if (open.empty()) return std::nullopt;
    return open.back()->subId;
}

int ServerGroups::GroupEnd(int start, std::optional<int> maxOpenSubId) {
    // With 14 as the highest open id, start 11 ends at 14 instead of 20, while start 1 ends at 10.
    int end = start + PER_GROUP_COUNT - 1;
    return maxOpenSubId ? std::min(end, *maxOpenSubId) : end;
}

std::vector<const ServerVO*> ServerGroups::ServersOfGroup(const std::vector<ServerVO>& servers, int start,
                                                          int end, std::int64_t unixNow) {
    std::vector<const ServerVO*> shown;
    // Ids with no server leave no gap in the result. If two servers share a sub id, the first in
    // the list is used.
    for (int subId = end; subId >= start; --subId) {
        const ServerVO* server = BySubId(servers, subId);
        if (server && server->IsVisible(unixNow)) shown.push_back(server);
    }
    return shown;
}

ServerStatusText ServerGroups::StatusOf(const ServerVO& server, const std::vector<ServerVO>& servers,
                                        std::int64_t unixNow) {
    const ServerVO* latest = nullptr;
    // The strict comparison keeps the first of equal opening times. With no open server, latest
    // stays null and only today's date counts.
    for (const ServerVO& candidate : servers)
        if (candidate.IsOpen(unixNow) && (!latest || candidate.openTime > latest->openTime))
            latest = &candidate;
    bool isNew =
        SameDate(server.openTime, unixNow) || (latest && SameDate(server.openTime, latest->openTime));
    return isNew ? ServerStatusText{kNewTextId, kNewColour}
                 : ServerStatusText{kRunningTextId, kRunningColour};
}

std::pair<float, float> ServerGroups::ServerCellPosition(int index, int cellWidth, int cellHeight) {
    // The remainder picks the column and the quotient the row. For cells 100 by 40, index 3 gives
    // x = 120 - 150 = -30 and y = 105 - 40 = 65.
    return {float((cellWidth + 20) * (index % 2) - 150), float(105 - cellHeight * (index / 2))};
}

std::string ServerGroups::GroupCellLabel(int start, int end) {
    return std::to_string(start) + "--" + std::to_string(end) + LoginText(292);
}

std::string ServerGroups::GroupTitle(int start, int end, bool nostalgic) {
    return std::string(nostalgic ? "怀旧" : "") + LoginText(297) + std::to_string(start) + "-" +
           std::to_string(end);
}

std::string ServerGroups::ServerIdLabel(const ServerVO& server) {
    return std::to_string(server.subId) + LoginText(292);
}

std::string ServerGroups::ServerNameLabel(const ServerVO& server, std::int64_t unixNow) {
    if (server.IsOpen(unixNow)) return server.name;
    Utils::DateTime opens = Utils::DateTimeUtils::ConvertIntDatetime(double(server.openTime));
    // Two digits, a colon, two digits and the terminator take 6 of the 8 bytes.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", opens.hour % 100, opens.minute % 100);
    return server.name + clock + LoginText(293);
}

} // namespace Vek::Core
