/*
 * Binds each boss cell to a roster entry by id and redraws it whenever the roster or a single boss
 * changes. The window gathers its cells and creates the mediator in Awake; the mediator turns
 * signals into a full refresh or the redraw of one cell. Cells hold no boss data, so the service
 * must exist for them to show anything. A press on a cell checks its boss again before opening the
 * info window with it.
 */
#include "pve/bossesview/GemBossPanelView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "pve/bosses/GemBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "ui/framework/MenuManager.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>
#include <any>

namespace Vek::Module::GemBoss {

// ---- boss cell ----

void GemBossCell::Awake() {
    GemBoss::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

// Null without a service or before a boss is bound. The result points into the roster, so use it
// at once rather than keeping it across messages.
GemBossVO* GemBossCell::Vo() const {
    GemBossService* service = GemBossService::instance;
    return service && bossId_ != 0 ? service->GetGemBossVO(bossId_) : nullptr;
}

void GemBossCell::Vo(GemBossVO* vo) {
    bossId_ = vo ? vo->id : 0;
    updateView();
}

void GemBossCell::updateView() {
    const GemBossVO* vo = Vo();
    if (!vo || !vo->config) {
        Core::Debugger::LogWarning("GemBossCell updateView the vo is null");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    const GemBossConfig& row = *vo->config;
    for (const char* part : {"bossIcon", "nameBg", "nameLabel"}) SetShown(self, part, vo->isUnLock);
    SetShown(self, "lockIcon", !vo->isUnLock);
    if (vo->isUnLock && !row.difficultyName.empty()) {
        const auto last = static_cast<int>(row.difficultyName.size()) - 1;
        // Clamping keeps the index inside the name list: with three names, a maxDifficulty of 3 or
        // more shows index 2 and a negative one index 0. The emptiness check above is needed
        // because last would otherwise be -1.
        const std::size_t shown = static_cast<std::size_t>(std::clamp(vo->maxDifficulty, 0, last));
        SetLabel(self, "nameLabel", row.difficultyName[shown] + Text(kJoinText) + row.name());
    }
    if (auto* effect = self->GetComponent<Widgets::ColorEffect>()) {
        if (vo->passTimes < GemBossModel::MAX_PASS_TIMES)
            effect->ToNormal(true);
        else
            effect->ToGray(true, 0.f, 0.f);
    }
}

// The lock is tested before the day's tries, so a locked boss reports kLockedMessage whatever its
// passTimes.
void GemBossCell::OnClick() {
    GemBossVO* vo = Vo();
    if (!vo) return;
    if (!vo->isUnLock) return ShowSysmsg(kLockedMessage);
    if (vo->passTimes > 0) return ShowSysmsg(kTakenMessage);
    // The menu receives a one-element list holding a mutable GemBossVO pointer; std::any matches
    // types exactly, so a reader has to ask for GemBossVO*, not the const form.
    if (UI::MenuManager* menus = UI::MenuManager::instance)
        menus->OpenMenu(kInfoMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{vo}));
}

// ---- mediator ----

GemBossPanelMediator::GemBossPanelMediator(GemBossPanelView& view) : view_(view) {
    // Each subscription is stored with the signal it belongs to, so the destructor can detach it.
    // The handlers capture this, which is why the mediator can be neither copied nor left
    // subscribed after it dies.
    listeners_.emplace_back(&GemBossSignal::gemBossInitSignal,
                            GemBossSignal::gemBossInitSignal.AddListener([this] { onGemBossInit(); }));
    listeners_.emplace_back(
        &GemBossSignal::gemBossPassSignal,
        GemBossSignal::gemBossPassSignal.AddListener([this](GemBossVO* vo) { onGemBossPass(vo); }));
    listeners_.emplace_back(
        &GemBossSignal::gemBossUnLockSignal,
        GemBossSignal::gemBossUnLockSignal.AddListener([this](GemBossVO* vo) { onGemBossUnLock(vo); }));
}

GemBossPanelMediator::~GemBossPanelMediator() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
}

void GemBossPanelMediator::onGemBossInit() {
    // The mediator exists from Awake on, so signals can arrive before the window has started; they
    // are dropped here, and the deferred show handler draws the current roster later.
    if (view_.IsHadStarted()) view_.UpdateView();
}

void GemBossPanelMediator::onGemBossPass(GemBossVO* vo) {
    if (!view_.IsHadStarted() || !vo) return;
    // Binding the boss again stores the same id and triggers the cell's redraw.
    if (GemBossCell* cell = view_.GetGemBossCell(vo->id)) cell->Vo(vo);
}

void GemBossPanelMediator::onGemBossUnLock(GemBossVO* vo) { onGemBossPass(vo); }

// ---- list window ----

void GemBossPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Cells keep the order of the template's children, and UpdateView pairs them with the roster
    // by index, so reordering the children changes which boss each one shows.
    if (Engine::GameObject* cells = self->FindChild(kCells))
        for (Engine::GameObject* child : cells->Children())
            if (auto* cell = child->GetComponent<GemBossCell>()) cellList.emplace_back(cell);
    getAllObj = self->FindChild(kGetAll);
    GemBoss::OnClick(
        self, kGetAll, [this] { onClickFlagButton(); }, this, "onClickFlagButton");
    GemBoss::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { UpdateView(); });
    mediator_ = std::make_unique<GemBossPanelMediator>(*this);
    Window::Awake();
}

void GemBossPanelView::Start() {
    Window::Start();
    checkFlag();
}

void GemBossPanelView::OnDestroy() {
    // Released before the base teardown, so no signal reaches a view that is already being taken
    // apart.
    mediator_.reset();
    Window::OnDestroy();
}

void GemBossPanelView::checkFlag() {
    if (getAllObj) getAllObj->SetActive(LordLevel() >= kGetAllLevel);
}

void GemBossPanelView::onClickFlagButton() {
    if (GemBossService* service = GemBossService::instance)
        service->SendGemBossFight(0, 0, GemBossModel::GET_ALL);
}

void GemBossPanelView::UpdateView() {
    GemBossService* service = GemBossService::instance;
    if (!service) return;
    std::vector<GemBossVO>& vos = service->Model().vos;
    if (vos.empty()) return;
    // A count mismatch leaves every cell as it was: six bosses against five cells log a warning
    // and draw nothing. An empty roster returns earlier without a warning.
    if (vos.size() != cellList.size()) {
        Core::Debugger::LogWarning("GemBossPanelView UpdateView data is error");
        return;
    }
    for (std::size_t i = 0; i < vos.size(); ++i)
        if (GemBossCell* cell = cellList[i].Get()) cell->Vo(&vos[i]);
}

// Matches through the live roster entry, so a cell not yet bound, or whose boss can't be found, is
// passed over.
GemBossCell* GemBossPanelView::GetGemBossCell(int id) {
    for (const Engine::Ref<GemBossCell>& ref : cellList)
        if (GemBossCell* cell = ref.Get(); cell && cell->Vo() && cell->Vo()->id == id) return cell;
    return nullptr;
}

} // namespace Vek::Module::GemBoss
