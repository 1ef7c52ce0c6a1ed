#pragma once
// The development game server's leaderboards and other-player records: fixed ranked
// players per list type (the court lists of the three countries, power, peerless and
// the nation-war honour lists), each list's version computed from its rows so that it
// changes only when they do, the asking lord's own entry, and the other-player reply
// by request type: the summary, and with the gear, horse and seal bits a gear stream
// built from the demo equipment and accessories, the demo horses and seals.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <vector>

namespace Vek::Core::PB {
class Message;
}

namespace Vek::DevServer {

struct Role;

// A version of a list from its encoded rows: equal rows, equal version; never 0.
std::uint32_t RowsVersion(const Core::PB::Message& rows);

class RankDesk {
public:
    static constexpr std::uint32_t kFirstPlayer = 30001;
    static constexpr std::uint32_t kGearBit = 4, kHorseBit = 8, kSealBit = 0x40;

    // 0x600: the list of the type with its version, then the lord's own entry (0x601).
    std::vector<Reply> Rank(const Role& lord, const Bytes& body) const;
    // 0x28: another player's record of the asked kinds.
    std::vector<Reply> OtherInfo(const Role& lord, const Bytes& body) const;
};

} // namespace Vek::DevServer
