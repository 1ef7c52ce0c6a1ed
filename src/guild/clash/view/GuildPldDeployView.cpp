/*
 * Runs the crew window in two modes, chosen by the type of the argument passed to "SetDeployData":
 * a ready cart or a list of crew entries. The operation stores the data, and Begin then draws the
 * header, hides the three cells and restarts the fill-in, which Update carries on one slot at a
 * time. Begin runs from Start the first time and from the operation itself once the window has
 * started. Signals keep the deployment mode up to date afterwards, while the cart mode also
 * decides whether the cart model's canAttack stays set.
 */
#include "guild/clash/view/GuildPldDeployView.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldDeployCell.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::GuildPlunder {
namespace {

// Gives null when there are no arguments, when the index is past the end or when the stored type
// isn't exactly T, so callers can probe for one type after another.
template <class T>
const T* ArgAt(const UI::Parameters& args, std::size_t index) {
    return args && index < args->size() ? std::any_cast<T>(&(*args)[index]) : nullptr;
}

} // namespace

void GuildPldDeployView::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // The cells sit at "cells/cell0" to "cells/cell2". Callers of cell() test for null before
    // using a slot.
    for (int slot = 0; slot < kSlots; ++slot)
        playerCells[static_cast<std::size_t>(slot)] =
            GetGameObject()->GetComponentAt<GuildPldDeployCell>("cells/cell" + std::to_string(slot));
    RegisterOperation("SetDeployData", [this](const UI::Parameters& args) {
        // The second argument means the page for a ready cart (1 if absent) and the quality for a
        // crew list (0 if absent).
        const int* second = ArgAt<int>(args, 1);
        if (const auto* cart = ArgAt<GPReadyCartVO>(args, 0))
            SetDeployData(cart, second ? *second : 1);
        else if (const auto* crew = ArgAt<std::vector<GuildPldCartVO>>(args, 0))
            SetDeployData(*crew, second ? *second : 0);
        else
            return;
        // Before Start the data is only stored, and Start calls Begin itself; a window that is
        // opened again has to be restarted here.
        if (IsHadStarted()) Begin();
    });
    listeners_.emplace_back(&GuildPldSignal::deployClick,
                            GuildPldSignal::deployClick.AddListener([this](int slot) {
                                // The cells send this signal in both modes, but the selection
                                // circle belongs to deployment only.
                                if (panelIndex == kDeployPanel) OnDeployClick(slot);
                            }));
    listeners_.emplace_back(&GuildPldSignal::deployUpdate,
                            GuildPldSignal::deployUpdate.AddListener([this](const GPReadyCartVO& vo) {
                                if (panelIndex == kDeployPanel) OnDeployUpdate(vo);
                            }));
    Window::Awake();
}

void GuildPldDeployView::Start() {
    Window::Start();
    Begin();
}

void GuildPldDeployView::OnDestroy() {
    // The callbacks capture this window and the signals outlive it, so each subscription has to be
    // removed before the window goes.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

GuildPldDeployCell* GuildPldDeployView::cell(int slot) const {
    return slot >= 0 && slot < kSlots ? playerCells[static_cast<std::size_t>(slot)] : nullptr;
}

void GuildPldDeployView::SetDeployData(const GPReadyCartVO* vo, int page) {
    panelIndex = kDeployPanel;
    batchId = page;
    // A null cart switches the mode and page but keeps the cart already held.
    if (vo) readyVO = *vo;
}

void GuildPldDeployView::SetDeployData(const std::vector<GuildPldCartVO>& list, int qlt) {
    panelIndex = kCartPanel;
    quality = qlt;
    if (!list.empty()) cartList = list;
}

void GuildPldDeployView::Begin() {
    Engine::GameObject* self = GetGameObject();
    GuildPldService* service = views ? views->service : nullptr;
    Guild::SetShown(self, "DeployUI", panelIndex == kDeployPanel);
    Guild::SetShown(self, "CartUI", panelIndex == kCartPanel);
    // Set before the panel is drawn, because OnUpdateCartView may clear it again for a cart the
    // player has already robbed.
    if (service) service->cartModel().canAttack = true;
    if (panelIndex == kCartPanel)
        OnUpdateCartView();
    else
        OnUpdateReadyView();
    // Has to follow the panel update: in deployment mode OnUpdateReadyView takes the quality from
    // the cart, and both the name and the model depend on it.
    Guild::SetLabel(self, "carName", service ? service->CarName(quality) : std::string());
    Kit::PlayState(Kit::ShowOnly(Guild::ChildAt(self, "cars"), quality), "idle");
    // The panel update has already given the cells their data; they are hidden now so that the
    // fill-in can reveal them in turn.
    for (int slot = 0; slot < kSlots; ++slot)
        if (GuildPldDeployCell* each = cell(slot)) each->GetGameObject()->SetActive(false);
    nextSlot_ = 0;
    untilNext_ = 0.f;
}

void GuildPldDeployView::Update() {
    // nextSlot_ starts at kSlots, so nothing is filled in until Begin sets it to 0.
    if (nextSlot_ >= kSlots) return;
    untilNext_ -= Engine::Time::DeltaTime();
    if (untilNext_ > 0.f) return;
    FillSlot(nextSlot_++);
    // Adding the interval instead of assigning it carries the overshoot over. With frames of 0.1 s
    // the first frame goes to -0.1, fills slot 0 and leaves 0.15; the third frame reaches -0.05,
    // fills slot 1 and leaves 0.2.
    untilNext_ += kFillInterval;
}

void GuildPldDeployView::FillSlot(int slot) {
    GuildPldDeployCell* each = cell(slot);
    if (!each) return;
    const auto index = static_cast<std::size_t>(slot);
    if (panelIndex == kCartPanel)
        each->SetData(index < cartList.size() ? &cartList[index] : nullptr, slot, quality);
    else if (readyVO)
        each->SetData(*readyVO, slot);
    // Activated after SetData: the cell is still hidden while it takes its data, and its OnShow
    // handler draws it once.
    each->GetGameObject()->SetActive(true);
    if (Engine::GameObject* effect = Guild::ChildAt(each->GetGameObject(), "refreshCircle")) {
        // Switched off first so that an effect still active from an earlier fill-in starts again.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void GuildPldDeployView::OnUpdateReadyView() {
    if (!readyVO || !views || !views->service) return;
    GuildPldService& service = *views->service;
    quality = readyVO->quality;
    player = readyVO->players.empty() ? nullptr : service.model().GetPlayer(readyVO->players[0]);
    for (int slot = 0; slot < kSlots; ++slot)
        if (GuildPldDeployCell* each = cell(slot)) each->SetData(*readyVO, slot);
    // Counts the occupied places, not the length of the list: ids 7, 0 and 9 give 2, shown as
    // "2/3".
    playerNum = static_cast<int>(std::count_if(readyVO->players.begin(), readyVO->players.end(),
                                               [](std::uint32_t id) { return id != 0; }));
    Engine::GameObject* self = GetGameObject();
    Guild::SetLabel(self, "DeployUI/PlayerNumLabel",
                    Kit::Caption(kCrewText, std::to_string(playerNum) + "/3"));
    Guild::SetLabel(self, "DeployUI/BatchNumLabel", Kit::Caption(kPageText, std::to_string(batchId)));
    const std::vector<int> loads = service.SourceNums();
    // The loads are listed in the reverse order of the qualities: quality 2 reads index 0 and
    // quality 0 reads index 2. A quality outside 0 to 2 or a list that is too short gives 0.
    const int load = quality >= 0 && quality <= 2 && static_cast<std::size_t>(2 - quality) < loads.size()
                         ? loads[static_cast<std::size_t>(2 - quality)]
                         : 0;
    Guild::SetLabel(self, "DeployUI/DeploySourceLabel", Kit::Caption(kLoadText, std::to_string(load)));
}

int GuildPldDeployView::RemainingLoad() const {
    if (!views || !views->service) return 0;
    GuildPldService& service = *views->service;
    const std::vector<int> loads = service.SourceNums();
    int left = quality >= 0 && quality <= 2 && static_cast<std::size_t>(2 - quality) < loads.size()
                   ? loads[static_cast<std::size_t>(2 - quality)]
                   : 0;
    // Each crew entry takes off its own loss, found by its place in the list and its robbery
    // count. A load of 100 with losses of 20 and 10 leaves 70.
    for (std::size_t k = 0; k < cartList.size(); ++k)
        left -= service.LostSource(quality, static_cast<int>(k), cartList[k].robbedCount);
    return left;
}

void GuildPldDeployView::OnUpdateCartView() {
    Engine::GameObject* self = GetGameObject();
    GuildPldService* service = views ? views->service : nullptr;
    player = cartList.empty() ? nullptr : cartList[0].player;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (GuildPldDeployCell* each = cell(slot))
            each->SetData(index < cartList.size() ? &cartList[index] : nullptr, slot, quality);
    }
    // One entry with a positive slefRobStatus is enough. The end is capped at the list's size, so
    // a list of fewer than three entries isn't overrun, and entries past the third are ignored.
    const bool robbedHere =
        std::any_of(cartList.begin(), cartList.begin() + std::min<std::size_t>(cartList.size(), kSlots),
                    [](const GuildPldCartVO& entry) { return entry.slefRobStatus > 0; });
    if (robbedHere && service) service->cartModel().canAttack = false;
    if (auto* flag = self->GetComponentAt<Engine::UISprite>("CartUI/FactionFlag"))
        flag->spriteName = player ? kFlagSprite + std::to_string(player->faction) : std::string();
    Guild::SetLabel(self, "CartUI/PlayerName", player ? player->ServerStepAndName() : std::string());
    Guild::SetLabel(self, "CartUI/CartSourceLabel", std::to_string(RemainingLoad()));
}

void GuildPldDeployView::OnDeployUpdate(const GPReadyCartVO& vo) {
    // Updates of the guild's other carts leave the shown one alone.
    if (readyVO && readyVO->carId != vo.carId) return;
    // With no cart held yet, the first update is taken whatever its id. Cells already revealed
    // redraw at once, the others when the fill-in shows them.
    readyVO = vo;
    OnUpdateReadyView();
}

void GuildPldDeployView::OnDeployClick(int slot) {
    // Walks all the cells so that the circle of the previous choice goes out as the new one lights
    // up.
    for (int k = 0; k < kSlots; ++k)
        if (GuildPldDeployCell* each = cell(k))
            Guild::SetShown(each->GetGameObject(), "selectionCircle", k == slot);
}

} // namespace Vek::Module::GuildPlunder
