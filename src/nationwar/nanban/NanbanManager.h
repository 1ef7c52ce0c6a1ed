#pragma once
// The barbarian-war mode runs in the scripts; the client keeps only its gate: the mode's
// menu shows once the service is initialised and the lord has reached the level of
// constant 1723.

#include "core/Hook.h"
#include "core/IModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class UserData;
}

namespace Vek::Module::NationWar {

class NanbanManager final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.NanbanManager";
    static constexpr int kMenuLevel = 1723;

    std::shared_ptr<Core::UserData> useData;
    // The integer list of a constant (empty when missing); the wiring reads the table.
    Core::Hook<std::vector<int>(int id)> constvarConfigset{"NanbanManager.constvarConfigset"};
    void Inject(Engine::Injector& injector);

    void Initialize() override { status_ = Core::InitState::Inited; }
    void Cleanup() override { status_ = Core::InitState::None; }
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    bool IsShowMenu() const;

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::NationWar
