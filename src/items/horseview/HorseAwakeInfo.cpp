/*
 * Fills one panel from a horse or, given null, turns it into the empty panel. Initialization can
 * be called again for another horse: it finds the parts once, then redraws the look, attribute
 * rows and hole count from the horse and its awakening row.
 */
#include "items/horseview/HorseAwakeInfo.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "items/horses/HorseItem.h"
#include "items/horseview/HorseLook.h"
#include "player/props/Prop.h"

namespace Vek::Module::Horse {

void HorseAwakeInfo::Initialization(std::shared_ptr<HorseItem> h) {
    // A panel may be filled before it first shows: its parts are taken on the first fill.
    if (!bound_) {
        bound_ = true;
        horseDisLabel = GetGameObject()->FindChild("DisLabel");
        avatarPanel = GetGameObject()->GetComponentInParent<Engine::UIPanel>();
    }
    // Stored before ShowHorseLook, whose callback reads horse_ through a weak reference and yields
    // null once the panel is gone.
    horse_ = std::move(h);
    Engine::GameObject* self = GetGameObject();
    auto* holes = self->GetComponentAt<Engine::UILabel>("Holes");
    // The layout text is kept from the first fill, since the count is appended to it below;
    // reading the label each time would turn a 2 followed by a 3 into 23.
    if (!defaultStr_) defaultStr_ = holes ? holes->text() : std::string();
    if (Engine::GameObject* empty = self->FindChild("Default")) empty->SetActive(horse_ == nullptr);
    ShowHorseLook(self, horse_.get(),
                  [alive = Engine::Ref<HorseAwakeInfo>(this)]() -> const HorseItem* {
                      const HorseAwakeInfo* panel = alive.Get();
                      return panel ? panel->horse_.get() : nullptr;
                  },
                  {.panel = avatarPanel.Get(), .gap = 1});
    // Copies of the awakening row's attributes: a horse made from its id has no attribute words.
    const std::vector<PropPtr> awakeProps = horse_ && horse_->horseAwakeConfig
                                                ? PropsOfHandles(horse_->horseAwakeConfig->propArr)
                                                : std::vector<PropPtr>{};
    // With two attributes, rows 0 and 1 show and rows 2 and 3 are hidden; attributes past the
    // fourth are not listed.
    for (int i = 0; i < kPropLines; ++i) {
        const std::string line = "Props/prop_" + std::to_string(i);
        const auto index = static_cast<std::size_t>(i);
        const bool shown = index < awakeProps.size() && awakeProps[index];
        if (Engine::GameObject* row = self->FindChild(line)) row->SetActive(shown);
        if (auto* label = self->GetComponentAt<Engine::UILabel>(line); label && shown)
            label->text(awakeProps[index]->Name() + " " + awakeProps[index]->ValueStr());
    }
    SetShown(horseDisLabel, horse_ && awakeProps.empty());
    const int holeCount = horse_ && horse_->horseAwakeConfig ? horse_->horseAwakeConfig->holeCount() : 0;
    if (holes) {
        holes->GetGameObject()->SetActive(holeCount > 0);
        holes->text(*defaultStr_ + std::to_string(holeCount));
    }
}

} // namespace Vek::Module::Horse
