#pragma once
// The login screens' notion of the chosen server, owned by the login service and made
// again at each of its initialisations (so the choice is forgotten then).

#include "platform/PlatformRecords.h"

namespace Vek::Core {

class LoginModel {
public:
    // Servers per group on the server list.
    static constexpr int PER_GROUP_COUNT = 10;
    // Local-preference keys.
    static constexpr const char* USER_ID_CODE = "user_id";
    static constexpr const char* SERVER_ID_CODE = "server_id";
    // The last server of the nostalgic edition.
    static constexpr const char* Nostalgic_SERVER_ID_CODE = "nostalgic_server_id";
    static constexpr const char* GAME_CHANNEL_ID = "game_channel_id";

    // The server the login screen shows and logs in to.
    ServerVO currentServerVO;
    // The player chose currentServerVO on the server list; while false the login view
    // picks the server again each time it is shown. The logout clears it.
    bool serverSpecify = false;
};

} // namespace Vek::Core
