/*
 * Shows animated figures by handing lists of sprite names to a SpriteFrameAnimation. Lord and
 * new-soldier figures share one load path: Load records the wanted asset name, OnLoaded draws the
 * clip if that name is still the wanted one, and RaiseComplete then runs the waiting callbacks
 * once. The lord figure also fills and positions its text lines, with virtual hooks that the pick
 * variant overrides. The troop figure loads no asset and takes its frames from the battle data.
 */
#include "widgets/icons/UIAvatar.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/BattleAvatarData.h"
#include "widgets/icons/UIColorLabel.h"

#include <cmath>

namespace Vek::Module::CommonUI {

namespace {
void SetAvatarPartShown(Engine::Component* part, bool visible) {
    if (part) part->GetGameObject()->SetActive(visible);
}
// ActiveSelf reads the part's own flag, so a hidden parent window does not alter the offsets
// chosen in UpdateInfo.
bool Active(const Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
void MoveX(Engine::Component* part, float x) {
    if (!part) return;
    auto p = part->GetGameObject()->LocalPosition();
    part->GetGameObject()->SetLocalPosition({x, p.y, p.z});
}
std::string Trimmed(float value) {
    // Scores are whole numbers in practice; show them without a fraction then.
    if (value == float(static_cast<long long>(value))) return std::to_string(static_cast<long long>(value));
    // std::to_string writes six decimals, so 12.5 becomes "12.500000".
    return std::to_string(value);
}
} // namespace

void UIAvatarClipData::SheetOnto(Engine::UISprite* sprite) const {
    if (sprite == nullptr || atlas.empty()) return;
    // When no atlas is found, the sprite keeps the one it has.
    if (auto sheet = UI::TemplateAtlas(atlas)) sprite->atlas = std::move(sheet);
}

// Shared figure load -----------------------------------------------------------------

SpriteFrameAnimation* UIAvatarBase::MSpriteAniamtion() {
    // The animation is looked up on the avatar sprite's object at first use and tied to that
    // sprite. animationRef_ is set here too, so it stays empty until this has found one.
    if (spriteAniamtion == nullptr && avatarSprite) {
        spriteAniamtion = avatarSprite->GetComponent<SpriteFrameAnimation>();
        if (spriteAniamtion) spriteAniamtion->sprite = avatarSprite;
        animationRef_ = spriteAniamtion;
    }
    return spriteAniamtion;
}

void UIAvatarBase::Load(const std::string& assetName) {
    // The name is recorded before the request, because OnLoaded compares the result against it.
    cachedAssetId = assetName;
    Engine::Ref<UIAvatarBase> self(this);
    LoadWidgetAsset(assetName, false, [self](const std::string& name, Engine::AssetPtr object) {
        if (auto* view = self.Get()) view->OnLoaded(name, object);
    });
}

// If "UIAvatar_a" is requested and then "UIAvatar_b", the late result for a is not drawn. A name
// mismatch, a missing clip and an empty frame list all still reach RaiseComplete; only a view
// being destroyed or lacking its sprite or animation returns without it.
void UIAvatarBase::OnLoaded(const std::string& name, const Engine::AssetPtr& object) {
    if (IsDestroying() || avatarSprite == nullptr || MSpriteAniamtion() == nullptr) return;
    if (name == cachedAssetId) {
        const auto* clip = dynamic_cast<const UIAvatarClipData*>(object.get());
        if (clip == nullptr) {
            Core::Debugger::LogWarning("UIAvatar OnLoadComplete : UIAvatarClipData is Null or Empty : " +
                                       cachedAssetId + LoadTail());
        } else if (!clip->frameClips.empty()) {
            // Order matters: the sheet must be in place before the sprite name is resolved in it,
            // and the natural size must be set before it is scaled.
            clip->SheetOnto(avatarSprite);
            avatarSprite->spriteName = clip->frameClips.front();
            spriteAniamtion->frames = clip->frameClips;
            if (isMakePixelPerfect) avatarSprite->MakePixelPerfect();
            // With isMakePixelPerfect set, the scale applies to the frame's natural size and not
            // to an earlier scaled one: at 0.7, a 200x300 frame becomes 140x210.
            const float s = Scale();
            if (s != 1.f)
                avatarSprite->SetDimensions(int(float(avatarSprite->width()) * s),
                                            int(float(avatarSprite->height()) * s));
            spriteAniamtion->ResetToBeginning();
            spriteAniamtion->Play();
            if (auto* own = MWidget()) own->SetDimensions(avatarSprite->width(), avatarSprite->height());
        }
    }
    RaiseComplete();
}

void UIAvatarBase::RaiseComplete() {
    // The callbacks are moved out before they run, so one that adds a new callback, perhaps for a
    // further load, neither joins this round nor loses its entry. Each callback therefore runs at
    // most once.
    auto callbacks = std::move(OnComplete);
    OnComplete.Clear();
    callbacks();
}

// Lord figure ------------------------------------------------------------------------

void MasterUIAvatar::Init() {
    UI::MView::Init();
    MSpriteAniamtion();
    // This scales the size the template gave the sprite, which holds until a clip is applied.
    if (avatarSprite)
        avatarSprite->SetDimensions(int(float(avatarSprite->width()) * avatarScale),
                                    int(float(avatarSprite->height()) * avatarScale));
}

void MasterUIAvatar::OnDestroy() {
    OnComplete.Clear();
    OnAvatarClick.Clear();
    UI::MView::OnDestroy();
}

// Shows a figure by name. An empty name keeps the present one. State, direction and sex are not
// touched, so a later ChangeState returns to a figure from mastername.
void MasterUIAvatar::UpdateView(const std::string& loadWeb) {
    if (loadWeb.empty()) return;
    Load(kPrefix + loadWeb);
}

// Builds the asset name from three codes: dir 1, sex 0 and s 1 with the default names give
// "UIAvatar_zhugongnanrunback". A dir other than 1 means front, an s other than 1 means stand, and
// any nonzero sex picks the second name.
void MasterUIAvatar::UpdateView(std::int32_t dir, std::int32_t sex, std::int32_t s) {
    if (!IsHadInited()) Init();
    state = s == 1 ? MAState::run : MAState::stand;
    direction = dir == 1 ? MADirection::back : MADirection::front;
    mastersex = sex;
    const std::string figure = mastername[sex == 0 ? 0 : 1];
    Load(std::string(kPrefix) + figure + (state == MAState::run ? "run" : "stand") +
         (direction == MADirection::back ? "back" : "front"));
}

// MADirection's values match the dir codes, so the stored direction can be passed straight back.
void MasterUIAvatar::ChangeState(std::int32_t s) { UpdateView(std::int32_t(direction), mastersex, s); }

std::string MasterUIAvatar::HeroNameText(const std::string& hero, const std::string&) const { return hero; }

bool MasterUIAvatar::FillServerLabel(const std::string& server, std::int32_t) {
    if (serverNameLabel) serverNameLabel->text(server);
    return true;
}

std::string PickMasterUIAvatar::HeroNameText(const std::string& hero, const std::string& server) const {
    return server + "." + hero;
}

// ShowsRank is false here, so UpdateInfo skips its rank block and the rank goes into the server
// label instead. Returning false leaves the server container where it is.
bool PickMasterUIAvatar::FillServerLabel(const std::string&, std::int32_t rank) {
    if (serverNameLabel) serverNameLabel->text(" 排名 " + std::to_string(rank));
    return false;
}

// Each text is set before its label's width is read, because the containers are shifted by that
// width to centre the line.
void MasterUIAvatar::UpdateInfo(const std::string& heroname, std::int32_t countryid,
                                const std::string& servername, float scoreNum, bool isLike,
                                std::int32_t rank) {
    // A rank of 0 skips this block, so the rank container keeps its present visibility.
    if (rank != 0 && ShowsRank()) {
        if (rankSp == nullptr) {
            SetAvatarPartShown(rankContaniner, false);
        } else {
            SetAvatarPartShown(rankContaniner, true);
            // Ranks 1 to 3 use font2, and ranks from 4 on use font1. A number 20 wide then puts
            // the container at x -2.
            rankSp->trueTypeFont = rank <= 3 ? font2 : font1;
            rankSp->text(std::to_string(rank));
            MoveX(rankContaniner, -0.5f * float(rankSp->width()) + 8.f);
        }
    }
    SetAvatarPartShown(serverIcon, isLike);
    // A score of -1 stands for no score and hides the label. This and the server icon's visibility
    // must be settled before the server line's offset is chosen below.
    SetAvatarPartShown(scoreLabel, scoreNum != -1.f);
    if (scoreLabel) scoreLabel->text(Trimmed(scoreNum));
    if (countryIcon) countryIcon->spriteName = "T_CommonUI_SmallCountryFlag" + std::to_string(countryid);
    if (heroNameLabel) {
        heroNameLabel->text(HeroNameText(heroname, servername));
        // A name 100 wide moves the container to -65 with the flag active and to -80 without it.
        const float g = Active(countryIcon) ? 30.f : 60.f;
        MoveX(heroContainer, -(g + float(heroNameLabel->width())) / 2.f);
    }
    const bool centred = FillServerLabel(servername, rank);
    if (centred && serverNameLabel) {
        const float g = (Active(serverIcon) || Active(scoreLabel)) ? 30.f : 60.f;
        MoveX(serverContainer, -(g + float(serverNameLabel->width())) / 2.f);
    }
}

// New soldier figure -----------------------------------------------------------------

void NewSoldierUIAvatar::UpdateView(const std::string& newsoldiername) {
    if (!IsHadInited()) Init();
    const std::string assetName = kPrefix + newsoldiername;
    // Asking again for the recorded asset starts no new load, but the callbacks still run so that
    // a waiting caller gets its answer.
    if (assetName == cachedAssetId) {
        RaiseComplete();
        return;
    }
    Load(assetName);
}

void NewSoldierUIAvatar::OnDestroy() {
    // The Ref is used here instead of MSpriteAniamtion(), which could return or search through
    // objects already destroyed.
    if (auto* animation = animationRef_.Get()) animation->Clear();
    cachedAssetId.clear();
    UI::MView::OnDestroy();
}

void NewSoldierUIAvatar::Clean() {
    if (auto* animation = MSpriteAniamtion()) animation->Clear();
    if (avatarSprite) avatarSprite->spriteName.clear();
    // Forgetting the name lets the next UpdateView load the same soldier again, and keeps a result
    // still on its way from being drawn.
    cachedAssetId.clear();
}

// Troop figure -----------------------------------------------------------------------

Engine::UISprite* MinionAvatar::M2DSprite() {
    if (sprite_ == nullptr) sprite_ = GetComponent<Engine::UISprite>();
    return sprite_;
}

SpriteFrameAnimation* MinionAvatar::M2DSpriteAnimation() {
    if (animation_ == nullptr) animation_ = GetComponent<SpriteFrameAnimation>();
    return animation_;
}

// A request equal to the current one returns at once, so a running animation is not restarted.
// Otherwise the clip is found step by step, from troop to avatar to action to angle. Each missing
// step logs a warning and returns before the sprite, animation or scale is touched.
void MinionAvatar::InitView(std::int32_t hid, const std::string& actionName, std::int32_t faceTo) {
    if (hid == heroId && actionName == action && faceTo == angle) return;
    heroId = hid;
    action = actionName;
    angle = faceTo;
    const std::string id = std::to_string(hid);
    if (actionName.empty()) Core::Debugger::LogWarning("The action is null or empty !");
    auto troop = battleManager ? battleManager->GetTroopData(hid) : nullptr;
    if (!troop || !troop->soldierData) {
        Core::Debugger::LogWarning("The TroopData is NULL : " + id);
        return;
    }
    const std::shared_ptr<AvatarData>& avatar = troop->soldierData->avatarData;
    if (!avatar) {
        Core::Debugger::LogWarning("The AvatarData is NULL : " + id);
        return;
    }
    const AvatarAction* avatarAction = avatar->GetAvatarAction(actionName);
    if (!avatarAction) {
        Core::Debugger::LogWarning("The AvatarAction is NULL : " + id + "   action : " + actionName);
        return;
    }
    const SpriteAnimationClip* clip = avatarAction->GetSpriteAnimationClip(faceTo);
    if (!clip) {
        Core::Debugger::LogWarning("The SpriteAnimationClip is NULL : " + id +
                                   "   angle : " + std::to_string(faceTo));
        return;
    }
    if (clip->frames.empty()) {
        Core::Debugger::LogWarning("The SpriteAnimationClip frames is empty : " + id +
                                   "   angle : " + std::to_string(faceTo));
        return;
    }
    // The first frame's recorded size is given to the sprite for the whole clip.
    if (Engine::UISprite* sprite = M2DSprite()) {
        sprite->spriteName = clip->frames.front().name;
        sprite->SetDimensions(clip->frames.front().width, clip->frames.front().height);
    }
    // The rate is the inverse of frameTime: 0.03 gives 33, and 0.08 gives 12.5, which rounds to
    // 12. A frameTime of zero or less gives a rate of 0 and avoids the division.
    if (SpriteFrameAnimation* animation = M2DSpriteAnimation()) {
        animation->sprite = M2DSprite();
        // Rounded to the nearest whole rate, halves to the even one.
        animation->framesPerSecond =
            avatarAction->frameTime > 0.f ? std::nearbyint(1.f / avatarAction->frameTime) : 0.f;
        animation->frames.clear();
        for (const SpriteFrame& frame : clip->frames) animation->frames.push_back(frame.name);
        animation->ResetToBeginning();
        animation->Play();
    }
    Engine::GameObject* self = GetGameObject();
    Engine::Vector3 scale = self->LocalScale();
    // Taking the absolute value first makes the sign depend on this clip alone: 1.2 becomes -1.2
    // for a flipped clip and returns to 1.2 for the next unflipped one.
    scale.x = std::fabs(scale.x) * (clip->flip ? -1.f : 1.f);
    self->SetLocalScale(scale);
}

} // namespace Vek::Module::CommonUI
