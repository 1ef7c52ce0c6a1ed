#include "nationwar/union/NWUnionService.h"

#include "engine/inject/Injector.h"
#include "net/PacketManager.h"
#include "proto/S_NationWar_Status_0x800.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

constexpr std::uint32_t kThpOpen = 3;

std::string DisplayName(const std::string& entry) {
    std::string name = " ";
    for (const char c : entry)
        if (c != ',') name += c;
    return name;
}

} // namespace

NWUnionService::~NWUnionService() {
    if (status_ != Core::InitState::None) Cleanup();
}

void NWUnionService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
}

void NWUnionService::Initialize() {
    if (packetManager)
        packetManager->AddCallback<Core::PB::S_NationWar_Status_0x800>(
            this, [this](const Core::PB::S_NationWar_Status_0x800& message) { OnNationWarStatus(message); });
    status_ = Core::InitState::Inited;
}

void NWUnionService::Cleanup() {
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_NationWar_Status_0x800>(this);
    status_ = Core::InitState::None;
}

void NWUnionService::OnNationWarStatus(const Core::PB::S_NationWar_Status_0x800& message) {
    const std::uint32_t word = message.status;
    const std::uint32_t country = word & 7u;
    IsOpenNW = (country >= 1 && country <= 3) || (word >> 5) == kThpOpen;
    thpStage = static_cast<ThousPeopleStage>(word >> 5);
    const int target = static_cast<int>((word >> 3) & 3u);
    static constexpr std::array<std::array<int, 2>, 4> kAllies{{{1, 2}, {0, 2}, {0, 1}, {3, 3}}};
    nationWarStatus.allyCountry = kAllies[static_cast<std::size_t>(target)];
    nationWarStatus.targetCountry(target);
    nationWarStatus.state(0);
    nationWarStatus.unionState(NationWarStatus::kUnionClosed);
    if (country > 3)
        nationWarStatus.unionState(static_cast<int>(country));
    else
        nationWarStatus.state(static_cast<int>(country));
    if (message.spawnsSpecified()) {
        const std::uint32_t spawns = message.spawns();
        bornIds = {static_cast<int>(spawns & 0x7Fu), static_cast<int>((spawns >> 7) & 0x7Fu),
                   static_cast<int>(spawns >> 14)};
    }
    if (message.serversSpecified()) {
        std::size_t start = 0, index = 0;
        const std::string& text = message.servers();
        while (index < serverNames.size() && start <= text.size()) {
            const std::size_t bar = std::min(text.find('|', start), text.size());
            serverNames[index++] = DisplayName(text.substr(start, bar - start));
            start = bar + 1;
        }
    }
}

bool NWUnionService::isShow() const {
    if (IsOpenNW) return false;
    return nationWarStatus.state() == kEnded || nationWarStatus.unionState() != NationWarStatus::kUnionClosed;
}

bool NWUnionService::IsCapital(int cityId) const {
    return std::find(bornIds.begin(), bornIds.end(), cityId) != bornIds.end();
}

std::vector<int> NWUnionService::GetUnionConfig(int pathId) const {
    return routeCities ? routeCities(pathId) : std::vector<int>{};
}

} // namespace Vek::Module::NationWar
