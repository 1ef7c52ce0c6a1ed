/*
 * Drives one paged screen of cart cells. Awake connects the buttons and two signals, Start stages
 * the first showing and the OnShow handler the later ones. A page change or a readyUpdate signal
 * runs UpdateCarts, which rewrites the page label and refills the cells through CreatCars. The
 * statusSignal runs UpdateState, which can close the screen. batchId, the page number, is the
 * state these steps share.
 */
#include "guild/clash/view/GuildPldReadyView.h"

#include "engine/scene/GameObject.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldCarCell.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::GuildPlunder {

void GuildPldReadyView::Awake() {
    // A set given before waking is kept; otherwise the shared hook supplies it, and it may still
    // be null, so later uses test it.
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, void (GuildPldReadyView::*)()> clicks[] = {
        {"NextBtn", &GuildPldReadyView::ToNextBtn},
        {"LastBtn", &GuildPldReadyView::ToLastBtn},
        {"CloseButton", &GuildPldReadyView::OnClickHide}};
    for (const auto& [path, action] : clicks)
        Guild::BindClick(
            self, path, [this, call = action] { (this->*call)(); }, this, path);
    listeners_.emplace_back(&GuildPldSignal::readyUpdate,
                            GuildPldSignal::readyUpdate.AddListener([this] { UpdateCarts(); }));
    listeners_.emplace_back(&GuildPldSignal::statusSignal,
                            GuildPldSignal::statusSignal.AddListener([this] { UpdateState(); }));
    // Each deployment list opens the screen again, on the page it kept.
    OnShow.Add([this] {
        // OnShow can come before Start, and Start stages the screen itself, so the first showing
        // is left to it.
        if (IsHadStarted()) Stage();
    });
    Window::Awake();
}

void GuildPldReadyView::Start() {
    Stage();
    Window::Start();
}

void GuildPldReadyView::Stage() {
    Kit::ApplyLightMaps(Guild::ChildAt(GetGameObject(), "lightMaps"));
    CreatCars();
}

void GuildPldReadyView::OnDestroy() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

std::vector<GuildPldCarCell*> GuildPldReadyView::cells() const {
    std::vector<GuildPldCarCell*> found;
    if (Engine::GameObject* parent = Guild::ChildAt(GetGameObject(), "cells"))
        for (Engine::GameObject* child : parent->Children())
            if (auto* cell = child->GetComponent<GuildPldCarCell>()) found.push_back(cell);
    return found;
}

void GuildPldReadyView::CreatCars() {
    const std::vector<GuildPldCarCell*> all = cells();
    // All cells go dark before any is filled, so a cell that SetData does not turn on stays hidden
    // instead of showing the page before.
    for (GuildPldCarCell* cell : all) cell->GetGameObject()->SetActive(false);
    for (std::size_t k = 0; k < all.size(); ++k) all[k]->SetData(batchId, static_cast<int>(k));
}

void GuildPldReadyView::UpdateCarts() {
    Guild::SetLabel(
        GetGameObject(), "batchLabel",
        Kit::Text(kPageText) + Utils::StringUtils::Number2Text(batchId) + Kit::Text(kPageSuffixText));
    CreatCars();
}

void GuildPldReadyView::ToNextBtn() {
    if (batchId >= kPages) return;
    ++batchId;
    UpdateCarts();
}

void GuildPldReadyView::ToLastBtn() {
    if (batchId <= 1) return;
    --batchId;
    UpdateCarts();
}

void GuildPldReadyView::UpdateState() {
    // Without a service the status is -1, which matches neither case below.
    const int status = views && views->service ? views->service->model().status : -1;
    if (status == 3) {
        Hide();
    } else if (status == 4 && views->notice) {
        // The notice may be answered after the screen is gone, so the callback holds a Ref and
        // asks it for the live view instead of capturing this.
        const Engine::Ref<GuildPldReadyView> kept(this);
        views->notice(kRoundBeganMessage, [kept] {
            if (GuildPldReadyView* alive = kept.Get()) alive->Hide();
        });
    }
}

void GuildPldReadyView::OnClickHide() {
    Hide();
    if (views && views->service) views->service->windows.Close(GuildPldWindows::kMainUI);
    Kit::RemoveLightMaps();
}

} // namespace Vek::Module::GuildPlunder
