#pragma once
// The development game server's book of other players, for the name plates of the city
// battles: a request for other players' records (the nation war's 0x830 or the
// battlefield's 0x8B0) is answered with one batch record per known id, the battlefield
// faction in the low word of the second parameter word; unknown ids are left out. It also
// makes the battlefield news the tests push. Thread-safe (the book is fixed).

#include "proto/S_BField_News_0x88F.h"
#include "proto/S_Player_BatchInfo_0x2B.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::DevServer {

class PlayerBookDesk {
public:
    struct Entry {
        std::uint32_t id = 0;
        std::string name;
        std::string server;
        std::uint32_t faction = 0; // the nation-war country, in the info word
        std::uint32_t sex = 0;
        std::uint32_t level = 0;
        std::uint32_t battlefieldFaction = 0;
    };
    // The demo book: the war city's fighters of the nation-war desk, three of the own
    // server and one from another; 91202 is left out (a record that never comes).
    static const std::vector<Entry>& Book();

    std::vector<Reply> NationWarPlayers(const std::string& user, const Bytes& body);
    std::vector<Reply> BattlefieldPlayers(const std::string& user, const Bytes& body);
    // The batch record of the ids the book knows, in the order asked.
    static Core::PB::S_Player_BatchInfo_0x2B BatchOf(const std::vector<std::uint32_t>& ids);
    static Core::PB::S_BField_News_0x88F News(std::uint32_t type, std::vector<std::uint32_t> iParams,
                                              std::vector<std::string> sParams);
};

} // namespace Vek::DevServer
