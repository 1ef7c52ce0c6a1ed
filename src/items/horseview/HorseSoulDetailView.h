#pragma once
// The soul detail window (menu 74) of a fitted soul: its name, the attribute of its level
// and of the next, the experience toward it, the hole attribute while its slot is an
// awakening hole, and the remove button that hands the soul to the horse window. It
// closes once a soul was moved.

#include "items/core/IItemSubSys.h"
#include "items/horseview/HorseSoulLines.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulDetailView : public Engine::CloneableComponent<HorseSoulDetailView, UI::Window> {
public:
    static constexpr int kMenuId = 74;
    static constexpr int kAwakeMenu = 210;
    static constexpr int kTopLevelMessage = 373;

    HorseSoulDetailView();
    HorseSoulDetailView(const HorseSoulDetailView& other);
    ~HorseSoulDetailView() override;
    std::string_view TypeName() const override { return "HorseSoulDetailView"; }

    std::function<void(const Inventory::ItemPtr&)> onDisarmHorseSoul;
    std::function<void(const std::shared_ptr<HorseSoulItem>&)> onOpenEnhanceHorseSoulView;
    std::shared_ptr<HorseSoulItem> currentItem;
    // The experience thresholds by colour, set by the opener.
    std::shared_ptr<HorseSoulExpSet> horseSoulExpSet;

    // True hides the feed, remove and awaken buttons (another player's soul); false
    // leaves them as they are.
    void disableBtn(bool value);
    void UpdateView();
    void OnDisarmHorseSoulClick();
    // A soul at its top level eats nothing.
    void OnOpenEnhanceHorseSoulViewClick();
    // Opens the awakening window on this soul, then hides this one.
    void OnShowHorseSoulAwakeView();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool AwakeOffered() const;

    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UISprite> soulSprite_;
    Engine::Ref<Engine::UILabel> soulName_, labelPropVale0Ex_, labelPropVale1Ex_, labelDesEx_;
    Engine::Ref<Engine::GameObject> btnDisarm_, btnEnhance_, btnOpenHorseSoul_;
    SoulLines soulLines_;
    bool disableBtn_ = false;
};

} // namespace Vek::Module::Horse
