/*
 * Fills one cell of the side list. SetUp shows the horse and then fits the background to the slot,
 * while ShowHorse alone swaps the horse and leaves the background as it is. The model must be set
 * beforehand for the star to show.
 */
#include "activities/shop/race/HRSpeedRankItem.h"

#include "activities/shop/race/HRBetView.h"
#include "activities/shop/race/HRModel.h"
#include "activities/shop/race/RaceLayout.h"
#include "activities/shop/race/RaceViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::HorseRacing {

void HRSpeedRankItem::SetUp(const HorseRaceVO& horse, int slot) {
    ShowHorse(horse);
    // A slot outside the table keeps the previous index; index 1 selects the sprite
    // "HRace_Rank_1".
    if (const int* back = RaceLayout::At(RaceLayout::iconIndex, slot)) iconIndex = *back;
    Engine::GameObject* background = RaceView::Child(GetGameObject(), "cellBg");
    auto* sprite = background ? background->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite) return;
    sprite->spriteName = kBackPrefix + std::to_string(iconIndex);
    sprite->MakePixelPerfect();
    // Only x depends on the slot, so the background keeps its own y and z.
    if (const float* x = RaceLayout::At(RaceLayout::speedUIPos, slot)) {
        Engine::Vector3 place = background->LocalPosition();
        place.x = *x;
        background->SetLocalPosition(place);
    }
}

void HRSpeedRankItem::ShowHorse(const HorseRaceVO& horse) {
    Engine::GameObject* self = GetGameObject();
    RaceView::SetText(self, "Name", horse.horseConfig ? horse.horseConfig->name() : std::string());
    RaceView::SetShown(self, "StarSp", model && model->HasBetOn(horse.roadId));
    ShowHorseIcon(self, horse.horseId);
}

} // namespace Vek::Module::HorseRacing
