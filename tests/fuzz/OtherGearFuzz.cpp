// Another player's gear stream as the server sends it: arbitrary 64-bit words over a
// small equipment and accessory table, walked into per-hero groups. The words name
// real items often enough (the low 16 bits are steered onto the table's ids) that the
// jewel, refine and group-break paths all run; a cut stream must end the walk cleanly.

#include "FuzzKit.h"
#include "social/otherplayer/OtherPlayerGear.h"
#include "tests/social/otherplayer/GearTestKit.h"

#include <cstring>

using namespace Vek::Module::OtherPlayer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    static Testing::FactoryOver* gear = new Testing::FactoryOver(Testing::GearBundle());
    static constexpr std::uint32_t kIds[] = {
        0, Testing::kPiece, Testing::kPiece + 3, Testing::kShield, Testing::kRing, Testing::kRing + 2, 999};
    Vek::Core::PB::S_Player_OtherInfo_0x28 reply;
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, 8);
        // The first byte picks a table id for the low bits, or leaves the word as it came.
        const std::uint8_t pick = static_cast<std::uint8_t>(word);
        if (pick < std::size(kIds) * 30) word = (word & ~0xFFFFull) | kIds[pick % std::size(kIds)];
        reply.separateItems.push_back(word);
    }
    const std::size_t heroes = size % 7;
    const auto built = OtherPlayerGear::BuildFrom(gear->factory, reply, Testing::Heroes(heroes));
    for (int uid = -1; uid <= static_cast<int>(built->equipList.size()) + 1; ++uid) {
        if (const OtherHeroEquip* group = built->GetHeroEquip(uid)) {
            for (const auto& piece : group->equipment)
                if (piece && piece->signetsetCount < 1) __builtin_trap(); // a set piece counts itself
            (void)group->HasAccessory();
        }
    }
    return 0;
}
