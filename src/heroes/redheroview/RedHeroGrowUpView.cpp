/*
 * Shows one hero's growth module as a star map with its controls, and keeps both in step with the
 * manager's signals. SetData looks up the module and reset draws it. playTo only asks the map to
 * move; the map's selectedChange signal runs onSelectedChange, which sets _vo and redraws labels,
 * cost, gains and buttons from it. growProgress is the index of the next star to activate and
 * _selectedId the star being looked at, and the activation buttons show only while the two are
 * equal. The activation clicks merely send a request; progress moves when growChange reports it.
 */
#include "heroes/redheroview/RedHeroGrowUpView.h"

#include "activities/quests/ItemIconNum.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroDragMask.h"
#include "heroes/redheroview/RedHeroIcon.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/redheroview/StarMap.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/PropItem.h"
#include "items/core/ItemNum.h"
#include "player/props/Prop.h"
#include "player/props/PropSet.h"
#include "player/props/PropStatic.h"
#include "proto/PropConfig.h"
#include "proto/RedHeroGrowupConfig.h"

#include <algorithm>
#include <any>

namespace Vek::Module::Hero {
namespace {

constexpr const char* kControls = "ui";
constexpr const char* kIcon = "ui/heroIcon";
constexpr const char* kName = "ui/name";
constexpr const char* kInfo = "ui/info";
constexpr const char* kProps = "ui/props";
constexpr const char* kButtons = "ui/buttons";
constexpr const char* kGrowUpWarn = "ui/warnLabel";
constexpr const char* kGiftPoint = "ui/gift/redPoint";
constexpr const char* kSpellPoint = "ui/spell/redPoint";
constexpr const char* kCost = "ui/costCell";

bool Notched() { return RedHeroViewPorts::Current().isNotched(); }

// A part that the template lacks leaves its Ref empty and is skipped here, so callers need no
// check.
void Show(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (Engine::GameObject* object = part.Get()) object->SetActive(shown);
}

} // namespace

// Called from both SetData and Awake, whichever runs first. bound_ makes the second call do
// nothing, so the drag listener is added once.
void RedHeroGrowUpView::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* root = GetGameObject();
    maps_.Load(root->FindChild("maps"), root->GetComponentAt<MeasueContainer>("measure"), root);
    dragMask = root->GetComponentAt<RedHeroDragMask>("dragMask");
    uiContainer = root->FindChild(kControls);
    propsContainer = root->FindChild(kProps);
    giftRedPoint = root->FindChild(kGiftPoint);
    spellRedPoint = root->FindChild(kSpellPoint);
    if (dragMask)
        dragListener_ = Engine::Subscription(&dragMask->offChang,
                                             dragMask->offChang.AddListener([this] { OnDragChange(); }));
}

void RedHeroGrowUpView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Bind();
    const std::pair<const char*, std::function<void()>> clicks[] = {
        {"ui/buttons/active", [this] { OnClickActive(); }},
        {"ui/buttons/activeAll", [this] { OnClickActiveAll(); }},
        {"ui/left", [this] { ToL(); }},
        {"ui/right", [this] { ToR(); }},
        {"ui/gift", [this] { OnClickGift(); }},
        {"ui/spell", [this] { OnClickSpell(); }},
    };
    // The path serves both to find the button and as the name of its handler.
    for (const auto& click : clicks) OnClick(this, root, click.first, click.second, click.first);
    OnClick(
        this, root, kCost, [this] { OnClickItemDetail(); }, "OnClickItemDetail");
    if (!Notched()) return;
    // The block three levels above the gift's red point.
    Engine::GameObject* block = giftRedPoint.Get();
    // Starting at ui/gift/redPoint, the three steps go to gift, to ui and to the view's own
    // object. A missing parent ends the walk early and no anchor is touched.
    for (int up = 0; up < 3 && block; ++up) block = block->Parent();
    if (auto* widget = block ? block->GetComponent<Engine::UIWidget>() : nullptr) {
        // Both anchors move by the same amount, so the block shifts sideways and keeps its width.
        widget->leftAnchor.absolute -= kNotchInset;
        widget->rightAnchor.absolute -= kNotchInset;
    }
}

// The listeners capture this view, while the manager may outlive it, so each one has to go before
// the view does.
void RedHeroGrowUpView::OnDestroy() {
    for (Engine::Subscription& listener : managerListeners_) listener.Remove();
    mapListener_.Remove();
    dragListener_.Remove();
}

void RedHeroGrowUpView::Update() {
    if (playAt_ < 0 || Engine::Time::GameTime() < playAt_) return;
    // Cleared before the flight so that it starts once and not on each later frame. The target is
    // read only now, so a reply that came during the wait is already counted.
    playAt_ = -1;
    playTo(growProgress);
}

int RedHeroGrowUpView::StarCount() const { return _module ? static_cast<int>(_module->growUpVOs.size()) : 0; }

// An index past the end is clamped: with 6 stars, index 6 gives star 5, and a negative index gives
// star 0. The result points into the module's data and is not owned here.
const Core::PB::RedHeroGrowupConfig* RedHeroGrowUpView::StarAt(int index) const {
    const int count = StarCount();
    if (count == 0) return nullptr;
    return _module->growUpVOs[static_cast<std::size_t>(std::clamp(index, 0, count - 1))].config;
}

void RedHeroGrowUpView::SetData(std::shared_ptr<HeroInfo> hero, int growState, int progress,
                                RedHeroManager* manager, bool end) {
    Bind();
    // With the same manager the subscriptions stay as they are, so handing over another hero does
    // not double them. A different or null manager first drops the old ones.
    if (manager != _manager) {
        for (Engine::Subscription& listener : managerListeners_) listener.Remove();
        if (manager) {
            managerListeners_[0] =
                Engine::Subscription(&manager->redPointChange,
                                     manager->redPointChange.AddListener([this](int) { resetRedPoint(); }));
            managerListeners_[1] = Engine::Subscription(
                &manager->growChange, manager->growChange.AddListener([this](int uid, int p, bool changed) {
                    onGrowChange(uid, p, changed);
                }));
        }
    }
    _hero = std::move(hero);
    _manager = manager;
    isEnd = end;
    auto* model = _hero && _hero->heroVO ? RedHeroModel::Of(*_hero->heroVO) : nullptr;
    // Stays null when the hero, its red-hero model or the manager is absent; reset then draws
    // nothing.
    _module = _manager && model ? _manager->getGrowUpModule(model->growLine(), growState) : nullptr;
    // A complete line stops at its last star, however few stars its last module has.
    growProgress = isEnd ? std::min(progress, std::max(StarCount() - 1, 0)) : progress;
    // A flight still waiting was meant for the previous data and is dropped.
    playAt_ = -1;
    reset();
}

void RedHeroGrowUpView::reset() {
    if (!_module) return;
    _vo = StarAt(growProgress);
    if (auto* icon = GetGameObject()->GetComponentAt<RedHeroIcon>(kIcon))
        icon->SetSource(_hero, _vo ? _vo->describe() : std::string());
    // The maps are reused in turn: modules 1, 2, 3 and 4 use maps 1, 2, 0 and 1. This has to come
    // before onSelectedChange, which reads the selection from the map chosen here.
    resetModule(_module->module % 3);
    onSelectedChange();
    refreshActive(-1);
    resetRedPoint();
    // Also undoes HideControls, unless the line is complete.
    Show(uiContainer, !isEnd);
}

void RedHeroGrowUpView::resetModule(int id) {
    ConstellationContainer* map = maps_.Show(id, mainCamera, _module->color);
    if (!map) return;
    // The listener moves only when another map is shown; showing the same map again keeps the one
    // it has.
    if (cContainer != map) {
        mapListener_.Remove();
        cContainer = map;
        mapListener_ =
            Engine::Subscription(&cContainer->selectedChange,
                                 cContainer->selectedChange.AddListener([this] { onSelectedChange(); }));
    }
    // The map is given the module's stars before playTo selects one of them.
    cContainer->InitConstellations(*_module);
    if (dragMask) dragMask->len = StarCount();
    playTo(growProgress);
}

// With 6 stars and growProgress 3, a call with -1 lights stars 0 to 2 and leaves 3 dark, as it is
// the next to activate. A complete line ignores p and lights all.
void RedHeroGrowUpView::refreshActive(int p) {
    if (!cContainer) return;
    const int lit = isEnd ? StarCount() : (p < 0 ? growProgress : p);
    // The map may hold a different number of constellations than the module has stars; the smaller
    // count bounds the loop.
    const int stars = std::min(StarCount(), static_cast<int>(cContainer->cs.size()));
    for (int i = 0; i < stars; ++i)
        if (Engine::GameObject* activated = cContainer->cs[static_cast<std::size_t>(i)]->ActivatedObj())
            activated->SetActive(i < lit);
}

void RedHeroGrowUpView::playTo(int id) {
    if (cContainer) cContainer->MoveToAndSelect(id);
}

void RedHeroGrowUpView::onSelectedChange() {
    if (!cContainer) return;
    // The map owns the selection, so it is read back from there and not taken from what playTo
    // asked for. _vo must be set before the calls below, as they draw from it.
    _selectedId = cContainer->selectedId;
    _vo = StarAt(_selectedId);
    if (!_vo) return;
    resetLable();
    refreshItem();
    refreshPops();
    resetButton();
}

void RedHeroGrowUpView::resetLable() {
    if (!_vo) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, kName, _vo->name());
    if (auto* icon = root->GetComponentAt<RedHeroIcon>(kIcon)) icon->updateLable(_vo->describe());
    // Text and attribute rows exclude each other: a star with a second description shows that text
    // in place of its rows.
    const bool described = !_vo->describe2().empty();
    Show(propsContainer, !described);
    ShowChild(root, kInfo, described);
    if (described) SetLabel(root, kInfo, _vo->describe2());
}

void RedHeroGrowUpView::refreshItem() {
    // A star can have several costs, but the cell shows the first, the same one OnClickItemDetail
    // opens.
    if (!_vo || _vo->items.empty()) return;
    if (auto* cell = GetGameObject()->GetComponentAt<Activity::ItemIconNum>(kCost))
        cell->SetData(Inventory::ItemNum::From(_vo->items.front()));
}

void RedHeroGrowUpView::refreshPops() {
    if (!_vo || _vo->props.empty() || !_manager || !_hero) return;
    Engine::GameObject* rows = propsContainer.Get();
    if (!rows) return;
    // Keeps the set alive for the whole loop, since summed is a reference taken from it.
    const auto sums = _manager->GrowupPropSet(*_hero);
    const Props::PropArray& summed = sums->fullProps();
    std::size_t index = 0;
    for (Engine::GameObject* node : rows->Children()) {
        auto* row = node->GetComponent<PropItem>();
        if (!row) continue;
        // Counts only children that carry a PropItem, so other nodes in the holder do not shift
        // the pairing. With 2 attributes and 4 rows, rows 0 and 1 are filled and rows 2 and 3
        // hidden.
        const std::size_t at = index++;
        const auto prop = at < _vo->props.size() ? Props::PropStatic::ToProp(_vo->props[at]) : nullptr;
        node->SetActive(prop != nullptr);
        if (!prop) continue;
        // The sums are indexed by attribute id. An id beyond the array, or an empty slot, gives a
        // blank sum and not a failed read.
        const auto id = static_cast<std::size_t>(prop->config ? prop->config->id() : 0);
        const std::string sum = id < summed.size() && summed[id] ? summed[id]->ValueStr() : std::string();
        row->SetProp(" " + sum, *prop, Props::PlusSign(prop->ValueStr()));
    }
}

void RedHeroGrowUpView::OnClickItemDetail() {
    const auto& open = RedHeroViewPorts::Current().openItemDetail;
    if (_vo && !_vo->items.empty() && open) open(_vo->items.front().id(), _vo->items.front().num());
}

void RedHeroGrowUpView::resetButton() {
    Engine::GameObject* root = GetGameObject();
    // With growProgress 3, selecting star 3 shows the buttons, star 5 the text for stars beyond
    // the next, and star 1 the text for activated ones.
    const bool next = _selectedId == growProgress;
    ShowChild(root, kButtons, next);
    ShowChild(root, kGrowUpWarn, !next);
    if (!next)
        SetLabel(root, kGrowUpWarn, Text(_selectedId > growProgress ? kBeyondNextText : kActivatedText));
}

// The gift point belongs to this hero's model and the spell point to the manager's spell line, so
// both are read afresh and the signal's argument is not needed.
void RedHeroGrowUpView::resetRedPoint() {
    auto* model = _hero && _hero->heroVO ? RedHeroModel::Of(*_hero->heroVO) : nullptr;
    Show(giftRedPoint, model && model->giftPoint != 0);
    Show(spellRedPoint, _manager && _manager->spellLine().hasRedPoint());
}

void RedHeroGrowUpView::onGrowChange(int uid, int p, bool stateChanged) {
    // The manager reports growth by hero uid; a change for another hero is ignored.
    if (!_hero || static_cast<int>(_hero->uid()) != uid) return;
    growProgress = p;
    _vo = StarAt(p);
    // Needs growProgress set above, because -1 stands for it. On a state change the bound is 7,
    // which covers stars 0 to 6, limited by the stars there are.
    refreshActive(stateChanged ? kCompleteStar + 1 : -1);
    // The next star's name, cost and gains show at once; the buttons follow the selection,
    // which moves on to that star when the map flies there.
    refreshItem();
    refreshPops();
    resetLable();
    // A state change queues no flight, as the progress then no longer leads to a next star of this
    // module.
    if (!stateChanged) playAt_ = Engine::Time::GameTime() + kNextStarDelay;
}

void RedHeroGrowUpView::Step(int by) {
    const int count = StarCount();
    if (count == 0) return;
    int id = _selectedId + by;
    if (id > count) id = 0;
    // Stepping left from star 0 wraps to the last star.
    if (id < 0) id = count - 1;
    playTo(id);
}

void RedHeroGrowUpView::ToL() { Step(-1); }
void RedHeroGrowUpView::ToR() { Step(1); }

void RedHeroGrowUpView::OnDragChange() {
    const int count = StarCount();
    // Dragging counts against the star order. With 6 stars an offset of 1 gives star 5 and an
    // offset of 8 gives -2, then 4; adding count before the second remainder keeps the index from
    // being negative.
    if (count > 0 && dragMask) playTo(((count - dragMask->off) % count + count) % count);
}

void RedHeroGrowUpView::OnClickActive() {
    if (_manager && _hero) _manager->SendRedHeroGow(_hero->uid(), 0);
}

void RedHeroGrowUpView::OnClickActiveAll() {
    // Differs from OnClickActive only in the last argument, 1 in place of 0.
    if (_manager && _hero) _manager->SendRedHeroGow(_hero->uid(), 1);
}

void RedHeroGrowUpView::OnClickGift() {
    // The menu takes its parameters as a list of std::any, here with the shared hero pointer as
    // its one entry. Without an opener in the ports the click does nothing.
    if (auto& open = RedHeroViewPorts::Current().openMenu)
        open(kGiftMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{_hero}));
}

void RedHeroGrowUpView::OnClickSpell() {
    // The spells belong to the account and not to a hero, so no parameters are passed.
    if (auto& open = RedHeroViewPorts::Current().openMenu) open(kSpellMenu, nullptr);
}

void RedHeroGrowUpView::HideControls() { Show(uiContainer, false); }

} // namespace Vek::Module::Hero
