#pragma once
// The devour window (menu 112): the pack's jewels of the target's type below the food
// limit, picked by hand or automatically up to the next level, a preview of the level
// and attribute they give, the lord-level cap, and the devour request. A hand pick
// flies from its icon into the target and counts in the preview when it lands. The server's
// item change removes the food and raises the target; the window then shows the gain.
// JewelDevourMediator refreshes the candidates whenever the pack changes.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "items/jewelview/DevourPicks.h"
#include "items/jewelview/DevourRules.h"
#include "ui/framework/Window.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
}
namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
class UIImage;
} // namespace Vek::Module::CommonUI
namespace Vek::Module::Props {
class Prop;
}
namespace Vek::Module::Widgets {
class MultiTweenProgress;
}

namespace Vek::Module::Inventory {

class ItemGrid;
class JewelItem;
class SubSysJewel;
class UIHuDTween;
class UpdatePackViewSignal;

// What the jewel windows read of the player and the pack; the wiring fills it.
struct JewelViewServices {
    Core::Hook<std::shared_ptr<Core::UserData>> userData{"JewelViewServices.userData"};
    Core::Hook<std::shared_ptr<UpdatePackViewSignal>> updatePackView{"JewelViewServices.updatePackView"};
    // The attributes of a jewel type at a level.
    Core::Hook<std::shared_ptr<SubSysJewel>> jewelSubSys{"JewelViewServices.jewelSubSys"};
    Core::Hook<void(const std::string& clip)> playSound{"JewelViewServices.playSound"};
    static JewelViewServices current;
};

class JewelDevourView;

class JewelDevourMediator {
public:
    explicit JewelDevourMediator(JewelDevourView& view);
    ~JewelDevourMediator();
    JewelDevourMediator(const JewelDevourMediator&) = delete;
    JewelDevourMediator& operator=(const JewelDevourMediator&) = delete;

private:
    JewelDevourView* view_;
    Engine::ListenerId listener_ = 0;
};

class JewelDevourView : public Engine::CloneableComponent<JewelDevourView, UI::Window> {
public:
    static constexpr int kMenuId = 112, kExpConst = 64, kFullLevelConst = 1488, kNothingMessage = 131,
                         kTopMessage = 288, kCapMessage = 289, kCraftedMessage = 1211, STR_LEVEL = 459,
                         STR_JEWEL_CONFINE = 775, STR_ALREADY_FULL_LEVEL = 36, STR_GAIN = 344,
                         STR_EXPERIENCE = 475;
    static constexpr float kSendDelay = 0.5f, kFlySeconds = 0.5f, kGainRise = 50.f, kFloatStep = 0.3f;
    // The border of the target per quality colour 0 to 6.
    static constexpr std::array<const char*, 7> border_name = {"T_JW_Empty",   "T_JW_Empty",   "T_JW_Border2",
                                                               "T_JW_Border3", "T_JW_Border4", "T_JW_Border5",
                                                               "T_JW_Border6"};
    static constexpr const char* kDevourSound = "audio_gem_devour";

    JewelDevourView() = default;
    JewelDevourView(const JewelDevourView& other) : CloneableComponent(other) {}
    ~JewelDevourView() override;
    std::string_view TypeName() const override { return "JewelDevourView"; }

    void Source(std::shared_ptr<JewelItem> jewel);
    const std::shared_ptr<JewelItem>& Source() const { return source; }
    void ClickItem(CommonUI::ItemIcon* icon);
    void AutoSelect();
    void OnClickDevour();
    void ItemListChange();
    void UpdateView(bool count);
    const std::vector<std::shared_ptr<JewelItem>>& Selected() const { return picks.selected(); }
    // The experience table T (constant 64): the total experience each level needs.
    static std::vector<std::int32_t> ExpTable();
    // Constant 1488: jewels at this level or above are never food.
    static int FullLevelLimit();
    int targetLev = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Leave();
    void ChangeUpdateJewel();
    // Name, picture, level and first attribute of the target, then the experience preview.
    void UpdateJewel(bool count);
    void CacheTarget();
    static void Play(const Engine::Ref<Engine::GameObject>& effect);
    void UpdateExp(bool count);
    void Candidates();
    void Mark();
    void Send();
    void FlyEffect(CommonUI::ItemIcon& icon, const std::shared_ptr<JewelItem>& jewel);
    void Landed(Engine::GameObject* copy, const std::shared_ptr<JewelItem>& jewel);
    void DropFlights();
    int TargetConfine(int level) const;

    std::shared_ptr<JewelItem> source;
    // The picture asked for last; a picture that arrives for another is dropped.
    std::string assetTemp;
    // The target's base attributes when it was last shown.
    std::optional<std::vector<std::shared_ptr<Props::Prop>>> propCache;
    std::vector<std::shared_ptr<JewelItem>> materials;
    DevourPicks picks;
    std::vector<Engine::Ref<Engine::GameObject>> flying;
    int lvlCache = 0, expCache = 0;
    int changeId_ = 0;
    ItemGrid* jewelGrid = nullptr;
    Engine::Ref<CommonUI::UIImage> jewelIcon_;
    Engine::Ref<Engine::UISprite> imageJewelBorder_;
    Engine::Ref<Engine::UILabel> nameLabel_, levelText0_, levelValue0_, propText0_, propValue0_, levelText1_,
        levelValue1_, propText1_, propValue1_, expLabel_, expGainLabel_, confineLabel_;
    // Bar 0 the target now, bar 1 the preview.
    Engine::Ref<Widgets::MultiTweenProgress> expProgess_;
    Engine::Ref<Engine::GameObject> devourButton_, devourMaxLv_, flyPanel_, effect_, flyEnd_, levelUp_;
    UIHuDTween* hud_ = nullptr;
    std::unique_ptr<JewelDevourMediator> mediator_;
};

} // namespace Vek::Module::Inventory
