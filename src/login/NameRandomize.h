#pragma once
// Random lord names from the weighted name table: title + first name + second name,
// the second name and the title by sex. Role creation, the plunder opponents and the
// scripts share it, and with it one generator seeded from the clock.

#include "core/IModel.h"
#include "login/NameItem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {

class ConfigManager;
class RandomNameConfig;

class NameRandomize : public IModel {
public:
    static constexpr int MAN = 0;

    // Collaborator; Inject fills it from the application context, tests set it.
    ConfigManager* configManager = nullptr;
    std::shared_ptr<RandomNameConfig> config;

    void Inject(Engine::Injector& injector);

    // Takes the name table from the configuration manager.
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    InitState Status() const override { return status; }

    // A random name: 0 draws a man's name, any other value a woman's.
    std::string NextName(int sex) const;

    // The part that `r` selects from a weighted list: d = r mod total, then the first
    // item whose weight exceeds what is left of d. A list whose total is not positive
    // has nothing to select, and a total above the weights' sum may select nothing:
    // the part is then empty.
    static std::string Pick(const std::vector<NameItem>& list, std::int32_t total, std::uint32_t r);

    // The shared generator: each call answers a non-negative 31-bit number. Replacing
    // it (with a scripted source) affects every caller.
    static std::function<std::uint32_t()>& Random();

private:
    InitState status = InitState::None;
};

} // namespace Vek::Core
