#pragma once
// The growth half of the red-hero window: the hero's growth module as a star map, the
// selected star's name, attributes (each with the hero's sum so far) and first cost
// (an item cell that opens the item's detail window), the activation buttons (or why
// they are hidden), and the red points of the gift and spell entries. The next star to activate is selected;
// a growth reply lights it and the camera flies on to the following star half a second later. A complete line
// shows its last module with every star lit and no controls.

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
class RedHeroGrowUpModule;

class RedHeroGrowUpView : public Engine::CloneableComponent<RedHeroGrowUpView> {
public:
    // The complete state selects this star and lights the stars before it as well.
    static constexpr int kCompleteStar = 6;
    static constexpr int kBeyondNextText = 206, kActivatedText = 832;
    static constexpr int kGiftMenu = 347, kSpellMenu = 349;
    static constexpr float kNextStarDelay = 0.5f;
    // On a screen with a notch the controls' block keeps this far from each side.
    static constexpr int kNotchInset = 60;

    RedHeroGrowUpView() = default;
    RedHeroGrowUpView(const RedHeroGrowUpView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "RedHeroGrowUpView"; }

    // The star-map camera (set by the window).
    Engine::GameObject* mainCamera = nullptr;
    // Sky backgrounds by module colour (given by the window).
    void skies(std::vector<std::shared_ptr<Engine::Material>> materials) {
        maps_.skyboxM = std::move(materials);
    }

    void SetData(std::shared_ptr<HeroInfo> hero, int growState, int growProgress, RedHeroManager* manager,
                 bool isEnd);
    void reset();
    void resetModule(int id);
    // Lights the stars before `p` (-1: the activated ones; every star when complete).
    void refreshActive(int p);
    void playTo(int id);
    void onSelectedChange();
    void resetLable();
    void refreshItem();
    void refreshPops();
    void OnClickItemDetail();
    void resetButton();
    void resetRedPoint();
    void onGrowChange(int uid, int p, bool stateChanged);
    void ToL();
    void ToR();
    void OnDragChange();
    void OnClickActive();
    void OnClickActiveAll();
    // The gift tree (given the hero) and the spells.
    void OnClickGift();
    void OnClickSpell();
    // The window's state-change animation hides the controls.
    void HideControls();

    const Core::PB::RedHeroGrowupConfig* selectedStar() const { return _vo; }
    int selectedId() const { return _selectedId; }
    ConstellationContainer* starMap() const { return cContainer; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The window may hand the hero over before the view wakes.
    void Bind();
    int StarCount() const;
    // The module's star at `index`, the last one past its end; none without stars.
    const Core::PB::RedHeroGrowupConfig* StarAt(int index) const;
    void Step(int by);

    StarMapShelf maps_;
    ConstellationContainer* cContainer = nullptr;
    Engine::Ref<RedHeroDragMask> dragMask;
    // The 2-D controls, the holder of the attribute rows, and the red points of the
    // gift and spell entries.
    Engine::Ref<Engine::GameObject> uiContainer, propsContainer, giftRedPoint, spellRedPoint;
    bool bound_ = false;

    std::shared_ptr<HeroInfo> _hero;
    RedHeroManager* _manager = nullptr;
    const RedHeroGrowUpModule* _module = nullptr;
    const Core::PB::RedHeroGrowupConfig* _vo = nullptr;
    bool isEnd = false;
    int growProgress = 0;
    int _selectedId = 0;
    // Game time at which the camera flies to the next star; negative when none waits.
    double playAt_ = -1;

    Engine::Subscription managerListeners_[2], mapListener_, dragListener_;
};

} // namespace Vek::Module::Hero
