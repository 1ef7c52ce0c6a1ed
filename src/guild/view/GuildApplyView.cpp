/*
 * Shows the guild's applicants as rows and sends each accept or decline to the model. The panel
 * and the window share GuildApplyRows for drawing and both ask the model for the list, the panel
 * when it wakes and the window when it is shown. The window gets the answer through its mediator,
 * which calls UpdateApplies.
 */
#include "guild/view/GuildApplyView.h"

#include "guild/model/GuildModel.h"
#include "guild/view/GuildApplyMediator.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "proto/Codec.h"
#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Guild {

void GuildApplyItem::Awake() {
    if (!services) services = GuildViewServices::current;
    BindClick(
        GetGameObject(), "AcceptButton", [this] { OnAccept(); }, this, "OnAccept");
    BindClick(
        GetGameObject(), "DeclineButton", [this] { OnDecline(); }, this, "OnDecline");
    MView::Awake();
}

void GuildApplyItem::UpdateView(const Core::PB::CommonPlayerInfo& applicant) {
    data = std::make_shared<Core::PB::CommonPlayerInfo>();
    // Encoding and decoding gives the row a copy of its own, so a later click does not depend on
    // the list the applicant came from.
    Core::PB::Decode(*data, Core::PB::Encode(applicant));
    if (auto* portrait = PlayerIconAt(ChildAt(GetGameObject(), "playerIcon")))
        portrait->source(CommonUI::CommonPlayer::ParsePlayerInfo(applicant, nullptr, false));
    SetLabel(GetGameObject(), "nameLabel", applicant.name());
    SetLabel(
        GetGameObject(), "bpLabel",
        Utils::Localized::Instance().Replace(kBattlePointText) + ":" + std::to_string(applicant.battlePoint));
}

void GuildApplyItem::OnAccept() {
    // Until the first UpdateView there is no applicant, and a click does nothing.
    if (data && services && services->model) services->model->Accept(*data, true);
}

void GuildApplyItem::OnDecline() {
    if (data && services && services->model) services->model->Accept(*data, false);
}

// Grows the kept rows to the list's length and hides the surplus: after 5 applicants, a list of 2
// refills rows 0 and 1 and hides rows 2 to 4. A null list counts as empty and hides them all.
void GuildApplyRows::UpdateApplies(Engine::GameObject* root, GuildViewServices* services,
                                   const std::vector<Core::PB::CommonPlayerInfo>* list) {
    Engine::GameObject* container = ChildAt(root, "container");
    Engine::GameObject* cell = ChildAt(root, "cell");
    if (!container || !cell) return;
    const std::size_t count = list ? list->size() : 0;
    while (itemList.size() < count) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cell, container);
        copy->SetName("Apply" + std::to_string(itemList.size()));
        // Rows 0, 1 and 2 sit at y -55, -165 and -275.
        copy->SetLocalPosition({0, kFirstY - kStep * static_cast<float>(itemList.size()), 0});
        auto* item = copy->GetComponent<GuildApplyItem>();
        // Without the row component the copy is of no use, and the loop would never reach its
        // count.
        if (!item) {
            Engine::Object::Destroy(copy);
            return;
        }
        item->services = services;
        itemList.push_back(item);
    }
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        const bool shown = i < count;
        itemList[i]->GetGameObject()->SetActive(shown);
        if (shown) itemList[i]->UpdateView((*list)[i]);
    }
}

void GuildApplyPanel::Awake() {
    if (!services) services = GuildViewServices::current;
    MView::Awake();
    // The panel has no mediator, so the answer has to be handed to it through UpdateApplies.
    if (services && services->model) services->model->RequestApplies();
}

void GuildApplyPanel::UpdateApplies(const std::vector<Core::PB::CommonPlayerInfo>* list) {
    rows_.UpdateApplies(GetGameObject(), services, list);
}

void GuildApplyView::Awake() {
    if (!services) services = GuildViewServices::current;
    BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    if (GuildModel* model = services ? services->model.get() : nullptr) {
        // Created before the request is hooked up, so the listener is in place when the answer
        // arrives.
        mediator_ = std::make_unique<GuildApplyMediator>(*this, *model);
        OnDeferShow.Add([model] { model->RequestApplies(); });
    }
    Window::Awake();
}

void GuildApplyView::OnDestroy() {
    // Stops the redraws before the window's own teardown begins.
    mediator_.reset();
    Window::OnDestroy();
}

void GuildApplyView::UpdateApplies(const std::vector<Core::PB::CommonPlayerInfo>* list) {
    rows_.UpdateApplies(GetGameObject(), services, list);
}

// These are defined here because destroying the unique_ptr member needs the complete
// GuildApplyMediator type.
GuildApplyView::GuildApplyView() = default;
// Only the base is copied: the rows point at the original's children and the mediator at the
// original window, so a copy starts without them and Awake sets it up.
GuildApplyView::GuildApplyView(const GuildApplyView& other) : CloneableComponent(other) {}
GuildApplyView::~GuildApplyView() = default;

} // namespace Vek::Module::Guild
