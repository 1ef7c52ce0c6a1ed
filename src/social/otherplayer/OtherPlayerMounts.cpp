/*
 * Builds another player's horses and seals from the record lists of the reply. Both BuildFrom
 * methods keep the hero list, have Owned cap the record count by it, make an item from each
 * nonzero id and file it under the uid that UidAt gives. An id that yields no item of the expected
 * class is logged and skipped, and the remaining records still load.
 */
#include "social/otherplayer/OtherPlayerMounts.h"

#include "engine/log/EngineLog.h"
#include "heroes/core/HeroInfo.h"
#include "items/core/ItemFactory.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSoulItem.h"
#include "items/seals/SealItem.h"
#include "proto/S_Player_OtherInfo_0x28.h"

#include <algorithm>
#include <string>

namespace Vek::Module::OtherPlayer {

namespace {

// The records past the hero list have no hero to belong to.
std::size_t Owned(std::size_t records, const std::vector<HeroPtr>& heroes, const char* what) {
    // With five records and three heroes this warns and returns 3. Fewer records than heroes is
    // accepted silently, and the last heroes then have nothing.
    if (records > heroes.size())
        Engine::EngineLog::Write(Engine::LogType::Warning, std::string("other player: ") + what +
                                                               " records past the hero list are skipped");
    return std::min(records, heroes.size());
}

// A null hero entry falls back to position + 1, the numbering the gear groups use. The index must
// be within the list, which the capped count guarantees.
int UidAt(const std::vector<HeroPtr>& heroes, std::size_t i) {
    return heroes[i] ? static_cast<int>(heroes[i]->uid()) : static_cast<int>(i + 1);
}

} // namespace

std::shared_ptr<OtherPlayerHorse> OtherPlayerHorse::BuildFrom(Inventory::ItemFactory& factory,
                                                              const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                              std::vector<HeroPtr> heroList) {
    auto built = std::make_shared<OtherPlayerHorse>();
    built->heroList = std::move(heroList);
    const std::size_t count = Owned(msg.horses.size(), built->heroList, "horse");
    for (std::size_t i = 0; i < count; ++i) {
        const Core::PB::CommonOtherHeroHorse& record = msg.horses[i];
        if (record.horseId == 0) continue;
        auto horse = std::dynamic_pointer_cast<Horse::HorseItem>(factory.Make(record.horseId));
        if (!horse) {
            Engine::EngineLog::Write(Engine::LogType::Warning,
                                     "other player: " + std::to_string(record.horseId) + " is no horse");
            continue;
        }
        // The 64-bit property splits into two attribute words, low half first. The second skill
        // follows as a third only when the record has one.
        std::vector<std::uint32_t> attrs{static_cast<std::uint32_t>(record.propId),
                                         static_cast<std::uint32_t>(record.propId >> 32)};
        if (record.secSkillSpecified()) attrs.push_back(record.secSkill());
        horse->ApplyAttrs(attrs);
        // Added only after the horse is known to exist, so entries do not line up with hero
        // positions and are found by heroId. The reference holds only until the next emplace_back.
        OtherHeroHorse& relation = built->heroHorses.emplace_back();
        relation.heroId = UidAt(built->heroList, i);
        // Without a config row the horse has no soul slots and all its souls are skipped. The
        // clamp keeps the slot index inside the array, and the count is read before the horse is
        // moved away.
        const int rowSlots = horse->horseInfoConfig ? horse->horseInfoConfig->soulCount() : 0;
        relation.soulSlots = std::clamp(rowSlots, 0, OtherHeroHorse::kSoulSlots);
        relation.horse = std::move(horse);
        for (std::uint32_t word : record.horseSoul) {
            // Bits 0 to 15 hold the soul's id, 16 to 23 its property and 24 to 27 its slot, so
            // 0x03051234 is item 0x1234 with property 5 in slot 3.
            const int slot = static_cast<int>((word >> 24) & 0xFu);
            // A slot beyond the horse's own soul slots has nowhere to go.
            if (slot >= relation.soulSlots) continue;
            auto soul = std::dynamic_pointer_cast<Horse::HorseSoulItem>(factory.Make(word & 0xFFFFu));
            if (!soul) continue;
            soul->SetSoulProp(static_cast<int>((word >> 16) & 0xFFu));
            // Tested before the assignment, so a second soul for the same slot replaces the first
            // without being counted again.
            if (!relation.horseSouls[static_cast<std::size_t>(slot)]) ++relation.efficientSlots;
            relation.horseSouls[static_cast<std::size_t>(slot)] = std::move(soul);
        }
    }
    return built;
}

const OtherHeroHorse* OtherPlayerHorse::getHeroHorseOfHero(int heroId) const {
    for (const OtherHeroHorse& relation : heroHorses)
        if (relation.heroId == heroId) return &relation;
    return nullptr;
}

std::shared_ptr<OtherPlayerSeal> OtherPlayerSeal::BuildFrom(Inventory::ItemFactory& factory,
                                                            const Core::PB::S_Player_OtherInfo_0x28& msg,
                                                            std::vector<HeroPtr> heroList) {
    auto built = std::make_shared<OtherPlayerSeal>();
    built->heroList = std::move(heroList);
    const std::size_t count = Owned(msg.seals.size(), built->heroList, "seal");
    for (std::size_t i = 0; i < count; ++i) {
        const Core::PB::CommonOtherHeroItem& record = msg.seals[i];
        if (record.id == 0) continue;
        auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(record.id));
        if (!seal) {
            Engine::EngineLog::Write(Engine::LogType::Warning,
                                     "other player: " + std::to_string(record.id) + " is no seal");
            continue;
        }
        // One number holds both values, stars in the low seven bits and the stripe above: 261 = 2
        // * 128 + 5 gives 5 stars and stripe 2.
        seal->Stars(static_cast<int>(record.level() & 0x7Fu));
        seal->Stripe(static_cast<int>(record.level() >> 7));
        seal->ParseProp(record.refine());
        // If two heroes share a uid the later seal wins, whereas the horse lookup returns the
        // first match.
        built->heroSeals[UidAt(built->heroList, i)] = std::move(seal);
    }
    return built;
}

std::shared_ptr<Seal::SealItem> OtherPlayerSeal::findSeal(int uid) const {
    const auto found = heroSeals.find(uid);
    return found == heroSeals.end() ? nullptr : found->second;
}

} // namespace Vek::Module::OtherPlayer
