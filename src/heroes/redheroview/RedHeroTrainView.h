#pragma once
// The training half of the red-hero window, shown while a hero trains (states 1 to 3):
// the training module as a star map, the selected star's name, description and first
// cost (an item cell that opens the item's detail window), and the train button (or a
// note when the star is already trained). Training a star checks its costs in the pack
// and asks first when raised items or heroes would be consumed. When a module is
// complete, the attributes it gave float up while the window plays its hero card.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "heroes/redheroview/StarMapShelf.h"
#include "items/core/ItemNum.h"

#include <memory>
#include <vector>

namespace Vek::Core::PB {
class RedHeroGrowupConfig;
}

namespace Vek::Module::Inventory {
class UIHuDTween;
}

namespace Vek::Module::Hero {

class ConstellationContainer;
class HeroInfo;
class RedHeroDragMask;
class RedHeroManager;
class RedHeroTrainModule;

class RedHeroTrainView : public Engine::CloneableComponent<RedHeroTrainView> {
public:
    static constexpr int kModuleText = 743;
    // The gains float one after another, this far apart.
    static constexpr float kGainStep = 0.5f;
    static constexpr int kNoColour = -1;

    RedHeroTrainView() = default;
    RedHeroTrainView(const RedHeroTrainView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroTrainView"; }

    // The star-map camera and the floating-text player of the gains (set by the window).
    Engine::GameObject* mainCamera = nullptr;
    Inventory::UIHuDTween* tweenView = nullptr;
    // Sky backgrounds by module colour (given by the window).
    void skies(std::vector<std::shared_ptr<Engine::Material>> materials) {
        maps_.skyboxM = std::move(materials);
    }

    void SetData(std::shared_ptr<HeroInfo> hero, RedHeroManager* manager);
    void resetModule(int id);
    void refreshActive();
    void onSelectedChange();
    void refreshButton();
    // The costs as shown: the star's items, the hero cards it takes, then the hero's own.
    void refreshItem();
    void OnClickItemDetail();
    const std::vector<Inventory::ItemNum>& costs() const { return items; }
    void onEvolveChange(int uid);
    void OnDragChange();
    void ToL();
    void ToR();
    // The train button.
    void OnClick();
    // The window's state-change animation floats the gains and hides the controls.
    void PlayAnimaitonStart();
    void PlayLableAnimation();

    const Core::PB::RedHeroGrowupConfig* selectedStar() const { return _vo; }
    int selectedId() const { return _selectedId; }
    ConstellationContainer* starMap() const { return cContainer; }

protected:
    void Awake() override;
    void ShowUi(bool shown);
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
    // The 2-D controls, hidden while the state-change show plays.
    Engine::Ref<Engine::GameObject> uiContainer;
    bool bound_ = false;
    std::shared_ptr<HeroInfo> _hero;
    RedHeroManager* _manager = nullptr;
    const RedHeroTrainModule* _trainModule = nullptr;
    const Core::PB::RedHeroGrowupConfig* _vo = nullptr;
    int _selectedId = 0;
    std::vector<Inventory::ItemNum> items;
    Engine::Subscription evolveListener_, mapListener_, dragListener_;
};

} // namespace Vek::Module::Hero
