#pragma once
// Follows the server's nation-war status word for the three war modes: writes the
// status record, keeps the mode flag, the thousand-people stage and the capitals, and
// remembers which mode's entry was opened last. The apply, cheer and ranking exchanges
// of the thousand-people war are not built yet.

#include "core/IModel.h"
#include "nationwar/union/NationWarStatus.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class PacketManager;
namespace PB {
class S_NationWar_Status_0x800;
}
} // namespace Vek::Core

namespace Vek::Module::NationWar {

class NWUnionService final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.NWUnionService";
    static constexpr int kOpened = 2, kEnded = 3, kUnionOpening = 5, kUnionEnd = 6;

    NWUnionService() = default;
    ~NWUnionService() override;

    Core::PacketManager* packetManager = nullptr;
    void Inject(Engine::Injector& injector);

    NationWarStatus nationWarStatus;
    std::vector<int> bornIds;
    std::array<std::string, 3> serverNames;
    bool IsOpenNW = true;
    ThousPeopleStage thpStage = ThousPeopleStage::Close;
    // The entry window opened last: 0 nation war, 1 union war, 2 thousand-people war.
    int NWType = 0;
    // The city list of an envoy route by path id (the union route table, not built yet).
    std::function<std::vector<int>(int pathId)> routeCities;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override { bornIds.clear(); }
    Core::InitState Status() const override { return status_; }

    void OnNationWarStatus(const Core::PB::S_NationWar_Status_0x800& message);
    bool IsCapital(int cityId) const;
    // The entry queries of the three modes.
    bool isShow() const;
    bool CanEnter() const { return !IsOpenNW && nationWarStatus.unionState() == kUnionOpening; }
    bool isEnd() const { return !IsOpenNW && nationWarStatus.unionState() == kUnionEnd; }
    bool CanNWEnter() const { return IsOpenNW && nationWarStatus.state() == kOpened; }
    std::vector<int> GetUnionConfig(int pathId) const;

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::NationWar
