/*
 * Looks up the child widgets of an effect holder by name and makes running sprite animations from
 * a template among them. The lookup happens once, on Awake or on the first MakeAnimations call,
 * whichever comes first. A part that isn't there stays null, so code that uses these pointers has
 * to allow for it.
 */
#include "player/cityview/ImperialCityStructureEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "player/cityview/ImperialCityData.h"

namespace Vek::Module::ImperialCity {
namespace {

template <class T>
T* Part(Engine::GameObject* self, const char* path) {
    Engine::GameObject* child = self->FindChild(path);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void ImperialCityStructureEffect::Awake() {
    FindParts();
    MView::Awake();
}

void ImperialCityStructureEffect::FindParts() {
    // Set before the search, so a child added or renamed afterwards isn't picked up by a later
    // call.
    if (found_) return;
    found_ = true;
    Engine::GameObject* self = GetGameObject();
    templateAnimation = self->FindChild("AnimTemplate");
    mProgressBar = Part<Engine::UIProgressBar>(self, "Progress");
    timeLabel = Part<Engine::UILabel>(self, "Time");
    bubble = self->FindChild("Bubble");
    icon = Part<Engine::UISprite>(self, "Bubble/Icon");
    bubbleTween = bubble ? bubble->GetComponent<Engine::TweenPosition>() : nullptr;
    barrackEffect = self->FindChild("BarrackEffect");
    hammerEffect = self->FindChild("Hammer");
    upLevelingEffect = self->FindChild("UpLeveling");
    upLeveledEffect = self->FindChild("UpLeveled");
    dwellingsEffect = self->FindChild("Dwellings");
    mineEffect = self->FindChild("Mine");
    goldEffect = self->FindChild("Gold");
}

void ImperialCityStructureEffect::MakeAnimations(const std::vector<ImperialCityAnimationData>& entries) {
    FindParts();
    if (!templateAnimation) return;
    // The template stays hidden, so each copy has to be switched on after it is made. Calling this
    // again adds further copies to the earlier ones.
    templateAnimation->SetActive(false);
    for (const ImperialCityAnimationData& entry : entries) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*templateAnimation, GetGameObject());
        copy->SetActive(true);
        auto* sprite = copy->GetComponent<Engine::UISprite>();
        if (!sprite) continue;
        // Frame 000 gives the sprite a picture to take its size from; a prefix of "flag_" shows
        // "flag_000".
        sprite->spriteName = entry.namePrefix + "000";
        sprite->MakePixelPerfect();
        auto* animation = copy->GetComponent<Engine::SpriteFrameAnimation>();
        if (!animation) animation = copy->AddComponent<Engine::SpriteFrameAnimation>();
        animation->sprite = sprite;
        animation->namePrefix = entry.namePrefix;
        animation->framesPerSecond = static_cast<float>(entry.framerate);
        // The frame list is gathered by prefix from the sprite's atlas, so both must be set before
        // this.
        animation->RebuildSpriteList();
        animation->Play();
        copy->SetLocalPosition(entry.p);
        copy->SetLocalEulerAngles(entry.r);
        copy->SetLocalScale(entry.s);
        uisAnimations.push_back(animation);
    }
}

} // namespace Vek::Module::ImperialCity
