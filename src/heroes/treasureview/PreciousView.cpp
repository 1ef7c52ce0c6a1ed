/*
 * Runs the treasure window: a column of heads picks the hero, a column of floor buttons picks the
 * floor, and an info cell shows the treasure there. The selection lives in the service's model:
 * choosing a hero or floor writes selectHero and selectFloor, and UpdatePreciousInfo derives
 * selectPreciousId and the visible buttons from them. UpdateLevelCellList rebuilds the floor
 * column and ends by dispatching floorSelectSignal, which comes back to OnFloorSelect and to the
 * floor buttons. The treasure signals go through the same steps, so UpdatePreciousInfo must run
 * before the info cell is told. Hiding the window resets the model's view state.
 */
#include "heroes/treasureview/PreciousView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasure/PreciousSignal.h"
#include "heroes/treasureview/PreciousInfoCell.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "platform/ScreenManager.h"
#include "widgets/icons/HeadList.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <any>

namespace Vek::Module {
namespace {

using Hero::SetLabel;
using Hero::ShowChild;
using namespace PreciousViews;

constexpr const char* kViewScroll = "scrollView";
constexpr const char* kHeads = "leftUIObj/headList";
constexpr const char* kWorkshop = "leftUIObj/workshopBtn";
constexpr const char* kRecast = "rightBtn1/recastBtn";
constexpr const char* kOneKey = "rightBtn2/onekeyBtn";
constexpr const char* kRightButtons[] = {"rightBtn1", "rightBtn2", "rightBtn3"};
// Right buttons on a notched screen: their left and right edges from the window's right edge.
constexpr int kNotchRightLeft = -142, kNotchRightRight = -70;

template <class SignalT, class Listener>
void Follow(std::vector<Engine::Subscription>& listeners, SignalT& signal, Listener listener) {
    // Keeps the subscription in the given list, so that RemoveListener can end them all together.
    listeners.emplace_back(&signal, signal.AddListener(std::move(listener)));
}

// A missing node or widget counts as height 0.
float HeightOf(Engine::GameObject* node) {
    auto* widget = node ? node->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->height()) : 0.f;
}

} // namespace

// ---- floor buttons ----

void PreciousFloorBtnCell::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "", [this] { OnClick(); }, "OnClick");
    MView::Awake();
}

void PreciousFloorBtnCell::AddListeners() {
    // Ends the earlier subscription first, so a repeated call leaves a single listener.
    listener_.Remove();
    auto& signal = PreciousSignal::Get().floorSelectSignal;
    listener_ =
        Engine::Subscription(&signal, signal.AddListener([this](int floor) { OnSelectHandler(floor); }));
}

void PreciousFloorBtnCell::RemoveListeners() { listener_.Remove(); }

void PreciousFloorBtnCell::OnClick() {
    // A FloorId of 0 marks a spare button that UpdateLevelCellList has put aside; a click on it
    // must not select a floor.
    if (FloorId > 0) PreciousSignal::Get().floorSelectSignal.Dispatch(FloorId);
}

void PreciousFloorBtnCell::OnSelectHandler(int floor) {
    // The buttons listen to the same signal, so the one chosen lights up and the others go dark
    // without knowing each other. FloorId must be set before the signal is sent.
    ShowChild(GetGameObject(), "select", floor == FloorId);
}

// ---- window ----

void PreciousView::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* scroll = self->FindChild(kViewScroll)) {
        // Remembered before anything moves the column. UpdateLevelCellList measures its shift from
        // this position, so that repeated rebuilds do not add up.
        scrollViewPos_ = scroll->LocalPosition();
        if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->disableDragIfFits = true;
    }
    // Kept off until a hero is chosen; OnSelectHeroChange switches it on and plays it.
    if (Engine::Animation* anim = floorAnim()) anim->SetEnabled(false);
    // The head list takes the taps on its heads itself and reports the hero chosen.
    if (auto* heads = self->GetComponentAt<CommonUI::HeadList>(kHeads))
        heads->OnSelectHandler = [this](const CommonUI::HeadList::HeroPtr& head) {
            // A head that is not a HeroInfo becomes null in the cast, and OnSelectHeroChange
            // ignores null.
            OnSelectHeroChange(std::dynamic_pointer_cast<Hero::HeroInfo>(head));
        };
    Hero::OnClick(
        this, self, kWorkshop, [this] { OnWorkshopBtnClick(); }, "OnWorkshopBtnClick");
    Hero::OnClick(
        this, self, kRecast, [this] { OnRecastBtnClick(); }, "OnRecastBtnClick");
    Hero::OnClick(
        this, self, kOneKey, [this] { OnOneKeyBtnClick(); }, "OnOneKeyBtnClick");
    Hero::OnClick(
        this, self, "rightBtn3/closeBtn", [this] { Hide(); }, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    // Drops the hero list and the other player's flag with the view state, so that neither carries
    // over from this showing to the next.
    OnDeferHide.Add([this] {
        if (PreciousService* service = Service()) service->model().ResetView();
        heroInfos_.clear();
        isOtherPlayer_ = false;
    });
    Window::Awake();
}

void PreciousView::AddListener() {
    // Makes a second call harmless: without it each signal would run its handler twice.
    RemoveListener();
    PreciousSignal& signals = PreciousSignal::Get();
    Follow(listeners_, signals.selectSignal, [this] {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPSelect();
        // Comes last because it dispatches floorSelectSignal again, which calls UpdateView on the
        // same info cell. The upgrade and recast handlers below keep the same order.
        UpdateLevelCellList();
    });
    Follow(listeners_, signals.putSignal, [this](int huid, int pid, unsigned np) {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPPut(huid, pid, np);
    });
    Follow(listeners_, signals.forgeSignal, [this](int huid, int pid) {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPForge(huid, pid);
    });
    Follow(listeners_, signals.upgradeSignal, [this](int huid, int pid, int level) {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPUpgrade(huid, pid, level);
        UpdateLevelCellList();
    });
    Follow(listeners_, signals.runedSignal, [this](int huid, int pid, int rid) {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPRuned(huid, pid, rid);
    });
    Follow(listeners_, signals.recastSignal, [this] {
        UpdatePreciousInfo();
        if (PreciousInfoCell* cell = currentPIC()) cell->OnPRecast();
        UpdateLevelCellList();
    });
    // A level-up has no handler in the info cell; only the selected id and the buttons are worked
    // out again.
    Follow(listeners_, signals.levelUpSignal, [this] { UpdatePreciousInfo(); });
    Follow(listeners_, signals.floorSelectSignal, [this](int floor) { OnFloorSelect(floor); });
}

void PreciousView::RemoveListener() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void PreciousView::SetParameters(UI::Parameters values) {
    // Both values go back to their defaults first, as both parameters are optional: first the
    // heroes, then whether they belong to another player. A value of another type is passed over,
    // and an empty hero list makes InitView use the player's own heroes.
    heroInfos_.clear();
    isOtherPlayer_ = false;
    if (values && !values->empty())
        if (const auto* heroes =
                std::any_cast<std::vector<std::shared_ptr<Hero::HeroInfo>>>(&values->front()))
            heroInfos_ = *heroes;
    if (values && values->size() > 1)
        if (const bool* other = std::any_cast<bool>(&(*values)[1])) isOtherPlayer_ = *other;
    Window::SetParameters(std::move(values));
}

Engine::Animation* PreciousView::floorAnim() const {
    return GetGameObject()->GetComponentAt<Engine::Animation>("floorAnim");
}

PreciousInfoCell* PreciousView::currentPIC() const {
    return GetGameObject()->GetComponentAt<PreciousInfoCell>("piCell1");
}

void PreciousView::InitView() {
    PreciousService* service = Service();
    if (!service) return;
    if (heroInfos_.empty()) {
        // The player's own red heroes are a fallback for the own window only; for another player
        // an empty list shows nothing rather than the wrong heroes.
        if (isOtherPlayer_) return;
        const auto own = service->RedHeroInfos();
        if (!own) return;
        heroInfos_ = *own;
    }
    service->model().isOtherPlayer = isOtherPlayer_;
    auto* heads = GetGameObject()->GetComponentAt<CommonUI::HeadList>(kHeads);
    if (!heads) return;
    // Held as a copy while the heads are filled, so that a change of the model's hero in the
    // meantime does not alter which head is looked for.
    const auto selected = service->model().selectHero;
    heads->ShowHeroes(heroInfos_);
    // Keeps the earlier hero if it is among the heads; with none chosen before, or one that is not
    // in this list, the first head is selected.
    if (!selected || !heads->SetSelect(selected)) heads->SetSelectIndex(0);
    if (Core::ScreenManager::IsIPhoneX()) KeepClearOfNotch();
}

void PreciousView::KeepClearOfNotch() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* edges = self->FindChild("background");
    // The anchors need a target node; without a background the window itself serves.
    if (!edges) edges = self;
    if (auto* left = self->GetComponentAt<Engine::UIWidget>("leftUIObj")) {
        left->leftAnchor = {edges, 0.f, Core::ScreenManager::IPhoneXDis};
        left->UpdateAnchors();
    }
    for (const char* path : kRightButtons)
        if (auto* button = self->GetComponentAt<Engine::UIWidget>(path)) {
            // Both edges are measured from the right side of the target (1 is right, 0 is left),
            // which makes the button 142 - 70 = 72 wide. On a background 2000 wide it runs from
            // 1858 to 1930. UpdateAnchors then applies the new values.
            button->leftAnchor = {edges, 1.f, kNotchRightLeft};
            button->rightAnchor = {edges, 1.f, kNotchRightRight};
            button->UpdateAnchors();
        }
}

void PreciousView::OnSelectHeroChange(const std::shared_ptr<Hero::HeroInfo>& hero) {
    PreciousService* service = Service();
    // Only a red hero with data is accepted; otherwise the earlier selection stays untouched.
    if (!service || !hero || !hero->heroVO || !hero->isRedHero()) return;
    // Zero tells UpdateLevelCellList to pick the floor afresh, as the floor remembered for the
    // previous hero means nothing for this one.
    cachedSelectFloor_ = 0;
    PreciousModel& model = service->model();
    model.selectHero = hero;
    // Opens at the highest filled floor: three treasures give floor 3, none gives floor 1, since
    // floors count from 1.
    model.selectFloor = std::max(static_cast<int>(hero->heroVO->preciousIds.size()), 1);
    UpdatePreciousInfo();
    if (PreciousInfoCell* cell = currentPIC()) cell->UpdateView(hero, model.selectFloor);
    if (Engine::Animation* anim = floorAnim()) {
        anim->SetEnabled(true);
        // Stopped before it is played, so that a quick change of hero starts the animation again
        // instead of letting the running one go on.
        anim->Stop();
        anim->Play();
    }
    UpdateLevelCellList();
    // The floor column restarts with its new buttons (its panel draws them afresh).
    if (Engine::GameObject* scroll = GetGameObject()->FindChild(kViewScroll)) {
        scroll->SetActive(false);
        scroll->SetActive(true);
    }
}

void PreciousView::UpdatePreciousInfo() {
    PreciousService* service = Service();
    if (!service) return;
    PreciousModel& model = service->model();
    const auto& hero = model.selectHero;
    // A floor outside 1 to the hero's maximum changes neither the model nor the buttons.
    if (!hero || !hero->heroVO || model.selectFloor < 1 ||
        model.selectFloor > service->GetHeroMaxFloor(hero.get()))
        return;
    Engine::GameObject* self = GetGameObject();
    const auto& ids = hero->heroVO->preciousIds;
    // Floors count from 1 and the ids from 0, so floor 3 reads ids[2]. With two treasures, floor 3
    // lies past the list and is treated as empty: id 0, and neither one-key nor recast.
    if (static_cast<std::size_t>(model.selectFloor) <= ids.size()) {
        model.selectPreciousId = ids[static_cast<std::size_t>(model.selectFloor - 1)];
        // The service must report a one-key upgrade and the treasure must have reached level 1.
        ShowChild(self, kOneKey,
                  service->GetPreciousLevel(hero.get(), model.selectPreciousId) >= 1 &&
                      service->IsHaveOneKey(hero.get(), model.selectPreciousId));
        ShowChild(self, kRecast, model.selectPreciousId > 0);
    } else {
        model.selectPreciousId = 0;
        ShowChild(self, kOneKey, false);
        ShowChild(self, kRecast, false);
    }
    // Must stay last: it overrides what was shown above, because another player's treasures can be
    // viewed but not changed.
    if (isOtherPlayer_)
        for (const char* button : {kOneKey, kRecast, kWorkshop}) ShowChild(self, button, false);
}

void PreciousView::UpdateLevelCellList() {
    PreciousService* service = Service();
    Engine::GameObject* scroll = GetGameObject()->FindChild(kViewScroll);
    Engine::GameObject* templ = GetGameObject()->FindChild("floorTemplate");
    if (!service || !scroll || !templ) return;
    const auto& hero = service->model().selectHero;
    if (!hero || !hero->heroVO) return;
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    const float panelHeight = panel ? panel->baseClipRegion.w : 0.f;
    const float h = HeightOf(templ);
    for (PreciousFloorBtnCell* button : floorBtnList_) {
        button->FloorId = 0;
        button->GetGameObject()->SetActive(false);
        button->GetGameObject()->SetLocalPosition({0.f, panelHeight / 2 - h / 2, 0.f});
    }
    const int floors = service->GetHeroMaxFloor(hero.get());
    const auto names = service->PreciousLevelNames();
    const auto forges = service->PreciousForgeConfigSet_();
    const auto& ids = hero->heroVO->preciousIds;
    for (int i = 1; i <= floors; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        // Buttons are copied from the template only when the list is too short and are reused
        // afterwards. After a hero with five floors, one with three uses the first three, and the
        // other two stay hidden with FloorId 0.
        if (floorBtnList_.size() <= at) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*templ, scroll);
            copy->SetName("floor" + std::to_string(i));
            floorBtnList_.push_back(copy->GetComponent<PreciousFloorBtnCell>());
        }
        PreciousFloorBtnCell* button = floorBtnList_[at];
        if (!button) continue;
        Engine::GameObject* node = button->GetGameObject();
        node->SetActive(true);
        // Stacks the buttons downwards from the panel's top edge, positions being centres. With a
        // panel 400 high and buttons of 100 the centres lie at 150, 50, -50 and -150.
        node->SetLocalPosition({0.f, panelHeight / 2 - h / 2 - static_cast<float>(i - 1) * h, 0.f});
        node->SetLocalEulerAngles({});
        node->SetLocalScale(Engine::Vector3::One());
        button->FloorId = i;
        SetLabel(node, "nameLabel", at < names.size() ? names[at] : std::string());
        // A floor shows its treasure's icon only if the hero has an id there and the forge table
        // knows it; otherwise the picture numbered 0 is used. With the single id 12, floor 1 shows
        // number 12 and floor 2 number 0.
        const bool held = at < ids.size() && forges && (*forges)[ids[at]];
        if (auto* icon = node->GetComponentAt<CommonUI::UIImage>("icon"))
            icon->AssetName("T_Precious_Small" + std::to_string(held ? ids[at] : 0));
    }
    // Reset before the shift below, which would otherwise be undone.
    if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
    const float sum = static_cast<float>(floors) * h;
    // A column taller than the panel is scrolled to its lower end, where the highest floors are.
    // Seven buttons of 100 in a panel of 400 stand out by 300: the clip moves down by 300 and the
    // column up by 300, so the visible area stays in place and floor 7 goes from -450 to -150, the
    // lowest full place. A column that fits is not shifted.
    if (sum > panelHeight && panel) {
        panel->clipOffset({0.f, -(sum - panelHeight)});
        scroll->SetLocalPosition(
            {scrollViewPos_.x, scrollViewPos_.y + (sum - panelHeight), scrollViewPos_.z});
    }
    // Only a new hero gets the highest filled floor; a rebuild after an upgrade or recast keeps
    // the floor the player was on.
    if (cachedSelectFloor_ == 0) cachedSelectFloor_ = std::max(static_cast<int>(ids.size()), 1);
    // Sent after the loop, when the buttons have their FloorId, so that the right one lights up.
    // OnFloorSelect does not rebuild the column, so this does not go round in a circle.
    if (cachedSelectFloor_ >= 1 && cachedSelectFloor_ <= floors)
        PreciousSignal::Get().floorSelectSignal.Dispatch(cachedSelectFloor_);
}

void PreciousView::OnFloorSelect(int floor) {
    PreciousService* service = Service();
    if (!service) return;
    PreciousModel& model = service->model();
    model.selectFloor = floor;
    // Remembered so that the next rebuild of the column comes back to this floor.
    cachedSelectFloor_ = floor;
    UpdatePreciousInfo();
    if (PreciousInfoCell* cell = currentPIC()) cell->UpdateView(model.selectHero, floor);
}

void PreciousView::OnWorkshopBtnClick() { Open(kWorkshopMenu); }

// The mode goes along as a parameter, as the same menu also serves the first choice of a treasure
// for an empty floor.
void PreciousView::OnRecastBtnClick() { Open(kListMenu, {PreciousModel::RECAST}); }

void PreciousView::OnOneKeyBtnClick() {
    PreciousService* service = Service();
    if (!service) return;
    const PreciousModel& model = service->model();
    const auto hero = model.selectHero;
    // Asked again at the click, since the button's visibility dates from the last
    // UpdatePreciousInfo.
    if (!hero || !hero->heroVO || !service->IsHaveOneKey(hero.get(), model.selectPreciousId)) return;
    // The uid and id are copied because the answer to the message may come later, when another
    // hero or floor is selected; the upgrade then still goes to the treasure the player was asked
    // about. The service is fetched anew for the same reason, and the callback does not touch the
    // window.
    const auto uid = hero->uid();
    const auto id = static_cast<std::uint32_t>(model.selectPreciousId);
    Message(kOneKeyMessage, {}, [uid, id] {
        if (PreciousService* current = Service()) current->SendUpgrade(uid, id, 2);
    });
}

} // namespace Vek::Module
