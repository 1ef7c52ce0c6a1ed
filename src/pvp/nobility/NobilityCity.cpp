/*
 * Runs the city window: it builds one house record per rank, fills the panel from the nobility
 * model and the account, and keeps the own portrait on the right house. The first enable does the
 * setup and subscribes to model changes, rank changes and battle exits; later enables only place
 * the portrait. A rise in rank sets isUpgrade_, and the slide to the new house is started by the
 * exit of a nobility battle while the city is active or by the next enable, whichever comes first.
 * Services and menu calls come from the shared NobilityViewPorts.
 */
#include "pvp/nobility/NobilityCity.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattlePreviewSignals.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "pvp/arena/LadderViewKit.h"
#include "pvp/nobility/NobilityHouse.h"
#include "pvp/nobility/NobilityManager.h"
#include "pvp/nobility/NobilityView.h"
#include "pvp/nobility/NobilityViewPorts.h"
#include "ui/framework/GuideHooks.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {

constexpr int kNobilityPvE = 3, kNobilityPvP = 4;
constexpr int kLevelText = 34, kRankedTitle = 334, kUnrankedTitle = 335, kBetween = 164, kConfirmBuy = 329;

NobilityViewPorts& Ports() { return NobilityViewPorts::Current(); }

std::string HousePath(std::size_t house) { return "map/houses/house" + std::to_string(house); }

// The own portrait stands on the house of the own rank; without a rank it is hidden.
void ShowOwnIcon(Engine::GameObject* icon, const std::shared_ptr<Core::UserData>& user) {
    if (!icon) return;
    const std::uint32_t lord = user ? user->Account.lord() : 0;
    // The account is a member of the user data, so this pointer aims at the account but shares
    // ownership of the whole user object. A plain shared_ptr made from the account's address would
    // try to delete it separately.
    if (auto* portrait = icon->GetComponent<CommonUI::PlayerIcon>(); portrait && user)
        portrait->source(std::shared_ptr<CommonUI::CommonPlayer>(user, &user->Account));
    icon->SetActive(lord != 0);
}

} // namespace

void NobilityCity::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "buyTimesBtn", [this] { OnBuyTimesClick(); }, this, "OnBuyTimesClick");
    LV::OnClick(
        root, "rankBtn",
        [] {
            if (Ports().openMenu) Ports().openMenu(kRankMenu, nullptr);
        },
        this, "OnRankButtonClick");
    LV::OnClick(
        root, "replayBtn",
        [] {
            if (Ports().openMenu) Ports().openMenu(kReplayMenu, nullptr);
        },
        this, "OnReplayButtonClick");
    // Hiding the city also closes the house, rank and replay windows, so none of them stays open
    // without it.
    OnHide.Add([] {
        if (!Ports().closeMenu) return;
        for (int menu : {kHouseMenu, kRankMenu, kReplayMenu}) Ports().closeMenu(menu);
    });
    OnShow.Add([this] { UpdateNobility(); });
    Window::Awake();
}

void NobilityCity::OnEnable() {
    Window::OnEnable();
    // The setup places the portrait itself, hence the early return. Later enables go straight to
    // PlacePlayer, which is also where a rise that came while the city was hidden gets played.
    if (!started_) {
        started_ = true;
        CityStart();
        return;
    }
    PlacePlayer(true);
}

void NobilityCity::OnDestroy() {
    // The callbacks registered in CityStart capture this object, so they are taken back before it
    // goes. A listener number of -1 means none was added.
    battleExit_.Remove();
    if (Ports().user && lordListener_ >= 0) Ports().user->Account.OnLordChange.Remove(lordListener_);
    if (Ports().model) Ports().model->OnInfoChanged = nullptr;
    Window::OnDestroy();
}

void NobilityCity::CityStart() {
    NobilityViewPorts& ports = Ports();
    if (!ports.model || !ports.nobilityManager) return;
    ports.model->WaitForItemReady();
    houses_.clear();
    const std::uint32_t faction = ports.user ? ports.user->Account.faction : 0;
    for (std::size_t house = 0; house < MAX_LORD; ++house) {
        auto vo = std::make_shared<NobilityHouseVO>();
        vo->faction = faction;
        // Houses count from 0 and ranks from 1: house 0 takes the row of rank 1, house 4 that of
        // rank 5.
        vo->config = ports.model->GetNobilityRow(static_cast<std::uint32_t>(house + 1));
        // Faction and config must be set before this call, because the house draws at once and
        // ignores the same pointer if it is given again. The record is kept in houses_ even when
        // no house is drawn, so that the index used by the click handler still fits.
        if (auto* drawn = GetGameObject()->GetComponentAt<NobilityHouse>(HousePath(house)))
            drawn->houseVO(vo);
        houses_.push_back(std::move(vo));
        LV::OnClick(
            GetGameObject(), HousePath(house), [this, house] { OnMaisonClick(house); }, this,
            "OnMaisonClick");
    }
    ports.nobilityManager->SendNobilityInfo();
    ports.model->OnInfoChanged = [this] { UpdateNobility(); };
    if (ports.user) {
        // Any earlier listener is removed first, so that one rank change never runs OnLordChange
        // twice.
        if (lordListener_ >= 0) ports.user->Account.OnLordChange.Remove(lordListener_);
        lordListener_ = ports.user->Account.OnLordChange.Add([this] { OnLordChange(); });
    }
    battleExit_.Remove();
    if (ports.battleExit)
        battleExit_ = Engine::Subscription(
            ports.battleExit.get(),
            ports.battleExit->AddListener([this](Battle::BattleVO& b) { battleEnd(b); }));
    LV::SetShown(GetGameObject(), "upgradeHouseEffect", false);
    UpdateNobility();
    PlacePlayer(true);
    if (ports.notched()) ApplyNotchMargin();
}

// The left panel keeps clear of the notch; its background reaches back under it.
void NobilityCity::ApplyNotchMargin() {
    Engine::GameObject* root = GetGameObject();
    // Both shifts are added to the current values, so a second run would double the margin.
    // CityStart is the only caller, and it runs once per window.
    if (auto* leftBgObj = root->GetComponentAt<Engine::UIWidget>("panel"))
        leftBgObj->leftAnchor.absolute += Core::ScreenManager::IPhoneXDis;
    if (Engine::GameObject* leftUIbg = root->FindChild("leftUIbg")) {
        Engine::Vector3 at = leftUIbg->LocalPosition();
        at.x -= static_cast<float>(Core::ScreenManager::IPhoneXDis);
        leftUIbg->SetLocalPosition(at);
    }
}

void NobilityCity::UpdateNobility() {
    NobilityViewPorts& ports = Ports();
    if (!ports.model || !ports.user) return;
    const Account::AccountVO& account = ports.user->Account;
    // The row can be null, so it is tested at each use: without one the salary text is blank and
    // the reward list gets no items, which hides its cells.
    const NobilityConfig* row = ports.model->GetNobilityRow(account.lord());
    Engine::GameObject* root = GetGameObject();
    LV::SetLabel(root, "panel/nameLabel", account.name);
    LV::SetLabel(root, "panel/levelLabel", std::to_string(account.level) + LV::Text(kLevelText));
    LV::SetLabel(root, "panel/titleLabel",
                 account.lord() != 0 ? LV::Text(kRankedTitle) + (row ? row->stepName() : "") +
                                           LV::Text(kBetween) + account.nobilityName
                                     : LV::Text(kUnrankedTitle) + account.nobilityName);
    LV::SetLabel(root, "panel/salaryLabel", row ? salaryString(*row) : "");
    LV::SetItem(root, "panel/salaryIcon", NobilityModel::kSalaryItem, 0, false);
    LV::SetItem(root, "panel/rewardIcon", NobilityModel::kSalaryItem, 0, false);
    LV::SetItems(root, "panel/rewardList",
                 row ? ports.model->rewardItems(row) : std::vector<Inventory::ItemNum>{});
    LV::SetLabel(root, "panel/harvestLabel", std::to_string(ports.model->totalHarvest));
    LV::SetLabel(root, "panel/timesLabel",
                 std::to_string(ports.model->leftTimes) + "/" + std::to_string(ports.model->totalTimes));
}

void NobilityCity::Update() {
    Window::Update();
    const NobilityViewPorts& ports = Ports();
    // UpdateNobility writes the model's total into this same label; while there is a user, the
    // account's running count replaces it on the next update.
    if (started_ && ports.user)
        LV::SetLabel(GetGameObject(), "panel/harvestLabel", std::to_string(ports.user->Account.ironAccu));
}

void NobilityCity::PlacePlayer(bool moveMap) {
    NobilityViewPorts& ports = Ports();
    // A waiting rise comes first. The flag is cleared before the move starts so that it plays
    // once, and the normal placement is skipped because the slide moves both the map and the
    // portrait.
    if (isUpgrade_) {
        isUpgrade_ = false;
        UpgradeMove();
        if (ports.closeMenu) ports.closeMenu(kHouseMenu);
        return;
    }
    const std::uint32_t lord = ports.user ? ports.user->Account.lord() : 0;
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* icon = root->FindChild("map/playerIcon");
    // The rank is unsigned, so 0 - 1 would wrap around. Rank 0 therefore uses house 0 as its
    // place, and ShowOwnIcon hides the portrait there.
    Engine::GameObject* house = root->FindChild(HousePath(lord == 0 ? 0 : lord - 1));
    if (icon && house) {
        icon->SetLocalPosition(house->LocalPosition());
        ShowOwnIcon(icon, ports.user);
        if (Engine::GameObject* map = root->FindChild("map"); map && moveMap) {
            // The map takes the opposite of the house's position, which brings the house to the
            // centre: a house at (300, -120) puts the map at (-300, 120).
            const Engine::Vector3 at = house->LocalPosition();
            map->SetLocalPosition({-at.x, -at.y, 0.f});
        }
    }
    LV::SetShown(root, "upgradeEffect", false);
    LV::SetShown(root, "upgradeHouseEffect", false);
}

void NobilityCity::OnLordChange() {
    NobilityViewPorts& ports = Ports();
    if (!ports.user) return;
    const Account::AccountVO& account = ports.user->Account;
    // Called after the new rank is stored and before the last one is.
    isUpgrade_ = account.lastLord() < account.lord();
    UpdateNobility();
    // After a rise the portrait stays on the old house until the move is played. Any other change
    // places it at once, without shifting the map under the user.
    if (isUpgrade_) {
        if (ports.closeMenu) ports.closeMenu(kHouseMenu);
        return;
    }
    PlacePlayer(false);
}

void NobilityCity::battleEnd(Battle::BattleVO& battle) {
    if (battle.battleType != kNobilityPvE && battle.battleType != kNobilityPvP) return;
    // If the city is not active the flag stays set, so the next enable plays the move instead.
    if (!isUpgrade_ || !GetGameObject()->ActiveInHierarchy()) return;
    isUpgrade_ = false;
    UpgradeMove();
    if (Ports().closeMenu) Ports().closeMenu(kHouseMenu);
}

void NobilityCity::UpgradeMove() { StartRoutine(PlayUpgradeMove()); }

// The map slides so that the new house comes to the centre (the house's place on screen
// is the map's offset plus its own), then the icon lands on it and the house lights up.
Engine::Routine NobilityCity::PlayUpgradeMove() {
    Engine::GameObject* root = GetGameObject();
    // Switching the effect off first makes it start afresh, even if an earlier rise left it
    // active.
    LV::SetShown(root, "upgradeEffect", false);
    LV::SetShown(root, "upgradeEffect", true);
    LV::SetShown(root, "map/playerIcon", false);
    co_await Engine::WaitSeconds{kMoveDelay};
    // The rank is read after the pause, so the slide heads for the rank held at that moment.
    const std::uint32_t lord = Ports().user ? Ports().user->Account.lord() : 0;
    Engine::GameObject* map = root->FindChild("map");
    Engine::GameObject* house = root->FindChild(HousePath(lord == 0 ? 0 : lord - 1));
    Engine::GameObject* icon = root->FindChild("map/playerIcon");
    if (!map || !house || !icon) co_return;
    const Engine::Vector3 start = map->LocalPosition();
    const Engine::Vector3 end{-house->LocalPosition().x, -house->LocalPosition().y, start.z};
    for (double t = 0; t < kSlideSeconds;) {
        // The time is capped at the slide's length, so the last step has a factor of exactly 1 and
        // the map lands on its end point. With frames of 0.4 seconds, t runs 0.4, 0.8, 1.0.
        t = std::min(kSlideSeconds, t + Engine::Time::DeltaTime());
        map->SetLocalPosition(start + (end - start) * static_cast<float>(t / kSlideSeconds));
        co_await Engine::EndOfFrame{};
    }
    // The portrait has been hidden since the start of the move; it is placed first and shown
    // after, so it appears only on the new house.
    icon->SetLocalPosition(house->LocalPosition());
    ShowOwnIcon(icon, Ports().user);
    co_await Engine::WaitSeconds{kEffectDelay};
    if (Engine::GameObject* effect = root->FindChild("upgradeHouseEffect")) {
        // The effect lies outside the map, so it takes the portrait's overall position; the
        // portrait's local one is measured from the map.
        effect->SetPosition(icon->Position());
        effect->SetActive(true);
    }
}

void NobilityCity::OnBuyTimesClick() {
    NobilityViewPorts& ports = Ports();
    if (!ports.model || !ports.nobilityManager || !ports.nobilityManager->ports.confirm) return;
    // The request is sent only from the confirm callback, which captures the manager and not this
    // window, so it does not need the window to be still there.
    NobilityManager* manager = ports.nobilityManager;
    manager->ports.confirm(kConfirmBuy, std::to_string(ports.model->LookupBuyTimeCost()),
                           [manager] { manager->SendNobilityBuyCount(); });
}

void NobilityCity::OnMaisonClick(std::size_t house) {
    NobilityViewPorts& ports = Ports();
    LV::SetShown(GetGameObject(), "upgradeHouseEffect", false);
    // A guide step that points at this house ends with the touch.
    Engine::GameObject* pressed = GetGameObject()->FindChild(HousePath(house));
    auto* step = pressed ? pressed->GetComponent<UI::ScenarioObject>() : nullptr;
    if (step && step->closeOnClick) step->ToNextStep();
    if (!ports.nobilityManager || house >= houses_.size()) return;
    // The house window opens from the reply, not from the click. The filled record arrives by
    // reference, so it is copied for the closure that hands it to the view, and the ports are read
    // again because the reply may come later.
    ports.nobilityManager->SendNobilityList(houses_[house], false, [](NobilityHouseVO& filled) {
        auto shown = std::make_shared<NobilityHouseVO>(filled);
        if (!NobilityViewPorts::Current().openMenu) return;
        NobilityViewPorts::Current().openMenu(kHouseMenu, [shown](UI::Window& window) {
            if (auto* view = dynamic_cast<NobilityView*>(&window)) view->houseVO(shown);
        });
    });
}

} // namespace Vek::Module::NationWar
