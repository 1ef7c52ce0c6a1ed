#pragma once
// The tournament's stage 1 (menu 231): the player's group, the score bar, the challenges
// and the promotion fight's cool-down, and the offered opponents as figures. The player
// challenges an opponent through the player tip, buys challenges, changes the opponents,
// opens the vassal list and the reports, and after a fight that lifts him a group watches
// the promotion: the group effect, the badge that flies, the gate, and his figure walking
// into the new arena. A finished fight is presented once: its items first, then the
// promotion (only after a rise of the group), then the panel.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}
namespace Vek::Module::Inventory {
class ItemGetView;
}

namespace Vek::Module::NationWar {

class GlobalPVPGateController;
class GlobalPVPModel;
class GlobalPVPPlayerTip;
class GPVPStep1PopUp;
class GPVPStep1UIControler;
class GPVPStep1UpEffectPanel;
class GPVPStepAvatarControler;

enum class EnterEffectState { Enter = 0, Out = 1 };

class GlobalPVPStep1View : public Engine::CloneableComponent<GlobalPVPStep1View, UI::Window> {
public:
    GlobalPVPStep1View() = default;
    GlobalPVPStep1View(const GlobalPVPStep1View& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStep1View"; }

    static constexpr int kMenuId = 231, kItemMenu = 80, kVassalMenu = 236, kTipMenu = 239;
    static constexpr int kChangeConfirmMessage = 808;
    static constexpr int kPurchaseLimitConst = 524, kPriceConst = 520;
    static constexpr std::size_t kRankDownGroupName = 3;
    static constexpr float kNotchInset = 60.f;

    GlobalPVPPlayerTip* playerTip = nullptr;
    GPVPStep1UpEffectPanel* effectPanel = nullptr;
    GPVPStepAvatarControler* avatarControler = nullptr;
    GPVPStep1UIControler* uiControler = nullptr;
    GPVPStep1PopUp* popUpPanel = nullptr;
    Engine::GameObject* flyIcon = nullptr;
    Engine::GameObject* noClickBox = nullptr;
    GlobalPVPGateController* gateController = nullptr;
    EnterEffectState effectState = EnterEffectState::Out;
    Inventory::ItemGetView* itemlist = nullptr;
    std::shared_ptr<CommonUI::CommonPlayer> clickPlaye;
    int clickIndex = 0;

    // Buttons and actions.
    void AddChallengeNum();
    void OpenBuy();
    void ChangeNextEnemy();
    void OpenVassalList();
    void OnVassalList();
    void OpenBattleReport();
    void CloseStep1();
    void OnClickPlayer(std::shared_ptr<CommonUI::CommonPlayer> opponent, int slot);
    void OnOpenPlayeTip(UI::Window& window);
    void OnChallageAction(int slot);
    void OnCloseTipsAction();
    void FlyCompelet();
    void OnCLickPopUpAction();
    void OnClickPopUpTextAction();
    void OnOpenGateCompelet();
    void UpDateChallageCount();
    void EffectCompelet(int effect);

    // Presenting the model.
    void UpdataUI();
    void QuestComplete();
    void UpdateUIControler();
    void UpdatePopUpPanel();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    void Initialization();
    void OnHideDestroy();
    void UnhookParts();
    void UpdateAvatar(bool opponentsOnly);
    void ItemListClose();
    void OnDarCompelet();
    void UIIPhoneXUpdate();
    GlobalPVPModel* Model() const;

    std::vector<Engine::Subscription> listeners_;
    Engine::Ref<Inventory::ItemGetView> itemRef_;
    int itemCloseHook_ = 0;
    bool found_ = false;
    float absolute_ = 0.f;
    Engine::Vector3 bgvec1_{}, bgvec2_{};
};

} // namespace Vek::Module::NationWar
