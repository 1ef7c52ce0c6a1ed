#pragma once
// The lineage window (menu 701): a source horse (picked in menu 702) passes its growth to
// a target horse (picked in menu 703). The window shows the free inheritances or the
// material the source's hole count or colour asks, refuses a pair whose source's second
// skill names the target's kind, confirms the cost and asks the server; the result plays
// an effect and then presents the target's new kind with its attributes.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "items/core/IItemSubSys.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Horse {

class HLSourceView;
class HLTargetView;
class HorseAnimation;
class HorseItem;
class HorseLineageInfo;
class HorseLineageModel;

class HorseLineageView : public Engine::CloneableComponent<HorseLineageView, UI::Window> {
public:
    static constexpr int kMenuId = 701, kSourceMenu = 702, kTargetMenu = 703;
    static constexpr int kNoSourceMessage = 1035, kNoTargetMessage = 1036, kPaidConfirmMessage = 1039,
                         kFreeConfirmMessage = 1040, kNoCandidateMessage = 1055, kPairRefusedMessage = 1059,
                         kRulePage = 24;
    static constexpr int kHeldMaterialItem = 327, kHoleForColour = 6, kSkillPairLevel = 6;
    static constexpr int kPropLabels = 8;
    static constexpr const char* kMaterialKey = "horselineage";
    static constexpr float kEffectSeconds = 1.9f;

    // A source of awakening level 6 or more whose second skill names the target's kind may
    // not pass to that target.
    static bool PairRefused(const HorseItem& source, const HorseItem& target);
    // The number that picks the material entry: the hole count, or the colour from six
    // holes on.
    static int MaterialNumber(int hole, int colour);

    HorseLineageView();
    HorseLineageView(const HorseLineageView& other);
    ~HorseLineageView() override;
    std::string_view TypeName() const override { return "HorseLineageView"; }

    void HandleOnSource(const std::vector<Inventory::ItemPtr>& chosen);
    void HandleOnTarget(const std::shared_ptr<HorseItem>& horse);
    void OnLeftClick();
    void OnRightClick();
    void OnLineageClick();
    void OnLineageSuccess(const std::shared_ptr<HorseItem>& horse, std::uint32_t targetUid);
    void OnLineageAnimation();
    void OnRuleClick();
    void InitializLabel();
    int NeedMaterial() const { return needMaterial_; }
    bool Idle() const { return isLineage_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Initialization();
    void OnClosePanel();
    void InitializMaterial(const HorseItem* horse);
    void InitializInfo();
    static std::shared_ptr<HorseItem> SlotHorse(const Engine::Ref<HorseLineageInfo>& slot);
    void ShowProperty(const HorseItem* horse);
    void SendLineage();
    Engine::Routine CompeleteAnimation(std::shared_ptr<HorseItem> horse);
    HorseLineageModel* Model() const;

    Engine::Ref<HorseLineageInfo> leftInfo, rightInfo;
    Engine::Ref<Engine::GameObject> buttonNum, effectObj, boxCollider, showMaterialObj;
    Engine::Ref<Engine::UILabel> buttonNumLable, materialLabel;
    Engine::Ref<CommonUI::UIImage> materialImage;
    Engine::Ref<HorseAnimation> horseAnimation;
    Engine::Ref<HLSourceView> HLSView;
    Engine::Ref<HLTargetView> HLView;

    bool isLineage_ = true;
    int needMaterial_ = 0;
    std::uint32_t targetUId_ = 0;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Vek::Module::Horse
