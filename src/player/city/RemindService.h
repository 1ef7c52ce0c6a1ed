#pragma once
// Reminders: features raise and lower reminders by id; within a group only the
// raised reminder with the lowest priority number is shown, as a bubble on the
// home-city structure and menu its row names, so features sharing a structure
// never stack bubbles there.

#include "core/Hook.h"
#include "core/IModel.h"
#include "player/city/CityTableRows.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::ImperialCity {

class ImperialCityService;

class RemindService : public Core::IModel {
public:
    using RemindConfig = Core::PB::RemindConfig;
    // Priorities share the index key with the group (priority | group << 8).
    static constexpr std::int32_t kPriorityLimit = 256;

    static Core::Hook<RemindService*> instance;

    RemindService();
    ~RemindService() override;

    Core::ConfigManager* configManager = nullptr;
    // The home city that shows the bubbles; the shared instance when unset.
    ImperialCityService* cityService = nullptr;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return Core::InitState::Inited; }

    void Set(std::int32_t id);
    void UnSet(std::int32_t id);
    void Change(const RemindConfig& row, std::int32_t value);
    void ClearRemind(const RemindConfig& row);
    void ExecRemind(const RemindConfig& row);

private:
    std::int32_t LowestRaised(std::int32_t group) const;
    ImperialCityService* City() const;

    std::shared_ptr<RemindTable> table_;
    std::vector<std::vector<std::int32_t>> remind_table;
    std::map<std::int32_t, const RemindConfig*> rev_dict;
    std::int32_t priomax = 0;
};

} // namespace Vek::Module::ImperialCity
