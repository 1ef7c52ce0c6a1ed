#pragma once
// The essence panel (menu 391) of one offered jewel family: how much essence to make,
// the family's jewels (the automatic choice fills the first essence's worth), the
// chosen experience on a lap-by-lap bar, and the make request. Clicks are debounced.

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "items/core/IItemSubSys.h"
#include "items/gemrefine/EssenceChoice.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <functional>
#include <vector>

namespace Vek::Core::PB {
class ItemCraftConfig;
}
namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine
namespace Vek::Module::CommonUI {
class ItemIcon;
}
namespace Vek::Module::Widgets {
class CountField;
}
namespace Vek::Module::Inventory {
class ItemGrid;
}

namespace Vek::Module::GemRefine {

using Inventory::ItemPtr;

// The bar's widgets: the filled image and the "shown/expRate" label, stepped per frame.
class GRFProgressBar : public Engine::CloneableComponent<GRFProgressBar, UI::MView> {
public:
    GRFProgressBar() = default;
    GRFProgressBar(const GRFProgressBar& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GRFProgressBar"; }

    GRFBarRun run;
    void Initialization(float rt, float sp, bool isAdd);
    void PlayContune(int total, bool isadd, bool iep, int nlu);

protected:
    void Awake() override;
    void Update() override;

private:
    void Draw();

    // Held weakly: children of the bar. The image being filled is always the bar image.
    Engine::Ref<Engine::UISprite> imageBar_b, userImageBar;
    Engine::Ref<Engine::UILabel> expLabel;
};

class GemRefinePanelView : public Engine::CloneableComponent<GemRefinePanelView, UI::Window> {
public:
    static constexpr int kMenuId = 391, kItemGetMenu = 80, kNoneLeftMessage = 1202, kEnoughMessage = 1203,
                         kNothingToMakeMessage = 1208, kCraftedMessage = 1211, kNothingChosenMessage = 376;
    static constexpr float kDebounce = 0.3f;
    // A hand pick's picture flies faster than the automatic choice's, which start apart.
    static constexpr float kHandFlySeconds = 0.2f, kAutoFlySeconds = 0.3f, kAutoFlyGap = 0.3f;
    static constexpr Engine::Vector3 kEssencePlace{-183.f, 60.f, 0.f};
    static constexpr int DIAMOND_LEVEL = 15;
    static constexpr const char* STR_SELECT_REFINE = "{0}/{1}";
    // The jewel list's order: lower level first.
    static int ChangeListNum(const ItemPtr& a, const ItemPtr& b);

    GemRefinePanelView() = default;
    GemRefinePanelView(const GemRefinePanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemRefinePanelView"; }

    // The panel's allowance: the full-level count from the limit level on, else today's rest.
    int gemRefineNum() const;
    void updateCountField(int value);
    void AddMakeNum();
    void DelMakeNum();
    // Another family's tile while the panel shows: the panel again for that family.
    void OnOpenEssence(const Core::PB::ItemCraftConfig* c);
    void OnHandleRightRefine(CommonUI::ItemIcon* icon);
    void OnMakeRefine();
    void OnBackEssence(const std::vector<ItemPtr>& items);
    const std::vector<ItemPtr>& ItemShow() const { return itemShow; }
    std::vector<ItemPtr> ChoosedItem() const;
    const EssenceChoice& Choice() const { return choice; }
    // The pictures in flight toward the refining sprite.
    std::size_t Flying() const { return flying.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialization();
    void OnHideDestroy();
    void ShowRightContainer();
    void OnAutoSelect(bool isAdd);
    void ShowLeftContainer(bool isAdd);
    void UpdataLabel();
    void SetTextCount();
    bool isValid();
    void SyncGrid();
    void ShowEffect();
    void DropEffect();
    void FlyEffect(CommonUI::ItemIcon& icon, float seconds);
    void FlyEffectList();
    void Landed(Engine::GameObject* copy);
    // A chosen jewel was crafted before: making essence of it asks first.
    bool IsHaveEssence() const;
    CommonUI::ItemIcon* IconOf(const ItemPtr& item) const;

    const Core::PB::ItemCraftConfig* refinConfig = nullptr;
    Inventory::ItemGrid* grid = nullptr;
    Widgets::CountField* countField = nullptr;
    GRFProgressBar* progressBar = nullptr;
    // Held weakly: children of the window, gone before it at teardown.
    Engine::Ref<Engine::UILabel> makeRefineLabel, selectRefineLabel;
    Engine::Ref<Engine::GameObject> AddEffectObject;
    std::vector<ItemPtr> itemShow;
    EssenceChoice choice;
    std::vector<ItemPtr> changeList;
    int enterBarNum = 0;
    int shownMake = 0;
    float lastClickTime = -1000.f;
    bool settingCount_ = false;
    std::vector<std::function<void()>> unlisten_;
    Engine::Ref<Engine::GameObject> effectRefine;
    std::vector<Engine::Ref<Engine::GameObject>> flying;
    std::vector<Engine::Ref<CommonUI::ItemIcon>> flyIconList;
};

} // namespace Vek::Module::GemRefine
