#include "items/horseview/NewHorseItemView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module::Horse {

std::string NewHorseItemView::PropLine(const std::string& name, const std::string& value) {
    // Value texts of bonus attributes already carry their sign.
    return name + " " + (value.starts_with('+') ? value : "+" + value);
}

NewHorseItemView::StarLook NewHorseItemView::StarLookFor(int colour, int secSkill) {
    constexpr int kRed = 6, kGold = 7;
    if (colour < kRed && secSkill < 1) return StarLook::Plain;
    if (colour == kRed) return StarLook::Red;
    return colour == kGold ? StarLook::Gold : StarLook::Plain;
}

NewHorseItemView::NewHorseItemView() = default;
NewHorseItemView::NewHorseItemView(const NewHorseItemView& other) : CloneableComponent(other) {}
NewHorseItemView::~NewHorseItemView() = default;

void NewHorseItemView::Awake() {
    if (Engine::GameObject* button = GetGameObject()->FindChild("Btn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) {
                                                             if (menuManager) menuManager->CloseMenu(kMenuId);
                                                         },
                                                         this, "Btn"};
    OnDeferShow.Add([this] { DeferShow(); });
    OnDeferHide.Add([this] { StopAllRoutines(); });
    Window::Awake();
}

void NewHorseItemView::OnDestroy() {
    StopAllRoutines();
    Window::OnDestroy();
}

void NewHorseItemView::DeferShow() {
    StopAllRoutines();
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kMaxStars; ++i)
        if (Engine::GameObject* star = self->FindChild("Stars/Star" + std::to_string(i)))
            star->SetActive(false);
    for (int i = 0; i < kPropLabels; ++i)
        if (Engine::GameObject* prop = self->FindChild("Props/prop_" + std::to_string(i)))
            prop->SetActive(false);
    if (Engine::GameObject* button = self->FindChild("Btn")) button->SetActive(false);
    const HorseWindowServices* services = HorseWindowServices::current;
    if (horseUid == 0 && services && services->farm && !services->farm->identifyUIds.empty())
        horseUid = services->farm->identifyUIds.front();
    horse_ = services && services->horses ? services->horses->GetHorseItem(horseUid) : nullptr;
    if (!horse_) {
        Core::Debugger::LogWarning("==================================the horse is null!");
        return;
    }
    const std::string avatar = horse_->horseInfoConfig ? horse_->horseInfoConfig->avatar() : std::string();
    ShowHorseModel(self->FindChild("HorseBody"), avatar,
                   [self = Engine::Ref<NewHorseItemView>(this)](const std::string& wanted) {
                       const NewHorseItemView* view = self.Get();
                       return view && view->horse_ && view->horse_->horseInfoConfig &&
                              view->horse_->horseInfoConfig->avatar() == wanted;
                   });
    if (auto* name = self->GetComponentAt<Engine::UILabel>("HorseName"))
        name->text("[" + std::string(Utils::ColorPalette::QualityText(horse_->Color())) + "]" +
                   horse_->Name() + "[-]");
    Core::Debugger::Log("NewHorseItemView: horse " + std::to_string(horseUid) + " " + horse_->Name() +
                        " with " + std::to_string(horse_->Stars()) + " stars");
    StartRoutine(Present());
}

void NewHorseItemView::ShowProperty() {
    Engine::GameObject* self = GetGameObject();
    const std::string colour(Utils::ColorPalette::QualityText(horse_->Color()));
    for (std::size_t i = 0; i < horse_->props.size() && i < static_cast<std::size_t>(kPropLabels); ++i) {
        const auto& prop = horse_->props[i];
        const std::string path = "Props/prop_" + std::to_string(i);
        if (Engine::GameObject* line = self->FindChild(path)) line->SetActive(prop != nullptr);
        if (auto* label = self->GetComponentAt<Engine::UILabel>(path); label && prop)
            label->text("[" + colour + "]" + PropLine(prop->Name(), prop->ValueStr()) + "[-]");
    }
}

Engine::Routine NewHorseItemView::Present() {
    co_await Engine::WaitSeconds(kProperDelay);
    if (!horse_) co_return;
    ShowProperty();
    const StarLook look = StarLookFor(horse_->Color(), horse_->SecSkill());
    const auto* starTemplate = look == StarLook::Plain
                                   ? nullptr
                                   : GetGameObject()->GetComponentAt<Engine::UISprite>(
                                         look == StarLook::Red ? "StarTemplates/Red" : "StarTemplates/Gold");
    const std::string sprite = starTemplate ? starTemplate->spriteName : StarSprite(horse_->Color());
    for (int i = 0; i < std::min(horse_->Stars(), static_cast<int>(kMaxStars)); ++i) {
        co_await Engine::WaitSeconds(kStarPlaySnap);
        Engine::GameObject* star = GetGameObject()->FindChild("Stars/Star" + std::to_string(i));
        if (!star) continue;
        star->SetActive(true);
        if (auto* picture = star->GetComponent<Engine::UISprite>()) picture->spriteName = sprite;
    }
    if (Engine::GameObject* button = GetGameObject()->FindChild("Btn")) button->SetActive(true);
}

} // namespace Vek::Module::Horse
