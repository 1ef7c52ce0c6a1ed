/*
 * Draws one equipment slot from two inputs, the item given to Source() and the slot state given to
 * State(). Both end in UpdateState(), which also runs on the state's change signal and works out
 * the marks afresh from the two together. A click goes to one of two callbacks, depending on
 * whether the slot is filled. The state is only pointed to, not owned, so it must outlive its
 * showing here.
 */
#include "items/equipwin/EquipIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/core/Item.h"
#include "items/equipment/IEquipState.h"
#include "items/equipwin/EffectOnce.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

namespace {
// The empty slot's caption: a piece waits, or none does.
std::string StateText(bool equipable) {
    const int text = equipable ? EquipIcon::HAS_EQUIP : EquipIcon::NON_EQUIP;
    return std::string(equipable ? "[47af2f]" : "[806949]") + Utils::Localized::Instance().Replace(text) +
           "[-]";
}
} // namespace

void EquipIcon::Awake() {
    icon_ = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Icon");
    if (icon_) icon_->ToolTipsEnable(true);
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClickSlot(); },
                                                              this, "OnClick"};
    if (Engine::GameObject* tween = GetGameObject()->FindChild("Tween")) tween->SetActive(false);
    MView::Awake();
}

void EquipIcon::Source(ItemPtr item) {
    // The same item again returns before the reset below, so an equip animation under way plays
    // on.
    if (item == source_) return;
    source_ = std::move(item);
    // An equip animation under way stops where it started.
    for (Engine::UITweener* each : GetGameObject()->GetComponentsInChildren<Engine::UITweener>(true)) {
        each->ResetToBeginning();
        each->SetEnabled(false);
    }
    if (icon_) {
        icon_->MItem(source_);
        // The fade of PlayEquip() starts at alpha 0, so a tween reset to its beginning could leave
        // the icon invisible; alpha and scale are therefore set after the reset.
        icon_->Alpha(1.f);
        icon_->GetGameObject()->SetLocalScale({1.f, 1.f, 1.f});
        icon_->GetGameObject()->SetActive(source_ != nullptr);
    }
    UpdateState();
}

void EquipIcon::State(const IEquipState* state) {
    // The states outlive a window's showing of them: the icon leaves the old one.
    if (state != state_) {
        // The old listener goes before the new one is added, so one change never redraws the slot
        // twice. A null state leaves no listener.
        follow_.Remove();
        if (state)
            follow_ = Engine::Subscription(&state->OnChange,
                                           state->OnChange.AddListener([this] { UpdateState(); }));
    }
    state_ = state;
    UpdateState();
}

void EquipIcon::OnDestroy() {
    // The listener captures this icon and must not outlast it.
    follow_.Remove();
    state_ = nullptr;
    MView::OnDestroy();
}

void EquipIcon::UpdateState() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    // Without a state nothing counts as equipable, and an empty slot shows only its caption.
    const bool equipable = state_ && state_->equipable();
    const bool empty = !source_;
    auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* child = self->FindChild(path)) child->SetActive(shown);
    };
    show("Eqable", empty && equipable);
    // The empty slot's mark breathes while a piece waits for it.
    if (Engine::GameObject* mark = self->FindChild("Eqable"))
        for (Engine::UITweener* breath : mark->GetComponents<Engine::UITweener>())
            breath->SetEnabled(empty && equipable);
    show("Label", empty);
    if (empty)
        if (auto* label = self->GetComponentAt<Engine::UILabel>("Label")) label->text(StateText(equipable));
    show("Dot", !empty && equipable);
    // The dot takes precedence over the arrow: a filled slot with a better piece waiting shows
    // only the dot, even if a jewel could be mounted or levelled.
    show("Arrow", !empty && !equipable && state_ && (state_->mountable() || state_->upgradable()));
}

void EquipIcon::signetShow(bool shown) {
    if (icon_) icon_->signetShow(shown);
}

// Call this after Source(), since a change of item there stops the tweens under this node.
void EquipIcon::PlayEquip() {
    Engine::GameObject* tween = GetGameObject()->FindChild("Tween");
    if (!tween) return;
    // The piece fades in over the effect, which hides itself when its longest tween ends.
    PlayOnce(tween, this);
    if (icon_) {
        // Begin() takes the current alpha as its start, so the start is set to 0 by hand and
        // sampled at once; otherwise the piece could flash at full alpha first.
        auto* fade = Engine::TweenAlpha::Begin(icon_->GetGameObject(), kFadeInSeconds, 1.f);
        fade->from = 0.f;
        fade->Sample(0.f, false);
    }
}

bool EquipIcon::IsSelected() const { return icon_ && icon_->IsSelected(); }

void EquipIcon::IsSelected(bool selected) {
    if (icon_) icon_->IsSelected(selected);
}

// An empty slot passes its slot number, a filled one its item; a callback that is not set is
// skipped.
void EquipIcon::OnClickSlot() {
    if (source_) {
        if (OnSelectEquip) OnSelectEquip(source_);
    } else if (OnChooseEquip) {
        OnChooseEquip(slot);
    }
}

} // namespace Vek::Module::Inventory
