#pragma once
// The own guild's carts during the deployment phase: each cart's quality and its three
// crew slots with the member and the heroes on board, decoded from the deployment
// list and patched by crew updates.

#include "guild/clash/model/GuildPldRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::GuildPlunder {

class GuildPldReadyModel {
public:
    // Makes the hero record of a hero id (attributes included); none when the hero
    // table lacks it. Defaults to the hero table's maker; tests replace it.
    using HeroMaker =
        std::function<std::shared_ptr<Hero::HeroInfo>(int heroId, int starLevel, int potential)>;
    static HeroMaker DefaultHeroMaker();

    std::map<int, GPReadyCartVO> allCarts;
    int MaxDeployNum = 0;
    std::uint32_t selfPlayerId = 0;
    HeroMaker heroMaker = DefaultHeroMaker();

    void OnParseMsg(const std::vector<std::uint32_t>& carts);
    // The hero of one word of the list; none for an index past the list or hero id 0.
    std::optional<GPReadyHero> OnParseHeros(const std::vector<std::uint32_t>& carts, std::size_t index) const;
    GPReadyCartVO& OnUpdateVO(int slot, GPReadyCartVO& vo, std::uint32_t playerId,
                              std::vector<GPReadyHero> heroes);
    int GetSelfDeployNum() const;
    const GPReadyCartVO* GetCurCartVo(int key) const;
};

} // namespace Vek::Module::GuildPlunder
