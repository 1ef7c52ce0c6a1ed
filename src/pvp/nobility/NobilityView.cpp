/*
 * Shows one house and sends the player's actions on it to the manager. houseVO stores the house
 * and UpdateView redraws the window from it, slot by slot through DrawSlot, while Update keeps the
 * cool-down label current. Clicking a holder stores that player and slot, which the attack button
 * later uses. A draw of other holders comes back through a callback that feeds houseVO again, so
 * both ways of changing the house share one drawing path.
 */
#include "pvp/nobility/NobilityView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UITweener.h"
#include "player/account/UserData.h"
#include "pvp/arena/LadderFigure.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityPlayerTip.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {

constexpr int kCoolingDown = 323, kHouseText = 163, kViewBetween = 164, kLimitBefore = 344, kLimitAfter = 345,
              kViewBattlePointText = 56;
constexpr std::uint32_t kViewKing = 32;
constexpr std::size_t kDrawAbove = 3;
constexpr int kRealNameAction = 1, kLetterSent = 1451, kLetterLevel = 1455, kLetterConst = 1230;

NobilityViewPorts& ViewPorts() { return NobilityViewPorts::Current(); }
std::string SlotPath(std::size_t slot) { return "playerList/player" + std::to_string(slot); }

} // namespace

void NobilityView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "refreshButton", [this] { OnRefreshClick(); }, this, "OnRefreshClick");
    LV::OnClick(
        root, "speedUpButton",
        [] {
            // The manager is looked up at click time, so this handler needs no captured window and
            // does nothing while the port is unset.
            if (ViewPorts().nobilityManager) ViewPorts().nobilityManager->SendResetCD();
        },
        this, "OnSpeedUpButtonClick");
    LV::OnClick(
        root, "playerTip/attackButton", [this] { OnAttackButtonClick(); }, this, "OnAttackButtonClick");
    LV::OnClick(
        root, "sendMailBtn", [this] { OnClickSendMail(); }, this, "OnClickSendMail");
    // The slot is captured by value, so each handler keeps its own index after the loop ends.
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        LV::OnClick(
            root, SlotPath(slot), [this, slot] { OnPlayerClick(slot); }, this, "OnPlayerClick");
    Window::Awake();
}

void NobilityView::houseVO(std::shared_ptr<NobilityHouseVO> house) {
    house_ = std::move(house);
    UpdateView();
}

// False without a house or a rank row. Without a user the own grade counts as 0. With an own grade
// of 5, a house of grade 4 is in reach (4 + 1 >= 5) and one of grade 3 is not.
bool NobilityView::InReach() const {
    const NobilityConfig* row = house_ ? house_->config : nullptr;
    const int ownStep = ViewPorts().user ? ViewPorts().user->Account.nobilityStep : 0;
    return row && HouseInReach(row->step(), ownStep);
}

void NobilityView::UpdateView() {
    Engine::GameObject* root = GetGameObject();
    // A redraw may bring other holders, so the tip for the earlier selection is closed first.
    LV::SetShown(root, "playerTip", false);
    const NobilityConfig* row = house_ ? house_->config : nullptr;
    const std::uint32_t ownLord = ViewPorts().user ? ViewPorts().user->Account.lord() : 0;
    LV::SetShown(root, "sendMailBtn", ownLord == kViewKing);
    // InReach is false for such a house too, so Update also hides the cool-down.
    if (!row) {
        // A house without a rank row shows nothing to read from it.
        LV::SetLabel(root, "nameLabel", "");
        LV::SetLabel(root, "salaryLabel", "");
        LV::SetItems(root, "rewardItemList", {});
        LV::SetShown(root, "attackButton", false);
        LV::SetShown(root, "refreshButton", false);
        return;
    }
    const std::string name = Utils::StringUtils::AddColor(
        LV::Text(kHouseText) + row->stepName() + LV::Text(kViewBetween) + GetLordName(*row, house_->faction),
        row->color());
    LV::SetLabel(root, "nameLabel", name);
    LV::SetLabel(root, "salaryLabel", salaryString(*row));
    LV::SetItem(root, "salaryItemCell", NobilityModel::kSalaryItem, 0, false);
    if (const NobilityModel* model = ViewPorts().model)
        LV::SetItems(root, "rewardItemList", model->rewardItems(row));
    LV::SetSprite(root, "houseSprite", "T_Nobility_House_" + std::to_string(row->step()));
    const bool privilege = !row->privildgeTip().empty();
    LV::SetShown(root, "priviledgeButton", privilege);
    if (privilege) {
        LV::SetLabel(root, "priviledgeButton/priviledgeLabel", name);
        LV::SetLabel(root, "priviledgeButton/priviledgeContentLabel", row->privildgeTip());
    }
    const bool reach = InReach();
    // Drawing others takes at least four holders, because the count must exceed kDrawAbove.
    LV::SetShown(root, "refreshButton", reach && house_->players.size() > kDrawAbove);
    LV::SetShown(root, "attackButton", reach);
    LV::SetShown(root, "limitLabel", !reach);
    // The limit text names the highest own grade that still reaches this house: for a house of
    // grade 3 that is 4, as 3 + 1 >= 4 holds and 3 + 1 >= 5 does not.
    if (!reach)
        LV::SetLabel(root, "limitLabel",
                     LV::Text(kLimitBefore) + StepToString(row->step() + 1) + LV::Text(kLimitAfter));
    for (std::size_t slot = 0; slot < kSlots; ++slot) DrawSlot(slot);
    if (Engine::GameObject* list = root->FindChild("playerList")) {
        const Engine::Vector3 at = list->LocalPosition();
        // Only x depends on the number of holders: one gives 13, four give -287. The layout's own
        // y and z are kept.
        list->SetLocalPosition({HolderRowX(house_->players.size()), at.y, at.z});
    }
}

namespace {
// The ring that flares once round a holder as it is drawn.
void PlayRefreshCircle(Engine::GameObject* circle) {
    if (!circle) return;
    circle->SetActive(true);
    // The ring object is reused between draws, so its tweens are rewound before they play. Without
    // the reset, a finished tween would already stand at its end.
    for (Engine::UITweener* tween : circle->GetComponents<Engine::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
} // namespace

void NobilityView::DrawSlot(std::size_t slot) {
    Engine::GameObject* at = GetGameObject()->FindChild(SlotPath(slot));
    // Slots past the last holder, or without a house, are switched off and left undrawn. This
    // check also guards the index into players below.
    const bool held = house_ && slot < house_->players.size();
    if (!at) return;
    at->SetActive(held);
    if (!held) return;
    const CommonUI::CommonPlayer& holder = *house_->players[slot];
    LV::SetLabel(at, "nameLabel", holder.name);
    LV::SetLabel(at, "bpLabel",
                 LV::Text(kViewBattlePointText) +
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(holder.battlePoint)));
    LV::SetLabel(at, "levelLabel", std::to_string(holder.level));
    LadderFigure::Show(at, holder);
    LadderFigure::Play(at, holder, LadderFigure::kPress);
    PlayRefreshCircle(at->FindChild("refreshCircle"));
    LV::SetShown(at, "selectionCircle", false);
}

void NobilityView::Update() {
    const NobilityModel* model = ViewPorts().model;
    if (!model) return;
    const int left = model->attackCD();
    // Being out of reach hides the cool-down even while it runs, in line with the hidden attack
    // button.
    const bool shown = left >= 1 && InReach();
    LV::SetShown(GetGameObject(), "cdGo", shown);
    if (shown) LV::SetLabel(GetGameObject(), "cdGo/cdLabel", Utils::StringUtils::SecondsToString(left));
}

void NobilityView::OnPlayerClick(std::size_t slot) {
    if (!house_ || slot >= house_->players.size()) return;
    tipPlayer_ = house_->players[slot];
    // The attack is sent by slot index and not by player id, so this must match the order of
    // house_->players.
    tipPosition_ = static_cast<int>(slot);
    Engine::GameObject* root = GetGameObject();
    LadderFigure::Play(root->FindChild(SlotPath(slot)), *tipPlayer_, LadderFigure::kPress);
    // Going through all the slots clears the earlier selection, leaving one ring lit.
    for (std::size_t other = 0; other < kSlots; ++other)
        LV::SetShown(root, SlotPath(other) + "/selectionCircle", other == slot);
    if (auto* tip = root->GetComponentAt<NobilityPlayerTip>("playerTip")) {
        tip->player(tipPlayer_);
        tip->GetGameObject()->SetActive(true);
    }
    const std::uint32_t own = ViewPorts().user ? ViewPorts().user->Account.playerId : 0;
    // The player's own entry offers no attack. Without a user the id compared is 0.
    LV::SetShown(root, "playerTip/attackButton", tipPlayer_->playerId != own);
}

void NobilityView::OnAttackButtonClick() {
    NobilityViewPorts& ports = ViewPorts();
    if (!ports.model || !ports.nobilityManager) return;
    // The cool-down is tested before the tip is hidden, so a refused attack leaves the tip open
    // for another try.
    if (ports.model->attackCD() > 0) {
        if (ports.nobilityManager->ports.showSysmsg) ports.nobilityManager->ports.showSysmsg(kCoolingDown);
        return;
    }
    // tipPosition_ stays -1 until a holder has been clicked.
    if (!tipPlayer_ || tipPosition_ < 0) return;
    LV::SetShown(GetGameObject(), "playerTip", false);
    ports.nobilityManager->SendNobilityAttack(tipPosition_);
}

void NobilityView::OnRefreshClick() {
    NobilityViewPorts& ports = ViewPorts();
    if (!ports.nobilityManager || !house_) return;
    // The answer may come after the window is gone. The callback therefore holds a reference to
    // the object, which it tests, and looks the view up again instead of capturing this.
    const Engine::Ref<Engine::GameObject> window = GetGameObject();
    ports.nobilityManager->SendNobilityList(house_, true, [window](NobilityHouseVO& filled) {
        auto* view = window ? window->GetComponent<NobilityView>() : nullptr;
        if (!view) return;
        // The window gets a house object of its own, made from the answer. This call has to come
        // before the hiding below, because DrawSlot switches the held slots on.
        view->houseVO(std::make_shared<NobilityHouseVO>(filled));
        // The holders appear one after another.
        for (std::size_t slot = 0; slot < kSlots; ++slot) LV::SetShown(window.Get(), SlotPath(slot), false);
        // Both bounds matter: slots without a holder stay hidden, and holders beyond kSlots have
        // no slot to show. With a step of 0.25 seconds, slot 0 appears after 0.25 and slot 3 after
        // 1 second.
        for (std::size_t slot = 0; slot < filled.players.size() && slot < kSlots; ++slot)
            Core::CallUtil::Instance().SetTimeOut(
                [window, slot] {
                    if (window) LV::SetShown(window.Get(), SlotPath(slot), true);
                },
                kRefreshStep * static_cast<float>(slot + 1));
    });
}

// The checks run in a fixed order and the first that fails ends the click: real-name gate, letter
// already sent, level too low. The gate shows no message here, whereas the other two do.
void NobilityView::OnClickSendMail() {
    NobilityViewPorts& ports = ViewPorts();
    if (!ports.user || !ports.model) return;
    if (ports.realNameGate && ports.realNameGate(kRealNameAction)) return;
    const auto show = [&ports](int id) {
        if (ports.nobilityManager && ports.nobilityManager->ports.showSysmsg)
            ports.nobilityManager->ports.showSysmsg(id);
    };
    const Account::AccountVO& account = ports.user->Account;
    if (account.isSendMailNobility == 1) {
        show(kLetterSent);
        return;
    }
    // The level needed comes from the constants table, and a player exactly at that level passes.
    if (account.level < Core::ConstVars(ports.model->constTable.get()).GetIntValue(kLetterConst)) {
        show(kLetterLevel);
        return;
    }
    if (ports.countryMail) ports.countryMail();
}

} // namespace Vek::Module::NationWar
