/*
 * Shows the animated figure of a hero or soldier, chosen by id, action and angle. UpdateView and
 * UpdateViewByName keep the request in the cache fields. A new id goes through RequestFigure to an
 * asset load, and onLoadComplete then plays what the cache holds; an id already shown is played at
 * once from the loaded data. Step watches the running frames and sends a finished one-shot action
 * back to idle through UpdateView.
 */
#include "battle/view/AvatarAnimation.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/record/HeroInfo.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <cmath>

namespace Vek::Module::CommonUI {

Core::Hook<std::unique_ptr<Battle::TroopData>(int)> AvatarAnimation::troopOf{"AvatarAnimation.troopOf"};
Core::Hook<std::string(int, bool)> AvatarAnimation::heroAssetName{"AvatarAnimation.heroAssetName"};
Core::Hook<std::string(const Battle::HeroInfo&)> AvatarAnimation::colouredName{
    "AvatarAnimation.colouredName"};
Core::Hook<bool()> AvatarAnimation::hasOptional{"AvatarAnimation.hasOptional"};

namespace {
constexpr const char* kIdle = "idle";
constexpr float kNameHeight = 100.0f;
constexpr float kLegendNameHeight = 120.0f;

// An unset hook counts as not present.
bool OptionalPresent() { return AvatarAnimation::hasOptional && AvatarAnimation::hasOptional(); }
// To the nearest whole number, halves to even.
int Round(float value) { return static_cast<int>(std::lrint(value)); }
} // namespace

Engine::UISprite* AvatarAnimation::M2DSprite() {
    // A sprite assigned beforehand is kept; otherwise the first one found under this object is
    // used and remembered.
    if (m2DSprite == nullptr) m2DSprite = GetGameObject()->GetComponentInChildren<Engine::UISprite>(true);
    if (m2DSprite != nullptr && m2DSpriteAnimation_ == nullptr) {
        m2DSpriteAnimation_ = m2DSprite->GetComponent<Engine::SpriteFrameAnimation>();
        if (m2DSpriteAnimation_ != nullptr) m2DSpriteAnimation_->sprite = m2DSprite;
        // The weak reference is set together with the plain pointer, because later code reads the
        // animation through it and gets null once the component is gone.
        animationRef_ = m2DSpriteAnimation_;
    }
    return m2DSprite;
}

Engine::SpriteFrameAnimation* AvatarAnimation::Animation() {
    // Called for its side effect: it fills animationRef_ on first use.
    M2DSprite();
    return animationRef_.Get();
}

void AvatarAnimation::Init() {
    UI::MView::Init();
    // The scale is remembered before a clip can mirror it; ApplyAction goes back to this value
    // each time.
    if (Engine::UISprite* sprite = M2DSprite()) cachedScale = sprite->GetGameObject()->LocalScale();
    cacheHeroInfo = nullptr;
    cacheAngle = 0.0f;
    cacheIsLoop = true;
    cacheIsHero = true;
    cacheAction.clear();
    if (nameLabel != nullptr) nameLabel->text("");
}

void AvatarAnimation::IsShowName(bool shown) {
    isShowName_ = shown;
    if (nameLabel != nullptr) nameLabel->GetGameObject()->SetActive(shown);
}

void AvatarAnimation::UpdateView(std::shared_ptr<Battle::HeroInfo> heroInfo, const std::string& action,
                                 float angle, bool isLoop, bool isHero, const std::string& suffix) {
    // This must come before the cache is written, since Init resets it.
    if (!IsHadInited()) Init();
    // A null hero or id 0 leaves the current figure and cache as they are.
    if (heroInfo == nullptr || heroInfo->id == 0) return;
    // The id alone decides whether a figure is loaded, so a change of isHero or suffix with the
    // same id does not ask for another one.
    const bool same = cacheHeroInfo != nullptr && cacheHeroInfo->id == heroInfo->id;
    if (same) {
        ApplyAction(action, angle);
    } else if (nameLabel != nullptr) {
        const bool legendLook = heroInfo->isLegend && OptionalPresent();
        nameLabel->text(isHero ? (colouredName ? colouredName(*heroInfo) : heroInfo->name) : std::string());
        if (isHero) {
            // Only the height is replaced: 120 for the legend look, 100 otherwise. The label's x
            // and z stay.
            const Engine::Vector3 at = nameLabel->GetGameObject()->LocalPosition();
            nameLabel->GetGameObject()->SetLocalPosition(
                {at.x, legendLook ? kLegendNameHeight : kNameHeight, at.z});
        }
    }
    // Stored before the figure is requested, because onLoadComplete plays the cached action and
    // angle, and RequestFigure clears part of the cache when it finds no record.
    cacheIsLoop = isLoop;
    cacheHeroInfo = heroInfo;
    cacheAction = action;
    cacheAngle = angle;
    cacheIsHero = isHero;
    if (!same) RequestFigure(heroInfo->id, isHero, heroInfo->isLegend && OptionalPresent(), suffix);
}

// Works from an id alone and leaves the name label untouched.
void AvatarAnimation::UpdateViewByName(int heroid, const std::string& action, float angle, bool isLoop,
                                       bool isHero) {
    if (!IsHadInited()) Init();
    if (heroid == 0) return;
    const bool same = cacheHeroInfo != nullptr && cacheHeroInfo->id == heroid;
    if (same) ApplyAction(action, angle);
    cacheAction = action;
    cacheAngle = angle;
    cacheIsLoop = isLoop;
    cacheIsHero = isHero;
    if (same) return;
    cacheHeroInfo = Battle::HeroInfo::CreateInstance(heroid, false);
    if (cacheHeroInfo == nullptr) {
        // A hero the table does not know still shows its figure by its id.
        cacheHeroInfo = std::make_shared<Battle::HeroInfo>();
        cacheHeroInfo->id = heroid;
    }
    // By name the legend look follows the package alone, not the hero's state.
    RequestFigure(heroid, isHero, OptionalPresent(), "");
}

void AvatarAnimation::RequestFigure(int heroId, bool isHero, bool legendLook, const std::string& suffix) {
    std::unique_ptr<Battle::TroopData> troop = troopOf ? troopOf(heroId) : nullptr;
    const Battle::UnitData* record = nullptr;
    if (troop != nullptr)
        record = isHero ? static_cast<const Battle::UnitData*>(troop->heroData)
                        : static_cast<const Battle::UnitData*>(troop->soldierData);
    if (record == nullptr) {
        Core::Debugger::LogWarning("The UnitData is NULL : " + std::to_string(heroId));
        // Forgetting the hero makes the next request for this id count as new, so the lookup is
        // tried again rather than taken as already shown.
        cacheHeroInfo = nullptr;
        cacheAction.clear();
        cacheAngle = 0.0f;
        return;
    }
    std::string name;
    if (const auto* hero = dynamic_cast<const Battle::HeroData*>(record)) {
        const std::string configured =
            heroAssetName ? heroAssetName(hero->heroId, legendLook) : std::string();
        // An empty name stays empty, so that a suffix alone is never requested as an asset.
        name = configured.empty() ? configured : configured + suffix;
    } else {
        name = record->assetLoader.assetGUID;
    }
    // Noted before the load starts, because onLoadComplete compares the arriving name with it.
    assetName = name;
    // The load may finish after this view is gone, so the callback holds a weak reference.
    Engine::Ref<AvatarAnimation> self(this);
    LoadWidgetAsset(name, false, [self](const std::string& loaded, Engine::AssetPtr asset) {
        if (AvatarAnimation* view = self.Get()) view->onLoadComplete(loaded, asset);
    });
}

void AvatarAnimation::onLoadComplete(const std::string& name, const Engine::AssetPtr& asset) {
    // Drops late arrivals: if A is requested and then B, A's asset no longer matches assetName and
    // cannot replace B's figure.
    if (name != assetName || asset == nullptr) return;
    // An asset of another type becomes null here, and ApplyAction then logs a warning and draws
    // nothing.
    avatarData = std::dynamic_pointer_cast<Battle::AvatarData>(asset);
    ApplyAction(cacheAction, cacheAngle);
}

void AvatarAnimation::ChangeAction(const std::string& action, int angle, bool loop) {
    // Passing the cached hero keeps the id the same, so the action changes without a new load.
    // Before a hero has been set this does nothing.
    UpdateView(cacheHeroInfo, action, static_cast<float>(angle), loop, cacheIsHero, "");
}

void AvatarAnimation::ChangeHeroes(std::shared_ptr<Battle::HeroInfo> heroInfo) {
    // The new hero takes over the action, angle and loop setting of the one before.
    UpdateView(std::move(heroInfo), cacheAction, cacheAngle, cacheIsLoop, cacheIsHero, "");
}

void AvatarAnimation::ApplyAction(const std::string& action, float angle) {
    // All lookups come before the sprite is touched, so a missing action or clip leaves the
    // previous picture running.
    if (cacheHeroInfo == nullptr) return;
    const std::string id = std::to_string(cacheHeroInfo->id);
    if (avatarData == nullptr) {
        Core::Debugger::LogWarning("The AvatarData is NULL : " + id);
        return;
    }
    const Battle::AvatarAction* act = avatarData->GetAvatarAction(action);
    if (act == nullptr) {
        Core::Debugger::LogWarning("The AvatarAction is NULL : " + id + "   action : " + cacheAction);
        return;
    }
    const Battle::SpriteAnimationClip* clip = act->GetSpriteAnimationClip(angle);
    const std::string facing = std::to_string(cacheAngle);
    if (clip == nullptr) {
        Core::Debugger::LogWarning("The SpriteAnimationClip is NULL : " + id + "   angle : " + facing);
        return;
    }
    if (clip->frames.empty()) {
        Core::Debugger::LogWarning("The SpriteAnimationClip frames is empty : " + id +
                                   "   angle : " + facing);
        return;
    }
    Engine::UISprite* sprite = M2DSprite();
    Engine::SpriteFrameAnimation* animation = Animation();
    if (sprite == nullptr || animation == nullptr) return;
    sprite->atlas = avatarData->sheet;
    sprite->spriteName = clip->frames.front();
    if (isMakePixelPerfect) {
        sprite->MakePixelPerfect();
        // The clip's scale and factor apply to the size MakePixelPerfect has just set: a width of
        // 80 with scale 1.5 and factor 1 becomes 120.
        sprite->SetDimensions(Round(clip->scale * static_cast<float>(sprite->width()) * factor),
                              Round(clip->scale * static_cast<float>(sprite->height()) * factor));
    }
    Engine::GameObject* object = sprite->GetGameObject();
    // Undoes the mirroring an earlier clip may have left in x.
    object->SetLocalScale(cachedScale);
    // Seconds per frame become a whole frame rate: 0.1 gives 10 and 0.03 gives 33. A frame time of
    // zero or less gives 0 and avoids the division.
    animation->framesPerSecond =
        act->frameTime > 0.0f ? static_cast<float>(Round(1.0f / act->frameTime)) : 0.0f;
    animation->frames = clip->frames;
    Engine::Vector3 scale = object->LocalScale();
    sprite->SetDimensions(Round(std::fabs(scale.x) * static_cast<float>(sprite->width())),
                          Round(std::fabs(scale.y) * static_cast<float>(sprite->height())));
    // The sign comes from the clip alone: a mirrored clip gets a negative x and the others a
    // positive one.
    scale.x = std::fabs(scale.x) * (clip->flip ? -1.0f : 1.0f);
    object->SetLocalScale(scale);
    // A view cleaned before plays again.
    animation->SetEnabled(true);
    animation->ResetToBeginning();
    animation->Play();
    // Without this, Step could take the restart at frame 0 for the end of a round.
    lastFrame_ = 0;
    // Runs once the clip has been started, not when it has played through.
    OnComplete();
}

void AvatarAnimation::Step() {
    Engine::SpriteFrameAnimation* animation = animationRef_.Get();
    if (animation == nullptr) return;
    const int frame = animation->Frame();
    // Frame 0 after a higher frame means that a round has ended: 4, 5, 0 is a wrap. A clip with a
    // single frame never gives one.
    const bool wrapped = frame == 0 && lastFrame_ > 0;
    lastFrame_ = frame;
    // Idle is started with looping on, so it keeps running until another action is asked for.
    if (wrapped && !cacheIsLoop && cacheAction != kIdle)
        UpdateView(cacheHeroInfo, kIdle, cacheAngle, true, cacheIsHero, "");
}

void AvatarAnimation::Clean() {
    if (Engine::SpriteFrameAnimation* animation = animationRef_.Get()) {
        animation->SetEnabled(false);
        animation->frames.clear();
    }
    if (m2DSprite != nullptr) {
        m2DSprite->spriteName.clear();
        m2DSprite->atlas = nullptr;
        m2DSprite->material = nullptr;
    }
    avatarData = nullptr;
    // Cleared so that M2DSprite looks the animation up again on next use.
    m2DSpriteAnimation_ = nullptr;
    animationRef_ = nullptr;
    // The next UpdateView then loads its figure anew, even for the same id. A load still under way
    // finds no hero and draws nothing.
    cacheHeroInfo = nullptr;
}

void AvatarAnimation::RemapReferences(const Engine::CloneMap& map) {
    UI::MView::RemapReferences(map);
    // A clone starts with pointers into its template; the map replaces them with the clone's own
    // parts.
    m2DSprite = map.Map(m2DSprite);
    nameLabel = map.Map(nameLabel);
    m2DSpriteAnimation_ = map.Map(m2DSpriteAnimation_);
    // Rebuilt from the mapped pointer so that both name the same animation.
    animationRef_ = m2DSpriteAnimation_;
}

void AvatarAnimation::OnDestroy() {
    // The widget may be gone already: only the weakly held animation is touched.
    if (Engine::SpriteFrameAnimation* animation = animationRef_.Get()) animation->frames.clear();
    avatarData = nullptr;
    cacheHeroInfo = nullptr;
    UI::MView::OnDestroy();
}

} // namespace Vek::Module::CommonUI
