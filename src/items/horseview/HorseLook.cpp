/*
 * Draws a horse's name, stars and model under a node, for a slot or for the inheritance result.
 * Both components keep their horse and pass a callback that reads it through a Ref, so a model
 * that finishes loading late is checked against the horse held by then. Their panel is found once
 * and reused for the drawing order.
 */
#include "items/horseview/HorseLook.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseModel.h"
#include "ui/text/ColorPalette.h"

namespace Vek::Module::Horse {

// Also empty for a horse without an info row, which then shows a name and stars but no model of
// its own.
std::string HorseAvatar(const HorseItem* horse) {
    return horse && horse->horseInfoConfig ? horse->horseInfoConfig->avatar() : std::string();
}

void ShowHorseLook(Engine::GameObject* root, const HorseItem* horse, std::function<const HorseItem*()> shown,
                   ModelOrder order) {
    if (!root) return;
    if (auto* name = root->GetComponentAt<Engine::UILabel>("Name")) {
        name->GetGameObject()->SetActive(horse != nullptr);
        // The quality colour opens a label colour tag and "[-]" closes it, so the colour covers
        // just the name.
        if (horse)
            name->text("[" + std::string(Utils::ColorPalette::QualityText(horse->Color())) + "]" +
                       horse->Name() + "[-]");
    }
    // All five stars in the star of the horse's colour, whatever its attribute count.
    ShowStarRow(root->FindChild("Stars"), horse ? HorseBasicInfo::kMaxStars : 0, horse ? horse->Color() : 0);
    ShowHorseModel(
        root->FindChild("Body"), HorseAvatar(horse),
        [shown = std::move(shown)](const std::string& avatar) {
            // Looks are compared, not horses: a model still fits if the slot now holds another
            // horse with the same avatar. An empty callback accepts none.
            return shown && HorseAvatar(shown()) == avatar;
        },
        order);
}

void HorseLineageInfo::Initialization(std::shared_ptr<HorseItem> hi) {
    // Stored before drawing, because the callback in RefershData reads the horse from this member.
    horseItem = std::move(hi);
    isLineage = horseItem != nullptr;
    if (!horseItem) return ClearInfo();
    if (Engine::GameObject* empty = GetGameObject()->FindChild("Default")) empty->SetActive(false);
    RefershData(*horseItem);
}

void HorseLineageInfo::ClearInfo() {
    if (Engine::GameObject* empty = GetGameObject()->FindChild("Default")) empty->SetActive(true);
    ShowHorseLook(GetGameObject(), nullptr, nullptr, {});
}

void HorseLineageInfo::RefershData(const HorseItem& hi) {
    if (!avatarPanel) avatarPanel = GetGameObject()->GetComponentInParent<Engine::UIPanel>();
    ShowHorseLook(GetGameObject(), &hi,
                  [self = Engine::Ref<HorseLineageInfo>(this)]() -> const HorseItem* {
                      const HorseLineageInfo* slot = self.Get();
                      // A destroyed slot gives no horse.
                      return slot ? slot->horseItem.get() : nullptr;
                  },
                  {.panel = avatarPanel.Get(), .gap = kModelGap, .raise = false});
}

void HorseAnimation::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "HorseAnimation"};
    MView::Awake();
}

// A null horse clears the previous look.
void HorseAnimation::Initialization(std::shared_ptr<HorseItem> h) {
    horse_ = std::move(h);
    if (!avatarPanel) avatarPanel = GetGameObject()->GetComponentInParent<Engine::UIPanel>();
    ShowHorseLook(GetGameObject(), horse_.get(),
                  [self = Engine::Ref<HorseAnimation>(this)]() -> const HorseItem* {
                      const HorseAnimation* shown = self.Get();
                      return shown ? shown->horse_.get() : nullptr;
                  },
                  {.panel = avatarPanel.Get(), .gap = 1});
}

// Does not hide itself; the lineage window listens to this signal, hides the result and resets its
// slots.
void HorseAnimation::OnClick() { HorseAwakeSignal::horseLineageAnimationSignal.Dispatch(); }

} // namespace Vek::Module::Horse
