/*
 * Fills one attribute line from a soul and lays its labels out again for the new texts. SetSoul
 * finds the child widgets if Awake has not run yet, starts the picture, writes the texts and then
 * moves the labels, using edges measured before the texts changed. The wanted sheet name is shared
 * with the picture callback, and DisableSoul empties it as it hides the line.
 */
#include "items/horseview/HorseSoulShow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/horses/HorseSoulItem.h"
#include "items/horseview/HorseViewRules.h"
#include "items/horseview/SoulPicture.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Horse {

namespace {
// The position counts as the label's centre, so a label at x 50 with width 40 has its left edge at
// 30.
float LeftEdge(const Engine::UILabel& label) {
    return label.GetGameObject()->LocalPosition().x - static_cast<float>(label.width()) / 2.f;
}
void PlaceAt(Engine::UILabel& label, float x) {
    Engine::Vector3 at = label.GetGameObject()->LocalPosition();
    at.x = x;
    label.GetGameObject()->SetLocalPosition(at);
}
} // namespace

void HorseSoulShow::Awake() {
    FindParts();
    MView::Awake();
}

void HorseSoulShow::FindParts() {
    // One found widget is enough to skip the lookup, so Awake and SetSoul may both call this in
    // either order.
    if (soulSprite || labelSoulName || labelSoulProp || labelSoulPropNum) return;
    Engine::GameObject* self = GetGameObject();
    soulSprite = self->GetComponentAt<Engine::UISprite>("Sprite");
    labelSoulName = self->GetComponentAt<Engine::UILabel>("Name");
    labelSoulProp = self->GetComponentAt<Engine::UILabel>("Prop");
    labelSoulPropNum = self->GetComponentAt<Engine::UILabel>("PropNum");
}

void HorseSoulShow::RemapReferences(const Engine::CloneMap& map) {
    MView::RemapReferences(map);
    soulSprite = map.Map(soulSprite.Get());
    labelSoulName = map.Map(labelSoulName.Get());
    labelSoulProp = map.Map(labelSoulProp.Get());
    labelSoulPropNum = map.Map(labelSoulPropNum.Get());
}

void HorseSoulShow::SetSoul(const HorseSoulItem& source) {
    FindParts();
    Engine::UILabel* name = labelSoulName.Get();
    Engine::UILabel* value = labelSoulPropNum.Get();
    Engine::UILabel* type = labelSoulProp.Get();
    // The name and the value keep their left edges as their texts change.
    const float nameEdge = name ? LeftEdge(*name) : 0.f;
    const float valueEdge = value ? LeftEdge(*value) : 0.f;
    // Stored before Show, since the callback passed there reads it and must find this soul's sheet
    // rather than the last one's.
    wantedAtlas_ = SoulPicture::NumberAtlas(source.Color());
    SoulPicture::Show(soulSprite.Get(), wantedAtlas_, source.AssetName(),
                      [owner = Engine::Ref<HorseSoulShow>(this)] {
                          const HorseSoulShow* line = owner.Get();
                          return line ? line->wantedAtlas_ : std::string();
                      });
    if (name)
        name->text(HorseViewRules::Filled(Utils::Localized::Instance().Replace(kNameFormatText),
                                          {std::to_string(source.level()), source.Name()}));
    const HorseSoulConfig* row = source.horseSoulConfig;
    // A missing config row or a level without an index leaves prop null, and both attribute texts
    // are then blank.
    const auto index = row ? HorseViewRules::LevelIndex(source.level(), row->propArr.size()) : std::nullopt;
    const auto prop = index ? Props::PropStatic::ToProp(row->propArr[*index]) : nullptr;
    if (type) type->text(prop ? prop->Name() : "");
    if (value) value->text(prop ? Props::PlusValue(prop->ValueStr()) : "");
    if (name) PlaceAt(*name, nameEdge + static_cast<float>(name->width()) / 2.f);
    if (value) {
        PlaceAt(*value, valueEdge + static_cast<float>(value->width()) / 2.f);
        if (type) {
            Engine::Vector3 at = value->GetGameObject()->LocalPosition();
            // With the value centred at 100 and 20 wide and the type 40 wide, the type's centre
            // goes to 100 - 34 = 66. Its right edge is then 86, a gap of 4 before the value's left
            // edge at 90.
            at.x -=
                static_cast<float>(type->width()) / 2.f + kPropGap + static_cast<float>(value->width()) / 2.f;
            type->GetGameObject()->SetLocalPosition(at);
        }
    }
    Show();
}

void HorseSoulShow::DisableSoul() {
    wantedAtlas_.clear();
    Hide();
}

} // namespace Vek::Module::Horse
