/*
 * Turns a hero or soldier id, or a script's asset name, into the name of a window asset and hands
 * it to the base's Load. The entry points run Init first when it has not happened yet, so the
 * sprite and its animation component exist before anything loads. The static hooks supply the
 * names and must be set before ids can be resolved.
 */
#include "battle/view/UIAvatar.h"

#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/UIColorLabel.h"

namespace Vek::Module::CommonUI {

Core::Hook<std::string(int)> UIAvatar::getAssetId{"UIAvatar.getAssetId"};
Core::Hook<std::string(int)> UIAvatar::getUnitType{"UIAvatar.getUnitType"};
Core::Hook<bool()> UIAvatar::hasOptional{"UIAvatar.hasOptional"};

namespace {
// An unset lookup gives the empty text; calling an empty std::function would throw.
std::string Lookup(const std::function<std::string(int)>& lookup, int id) {
    return lookup ? lookup(id) : std::string();
}
} // namespace

UIAvatar::UIAvatar(const UIAvatar& other)
    : CloneableComponent(other),
      nameLabel(other.nameLabel),
      autoInitHeroAvatar(other.autoInitHeroAvatar),
      EditorHeroId(other.EditorHeroId) {
    // The base copy comes first, then what belongs to the original's figure is dropped. The cached
    // id and kind are not copied and keep their defaults, so the copy's first request for a hero
    // loads a figure of its own.
    OnComplete.Clear();
    cachedAssetId.clear();
    spriteAniamtion = nullptr;
    animationRef_ = nullptr;
}

void UIAvatar::RemapReferences(const Engine::CloneMap& map) {
    avatarSprite = map.Map(avatarSprite);
    nameLabel = map.Map(nameLabel);
}

void UIAvatar::Init() {
    UIAvatarBase::Init();
    // A template's figure is drawn by the sprite of its own node.
    if (avatarSprite == nullptr) avatarSprite = GetGameObject()->GetComponent<Engine::UISprite>();
    // Added just when absent, so a node that already carries the animation does not get a second
    // one.
    if (avatarSprite != nullptr && avatarSprite->GetComponent<SpriteFrameAnimation>() == nullptr)
        avatarSprite->GetGameObject()->AddComponent<SpriteFrameAnimation>();
    MSpriteAniamtion();
    // An editor id of -1 means that no hero is preset.
    if (autoInitHeroAvatar && EditorHeroId != -1) UpdateView(EditorHeroId, true, false);
}

void UIAvatar::UpdateView(int heroId, bool isHero, bool isShen) {
    if (!IsHadInited()) Init();
    if (heroId == cachedHeroId && isHero == cachedIsHero) {
        // The legend look is not part of the key: the figure shown stays.
        RaiseComplete();
        return;
    }
    cachedHeroId = heroId;
    cachedIsHero = isHero;
    // The asset id or unit type follows the prefix: a lookup that gives "x" for a hero makes
    // "UIAvatar_x", or "UIAvatar_x_shen" with the legend look.
    std::string asset = kPrefix + Lookup(isHero ? getAssetId : getUnitType, heroId);
    if (isShen) asset += "_shen";
    Load(asset);
}

void UIAvatar::UpdateViewOpt(int heroId, bool isHero) {
    UpdateView(heroId, isHero, hasOptional && hasOptional());
}

void UIAvatar::UpdateViewlua(const std::string& assetsname, const std::string& heroname, int framerate) {
    // An empty name leaves everything as it was, the label and the frame rate included.
    if (assetsname.empty()) return;
    if (!IsHadInited()) Init();
    if (SpriteFrameAnimation* animation = MSpriteAniamtion())
        animation->framesPerSecond = static_cast<float>(framerate);
    if (nameLabel != nullptr) nameLabel->text(heroname);
    // The cached id and kind stay: a script's figure is not a hero's.
    Load(kPrefix + assetsname);
}

void UIAvatar::Clean() {
    if (SpriteFrameAnimation* animation = MSpriteAniamtion()) animation->Clear();
    if (avatarSprite != nullptr) avatarSprite->spriteName.clear();
    cachedAssetId.clear();
    cachedHeroId = -1;
    cachedIsHero = true;
}

void UIAvatar::OnDestroy() {
    if (auto* animation = animationRef_.Get()) animation->Clear();
    cachedAssetId.clear();
    UI::MView::OnDestroy();
}

} // namespace Vek::Module::CommonUI
