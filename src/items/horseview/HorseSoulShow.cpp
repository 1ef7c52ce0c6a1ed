#include "items/horseview/HorseSoulShow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseViewRules.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

void HorseSoulShow::SetSoul(const HorseSoulItem& source) {
    Engine::GameObject* self = GetGameObject();
    if (auto* picture = self->GetComponentAt<Engine::UISprite>("Sprite"))
        picture->spriteName = source.AssetName();
    if (auto* name = self->GetComponentAt<Engine::UILabel>("Name"))
        name->text(HorseViewRules::Filled(Utils::Localized::Instance().Replace(kNameFormatText),
                                          {std::to_string(source.level()), source.Name()}));
    const HorseSoulConfig* row = source.horseSoulConfig;
    const auto index = row ? HorseViewRules::LevelIndex(source.level(), row->propArr.size()) : std::nullopt;
    const auto prop = index ? Props::PropStatic::ToProp(row->propArr[*index]) : nullptr;
    if (auto* label = self->GetComponentAt<Engine::UILabel>("Prop")) label->text(prop ? prop->Name() : "");
    if (auto* label = self->GetComponentAt<Engine::UILabel>("PropNum"))
        label->text(prop ? Props::PlusValue(prop->ValueStr()) : "");
    Show();
}

void HorseSoulShow::DisableSoul() { Hide(); }

} // namespace Vek::Module::Horse
