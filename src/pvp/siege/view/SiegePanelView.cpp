/*
 * Draws one city from the shared siege model and passes button presses on to the manager, the
 * effects or the menus. A new snapshot runs initData or updateSearchData; both go through
 * shareDataFun to buildInfo, which asks Layout for the places, fills the cells and then sets the
 * guard marks. creatCell makes the cells once in Awake, and later redraws only move, fill or hide
 * them. shareDataFun has to store the city's ids before buildInfo, because every filled cell
 * receives them.
 */
#include "pvp/siege/view/SiegePanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/view/SiegeBuildItem.h"
#include "pvp/siege/view/SiegeEffectPlay.h"
#include "pvp/siege/view/SiegeEmptyCity.h"
#include "pvp/siege/view/SiegeMyCityInfo.h"
#include "pvp/siege/view/SiegeOccupyTip.h"
#include "pvp/siege/view/SiegePanelMediator.h"
#include "pvp/siege/view/SiegeViewKit.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

constexpr const char* kPlotsPath = "mapContainer/buildContainer";
constexpr const char* kPlotTemplate = "mapContainer/buildContainer/buildItem";
constexpr const char* kPalace = "mapContainer/buildContainer/mainPalace";
// The palace uses these places, not row 0 of the tables: in a normal city it stands at y 32, while
// row 0 of posArr2 has 29.
constexpr SiegePanelView::Position kRedPalace{2, 32}, kPalaceAt{-4, 32};

template <std::size_t N>
SiegePanelView::Position Row(const std::array<SiegePanelView::Position, N>& table, std::uint32_t pos) {
    // Clamps so that a large position cannot read past the table: posArr2 has 8 rows, so position
    // 9 gives row 7, {-232, -159}.
    return table[std::min<std::size_t>(pos, N - 1)];
}

} // namespace

// Keys are ranks after sorting, not positions. In a normal city, plots at positions 0, 2 and 5 get
// keys 0, 1 and 2 and stand at {-4, 32}, {300, -114} and {-148, 104}. The list is taken by value,
// so sorting leaves the caller's order alone.
std::vector<SiegePanelView::Placement> SiegePanelView::Layout(std::vector<SiegePlot> plots, bool redCity) {
    // Null records go first, because the comparison below reads pos through the pointer.
    std::erase(plots, nullptr);
    // Stable, so records with the same position keep their order from the list, and the keys do
    // not change between redraws.
    std::stable_sort(plots.begin(), plots.end(),
                     [](const SiegePlot& a, const SiegePlot& b) { return a->pos < b->pos; });
    std::vector<Placement> placed;
    for (int key = 0; key < kPlots && key < static_cast<int>(plots.size()); ++key) {
        const SiegePlot& plot = plots[static_cast<std::size_t>(key)];
        Placement placement{key, plot, {}};
        if (key == 0)
            placement.at = redCity ? kRedPalace : kPalaceAt;
        else
            placement.at = redCity ? Row(posArr1, plot->pos) : Row(posArr2, plot->pos);
        placed.push_back(std::move(placement));
    }
    return placed;
}

// Gives an empty list unless the palace, position 0, has a holder. If its holder is of faction 2
// and plots 1, 3 and 4 are held by faction 2, held by faction 1 and unheld, the result is {1}.
std::vector<std::uint32_t> SiegePanelView::GuardedPositions(const std::vector<SiegePlot>& plots) {
    std::vector<std::uint32_t> guarded;
    const auto palace = std::find_if(plots.begin(), plots.end(),
                                     [](const SiegePlot& plot) { return plot && plot->pos == 0; });
    if (palace == plots.end() || (*palace)->player_id == 0) return guarded;
    // Layout is used here for its null filter, order and limit of ten. The places are not read, so
    // the city flag makes no difference.
    for (const Placement& placed : Layout(plots, false))
        if (placed.key != 0 && placed.plot->player_id != 0 &&
            placed.plot->faction_id == (*palace)->faction_id)
            guarded.push_back(placed.plot->pos);
    return guarded;
}

// The constructors and the destructor are defined here because the unique_ptr member needs the
// complete mediator type, which the header only declares.
SiegePanelView::SiegePanelView() = default;
// Copies the base part only. The clone starts without cells, marks or a mediator, and its own
// Awake makes them.
SiegePanelView::SiegePanelView(const SiegePanelView& other) : CloneableComponent(other) {}
SiegePanelView::~SiegePanelView() = default;

void SiegePanelView::creatCell() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* container = self->FindChild(kPlotsPath);
    Engine::GameObject* prefab = self->FindChild(kPlotTemplate);
    cityDic_.clear();
    auto* tip = self->GetComponentAt<SiegeEmptyCity>("tipContainer/emptyCity");
    // The palace is a fixed object of the window, not a copy of the template, so it is set up
    // before the early return below.
    if (auto* palace = self->GetComponentAt<SiegeBuildItem>(kPalace)) palace->emptyCity = tip;
    if (!container || !prefab) {
        Core::Debugger::LogWarning("SiegePanelView: the window has no plots container or plot template");
        return;
    }
    // The template only serves as a source for copies and stays hidden itself.
    prefab->SetActive(false);
    for (int key = 1; key < kPlots; ++key) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, container);
        copy->SetName(std::to_string(key));
        copy->SetActive(false);
        // A starting place only; buildInfo moves each cell it fills. The table needs a row for
        // every key up to kPlots - 1.
        const Position at = posArr1[static_cast<std::size_t>(key)];
        copy->SetLocalPosition({at[0], at[1], 1.f});
        // A copy without this component never enters cityDic_, so Plot returns null for its key
        // and the callers skip it.
        if (auto* plot = copy->GetComponent<SiegeBuildItem>()) {
            plot->emptyCity = tip;
            cityDic_[key] = plot;
        }
    }
}

void SiegePanelView::Awake() {
    Window::Awake();
    mediator_ = std::make_unique<SiegePanelMediator>(*this);
    Engine::GameObject* self = GetGameObject();
    creatCell();
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"sreachContainer/searchBtn", [this] { searchBtn(); }},
                                         {"cityInfo/leftBtn", [this] { changeToMainClick(); }},
                                         {"cityInfo/rightBtn", [this] { checkToSearchClick(); }},
                                         {"guildLeftBtn", [this] { siegeEnter(); }},
                                         {"replayBtn", [this] { OpenReplayView(); }},
                                         {"inviteBtn", [this] { OpenInviteView(); }},
                                         {"siege_red/enter_red_Button", [this] { RequestonSiegeInfo(); }},
                                         {"siege_red/exit_red_Button", [this] { RequestonSiegeInfo(); }},
                                         {"leaveBtn", [this] { leveScenClick(); }}});
    OnDeferShow.Add([this] { openPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
}

void SiegePanelView::OnDestroy() {
    // The mediator goes first, so no siege signal can reach the window while its base is torn
    // down.
    mediator_.reset();
    Window::OnDestroy();
}

void SiegePanelView::Start() {
    Window::Start();
    resetAnchor();
}

void SiegePanelView::resetAnchor() {
    // Start and initData both come here, and the flag lets the shift through once for the window's
    // life, whichever is first.
    if (!isChange_) return;
    isChange_ = false;
    ShiftOnNotch(GetGameObject(), {"replayBtn", "inviteBtn", "siege_red"}, -60.f);
}

SiegeOccupyTip* SiegePanelView::Tip() const {
    return GetGameObject()->GetComponentAt<SiegeOccupyTip>("tipContainer");
}
SiegeEffectPlay* SiegePanelView::Effects() const {
    return GetGameObject()->GetComponentAt<SiegeEffectPlay>("mapContainer/effect");
}
SiegeMyCityInfo* SiegePanelView::Strip() const {
    return GetGameObject()->GetComponentAt<SiegeMyCityInfo>("cityInfo");
}

// Key 0 is looked up by path and the others in cityDic_. The result is null for an unknown key or
// a missing cell, so callers must check it.
SiegeBuildItem* SiegePanelView::Plot(int key) const {
    if (key == 0) return GetGameObject()->GetComponentAt<SiegeBuildItem>(kPalace);
    const auto found = cityDic_.find(key);
    return found == cityDic_.end() ? nullptr : found->second.Get();
}

void SiegePanelView::openPanel() {
    SiegeManager* service = Service();
    // Draws what the model already holds before any request is sent, so the window does not open
    // empty while it waits.
    initData();
    if (SiegeEffectPlay* effects = Effects()) effects->startOpenEffect();
    if (!service) return;
    SiegeModel& model = service->Model();
    model.isSiegeOpen = true;
    service->on_CS_SiegeEnter(SiegeManager::kEnter);
    service->on_CS_Siege_Reports(0);
    if (model.siege_red_open) service->on_CS_Siege_Red_IntoRed(0);
    // The type may have been set while the window was closed. setTipData shows its notice and
    // resets the field to 0.
    if (SiegeOccupyTip* tip = Tip()) tip->setTipData(model.cityVO.type);
    updateReplayRed();
    updateInviteRed();
}

void SiegePanelView::closePanel() {
    if (SiegeManager* service = Service()) service->Model().isSiegeOpen = false;
    if (SiegeEffectPlay* effects = Effects()) effects->setClose();
    // An offer still open is dropped without an answer, and its countdown stops with it.
    if (SiegeOccupyTip* tip = Tip()) tip->setClose();
}

void SiegePanelView::initData() {
    SiegeManager* service = Service();
    if (!service) return;
    const SiegeCityVO& city = service->Model().cityVO;
    SiegeOccupyTip* tip = Tip();
    // This test and the next are exact opposites: the first-visit tip shows only for a nonzero
    // state with an empty plot list. State 0 hides it even when the list is empty.
    if (tip && (city.state == 0 || !city.siegeList.empty())) tip->hideFirstEnter();
    if (city.state != 0 && city.siegeList.empty()) {
        resetAnchor();
        Guild::SetShown(GetGameObject(), "guildLeftBtn", false);
        if (tip) tip->showFirstEnter();
    }
    refreshSiegeRedButton();
    shareDataFun();
}

// Hides the first-visit tip whatever the city's state or plot list, unlike initData.
void SiegePanelView::updateSearchData() {
    shareDataFun();
    refreshSiegeRedButton();
    if (SiegeOccupyTip* tip = Tip()) tip->hideFirstEnter();
}

void SiegePanelView::shareDataFun() {
    SiegeManager* service = Service();
    if (!service) return;
    SiegeCityVO& city = service->Model().cityVO;
    // Stored before buildInfo, which hands both ids to the cells. occupyCity relies on the same
    // values later, as it does not set them.
    uid_ = city.uid;
    city_id_ = city.city_id;
    buildInfo(city.siegeList);
    if (SiegeMyCityInfo* strip = Strip()) strip->setData(city);
    if (SiegeEffectPlay* effects = Effects()) effects->setData(city);
}

void SiegePanelView::occupyCity() {
    SiegeManager* service = Service();
    if (!service) return;
    SiegeModel& model = service->Model();
    // The new holders arrive in playerList and replace the city's own list, so later redraws from
    // cityVO show them too. Only the strip and the plots are redrawn here.
    model.cityVO.siegeList = model.playerList;
    if (SiegeMyCityInfo* strip = Strip()) strip->setOccupyOpen(model.cityVO);
    buildInfo(model.cityVO.siegeList);
}

void SiegePanelView::buildInfo(const std::vector<SiegePlot>& plots) {
    SiegeManager* service = Service();
    const bool red = service && service->Model().cityVO.isRedSiege;
    const std::vector<Placement> placed = Layout(plots, red);
    for (int key = 0; key < kPlots; ++key) {
        SiegeBuildItem* cell = Plot(key);
        if (!cell) continue;
        const auto found =
            std::find_if(placed.begin(), placed.end(), [key](const Placement& p) { return p.key == key; });
        if (found == placed.end()) {
            // With three plots, keys 0 to 2 are filled and 3 to 9 hidden. The palace is never
            // hidden, even when the list is empty.
            if (key != 0) cell->GetGameObject()->SetActive(false);
            continue;
        }
        cell->GetGameObject()->SetActive(true);
        // The palace lies at depth 0 and the other plots at 1; the x and y come from Layout.
        cell->GetGameObject()->SetLocalPosition({found->at[0], found->at[1], key == 0 ? 0.f : 1.f});
        cell->setData(found->plot, uid_, city_id_);
    }
    // Marks of the city drawn before are cleared on every redraw. New ones appear only when the
    // config row's isGuard is 1, and only now, because ShowGrad finds cells by the records set
    // above.
    HideGrad();
    if (service && service->Model().cityVO.config && service->Model().cityVO.config->isGuard() == 1)
        ShowGrad(plots);
}

void SiegePanelView::ShowGrad(const std::vector<SiegePlot>& plots) {
    SiegeEffectPlay* effects = Effects();
    Engine::GameObject* container = GetGameObject()->FindChild(kPlotsPath);
    if (!effects || !container) return;
    for (const std::uint32_t pos : GuardedPositions(plots)) {
        SiegeBuildItem* cell = nullptr;
        // A cell's key is its rank, not its plot position, so the cell is found through the record
        // it holds.
        for (const auto& [key, ref] : cityDic_)
            if (ref && ref->vo() && ref->vo()->pos == pos) cell = ref.Get();
        if (!cell) continue;
        Engine::GameObject* shield = gradHuduns_[pos].Get();
        if (!shield) {
            Engine::GameObject* source = effects->Effect(0, SiegeEffectPlay::kGuardEntry);
            if (!source) continue;
            shield = Engine::Object::Instantiate(*source, cell->GetGameObject());
            shield->SetName("guard");
            gradHuduns_[pos] = shield;
        }
        shield->SetLocalPosition({0.f, 0.f, 0.f});
        shield->SetActive(true);
        // Lines are kept by plot position: the first use adds an empty entry and makes the line,
        // and later redraws place it again and show it.
        Engine::GameObject* line = gradLines_[pos].Get();
        if (!line) {
            Engine::GameObject* source = effects->Effect(1, SiegeEffectPlay::kGuardEntry);
            if (!source) continue;
            line = Engine::Object::Instantiate(*source, container);
            line->SetName("line_" + std::to_string(pos));
            gradLines_[pos] = line;
        }
        // The line runs from the palace to the plot: it stands half-way.
        const auto end = cell->GetGameObject()->LocalPosition();
        // Both ends are children of the plots container, so their local positions can be averaged.
        // A palace at {-4, 32} and a plot at {300, -114} put the line at {148, -41}. Without a
        // palace cell the line stands on the plot.
        const auto start = Plot(0) ? Plot(0)->GetGameObject()->LocalPosition() : end;
        line->SetLocalPosition({(start.x + end.x) / 2.f, (start.y + end.y) / 2.f, 0.f});
        line->SetActive(true);
    }
}

// Marks are switched off, not destroyed, and stay in the maps for ShowGrad.
void SiegePanelView::HideGrad() {
    for (auto* marks : {&gradHuduns_, &gradLines_})
        for (auto& [pos, mark] : *marks)
            if (Engine::GameObject* object = mark.Get()) object->SetActive(false);
}

void SiegePanelView::refreshSiegeRedButton() {
    SiegeManager* service = Service();
    Engine::GameObject* self = GetGameObject();
    if (!service || !self->FindChild("siege_red")) return;
    const SiegeModel& model = service->Model();
    // Three cases follow. Switched off: the whole group is hidden, with search and bg2 shown. On,
    // outside the red city: the enter button, search and bg2. On, inside it: the exit button and
    // bg1, without search.
    const bool on = model.siege_red_open, inRed = model.cityVO.isRedSiege;
    Guild::SetShown(self, "siege_red", on);
    Guild::SetShown(self, "siege_red/exit_red_Button", on && inRed);
    Guild::SetShown(self, "siege_red/enter_red_Button", on && !inRed);
    Guild::SetShown(self, "sreachContainer", !(on && inRed));
    Guild::SetShown(self, "bg1", on && inRed);
    Guild::SetShown(self, "bg2", !(on && inRed));
}

void SiegePanelView::updateReplayRed() {
    SiegeManager* service = Service();
    Guild::SetShown(GetGameObject(), "replayBtn/replay_red_sp", service && service->Model().replayState == 1);
}

void SiegePanelView::updateInviteRed() {
    SiegeManager* service = Service();
    Guild::SetShown(GetGameObject(), "inviteBtn/invite_red_sp",
                    service && service->Model().inviteRedState == 1);
}

void SiegePanelView::siegeEnter() {
    if (SiegeManager* service = Service()) service->on_CS_SiegeEnter(SiegeManager::kEnter);
}

void SiegePanelView::checkToSearchClick() {
    if (SiegeManager* service = Service()) service->on_CS_SiegeEnter(SiegeManager::kSearchEnter);
}

void SiegePanelView::changeToMainClick() {
    if (SiegeManager* service = Service()) service->on_CS_SiegeEnter(SiegeManager::kToMain);
}

void SiegePanelView::OpenReplayView() {
    if (const auto& open = SiegeViewPorts::Current().openMenu) open(SiegeManager::kReplayMenu);
}

void SiegePanelView::OpenInviteView() {
    if (const auto& open = SiegeViewPorts::Current().openMenu) open(SiegeManager::kInviteMenu);
}

void SiegePanelView::searchBtn() {
    SiegeManager* service = Service();
    if (!service) return;
    // In state 1 the request goes out at once, with no effect and no waiting time. In other states
    // this method only starts the search effect.
    if (service->Model().cityVO.state == 1) return checkToSearchClick();
    const double now = Engine::Time::RealtimeSinceStartup();
    // After a search at 10.0 s, a press at 11.5 is ignored and one at 12.0 passes. An ignored
    // press does not restart the wait, and the first press always passes, as lastSearch_ is still
    // empty.
    if (lastSearch_ && now - *lastSearch_ < kSearchInterval) return;
    lastSearch_ = now;
    if (SiegeEffectPlay* effects = Effects()) effects->startSeachEffect();
}

void SiegePanelView::RequestonSiegeInfo() {
    SiegeManager* service = Service();
    if (!service) return;
    // The enter and exit buttons share this method, so the city's flag decides the direction, not
    // the button pressed.
    if (!service->Model().cityVO.isRedSiege) {
        if (SiegeEffectPlay* effects = Effects()) effects->requestToRedSiege();
        return;
    }
    // The leave request goes before the enter request, so the player is out of the red city when
    // the normal one is asked for.
    service->on_CS_Siege_Red_Leave();
    service->on_CS_SiegeEnter(SiegeManager::kEnter);
    if (SiegeEffectPlay* effects = Effects()) effects->startOpenEffect();
}

void SiegePanelView::leveScenClick() {
    if (SiegeManager* service = Service()) {
        // The two kinds of city have separate leave requests, and exactly one is sent. The window
        // hides even without a service.
        if (service->Model().cityVO.isRedSiege)
            service->on_CS_Siege_Red_Leave();
        else
            service->on_CS_Siege_Leave();
    }
    Hide();
}

void SiegePanelView::showCollectEffect() {
    SiegeManager* service = Service();
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* prefab = self->FindChild("flyNumber");
    Engine::GameObject* layer = self->FindChild("mapContainer/effect");
    if (!service || !prefab || !layer) return;
    Engine::GameObject* number = Engine::Object::Instantiate(*prefab, layer);
    number->SetName("collected");
    Guild::SetLabel(number, "Green20", std::to_string(service->Model().cityVO.itemCount));
    // The number rises and fades on its own tweens; the end of the fade takes it away.
    if (auto* fade = number->GetComponentAt<Engine::TweenAlpha>("Green20")) {
        // A reference rather than a raw pointer, because the number can be destroyed before the
        // fade ends; the callback then does nothing.
        const Engine::Ref<Engine::GameObject> done = number;
        fade->onFinished.push_back({[done] {
                                        if (done) Engine::Object::Destroy(done.Get());
                                    },
                                    fade, "OnFlyNumberEnd"});
    }
    // The number is handed over hidden, and this method does not show it again.
    number->SetActive(false);
    if (SiegeEffectPlay* effects = Effects()) effects->showCollectEffect(number);
}

void SiegePanelView::hideBuildItemBubble() {
    // Starts at 0, so the palace's bubble is hidden along with those of the other plots.
    for (int key = 0; key < kPlots; ++key)
        if (SiegeBuildItem* cell = Plot(key)) cell->hideBubble();
}

} // namespace Vek::Module::NationWar
