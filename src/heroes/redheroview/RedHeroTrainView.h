#pragma once
// The training half of the red-hero window, shown while a hero trains (states 1 to 3):
// the training module as a star map, the selected star's name, description and first
// cost, and the train button (or a note when the star is already trained). Training a
// star checks its costs in the pack and asks first when raised items or heroes would
// be consumed.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "heroes/redheroview/StarMapShelf.h"

#include <memory>
#include <vector>

namespace Vek::Core::PB {
class RedHeroGrowupConfig;
}

namespace Vek::Module::Hero {

class ConstellationContainer;
class HeroInfo;
class RedHeroDragMask;
class RedHeroManager;
class RedHeroStarModule;

class RedHeroTrainView : public Engine::CloneableComponent<RedHeroTrainView> {
public:
    static constexpr int kModuleText = 743;

    RedHeroTrainView() = default;
    RedHeroTrainView(const RedHeroTrainView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroTrainView"; }

    // The star-map camera (set by the window).
    Engine::GameObject* mainCamera = nullptr;
    // Sky backgrounds by module colour (given by the window).
    void skies(std::vector<std::shared_ptr<Engine::Material>> materials) {
        maps_.skyboxM = std::move(materials);
    }

    void SetData(std::shared_ptr<HeroInfo> hero, RedHeroManager* manager);
    void resetModule(int id);
    void refreshActive();
    void onSelectedChange();
    void refreshButton();
    void onEvolveChange(int uid);
    void OnDragChange();
    void ToL();
    void ToR();
    // The train button.
    void OnClick();
    // The window's state-change animation hides the controls.
    void PlayAnimaitonStart();

    const Core::PB::RedHeroGrowupConfig* selectedStar() const { return _vo; }
    int selectedId() const { return _selectedId; }
    ConstellationContainer* starMap() const { return cContainer; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The window may hand the hero over before the view wakes.
    void Bind();
    int StarCount() const;
    bool Trained(int star) const;
    void Step(int by);

    StarMapShelf maps_;
    ConstellationContainer* cContainer = nullptr;
    Engine::Ref<RedHeroDragMask> dragMask;
    bool bound_ = false;
    std::shared_ptr<HeroInfo> _hero;
    RedHeroManager* _manager = nullptr;
    const RedHeroStarModule* _trainModule = nullptr;
    const Core::PB::RedHeroGrowupConfig* _vo = nullptr;
    int _selectedId = 0;
    Engine::Subscription evolveListener_, mapListener_, dragListener_;
};

} // namespace Vek::Module::Hero
