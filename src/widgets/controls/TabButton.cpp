/*
 * Turns clicks into a selection that all listening tabs learn of together. A click only dispatches
 * the tab's id on the shared signal; the state and look change when the signal comes back through
 * OnSelectChange, which also lets the former tab drop its selection. A disabled tab takes no part
 * in this and sends its clicks to OnEnableHandler instead.
 */
#include "widgets/controls/TabButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/ColorIdLabel.h"
#include "widgets/controls/CommonUISignal.h"
#include "widgets/controls/UISound.h"

#include <any>

namespace Vek::Module::Widgets {

using Engine::GameObject;

// Handlers, selection state and the listener id are not copied. With a copied id, AddListeners
// would skip the copy, and its RemoveListeners would cancel the original's subscription.
TabButton::TabButton(const TabButton& other)
    : CloneableComponent(other),
      id(other.id),
      lightBg(other.lightBg),
      darkBg(other.darkBg),
      label(other.label),
      playAudio(other.playAudio) {}

void TabButton::Awake() {
    // A tab placed on a window template finds its looks by their node names.
    GameObject* self = GetGameObject();
    if (!lightBg) lightBg = self->GetComponentAt<Engine::UISprite>("lightBg");
    if (!darkBg) darkBg = self->GetComponentAt<Engine::UISprite>("darkBg");
    if (!label) label = self->GetComponentAt<Engine::UILabel>("label");
    RegisterMessage("OnPress",
                    [this](const std::any& argument) { OnPress(Engine::MessageArgument(argument, false)); });
    RegisterMessage("OnClick", [this](const std::any&) { OnClick(); });
    MView::Awake();
}

void TabButton::AddListeners() {
    // An id of 0 means not subscribed, so repeated calls add one listener only.
    if (listener_ == 0)
        listener_ = CommonUISignal::tabButtonSelectSignal().AddListener(
            [this](int selected) { OnSelectChange(selected); });
}

void TabButton::RemoveListeners() {
    if (listener_ != 0) CommonUISignal::tabButtonSelectSignal().RemoveListener(listener_);
    listener_ = 0;
}

void TabButton::RemapReferences(const Engine::CloneMap& map) {
    lightBg = map.Map(lightBg);
    darkBg = map.Map(darkBg);
    label = map.Map(label);
}

void TabButton::ShowLook(bool selected) {
    if (lightBg) lightBg->GetGameObject()->SetActive(selected);
    if (darkBg) darkBg->GetGameObject()->SetActive(!selected);
    // A caption coloured by ids shows the state; a plain label keeps its own colour.
    if (auto* caption = dynamic_cast<IColorIdLabel*>(label)) {
        caption->MGradientId(selected ? kSelectedGradientId : kUnselectedGradientId);
        caption->MColorId(selected ? kSelectedColorId : kUnselectedColorId);
    }
}

// With tabs 0 and 1 enabled, a signal of 1 makes tab 0 show its dark look and tab 1 its light one;
// only tab 1 calls its handlers.
void TabButton::OnSelectChange(int selectedId) {
    if (!isTabEnable_) return;
    isTabSelect_ = selectedId == id;
    ShowLook(isTabSelect_);
    if (isTabSelect_) OnSelectHandler(id);
}

void TabButton::OnEnableChange(bool enable, std::function<void(int)> onDisabledClick) {
    isTabEnable_ = enable;
    if (enable) {
        // Drops the handlers kept for disabled clicks, so reasons from an earlier disabling do not
        // come back with the next one.
        OnEnableHandler.Clear();
        return;
    }
    if (onDisabledClick) OnEnableHandler.Add(std::move(onDisabledClick));
    ShowLook(false);
}

void TabButton::OnPress(bool pressed) {
    if (pressed && playAudio) UISound::Play(kPressSound);
}

void TabButton::OnClick() {
    if (!isTabEnable_) {
        OnEnableHandler(id);
        return;
    }
    // A click on the tab already selected sends nothing, so its page is not reported again.
    if (!isTabSelect_) CommonUISignal::tabButtonSelectSignal().Dispatch(id);
}

} // namespace Vek::Module::Widgets
