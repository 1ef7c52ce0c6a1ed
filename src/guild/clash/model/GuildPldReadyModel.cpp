/*
 * Decodes the deployment list, a flat run of 32-bit words, into carts with their players and
 * heroes, and answers questions about the result. OnParseMsg walks the list cart by cart and calls
 * OnParseHeros for each hero word; the carts are stored by id, where GetCurCartVo and
 * GetSelfDeployNum look them up.
 */
#include "guild/clash/model/GuildPldReadyModel.h"

#include "core/Debugger.h"
#include "heroes/core/HeroInfo.h"

#include <algorithm>
#include <string>

namespace Vek::Module::GuildPlunder {
namespace {

constexpr std::uint32_t kCartIdMask = 0x3FF;

} // namespace

GuildPldReadyModel::HeroMaker GuildPldReadyModel::DefaultHeroMaker() {
    return [](int heroId, int starLevel, int potential) -> std::shared_ptr<Hero::HeroInfo> {
        auto hero = Hero::HeroInfo::CreateInstance(heroId, true);
        if (!hero) return nullptr;
        hero->rawStarLevel = starLevel;
        hero->potential(potential);
        return hero;
    };
}

// A hero word holds the id in its lowest byte, then star level and potential in the next two. An
// index past the end or a hero id of 0 gives no hero; without a heroMaker the numbers are kept and
// info stays null.
std::optional<GPReadyHero> GuildPldReadyModel::OnParseHeros(const std::vector<std::uint32_t>& carts,
                                                            std::size_t index) const {
    if (index >= carts.size()) return std::nullopt;
    const std::uint32_t word = carts[index];
    GPReadyHero hero{static_cast<int>(word & 0xFF), static_cast<int>((word >> 8) & 0xFF),
                     static_cast<int>((word >> 16) & 0xFF), nullptr};
    if (hero.heroId == 0) return std::nullopt;
    if (heroMaker) hero.info = heroMaker(hero.heroId, hero.starLevel, hero.potential);
    return hero;
}

void GuildPldReadyModel::OnParseMsg(const std::vector<std::uint32_t>& carts) {
    std::size_t a = 0;
    while (a < carts.size()) {
        const std::uint32_t head = carts[a];
        GPReadyCartVO cart;
        cart.carId = static_cast<int>(head & kCartIdMask);
        cart.quality = static_cast<int>((head >> 10) & 3);
        // The third count takes all bits from 18 up. Head 530437 means cart 5, quality 2 and
        // counts 1, 0 and 2, so the cart fills 7 words: the head, three player ids and three
        // heroes.
        const std::size_t counts[GPReadyCartVO::kSlots] = {(head >> 12) & 7, (head >> 15) & 7, head >> 18};
        // A list cut short reads its missing player ids as empty slots.
        std::size_t at = a + 1;
        for (const std::size_t count : counts) {
            cart.players.push_back(at < carts.size() ? carts[at] : 0);
            std::vector<GPReadyHero> heroes;
            for (std::size_t h = 0; h < count; ++h)
                if (auto hero = OnParseHeros(carts, at + 1 + h)) heroes.push_back(std::move(*hero));
            cart.heroInfos.push_back(std::move(heroes));
            // Moves on by the announced count, not by the heroes kept, so skipped hero words do
            // not shift the next slot.
            at += 1 + count;
        }
        if (at > carts.size())
            Core::Debugger::LogWarning("GuildPldReadyModel: cart " + std::to_string(cart.carId) +
                                       " runs past the end of the deployment list");
        // A cart id seen before is replaced whole; stored carts that the list does not name stay
        // as they were.
        allCarts[cart.carId] = std::move(cart);
        // At least four words further on each time, so the loop always ends.
        a = at;
    }
}

GPReadyCartVO& GuildPldReadyModel::OnUpdateVO(int slot, GPReadyCartVO& vo, std::uint32_t playerId,
                                              std::vector<GPReadyHero> heroes) {
    // Both lists must reach the slot, so player and heroes change together; otherwise vo is
    // returned unchanged.
    if (slot >= 0 && static_cast<std::size_t>(slot) < vo.players.size() &&
        static_cast<std::size_t>(slot) < vo.heroInfos.size()) {
        vo.players[static_cast<std::size_t>(slot)] = playerId;
        vo.heroInfos[static_cast<std::size_t>(slot)] = std::move(heroes);
    }
    return vo;
}

int GuildPldReadyModel::GetSelfDeployNum() const {
    // Counts carts, not slots: a player standing in two slots of one cart uses up one deployment.
    const auto boarded = std::count_if(allCarts.begin(), allCarts.end(), [this](const auto& entry) {
        const std::vector<std::uint32_t>& players = entry.second.players;
        return std::find(players.begin(), players.end(), selfPlayerId) != players.end();
    });
    return std::max(MaxDeployNum - static_cast<int>(boarded), 0);
}

// Gives null for an unknown id; otherwise the pointer leads into the stored entry, so later
// updates to that cart show through it.
const GPReadyCartVO* GuildPldReadyModel::GetCurCartVo(int key) const {
    const auto it = allCarts.find(key);
    return it == allCarts.end() ? nullptr : &it->second;
}

} // namespace Vek::Module::GuildPlunder
