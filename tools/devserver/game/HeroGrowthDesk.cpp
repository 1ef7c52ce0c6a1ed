#include "tools/devserver/game/HeroGrowthDesk.h"

#include "proto/C_Hero_Growup_0x124.h"
#include "proto/C_Hero_Upstep_0x125.h"
#include "proto/Codec.h"
#include "proto/S_Hero_Growup_0x124.h"
#include "proto/S_Hero_Upstep_0x125.h"
#include "tools/devserver/game/DemoHeroes.h"

namespace Vek::DevServer {

namespace {
namespace PB = Core::PB;
constexpr std::uint32_t kSuccess = 1, kRefused = 0, kSlots = 6;
} // namespace

void HeroGrowthDesk::Refuse(int opcode, bool refused) {
    std::lock_guard lock(mutex_);
    if (refused)
        refused_.insert(opcode);
    else
        refused_.erase(opcode);
}

HeroGrowthDesk::State& HeroGrowthDesk::Of(const std::string& user) {
    auto [at, made] = states_.try_emplace(user);
    if (made)
        for (const DemoHero& hero : DemoHeroList()) at->second[hero.uid] = {hero.stepLevel, hero.growLevel};
    return at->second;
}

std::vector<Reply> HeroGrowthDesk::Upstep(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_Upstep_0x125>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Hero_Upstep_0x125 reply;
    reply.uid = request->uid;
    reply.type = request->type;
    reply.result = kRefused;
    const auto hero = state.find(request->uid);
    if (hero != state.end() && !refused_.contains(0x125)) {
        ++hero->second.step;
        hero->second.grow = 0;
        reply.result = kSuccess;
    }
    reply.stepLevel = hero == state.end() ? 0 : hero->second.step;
    reply.growLevel = hero == state.end() ? 0 : hero->second.grow;
    return {Reply::Of(reply)};
}

std::vector<Reply> HeroGrowthDesk::Growup(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_Hero_Growup_0x124>(body);
    if (!request) return {};
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Hero_Growup_0x124 reply;
    reply.uid = request->uid;
    reply.result = kRefused;
    const auto hero = state.find(request->uid);
    if (hero != state.end() && request->pos < kSlots && !refused_.contains(0x124)) {
        hero->second.grow |= 1u << request->pos;
        reply.result = kSuccess;
    }
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
