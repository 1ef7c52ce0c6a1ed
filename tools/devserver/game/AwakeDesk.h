#pragma once
// The development server's awakening of equipment of an awakening set: one level a step
// (up to level 9) for the materials of the demo evolve row of the piece's level; the item
// change with the piece's new word 0 comes before the reply. The evolution at the top
// level is the item book's evolve.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class AwakeDesk {
public:
    // The demo's dragon blade takes two soul shards a level.
    static constexpr std::uint32_t kMaterial = 1101;
    static constexpr std::int64_t kMaterialCount = 2;
    static constexpr std::uint32_t kTopLevel = 9, kSuccess = 0, kRefused = 1;

    explicit AwakeDesk(ItemBook& items) : items_(items) {}

    // C_Item_Forge_0x59.
    std::vector<Reply> Forge(const std::string& user, const Bytes& body);

private:
    ItemBook& items_;
};

} // namespace Vek::DevServer
