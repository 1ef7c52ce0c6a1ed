#pragma once
// The soul feeding window (menu 73): the pack's souls and experience souls that one soul
// can eat, chosen by hand or automatically until the soul gains one level, the preview of
// the level and attribute the choice reaches, the account level a target level waits for,
// and the request. The item change that follows shows the gain and starts over.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "items/core/IItemSubSys.h"
#include "items/horseview/HorseSoulLines.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Inventory {
class ItemGrid;
class UIHuDTween;
} // namespace Vek::Module::Inventory
namespace Vek::Module::Props {
class Prop;
}
namespace Vek::Module::Widgets {
class MultiTweenProgress;
}

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulEnhancePanel : public Engine::CloneableComponent<HorseSoulEnhancePanel, UI::Window> {
public:
    static constexpr int kMenuId = 73;
    static constexpr int kAutoLevelsConst = 891, kAutoColoursConst = 892;
    static constexpr int kGainText = 251, kConfineText = 776;
    // The level-up effect waits for the success effect; a chosen icon flies to the soul.
    static constexpr float kLevelUpDelay = 0.3f, kFlySeconds = 0.5f;
    // Bar 1 shows the present experience, bar 0 the preview.
    static constexpr int kPresentBar = 1, kPreviewBar = 0;

    HorseSoulEnhancePanel();
    HorseSoulEnhancePanel(const HorseSoulEnhancePanel& other);
    ~HorseSoulEnhancePanel() override;
    std::string_view TypeName() const override { return "HorseSoulEnhancePanel"; }

    // The experience thresholds by colour, set by the opener.
    std::shared_ptr<HorseSoulExpSet> horseSoulExpSet;

    void InitPanel();
    // Without a soul: the fed soul again after a feed, else the window hides.
    void UpdateEnhanceView(const std::shared_ptr<HorseSoulItem>& soul);
    void OnHandleRightSoul(CommonUI::ItemIcon* icon);
    // True when the item was taken into the choice.
    bool SelectItem(const Inventory::ItemPtr& item);
    void UnSelectItem(const Inventory::ItemPtr& item);
    void OnAutoSelectClick();
    void OnEnhanceClick();
    void OnPackChange();
    void DeferHide();

    std::size_t Flying() const { return flying_.size(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fly(CommonUI::ItemIcon& icon);
    void Landed(Engine::GameObject* copy);
    Engine::Routine ShowLevelUp();
    void Preview();
    void ShowBars(const std::vector<std::int32_t>& exps);
    void ShowSuccess();
    void SelectChosen();
    std::vector<std::int32_t> Thresholds() const;
    int Levels() const;
    int ConfineFor(int target) const;

    // Held weakly: the grid and the widgets are children, gone before the window at teardown.
    Engine::Ref<Inventory::ItemGrid> grid_;
    Engine::Ref<Engine::UILabel> labelName_, labelLevelPre_, labelLevelShow_, labelAttrPre_, labelNumPre_,
        labelLevelNow_, labelAttrNow_, labelNumNow_, labelExistExp_, labelExpAdd_, confineLabel_;
    Engine::Ref<Engine::UISprite> soulSprite_;
    Engine::Ref<Widgets::MultiTweenProgress> progressBar_;
    Engine::Ref<Engine::GameObject> btnConfirm_, singleEffect_, levelUp_, flyPanel_, flyEnd_;
    Engine::Ref<Inventory::UIHuDTween> hud_;
    const Core::PB::HorseSoulExpConfig* horseSoulExpConfig_ = nullptr;
    std::shared_ptr<HorseSoulItem> currentItem_;
    std::vector<Inventory::ItemPtr> itemShow_;
    std::vector<Inventory::ItemPtr> choosedItem_;
    std::int64_t expAdd_ = 0;
    int toLevel_ = 0;
    bool isAddEnough_ = false;
    int levelNow_ = 0;
    int autocolor_ = 0;
    Inventory::ItemPtr ItemForAutoSelect;
    bool isAutoSelect_ = false;
    bool isEnhanceCicked_ = false;
    std::shared_ptr<HorseSoulItem> saveItem_;
    bool isEnhanceSuccess_ = false;
    std::int64_t expBeforeEnhance_ = 0;
    int levelBeforeEnhance_ = 0;
    std::shared_ptr<Props::Prop> propPre_, propPost_;
    std::string hudText_;
    Engine::Subscription packListener_;
    Engine::RoutineHandle levelUpRoutine_;
    std::vector<Engine::Ref<Engine::GameObject>> flying_;
};

} // namespace Vek::Module::Horse
