/*
 * Shows a flag in one of six sectors, with the frames picked by country and sector. Update
 * compares index with lastIndex and, when they differ, swaps the name prefix, the frames and the
 * remembered place. Setting isSetPosition makes Update record where the animation's object stands
 * as the place for the current sector.
 */
#include "nationwar/map/NationwarFlag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UISprite.h"
#include "widgets/controls/ColorEffect.h"

#include <cmath>

namespace Vek::Module::NationWar {

// The sector state (index, lastIndex, isSetPosition) is not taken over. The copied pointers still
// name the source's parts until RemapReferences runs.
NationwarFlag::NationwarFlag(const NationwarFlag& other)
    : CloneableComponent(other),
      position(other.position),
      country(other.country),
      flag(other.flag),
      icon(other.icon),
      flagAnimation(other.flagAnimation),
      colorEffect(other.colorEffect),
      idleFrameRate(other.idleFrameRate),
      runFrameRate(other.runFrameRate) {}

// Without this step a copy would drive the sprite and animation of the flag it was made from.
void NationwarFlag::RemapReferences(const Engine::CloneMap& map) {
    flag = map.Map(flag);
    flagAnimation = map.Map(flagAnimation);
    colorEffect = map.Map(colorEffect);
}

void NationwarFlag::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!flag) flag = self->GetComponent<Engine::UISprite>();
    if (!flagAnimation) flagAnimation = self->GetComponent<Engine::SpriteFrameAnimation>();
    // An animation is added only where there is a sprite to drive. The idle rate is set on that
    // new one alone; an animation already present keeps its own.
    if (!flagAnimation && flag) {
        flagAnimation = self->AddComponent<Engine::SpriteFrameAnimation>();
        flagAnimation->sprite = flag;
        flagAnimation->framesPerSecond = static_cast<float>(idleFrameRate);
    }
    if (!colorEffect) colorEffect = self->GetComponent<Widgets::ColorEffect>();
}

void NationwarFlag::Update() {
    if (index != lastIndex) SetSpriteNames(index);
    SetFlag();
    // The request stays pending while index is negative or no animation exists. Index 4 on an
    // empty list grows it to five entries, the skipped ones holding default places.
    if (isSetPosition && index >= 0 && flagAnimation) {
        if (position.size() <= std::size_t(index)) position.resize(std::size_t(index) + 1);
        position[std::size_t(index)] = flagAnimation->GetGameObject()->LocalPosition();
        isSetPosition = false;
    }
}

// Rounds to the nearest sector; 5.6 steps round to 6, a full turn, which is sector 0 again.
int NationwarFlag::GetFilterIndex(float angle) {
    const int index = static_cast<int>(std::lround(angle / deltaAngle));
    return index == 6 ? 0 : index;
}

const char* NationwarFlag::Prefix(int country, int sector) {
    if (country < 0 || country >= 3 || sector < 0 || sector >= 6) return "";
    return filter[country][sector];
}

void NationwarFlag::SetSpriteNames(int sector) {
    // An unknown country or sector gives an empty prefix and returns before lastIndex is set, so
    // the old look stays and Update tries again.
    const std::string prefix = Prefix(country, sector);
    if (sector < 0 || !flagAnimation || prefix.empty()) return;
    lastIndex = sector;
    flagAnimation->namePrefix = prefix;
    if (flag) flag->spriteName = prefix + icon;
    // The frame list is built from the prefix, so the prefix has to be set first and playback
    // restarted after.
    flagAnimation->RebuildSpriteList();
    flagAnimation->ResetToBeginning();
    flagAnimation->Play();
    if (std::size_t(sector) < position.size())
        flagAnimation->GetGameObject()->SetLocalPosition(position[std::size_t(sector)]);
}

void NationwarFlag::ChangeColorGray(bool gray) {
    if (!colorEffect) return;
    if (gray)
        colorEffect->ToGray(true, kGraySaturation, kGrayContrast);
    else
        colorEffect->ToNormal(true);
}

void NationwarFlag::SetFlagAnimationActive(bool active) {
    if (flagAnimation) flagAnimation->SetEnabled(active);
}

void NationwarFlag::FrameRate(int framesPerSecond) {
    if (flagAnimation) flagAnimation->framesPerSecond = static_cast<float>(framesPerSecond);
}

} // namespace Vek::Module::NationWar
