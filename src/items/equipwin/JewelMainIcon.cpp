#include "items/equipwin/JewelMainIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelState.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

std::string JewelMainIcon::LevelText(int level) {
    return level > JewelItem::DIAMOND_LEVEL ? std::string() : "+" + std::to_string(level);
}

void JewelMainIcon::Awake() {
    icon_ = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Icon");
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  if (OnClickIcon) OnClickIcon(this);
                                                              },
                                                              this, "OnClick"};
    MView::Awake();
}

void JewelMainIcon::Source(ItemPtr jewel) {
    source_ = std::move(jewel);
    UpdateIcon();
    OnStateChange();
}

void JewelMainIcon::State(const JewelState* state) {
    state_ = state;
    OnStateChange();
}

void JewelMainIcon::UpdateIcon() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    const auto* jewel = dynamic_cast<const JewelItem*>(source_.get());
    if (icon_) {
        icon_->MItem(source_);
        icon_->GetGameObject()->SetActive(source_ != nullptr);
    }
    if (auto* level = self->GetComponentAt<Engine::UILabel>("Level")) {
        level->GetGameObject()->SetActive(jewel != nullptr);
        level->text(jewel ? LevelText(jewel->Level()) : std::string());
    }
}

void JewelMainIcon::OnStateChange() {
    Engine::GameObject* self = GetGameObject();
    if (!self) return;
    auto show = [self](const char* path, bool shown) {
        if (Engine::GameObject* child = self->FindChild(path)) child->SetActive(shown);
    };
    if (!source_) {
        show("Plus", state_ && state_->mountable() && slotable);
        show("Devour", false);
    } else {
        show("Plus", false);
        show("Devour", state_ && state_->upgradable());
    }
}

void JewelMainIcon::PlayTween() {
    if (Engine::GameObject* tween = GetGameObject()->FindChild("Tween")) {
        tween->SetActive(true);
        for (Engine::UITweener* each : tween->GetComponents<Engine::UITweener>()) {
            each->ResetToBeginning();
            each->PlayForward();
        }
    }
}

} // namespace Vek::Module::Inventory
