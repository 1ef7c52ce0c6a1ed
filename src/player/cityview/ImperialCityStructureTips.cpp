/*
 * Fills a tip with the name and description of the structure kind that a level row belongs to,
 * then sizes the background to the text. Setting the row starts the refresh. Without a row, the
 * service or a matching structure, the tip keeps what it showed before.
 */
#include "player/cityview/ImperialCityStructureTips.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/city/ImperialCityService.h"
#include "player/cityview/CityViewServices.h"

#include <cmath>

namespace Vek::Module::ImperialCity {

void ImperialCityStructureTips::Awake() {
    if (services == nullptr) services = CityViewServices::current;
    MView::Awake();
}

void ImperialCityStructureTips::LevelConfig(const ImperialCity::LevelConfig* row) {
    levelConfig_ = row;
    UpdateView();
}

void ImperialCityStructureTips::UpdateView() {
    if (!levelConfig_ || !services || !services->service) return;
    const auto infos = services->service->InfoConfigSet();
    if (!infos) return;
    // The first structure of the level's kind names the tip.
    const InfoConfig* info = nullptr;
    for (const auto& key : infos->Keys())
        if (const InfoConfig* row = (*infos)[key]; row && row->typeId() == levelConfig_->typeId()) {
            info = row;
            break;
        }
    if (!info) return;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* name = self->FindChild("Name");
    Engine::GameObject* description = self->FindChild("Description");
    if (auto* label = name ? name->GetComponent<Engine::UILabel>() : nullptr) label->text(info->name());
    auto* text = description ? description->GetComponent<Engine::UILabel>() : nullptr;
    if (!text) return;
    text->text(info->description());
    // This follows the text change because the label's height depends on its text. A description
    // at y -40 with text 60 high gives 40 + 60 + 15 = 115; fabs turns the downward offset into a
    // distance.
    if (Engine::GameObject* background = self->FindChild("Bg"))
        if (auto* sprite = background->GetComponent<Engine::UISprite>())
            sprite->height(static_cast<int>(
                std::lround(std::fabs(description->LocalPosition().y) + text->height() + kBackgroundMargin)));
}

} // namespace Vek::Module::ImperialCity
