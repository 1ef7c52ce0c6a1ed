/*
 * Turns one hero-info message into owned heroes and hands the whole list to the roster in a single
 * call. The feed listens from construction to destruction, registered under its own address, and a
 * message runs straight through OnHeroInfo. Each hero gets its levels and accessories before its
 * attribute lists are bound, and the roster receives it only after that.
 */
#include "heroes/core/HeroRosterFeed.h"

#include "core/Debugger.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "net/PacketManager.h"
#include "proto/S_Hero_Info_0x120.h"

#include <string>

namespace Vek::Module::Hero {

namespace {
// Highest state accepted from the message; a state added after Exit_Team would be treated as
// unknown until this bound moves with it.
constexpr std::uint32_t kLastState = static_cast<std::uint32_t>(HeroState::Exit_Team);
}

HeroRosterFeed::HeroRosterFeed(Core::PacketManager& packets, UserHeroData& roster)
    : packets_(packets), roster_(roster) {
    packets_.AddCallback<Core::PB::S_Hero_Info_0x120>(this,
                                                      [this](const auto& message) { OnHeroInfo(message); });
}

// The callback captures this, so it must be gone before the feed is.
HeroRosterFeed::~HeroRosterFeed() { packets_.RemoveCallback<Core::PB::S_Hero_Info_0x120>(this); }

void HeroRosterFeed::OnHeroInfo(const Core::PB::S_Hero_Info_0x120& message) {
    // Set before the loop, so the heroes are created under the new level; without a provider
    // neither level is touched.
    if (accountLevel) {
        HeroInfo::accountLevel = accountLevel();
        roster_.level = HeroInfo::accountLevel;
    }
    UserHeroData::HeroList heroes;
    for (const auto& data : message.heros) {
        auto hero = HeroInfo::CreateOwned(static_cast<int>(data.id), data.uid, false);
        if (!hero) continue; // logged by the record
        if (data.state > kLastState) {
            Core::Debugger::LogWarning("hero " + std::to_string(data.uid) + " has unknown state " +
                                       std::to_string(data.state) + "; kept idle");
        } else {
            hero->state(static_cast<HeroState>(data.state));
        }
        hero->heroVO->InitLevel(static_cast<int>(data.stepLevel), static_cast<int>(data.growLevel));
        // Before the attribute lists are first read, so the accessory list holds them.
        IHeroItems::Current().InitAccessories(data.uid, data.accessories);
        hero->initPropList();
        heroes.push_back(std::move(hero));
    }
    roster_.InitHeros(heroes);
    Core::Debugger::Log("HeroRoster: " + std::to_string(roster_.GetAllRef().size()) + " heroes, " +
                        std::to_string(roster_.GetFights().size()) + " fighting, total battle points " +
                        std::to_string(roster_.TotalBattlePoints()));
}

} // namespace Vek::Module::Hero
