/*
 * Sends the small hero requests through the packet session and applies the replies to the roster's
 * heroes, the tavern model and the talent table. Register hooks one handler per reply to this
 * object, and Unregister takes the same set off again. Handlers look their hero up by uid, write
 * the new values first and raise signals afterwards, so listeners read finished state. Talent
 * ownership is kept twice, in the service's talent table and on each hero, and MoveTalent changes
 * both together. Ports, hooks and signals may be unset and are then skipped.
 */
#include "heroes/service/HeroLineMessages.h"

#include "core/Debugger.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroService.h"
#include "heroes/service/HeroWords.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "net/PacketManager.h"
#include "proto/C_Hero_AvatarActivate_0x122.h"
#include "proto/C_Hero_Grogshop_0x127.h"
#include "proto/C_Hero_LightYoke_0x12B.h"
#include "proto/C_Hero_Luck_0x128.h"
#include "proto/C_Legend_Active_0x511.h"
#include "proto/S_Carmot_SetTalent_0x323.h"
#include "proto/S_Carmot_TalentChange_0x321.h"
#include "proto/S_Carmot_Upstep_0x320.h"
#include "proto/S_DarkHero_Distiny_0x330.h"
#include "proto/S_DarkHero_GrowUp_0x331.h"
#include "proto/S_Hero_AvatarActivate_0x122.h"
#include "proto/S_Hero_Grogshop_0x127.h"
#include "proto/S_Hero_LightYoke_0x12B.h"
#include "proto/S_Hero_Luck_0x128.h"
#include "proto/S_Legend_Active_0x511.h"
#include "startup/AppSignals.h"

namespace Vek::Module::Hero {

namespace {
namespace PB = Core::PB;
// The low four bits of a draw word hold the kind; C_HeroLuck0x128 puts the count above them.
constexpr std::uint32_t kDrawKindMask = 15;
// These replies report success as 0, unlike the ones compared with kSuccess, which is 1.
constexpr std::uint32_t kTalentSet = 0, kDarkAck = 0;
constexpr int kDrawFailed = 7, kCommonCountShort = 5, kGoldCountShort = 10;

template <class Signal>
void Raise(const std::shared_ptr<Signal>& signal) {
    if (signal) signal->Dispatch();
}

// The roster hero with a growth state, or none.
HeroInfo* Owned(HeroService& service, std::uint32_t uid) {
    // The result is a bare pointer to a hero the roster holds, so use it within one handler and do
    // not store it. Callers may read heroVO without a check, since a hero without one counts as
    // none.
    UserHeroData* roster = service.userHeroData;
    const auto hero = roster ? roster->Find(uid) : nullptr;
    return hero && hero->heroVO ? hero.get() : nullptr;
}

// A null hero passes through as a null bond, so callers need one check at the end of the chain.
YokeVO* BondOf(HeroInfo* hero, int bondId) {
    HeroYokeModel* bonds = hero ? HeroYokeModel::Of(*hero->heroVO) : nullptr;
    return bonds ? bonds->getYokeVO(bondId) : nullptr;
}

void SetTalentOf(HeroService& service, std::uint32_t uid, int talent) {
    if (HeroInfo* hero = Owned(service, uid)) hero->heroVO->carmotHeroTalent = talent;
}
} // namespace

HeroLineMessages::HeroLineMessages(HeroService& service) : service_(service) {}

HeroLineMessages::~HeroLineMessages() = default;

// Needs the service's roster in place: without it no step-up feed is made and upstep() stays null,
// while the reply callbacks are still added. The callbacks capture this object, so Unregister has
// to run before it is destroyed.
void HeroLineMessages::Register(Core::PacketManager& packets) {
    if (service_.userHeroData) {
        upstep_ = std::make_unique<HeroUpstepFeed>(packets, *service_.userHeroData, heroUpstepChangeSignal);
        // The feed's refusals show as the service's own messages.
        upstep_->showSystemMessage = [this](int messageId) {
            // The port is read when a message arrives, so one set after Register is still used.
            if (service_.ports.showSystemMessage) service_.ports.showSystemMessage(messageId);
        };
    }
    packets.AddCallback<PB::S_Hero_Grogshop_0x127>(this, [this](const auto& m) { S_HeroGrogshop0x127(m); });
    packets.AddCallback<PB::S_Hero_Luck_0x128>(this, [this](const auto& m) { S_HeroLuck0x128(m); });
    packets.AddCallback<PB::S_Hero_LightYoke_0x12B>(this, [this](const auto& m) { OnLightYoke(m); });
    packets.AddCallback<PB::S_Legend_Active_0x511>(this, [this](const auto& m) { OnLegendActive(m); });
    packets.AddCallback<PB::S_Carmot_Upstep_0x320>(this, [this](const auto& m) { OnCarmotUpstep(m); });
    packets.AddCallback<PB::S_Carmot_TalentChange_0x321>(this,
                                                         [this](const auto& m) { OnCarmotTalentChange(m); });
    packets.AddCallback<PB::S_Carmot_SetTalent_0x323>(this, [this](const auto& m) { OnCarmotSetTalent(m); });
    packets.AddCallback<PB::S_DarkHero_Distiny_0x330>(this, [this](const auto& m) { OnDarkDestiny(m); });
    packets.AddCallback<PB::S_DarkHero_GrowUp_0x331>(this, [this](const auto& m) { OnDarkGrowUp(m); });
    packets.AddCallback<PB::S_Hero_AvatarActivate_0x122>(this, [this](const auto& m) { OnAvatar(m); });
}

void HeroLineMessages::Unregister(Core::PacketManager& packets) {
    // The feed was built on this packet manager, so it goes first, while the manager is at hand;
    // upstep() is null again from here.
    upstep_.reset();
    packets.RemoveCallback<PB::S_Hero_Grogshop_0x127>(this);
    packets.RemoveCallback<PB::S_Hero_Luck_0x128>(this);
    packets.RemoveCallback<PB::S_Hero_LightYoke_0x12B>(this);
    packets.RemoveCallback<PB::S_Legend_Active_0x511>(this);
    packets.RemoveCallback<PB::S_Carmot_Upstep_0x320>(this);
    packets.RemoveCallback<PB::S_Carmot_TalentChange_0x321>(this);
    packets.RemoveCallback<PB::S_Carmot_SetTalent_0x323>(this);
    packets.RemoveCallback<PB::S_DarkHero_Distiny_0x330>(this);
    packets.RemoveCallback<PB::S_DarkHero_GrowUp_0x331>(this);
    packets.RemoveCallback<PB::S_Hero_AvatarActivate_0x122>(this);
}

void HeroLineMessages::C_Hero_LightYoke_0x12B(int opType, int mUuidId, int uuidId, int yoke, int type) {
    Core::PacketManager* packets = service_.packetManager;
    if (!packets) return;
    PB::C_Hero_LightYoke_0x12B request;
    request.heroUidA = static_cast<std::uint32_t>(mUuidId);
    request.uidB = static_cast<std::uint32_t>(uuidId);
    // Operation, bond and member type travel in one word; OnLightYoke takes the answer's word
    // apart with Words::Yoke.
    request.yokeId = Words::YokeWord(opType, yoke, type);
    packets->Session().Proto(request).Wait({0x12B}).Exec();
}

void HeroLineMessages::C_HeroGrogshop0x127() {
    if (Core::PacketManager* packets = service_.packetManager)
        packets->Session().Empty<PB::C_Hero_Grogshop_0x127>().Wait({0x127}).Exec();
}

void HeroLineMessages::C_HeroLuck0x128(int type, int count) {
    Core::PacketManager* packets = service_.packetManager;
    if (!packets) return;
    PB::C_Hero_Luck_0x128 request;
    // The type must stay below 16 or it would run into the count. A common draw of ten is 0 | 10
    // << 4 = 160, which is kCommonTen; a gold draw of ten is 1 | 160 = 161.
    request.type = static_cast<std::uint32_t>(type) | static_cast<std::uint32_t>(count) << 4;
    packets->Session().Proto(request).Wait({0x128}).Exec();
}

void HeroLineMessages::C_Hero_AvatarActivate_0x122(std::uint32_t avatarId, std::uint32_t opt) {
    Core::PacketManager* packets = service_.packetManager;
    if (!packets) return;
    PB::C_Hero_AvatarActivate_0x122 request;
    request.avatarId = avatarId;
    request.activate = opt;
    packets->Session().Proto(request).Wait({0x122}).Exec();
}

void HeroLineMessages::C_Legend_Active_0x511(std::uint32_t heroUid,
                                             const std::vector<std::shared_ptr<HeroInfo>>& heros) {
    Core::PacketManager* packets = service_.packetManager;
    if (!packets) return;
    PB::C_Legend_Active_0x511 request;
    request.uid = heroUid;
    // Null entries are skipped, and the request goes out even when no hero is left in the list.
    for (const auto& hero : heros)
        if (hero) request.heroUids.push_back(hero->uid());
    packets->Session().Proto(request).Wait({0x511}).Exec();
}

void HeroLineMessages::OnLightYoke(const PB::S_Hero_LightYoke_0x12B& reply) {
    if (reply.result != kSuccess) return;
    const auto word = Words::Yoke(reply.yokeId);
    HeroInfo* main = Owned(service_, reply.heroUidA);
    YokeVO* yoke = BondOf(main, word.bondId);
    // Covers three cases at once: a main hero the roster lacks, one without a bond model, and a
    // bond id it does not have.
    if (!yoke) return;
    const int member = static_cast<int>(reply.UidB);
    if (word.memberKind == Words::YokeOperation::kEquipMember) {
        // For a member that is not a hero, everything except putting on counts as taking off.
        if (word.operation != Words::YokeOperation::kPutOn) {
            yoke->getOff(member);
            return;
        }
        // The reply names the piece by uid alone, but putOn also wants its item id, so that is
        // looked up in the main hero's equipment. A piece not marked as yoked there is not placed.
        for (const auto& worn : IHeroItems::Current().HeroEquipment(reply.heroUidA))
            if (worn.yoked && worn.uid == reply.UidB) yoke->putOn(worn.itemId, member);
    } else if (word.operation == Words::YokeOperation::kTakeOff) {
        yoke->getOff(member);
        // Taking a hero out can change what the bond gives in battle, so it is worked out again
        // against the heroes now fighting.
        if (UserHeroData* roster = service_.userHeroData) yoke->refreshOnBattle(roster->GetFights());
    }
    // A hero put on arrives with the hero-change message (yokeMaster).
}

void HeroLineMessages::S_HeroGrogshop0x127(const PB::S_Hero_Grogshop_0x127& reply) {
    if (HeroGrogshopModel* tavern = service_.heroGrogshopModel) {
        tavern->commonSummonFree = static_cast<int>(reply.commonSummonFree);
        tavern->leftTime(static_cast<int>(reply.goldSummonTime));
        tavern->goldSummonCount = static_cast<int>(reply.goldSummonCount);
        // Dispatched after all three values are stored, so a listener never reads a mix of old and
        // new. The bubble below is refreshed even without a tavern model.
        tavern->infoSignal.Dispatch();
    }
    if (updateBubble) updateBubble();
}

void HeroLineMessages::S_HeroLuck0x128(const PB::S_Hero_Luck_0x128& reply) {
    if (reply.result == kSuccess) {
        std::vector<std::shared_ptr<HeroInfo>> heroes;
        // Built from the ids for the draw display alone; nothing here puts them in the roster.
        // Repeated ids give separate heroes, in the order drawn.
        for (std::uint32_t id : reply.heroList)
            heroes.push_back(HeroManager::createHero(static_cast<int>(id)));
        int kind = static_cast<int>(reply.type & kDrawKindMask);
        // The whole word is compared, not just the kind. 160 & 15 gives 0 and is replaced by 3,
        // while a gold ten, 161, keeps its kind 1 and opens no card window.
        if (reply.type == kCommonTen) {
            UpdateAutoLuck(reply.heroList);
            kind = kCommonTenKind;
        }
        if (HeroGrogshopModel* tavern = service_.heroGrogshopModel) tavern->luckSignal.Dispatch(kind, heroes);
        if (updateBubble) updateBubble();
        return;
    }
    // An unlisted result maps to 0, meaning no message; it is still logged and the bubble still
    // refreshed.
    const int message = reply.result == 0   ? kDrawFailed
                        : reply.result == 2 ? kCommonCountShort
                        : reply.result == 3 ? kGoldCountShort
                                            : 0;
    if (message != 0 && service_.ports.showSystemMessage) service_.ports.showSystemMessage(message);
    Core::Debugger::Log("[Lose] S_HeroLuck0x128 result=" + std::to_string(reply.result) +
                        "[0:lose, 1:success, 2:common count lose, 3:gold count lose] type=" +
                        std::to_string(reply.type) + " [0:normal, 1:gold]");
    if (updateBubble) updateBubble();
}

void HeroLineMessages::UpdateAutoLuck(const std::vector<std::uint32_t>& heroIds) {
    std::vector<int> cards;
    // Cards are shown as items, and a hero's card item id is its hero id plus HERO_FIX.
    for (std::uint32_t id : heroIds) cards.push_back(static_cast<int>(id) + IHeroItems::HERO_FIX);
    if (showDrawnCards) showDrawnCards(cards);
}

void HeroLineMessages::OnAvatar(const PB::S_Hero_AvatarActivate_0x122& reply) {
    // The avatars are stored before the signal, so listeners find the new set.
    if (service_.ports.setAvatars) service_.ports.setAvatars(reply.avatar);
    heroAvatarChange.Dispatch();
}

void HeroLineMessages::OnLegendActive(const PB::S_Legend_Active_0x511& reply) {
    // Logged ahead of the test so that refusals leave a trace too.
    Core::Debugger::Log("S_Legend_Active_0x511 result " + std::to_string(reply.result));
    if (reply.result == kSuccess) heroLegendChange.Dispatch(reply.uid);
}

void HeroLineMessages::OnCarmotUpstep(const PB::S_Carmot_Upstep_0x320& reply) {
    HeroInfo* hero = Owned(service_, reply.heroUid);
    if (!hero) return;
    // A failed step carries no stage: the stored one stands.
    if (reply.carmotStageSpecified()) {
        HeroVO& vo = *hero->heroVO;
        // The two levels are decoded from the stage and must change with it. Potential and effect
        // cache follow, because they have to be renewed from the new values.
        vo.carmotStage = reply.carmotStage();
        const auto levels = Words::Carmot(vo.carmotStage);
        vo.carmotBloodLv = levels.bloodLv;
        vo.carmotStageLv = levels.stageLv;
        vo.potentialChange();
        hero->cleanEffectCache();
    }
    Raise(carmotheroStageChange2);
}

// Keeps table and heroes in agreement. If talent 5 moves from hero 11 to hero 12, who held talent
// 8, then hero 11 gets talent 0, table[8] becomes 0, hero 12 gets talent 5 and table[5] becomes
// 12.
void HeroLineMessages::MoveTalent(int id, std::uint32_t heroUid) {
    auto& table = service_.talentHeroDic();
    // A hero the roster lacks: only the table learns the new holder.
    if (heroUid != 0 && !Owned(service_, heroUid)) {
        table[id] = heroUid;
        return;
    }
    // Clearing the former holder first also makes a repeated message harmless: if the holder is
    // the target itself, its talent drops to 0 here, the block below finds nothing to free, and
    // the same talent is set again.
    if (const auto holder = table.find(id); holder != table.end() && holder->second != 0)
        SetTalentOf(service_, holder->second, 0);
    if (HeroInfo* hero = heroUid != 0 ? Owned(service_, heroUid) : nullptr) {
        const int old = hero->heroVO->carmotHeroTalent;
        if (old != 0 && old != id)
            if (const auto held = table.find(old); held != table.end()) held->second = 0;
        hero->heroVO->carmotHeroTalent = id;
    }
    table[id] = heroUid;
}

void HeroLineMessages::OnCarmotTalentChange(const PB::S_Carmot_TalentChange_0x321& reply) {
    const int id = static_cast<int>(reply.id);
    // MoveTalent would add a missing id to the table, so talents not listed there are turned away
    // first.
    if (!service_.talentHeroDic().contains(id)) return;
    MoveTalent(id, reply.heroUid);
}

void HeroLineMessages::OnCarmotSetTalent(const PB::S_Carmot_SetTalent_0x323& reply) {
    if (reply.result != kTalentSet) return;
    const int id = static_cast<int>(reply.id);
    auto& table = service_.talentHeroDic();
    // A zero uid releases the talent; an id the table lacks has no holder to free, so nothing is
    // added.
    if (reply.heroUid == 0) {
        if (table.contains(id)) MoveTalent(id, 0);
        return;
    }
    HeroInfo* hero = Owned(service_, reply.heroUid);
    // A talent new to the table has no former holder, so just the hero's previous one is freed.
    // Hero 11 with talent 8 receiving talent 5 leaves table[8] = 0 and table[5] = 11.
    if (hero && !table.contains(id)) {
        const int old = hero->heroVO->carmotHeroTalent;
        if (old != 0)
            if (const auto held = table.find(old); held != table.end()) held->second = 0;
        table[id] = reply.heroUid;
        hero->heroVO->carmotHeroTalent = id;
        return;
    }
    MoveTalent(id, reply.heroUid);
}

void HeroLineMessages::OnDarkDestiny(const PB::S_DarkHero_Distiny_0x330& reply) {
    HeroInfo* hero = Owned(service_, reply.uid);
    if (reply.ack != kDarkAck || !hero) return;
    HeroVO& vo = *hero->heroVO;
    vo.darkHeroDestiny = static_cast<int>(reply.destinyId);
    // The cache mirrors the destiny and is written together with it; the step-up model is
    // refreshed once both are set.
    hero->darkDestinyCache = vo.darkHeroDestiny;
    vo.RefreshHeroUpStepModel();
}

void HeroLineMessages::OnDarkGrowUp(const PB::S_DarkHero_GrowUp_0x331& reply) {
    HeroInfo* hero = Owned(service_, reply.uid);
    if (reply.ack != kDarkAck || !hero || !reply.stageSpecified()) return;
    HeroVO& vo = *hero->heroVO;
    vo.darkHeroStage = reply.stage();
    // The second argument is false here, while SetDark in HeroService passes true; keep that
    // difference if the two are ever merged.
    const auto levels = Words::Dark(reply.stage(), false);
    vo.darkHeroDestiny = levels.destiny;
    hero->darkDestinyCache = levels.destiny;
    vo.darkDestinyLevel = levels.destinyLevel;
    vo.RefreshHeroUpStepModel();
    vo.potentialChange();
    hero->cleanEffectCache();
    // Raised last, when stage, destiny, step-up model and effect cache are all up to date.
    Raise(darkheroStageChange2);
}

} // namespace Vek::Module::Hero
