/*
 * Presents one horse as a chain of timed steps. DeferShow, run through OnDeferShow, clears what an
 * earlier show left, looks the horse up and starts its model and name; a timer then calls
 * ShowProperty, a second one PopUpStar, and the end of the star popup calls ShowButton. The steps
 * share horse_, which DeferShow sets and the later ones read, and steps_, which holds the waiting
 * step until Hide or OnDestroy cancels it. When the horse, the star parent or the popup is
 * missing, the chain skips ahead to the close button.
 */
#include "items/horseview/NewHorseItemView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/HorseWindowServices.h"
#include "player/props/Prop.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/CompositeFormat.h"
#include "widgets/controls/ObjectPopup.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::Horse {

namespace {
// Path from the window's root. FillPropList reaches the same labels from PropBg as
// "PropGrid/prop_", so a rename in the layout must reach both.
const std::string kNewHorsePropPath = "PropBg/PropGrid/prop_";
} // namespace

std::string NewHorseItemView::PropLine(const std::string& name, const std::string& value) {
    // Value texts of bonus attributes already carry their sign; the format adds it to the others.
    if (value.starts_with('+') || value.starts_with('-')) return name + " " + value;
    // An unsigned "12" for Speed becomes "Speed +12"; a signed "-3" has already left above as
    // "Speed -3". The fallback builds the line by hand when formatting gives no text.
    const Utils::FormatArg args[] = {Utils::FormatArg(name), Utils::FormatArg(value)};
    return Utils::FormatStandard(propFormat, args).value_or(name + " " + Props::PlusValue(value));
}

NewHorseItemView::StarLook NewHorseItemView::StarLookFor(int colour, int secSkill) {
    constexpr int kRed = 6, kGold = 7;
    if (colour < kRed && secSkill < 1) return StarLook::Plain;
    // Red needs no second skill: colour 6 gives it even when secSkill is 0. A colour of 8 falls
    // through to Plain.
    if (colour == kRed) return StarLook::Red;
    return colour == kGold ? StarLook::Gold : StarLook::Plain;
}

int NewHorseItemView::PropBgHeight(int n, int maxPerLine) {
    // The + 1 in the divisor moves the step to one past a full line and keeps a maxPerLine of 0
    // from dividing by zero. With maxPerLine 4, four attributes give 4 / 5 + 1 = 1 line, 45 high,
    // and five give 2 lines, 90 high.
    return propBgHeight * (n / (maxPerLine + 1) + 1);
}

NewHorseItemView::NewHorseItemView() = default;
// Only the base is copied; the part references, the horse and the waiting steps start empty, and
// Awake finds the copy's own parts.
NewHorseItemView::NewHorseItemView(const NewHorseItemView& other) : CloneableComponent(other) {}
NewHorseItemView::~NewHorseItemView() = default;

void NewHorseItemView::Awake() {
    Engine::GameObject* self = GetGameObject();
    horseName = self->GetComponentAt<Engine::UILabel>("HorseName");
    semiTransparent = self->GetComponentAt<Engine::UISprite>("SemiTransparent");
    if (Engine::UISprite* fade = semiTransparent.Get())
        fadeTween = fade->GetGameObject()->GetComponent<Engine::UIPlayTween>();
    propTween = self->GetComponentAt<Engine::UIPlayTween>("PropBg");
    btnTween = self->GetComponentAt<Engine::UIPlayTween>("Btn");
    if (Engine::GameObject* button = self->FindChild("Btn"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) {
                                                             if (menuManager) menuManager->CloseMenu(kMenuId);
                                                         },
                                                         this, "Btn"};
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

void NewHorseItemView::OnDestroy() {
    // The waiting steps capture a bare this, so they must be cancelled before the window goes.
    steps_.Cancel();
    for (int i = 0; i < kPropLabels; ++i)
        if (Engine::GameObject* prop = GetGameObject()->FindChild(kNewHorsePropPath + std::to_string(i)))
            prop->SetActive(false);
    Window::OnDestroy();
}

void NewHorseItemView::SetTitle(const std::string& text) {
    if (auto* title = GetGameObject()->GetComponentAt<Engine::UILabel>("Title")) title->text(text);
}

void NewHorseItemView::Hide() {
    Window::Hide();
    if (Engine::UIPlayTween* fade = fadeTween.Get()) ReplayTweenGroup(fade->GetGameObject());
    steps_.Cancel();
}

void NewHorseItemView::DeferShow() {
    steps_.Cancel();
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kPropLabels; ++i)
        if (Engine::GameObject* prop = self->FindChild(kNewHorsePropPath + std::to_string(i)))
            prop->SetActive(false);
    if (Engine::GameObject* stars = self->FindChild("Stars"))
        for (Engine::GameObject* star : stars->Children()) Engine::Object::Destroy(star);
    if (Engine::GameObject* button = self->FindChild("Btn")) button->SetActive(false);
    const HorseWindowServices* services = HorseWindowServices::current;
    // The uid taken from the farm is kept in the member, so a later show uses it again unless the
    // opener sets another.
    if (horseUid == 0 && services && services->farm && !services->farm->identifyUIds.empty())
        horseUid = services->farm->identifyUIds.front();
    horse_ = services && services->horseSys ? services->horseSys->GetHorseItem(horseUid) : nullptr;
    if (!horse_) {
        Core::Debugger::LogWarning("==================================the horse is null!");
        // Nothing to present, but the window must still close.
        ShowButton();
        return;
    }
    const std::string avatar = horse_->horseInfoConfig ? horse_->horseInfoConfig->avatar() : std::string();
    // The predicate tells whether the requested avatar is still the one on show. It answers false
    // once the window is gone, horse_ is empty or has no config, or the horse has another avatar.
    ShowHorseModel(self->FindChild("HorseBody"), avatar,
                   [self = Engine::Ref<NewHorseItemView>(this)](const std::string& wanted) {
                       const NewHorseItemView* view = self.Get();
                       return view && view->horse_ && view->horse_->horseInfoConfig &&
                              view->horse_->horseInfoConfig->avatar() == wanted;
                   },
                   {.panel = MPanel(), .gap = 1});
    if (Engine::UILabel* name = horseName.Get())
        name->text("[" + std::string(Utils::ColorPalette::QualityText(horse_->Color())) + "]" +
                   horse_->Name() + "[-]");
    Core::Debugger::Log("NewHorseItemView: horse " + std::to_string(horseUid) + " " + horse_->Name() +
                        " with " + std::to_string(horse_->Stars()) + " stars");
    // With the default delays the attributes come 0.4 s from here and the stars start 0.15 s after
    // them, at 0.55 s.
    steps_.After(properDelay, [this] { ShowProperty(); });
}

void NewHorseItemView::FillPropList(Engine::GameObject* propBg, const HorseItem& horse) {
    if (!propBg) return;
    auto* grid = propBg->GetComponentAt<Engine::UIGrid>("PropGrid");
    // Attributes past the eighth are dropped. An empty slot within the count still adds to the
    // height, though its line is hidden.
    const int count = static_cast<int>(std::min(horse.props.size(), static_cast<std::size_t>(kPropLabels)));
    const int height = PropBgHeight(count, grid ? grid->maxPerLine : 0);
    if (auto* background = propBg->GetComponent<Engine::UIWidget>()) background->height(height);
    if (auto* own = propBg->GetComponentAt<Engine::UIWidget>("PropGrid")) own->height(height);
    const std::string colour(Utils::ColorPalette::QualityText(horse.Color()));
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const auto& prop = horse.props[static_cast<std::size_t>(i)];
        const std::string path = "PropGrid/prop_" + std::to_string(i);
        if (Engine::GameObject* line = propBg->FindChild(path)) line->SetActive(prop != nullptr);
        auto* label = propBg->GetComponentAt<Engine::UILabel>(path);
        if (!label || !prop) continue;
        label->text("[" + colour + "]" + PropLine(prop->Name(), prop->ValueStr()) + "[-]");
        widest = std::max(widest, static_cast<int>(label->printedSize().x));
    }
    if (grid) {
        // One long label widens every cell. Widths are cut to whole units, so 129.8 counts as 129
        // and keeps 130, while 130 already gives 150. Reposition follows because it lays the cells
        // out by this width.
        grid->cellWidth = static_cast<float>(widest >= kNarrowCell ? kWideCell : kNarrowCell);
        grid->Reposition();
    }
}

void NewHorseItemView::ShowProperty() {
    if (!horse_) return;
    Engine::GameObject* propBg = GetGameObject()->FindChild("PropBg");
    FillPropList(propBg, *horse_);
    if (Engine::UIPlayTween* pop = propTween.Get()) ReplayTweenGroup(pop->GetGameObject());
    steps_.After(starPlaySnap, [this] { PopUpStar(); });
}

void NewHorseItemView::PopUpStar() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* stars = self->FindChild("Stars");
    if (!horse_ || !stars) return ShowButton();
    for (Engine::GameObject* star : stars->Children()) Engine::Object::Destroy(star);
    const StarLook look = StarLookFor(horse_->Color(), horse_->SecSkill());
    const char* templatePath = look == StarLook::Red    ? "StarTemplates/Red"
                               : look == StarLook::Gold ? "StarTemplates/Gold"
                                                        : "StarTemplates/Plain";
    Engine::GameObject* starTemplate = self->FindChild(templatePath);
    std::vector<Engine::GameObject*> made;
    for (int i = 0; starTemplate && i < horse_->Stars(); ++i) {
        Engine::GameObject* star = Engine::Object::Instantiate(*starTemplate, stars);
        star->SetName("Star" + std::to_string(i));
        // Only the plain template takes its picture from the horse's colour; the red and gold ones
        // keep their own.
        if (auto* picture = star->GetComponent<Engine::UISprite>(); picture && look == StarLook::Plain)
            picture->spriteName = StarSprite(horse_->Color());
        // Stars stay hidden until the popup reveals them; without a popup they are all turned on
        // at once below.
        star->SetActive(false);
        made.push_back(star);
    }
    if (auto* grid = stars->GetComponent<Engine::UIGrid>()) grid->Reposition();
    auto* popup = stars->GetComponent<Widgets::ObjectPopup>();
    if (!popup) {
        for (Engine::GameObject* star : made) star->SetActive(true);
        return ShowButton();
    }
    popup->timer = starPlaySnap;
    // The popup keeps its own time outside steps_, so its callback goes through a Ref and checks
    // it instead of capturing this.
    popup->PlayingPopUp(
        std::move(made),
        [self = Engine::Ref<NewHorseItemView>(this)] {
            if (NewHorseItemView* view = self.Get()) view->ShowButton();
        },
        0.f);
}

void NewHorseItemView::ShowButton() {
    Engine::GameObject* button = GetGameObject()->FindChild("Btn");
    if (!button) return;
    // DeferShow left the button inactive, so it is turned on before its tween replays.
    if (!button->ActiveSelf()) button->SetActive(true);
    if (Engine::UIPlayTween* pop = btnTween.Get()) ReplayTweenGroup(pop->GetGameObject());
}

} // namespace Vek::Module::Horse
