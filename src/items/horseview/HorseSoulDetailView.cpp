#include "items/horseview/HorseSoulDetailView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/horses/HeroHorse.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseSoulLines.h"
#include "items/horseview/HorseWindowServices.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Horse {

HorseSoulDetailView::HorseSoulDetailView() = default;
HorseSoulDetailView::HorseSoulDetailView(const HorseSoulDetailView& other) : CloneableComponent(other) {}
HorseSoulDetailView::~HorseSoulDetailView() = default;

void HorseSoulDetailView::Awake() {
    Engine::GameObject* self = GetGameObject();
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"BtnClose",
         [this] {
             if (menuManager) menuManager->CloseMenu(kMenuId);
         }},
        {"BtnDisarm", [this] { OnDisarmHorseSoulClick(); }},
    };
    for (const auto& [path, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(path))
            Engine::UIEventListener::Get(button)->onClick = {[call = action](Engine::GameObject*) { call(); },
                                                             this, path};
    HeroHorse::onHorseSoulPositionChangeSuccess.Add(this, [this] {
        if (GetGameObject()->ActiveInHierarchy() && menuManager) menuManager->CloseMenu(kMenuId);
    });
    Window::Awake();
}

void HorseSoulDetailView::OnDestroy() {
    HeroHorse::onHorseSoulPositionChangeSuccess.Remove(this);
    Window::OnDestroy();
}

void HorseSoulDetailView::disableBtn(bool disabled) {
    if (!disabled) return;
    if (Engine::GameObject* button = GetGameObject()->FindChild("BtnDisarm")) button->SetActive(false);
}

void HorseSoulDetailView::UpdateView() {
    if (!currentItem) {
        Core::Debugger::Log("========>you didn't have the horse selected!");
        return;
    }
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* group = self->FindChild("Soul"))
        ShowSoulLines(*group, *currentItem, HorseWindowServices::current);
    const auto hole = currentItem->haveHole ? currentItem->PropEx() : nullptr;
    for (const char* path : {"Hole/PropValue0Ex", "Hole/PropValue1Ex"})
        if (auto* label = self->GetComponentAt<Engine::UILabel>(path))
            label->text(hole ? "+" + hole->ValueStr() : "");
    if (Engine::GameObject* group = self->FindChild("Hole")) group->SetActive(hole != nullptr);
    Core::Debugger::Log("HorseSoulDetailView: soul " + std::to_string(currentItem->UniqueId()) +
                        " at level " + std::to_string(currentItem->level()) +
                        (hole ? " in an awakening hole" : ""));
}

void HorseSoulDetailView::OnDisarmHorseSoulClick() {
    if (currentItem && onDisarmHorseSoul) onDisarmHorseSoul(currentItem);
}

} // namespace Vek::Module::Horse
