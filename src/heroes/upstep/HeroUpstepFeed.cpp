/*
 * Sends the two growth requests and applies their replies to the roster. The constructor hooks
 * both reply handlers to the packet manager and the destructor unhooks them, so the packet manager
 * and the roster must outlive the feed. A refused reply ends in ErrorLog. A granted step-up
 * changes the hero first, then starts the animation, then raises the shared signal, so listeners
 * find the new state.
 */
#include "heroes/upstep/HeroUpstepFeed.h"

#include "core/Debugger.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "net/PacketManager.h"
#include "proto/C_Hero_Growup_0x124.h"
#include "proto/C_Hero_Upstep_0x125.h"
#include "proto/S_Hero_Growup_0x124.h"
#include "proto/S_Hero_Upstep_0x125.h"
#include "startup/AppSignals.h"

#include <string>

namespace Vek::Module::Hero {

namespace {
constexpr std::uint32_t kSuccess = 1;

std::string Describe(const HeroVO& vo) {
    return "hero " + std::to_string(vo.uid()) + " at step " + std::to_string(vo.upstepLevel()) + ", " +
           std::to_string(vo.starLevel()) + " stars of colour " + std::to_string(vo.starColor()) +
           ", red point " + (vo.hasPointRed() ? "on" : "off");
}
} // namespace

HeroUpstepFeed::HeroUpstepFeed(Core::PacketManager& packets, UserHeroData& roster,
                               std::shared_ptr<Core::HeroUpstepChangeSignal> upstepSignal)
    : packets_(packets), roster_(roster), upstepSignal_(std::move(upstepSignal)) {
    // `this` is also the key the destructor removes the callbacks by. The lambdas hold a raw
    // pointer, so a callback left behind would run on a destroyed feed.
    packets_.AddCallback<Core::PB::S_Hero_Upstep_0x125>(
        this, [this](const auto& reply) { S_HeroUpstep0x125(reply); });
    packets_.AddCallback<Core::PB::S_Hero_Growup_0x124>(
        this, [this](const auto& reply) { S_HeroGrowup0x124(reply); });
}

HeroUpstepFeed::~HeroUpstepFeed() {
    packets_.RemoveCallback<Core::PB::S_Hero_Upstep_0x125>(this);
    packets_.RemoveCallback<Core::PB::S_Hero_Growup_0x124>(this);
}

void HeroUpstepFeed::C_HeroGrowup0x124(std::uint32_t uid, std::uint32_t pos) {
    Core::PB::C_Hero_Growup_0x124 request;
    request.uid = uid;
    request.pos = pos;
    packets_.Session().Proto(request).Wait({0x124}).Exec();
}

// A null `heros` sends an empty devoured list. Entries of a given list must not be null, as each
// one's uid is read.
void HeroUpstepFeed::C_HeroUpstep0x125(const HeroVO& hero,
                                       const std::vector<std::shared_ptr<HeroInfo>>* heros,
                                       std::uint32_t type) {
    Core::PB::C_Hero_Upstep_0x125 request;
    request.uid = hero.uid();
    request.type = type;
    if (heros) {
        std::string uids = "upstep uids ";
        for (const auto& card : *heros) {
            request.devoured.push_back(card->uid());
            uids += std::to_string(card->uid()) + " ";
        }
        Core::Debugger::Log(uids);
    }
    Core::Debugger::Log("HeroUpstep: asking for " + Describe(hero));
    packets_.Session().Proto(request).Wait({0x125}).Exec();
}

// The low 16 bits pick the message while the log keeps the full value: 0x20003 gives code 3 and so
// message 6. Code 1 is success and does not get here; codes above 3 show message 5.
void HeroUpstepFeed::ErrorLog(std::uint32_t result) {
    const std::uint32_t code = result & 0xFFFFu;
    const int message = code == 0 ? 7 : code == 2 ? 8 : code == 3 ? 6 : 5;
    Core::Debugger::LogWarning("hero growth request refused with result " + std::to_string(result));
    if (showSystemMessage) showSystemMessage(message);
}

void HeroUpstepFeed::S_HeroGrowup0x124(const Core::PB::S_Hero_Growup_0x124& reply) {
    if ((reply.result & 0xFFFFu) != kSuccess) ErrorLog(reply.result);
}

void HeroUpstepFeed::S_HeroUpstep0x125(const Core::PB::S_Hero_Upstep_0x125& reply) {
    if ((reply.result & 0xFFFFu) != kSuccess) {
        ErrorLog(reply.result);
        return;
    }
    if (const auto hero = roster_.Find(reply.uid); hero && hero->heroVO) {
        HeroVO& vo = *hero->heroVO;
        const int step = static_cast<int>(reply.stepLevel), grow = static_cast<int>(reply.growLevel);
        // Null when the hero has no step-up model of this class; the hero is still updated and
        // just the animation is left out.
        HeroUpstepModel* model = HeroUpstepModel::Of(vo);
        if (reply.type == kAuto) {
            vo.AutoToStarLevel(step, grow);
            if (model) model->startAutoAnimation.Dispatch(static_cast<int>(kAuto), step);
        } else {
            // The slot bits go in before the step level, because the model's OnUpstepLevel reads
            // them: a full set left from the old step would mark the next one CAN_ACTIVED.
            vo.SetGrowupLevel(grow);
            vo.SetUpstepLevel(step);
            if (model) model->startPlayAnimation.Dispatch();
        }
        Core::Debugger::Log("HeroUpstep: stepped up " + Describe(vo));
    } else {
        Core::Debugger::LogWarning("HeroUpstep: no hero " + std::to_string(reply.uid) + " in the roster");
    }
    if (upstepSignal_) upstepSignal_->Dispatch();
}

} // namespace Vek::Module::Hero
