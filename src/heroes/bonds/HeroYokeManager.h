#pragma once
// Every owned hero's bond records per bond row, so that a change of the fighting
// heroes or of one hero's equipment refreshes exactly the records it concerns. The
// hero service calls initYoke with the first hero list, then addHero and
// refreshFormation as heroes arrive.

#include "core/IModel.h"
#include "engine/inject/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::UIFormation {
class FormationHeroViewChangeSignal;
}

namespace Vek::Module::Hero {

class HeroInfo;
class YokeVO;

class HeroYokeManager : public Core::IModel {
public:
    struct YokeVOContainer {
        int type = 0;
        std::vector<YokeVO*> list;
    };

    ~HeroYokeManager() override;
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    void initYoke();
    void addHero(HeroInfo& hero);
    HeroInfo* removeHero(HeroInfo* hero);
    void refreshFormation();
    void refreshEquip(std::uint32_t heroUid);
    // Game start: every bound item an owned hero wears goes onto the hero's bond that it
    // matches, then the worn members of the wearing heroes' bonds are recomputed.
    void refreshAllEquip();
    void ResetId(HeroInfo& hero);
    void Clear();
    const std::map<int, YokeVOContainer>& containers() const { return vos_; }

    std::shared_ptr<UIFormation::FormationHeroViewChangeSignal> formationHeroChange;

private:
    void Unfollow();

    Core::InitState status_ = Core::InitState::None;
    std::map<int, YokeVOContainer> vos_;
    bool isInit_ = false;
    Engine::ListenerId formationListener_ = 0, equipListener_ = 0;
};

} // namespace Vek::Module::Hero
