#pragma once
// The horse module's start-up service: at game start and on data sync it gives every
// mounted hero its horse skill effects and initialises the horse farm data; at
// logout it forgets the hero-horse relations.

#include "core/IModel.h"

#include <cstdint>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Hero {
class UserHeroData;
}

namespace Vek::Module::Horse {

class HorseFarmItem;

class HorseManager final : public Core::IModel {
public:
    HorseFarmItem* horseFarmItem = nullptr;
    // The roster; the one of the hero wiring when not set.
    Hero::UserHeroData* heroes = nullptr;

    void Inject(Engine::Injector& injector);
    void Initialize() override { status = Core::InitState::Inited; }
    void Cleanup() override { status = Core::InitState::None; }
    void Logout() override { Clear(); }
    Core::InitState Status() const override { return status; }
    void Clear();
    void CleanConfig() {}

    void InitAllHeroes();
    // A hero who no longer rides a horse loses the horse's skill effects; a hero who
    // still rides one keeps them.
    void ClearHorseSkill(std::uint32_t heroUid);
    void InitHorseIdentifyData();

private:
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Horse
