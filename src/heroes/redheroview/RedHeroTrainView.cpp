/*
 * Shows one hero's training module as a star map and sends the request that trains the selected
 * star. SetData looks up the module, resetModule puts up its map and selects star 0, and the map's
 * selectedChange leads to onSelectedChange, which fills the labels, cost cell and button. Arrows,
 * drags and star touches all go through the map, so that one signal keeps the panel in step. The
 * train button prepares an order from the pack and sends it at once or after a confirmation; the
 * manager's evolveChange then refreshes the button and the stars.
 */
#include "heroes/redheroview/RedHeroTrainView.h"

#include "activities/quests/ItemIconNum.h"
#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroDragMask.h"
#include "heroes/redheroview/RedHeroIcon.h"
#include "heroes/redheroview/RedHeroTrainOrder.h"
#include "heroes/redheroview/StarMap.h"
#include "heroes/window/HeroViewKit.h"
#include "items/core/Item.h"
#include "items/core/UIHuDTween.h"
#include "proto/RedHeroGrowupConfig.h"
#include "ui/text/CompositeFormat.h"

#include <array>

namespace Vek::Module::Hero {
namespace {

constexpr const char* kTrainControls = "ui";
constexpr const char* kTrainIcon = "ui/heroIcon";
constexpr const char* kTrainName = "ui/trainItemName";
constexpr const char* kTrainDescribe = "ui/trainDescribe";
constexpr const char* kTrainInfo = "ui/trainInfo";
constexpr const char* kTrainCost = "ui/cost";
constexpr const char* kButton = "ui/button";
constexpr const char* kTrained = "ui/infoLable";

RedHeroModel* ModelOf(const std::shared_ptr<HeroInfo>& hero) {
    return hero && hero->heroVO ? RedHeroModel::Of(*hero->heroVO) : nullptr;
}

} // namespace

// Runs from Awake or SetData, whichever comes first. The flag matters because a second Load would
// drop the shelf's record of the maps it has already made.
void RedHeroTrainView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = GetGameObject();
    maps_.Load(root->FindChild("maps"), root->GetComponentAt<MeasueContainer>("measure"), root);
    dragMask = root->GetComponentAt<RedHeroDragMask>("dragMask");
    uiContainer = root->FindChild(kTrainControls);
    if (dragMask)
        dragListener_ = Engine::Subscription(&dragMask->offChang,
                                             dragMask->offChang.AddListener([this] { OnDragChange(); }));
}

void RedHeroTrainView::ShowUi(bool shown) {
    if (Engine::GameObject* controls = uiContainer.Get()) controls->SetActive(shown);
}

void RedHeroTrainView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Bind();
    ShowUi(true);
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {kButton, [this] { OnClick(); }},
        {kTrainCost, [this] { OnClickItemDetail(); }},
        {"ui/left", [this] { ToL(); }},
        {"ui/right", [this] { ToR(); }},
    };
    // Hero:: is needed because the member OnClick() would otherwise hide the free function.
    for (const auto& click : clicks) Hero::OnClick(this, root, click.first, click.second, click.first);
}

void RedHeroTrainView::OnDestroy() {
    // The callbacks behind these listeners capture this, so they must not outlive the view.
    evolveListener_.Remove();
    mapListener_.Remove();
    dragListener_.Remove();
}

int RedHeroTrainView::StarCount() const {
    return _trainModule ? static_cast<int>(_trainModule->trainVOs.size()) : 0;
}

bool RedHeroTrainView::Trained(int star) const {
    const RedHeroModel* model = ModelOf(_hero);
    // trainProgress holds one bit per star: a value of 5 (binary 101) means stars 0 and 2 are
    // trained. The range test comes first so that the shift stays between 0 and 15.
    return model && star >= 0 && star < 16 && (model->trainProgress >> star & 1) != 0;
}

void RedHeroTrainView::SetData(std::shared_ptr<HeroInfo> hero, RedHeroManager* manager) {
    Bind();
    // The same manager keeps its subscription; a new one replaces it, and null leaves the view
    // with none.
    if (manager != _manager) {
        evolveListener_.Remove();
        if (manager)
            evolveListener_ = Engine::Subscription(
                &manager->evolveChange,
                manager->evolveChange.AddListener([this](int uid, bool) { onEvolveChange(uid); }));
    }
    _hero = std::move(hero);
    _manager = manager;
    RedHeroModel* model = ModelOf(_hero);
    _trainModule =
        _manager && model ? _manager->getTrainModule(model->trainLine(), model->trainState) : nullptr;
    if (!_trainModule) return;
    // The module number picks one of three layouts in turn, so module 4 uses layout 1. This must
    // come before refreshActive, because colouring the stars decides which look's activated mark
    // there is to switch.
    resetModule(_trainModule->module % 3);
    refreshActive();
    if (auto* icon = GetGameObject()->GetComponentAt<RedHeroIcon>(kTrainIcon))
        icon->SetSource(_hero, _manager->GetTrainName(model->trainState));
    ShowUi(true);
}

void RedHeroTrainView::resetModule(int id) {
    ConstellationContainer* map = maps_.Show(id, mainCamera, _trainModule->color);
    if (!map) return;
    // The shelf returns the same map for the same layout, so the listener is renewed only when the
    // map differs. It has to be in place before SelectObj below, whose signal fills the panel.
    if (cContainer != map) {
        mapListener_.Remove();
        cContainer = map;
        mapListener_ =
            Engine::Subscription(&cContainer->selectedChange,
                                 cContainer->selectedChange.AddListener([this] { onSelectedChange(); }));
    }
    cContainer->InitConstellations(*_trainModule);
    if (dragMask) dragMask->len = StarCount();
    // Selecting star 0 signals even if it was already selected, which brings in the new module's
    // texts and costs.
    cContainer->SelectObj(0);
}

void RedHeroTrainView::refreshActive() {
    if (!cContainer) return;
    // The map's star count and the module's can differ, so the smaller one bounds the loop.
    // Collected stars are sorted by id, which lets position i stand for progress bit i.
    const int stars = std::min(StarCount(), static_cast<int>(cContainer->cs.size()));
    for (int i = 0; i < stars; ++i)
        if (Engine::GameObject* activated = cContainer->cs[static_cast<std::size_t>(i)]->ActivatedObj())
            activated->SetActive(Trained(i));
}

void RedHeroTrainView::onSelectedChange() {
    if (!cContainer || !_trainModule) return;
    _selectedId = cContainer->selectedId;
    _vo = _selectedId >= 0 && _selectedId < StarCount()
              ? _trainModule->trainVOs[static_cast<std::size_t>(_selectedId)].config
              : nullptr;
    if (!_vo) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, kTrainName, _vo->name());
    SetLabel(root, kTrainDescribe, _vo->describe());
    const std::array<Utils::FormatArg, 1> module{Utils::FormatArg(_trainModule->module)};
    SetLabel(root, kTrainInfo, Utils::FormatStandard(Text(kModuleText), module).value_or(""));
    refreshItem();
    refreshButton();
}

void RedHeroTrainView::refreshItem() {
    items.clear();
    if (!_vo) return;
    for (const auto& cost : _vo->items) items.push_back(Inventory::ItemNum::From(cost));
    // Adding HERO_FIX turns a hero id into the item id of its card, so hero cards and plain items
    // share one list. The cell shows just the front entry, so a plain item comes before a card
    // there.
    for (const auto& card : _vo->heroCardIds)
        items.push_back(Inventory::ItemNum::Create(card.id() + Inventory::Item::HERO_FIX, card.num()));
    if (_vo->heroCard() != 0 && _hero && _hero->heroVO)
        items.push_back(
            Inventory::ItemNum::Create(_hero->heroVO->id() + Inventory::Item::HERO_FIX, _vo->heroCard()));
    ShowChild(GetGameObject(), kTrainCost, !items.empty());
    if (items.empty()) return;
    if (auto* cell = GetGameObject()->GetComponentAt<Activity::ItemIconNum>(kTrainCost))
        cell->SetData(items.front());
}

void RedHeroTrainView::OnClickItemDetail() {
    const auto& open = RedHeroViewPorts::Current().openItemDetail;
    if (!items.empty() && open) open(items.front().id, items.front().num);
}

void RedHeroTrainView::refreshButton() {
    const bool trained = Trained(_selectedId);
    ShowChild(GetGameObject(), kButton, !trained);
    ShowChild(GetGameObject(), kTrained, trained);
}

void RedHeroTrainView::onEvolveChange(int uid) {
    if (!_hero || static_cast<int>(_hero->uid()) != uid) return;
    refreshButton();
    refreshActive();
}

void RedHeroTrainView::Step(int by) {
    const int count = StarCount();
    if (count == 0 || !cContainer) return;
    int id = _selectedId + by;
    if (id > count) id = 0;
    if (id < 0) id = count - 1;
    cContainer->MoveToAndSelect(id);
}

void RedHeroTrainView::ToL() { Step(-1); }
void RedHeroTrainView::ToR() { Step(1); }

void RedHeroTrainView::OnDragChange() {
    const int count = StarCount();
    // The selection runs against the drag offset and wraps both ways: with 7 stars an offset of 2
    // selects star 5, -1 selects star 1 and 9 selects star 5. The inner + count is needed because
    // % keeps the sign of a negative operand.
    if (count > 0 && dragMask && cContainer)
        cContainer->MoveToAndSelect(((count - dragMask->off) % count + count) % count);
}

void RedHeroTrainView::OnClick() {
    RedHeroModel* model = ModelOf(_hero);
    if (!_vo || !model || !_manager) return;
    RedHeroViewPorts& ports = RedHeroViewPorts::Current();
    // Shared so that the order outlives this call while a confirmation is open. What goes out
    // later is what was checked at the click; the pack is not read again.
    auto order = std::make_shared<RedHeroTrainOrder>(
        RedHeroTrainOrder::Prepare(*_hero, model->trainState, *_vo, ports.packItems));
    if (order->missing) {
        if (ports.message) ports.message(RedHeroTrainOrder::kMissingMessage, {});
        return;
    }
    auto send = [manager = _manager, uid = _hero->uid(), order] {
        manager->SendRedHeroEvolve(uid, order->pos, order->heroIds, order->itemIds);
    };
    if (order->confirmMessage == 0) return send();
    // Without a message port nothing is sent, since the player cannot be asked.
    if (ports.message) ports.message(order->confirmMessage, send);
}

void RedHeroTrainView::PlayAnimaitonStart() {
    PlayLableAnimation();
    ShowUi(false);
}

void RedHeroTrainView::PlayLableAnimation() {
    RedHeroModel* model = ModelOf(_hero);
    // The window hides its content while the card plays; the view itself stays active.
    if (!GetGameObject()->ActiveSelf() || !model || !_manager || !tweenView) return;
    const int state = model->trainState;
    // The lower state is held at 1: state 3 passes 2 and 3, while state 1 passes 1 twice.
    const std::vector<std::string> gains =
        _manager->GetTrainProgressPropStr(*_hero, std::max(state - 1, 1), state);
    for (std::size_t i = 0; i < gains.size(); ++i)
        tweenView->HuD(tweenView->GetGameObject(), gains[i], kNoColour)
            .Play(static_cast<float>(i) * kGainStep);
}

} // namespace Vek::Module::Hero
