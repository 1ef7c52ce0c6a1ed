/*
 * Runs one card of a hero ring through its clip events. Awake records the card's resting place as
 * its slot and wires clicks and clip events; Start plays the opening clip, whose middle arms a
 * timer that turns the card through the same OnClick a player's click takes. The closing clip's
 * end hides the card and tells the owner. Apart from that, the ring hands in a target slot by
 * MoveTo, and each OnUpdate eases the card towards it. The hero's data is redrawn whenever its
 * change signal fires.
 */
#include "heroes/window/RingHeroCard.h"

#include "core/CallUtil.h"
#include "data/AssetUrlUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/StarContainer.h"
#include "ui/util/ColorUtil.h"
#include "widgets/effects/Rotation.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <optional>

namespace Vek::Module::Hero {

namespace {
// The clamp on t keeps a long frame from carrying a value past its target.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
} // namespace

RingHeroCard::~RingHeroCard() = default;

// Colours outside 2 to 7 take the nearest end: 0 gives 2, and 10 gives 7.
int RingHeroCard::ColorIndex(int displayColor) {
    return std::clamp(displayColor, kLowestColor, kHighestColor);
}

void RingHeroCard::Awake() {
    Engine::GameObject* self = GetGameObject();
    auto slot = std::make_shared<Widgets::CircleScrollData>();
    if (auto* panel = self->GetComponent<Engine::UIPanel>()) slot->depth = panel->depth();
    slot->position = self->LocalPosition();
    slot->rotation = self->LocalEulerAngles();
    slot->scale = self->LocalScale();
    slot->index = dragIndex;
    // A mask the owner has already given is kept; the card's own part is only the fallback. The
    // slot's alpha starts from whichever is used, so the first updates do not fade it.
    if (!mask) mask = self->GetComponentAt<Engine::UISprite>("mask");
    if (mask) slot->alpha = mask->alpha();
    data_ = std::move(slot);
    Hero::OnClick(
        this, self, "", [this] { OnClick(); }, "OnClick");
    // The events the card's clips place.
    RegisterMessage("PlayRedMiddle", [this](const std::any&) { PlayRedMiddle(); });
    RegisterMessage("PlayOutEnd", [this](const std::any&) { PlayOutEnd(); });
    RegisterMessage("PlaySmallEnd", [this](const std::any&) { PlaySmallEnd(); });
    RegisterMessage("Hide", [this](const std::any&) { HideCard(); });
    PlaceClipEvents();
}

void RingHeroCard::PlaceClipEvents() {
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (!animation) return;
    // The animation keeps its main clip apart from its other clips, so both places are searched. A
    // clip found in neither gets no events.
    const auto length = [animation](std::string_view clip) -> std::optional<float> {
        if (clip == animation->clipName) return animation->clipLength;
        const auto other = animation->clips.find(clip);
        return other == animation->clips.end() ? std::nullopt : std::optional<float>(other->second);
    };
    // The opening clip reaches the red middle halfway and lets the card be clicked at its
    // end; the closing clip hands back at its end.
    if (const auto open = length(style_.openClip)) {
        // Events already on the clip are dropped first, so placing them again does not fire them
        // twice. With an opening clip of 0.8 s, PlayRedMiddle comes at 0.4 s and PlayOutEnd at 0.8
        // s.
        animation->events.erase(style_.openClip);
        animation->AddEvent(style_.openClip, *open * 0.5f, "PlayRedMiddle");
        animation->AddEvent(style_.openClip, *open, "PlayOutEnd");
    }
    if (const auto close = length(style_.turnClip)) {
        animation->events.erase(style_.turnClip);
        animation->AddEvent(style_.turnClip, *close, "PlaySmallEnd");
    }
}

// The collider is off while the card opens and comes back on in PlayOutEnd. A card without an
// animation returns before that, because no clip event would ever switch its collider on again.
void RingHeroCard::Start() {
    if (!GetGameObject()->GetComponent<Engine::Animation>()) return;
    if (auto* collider = GetGameObject()->GetComponent<Engine::UICollider>()) collider->SetEnabled(false);
    PlayClip(style_.openClip);
}

// The pending timer's callback holds a bare pointer to this card, so it has to be cleared before
// the card goes.
void RingHeroCard::OnDestroy() {
    propListener_.Remove();
    CancelAutoTurn();
}

void RingHeroCard::PlayClip(const char* clip) {
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (!animation) return;
    animation->Stop();
    animation->Play(clip);
}

// The old potential is stored before resetHero, which runs refreshProps, so an overriding
// refreshProps already finds the new value.
void RingHeroCard::SetHero(std::shared_ptr<HeroInfo> value, int oldPotential) {
    _oldPotential = oldPotential;
    resetHero(std::move(value));
}

void RingHeroCard::SetHero(std::shared_ptr<HeroInfo> value, const std::string& assetName) {
    assetName_ = assetName;
    resetHero(std::move(value));
}

// The listener is removed while the old hero is still held, since the subscription points at that
// hero's signal and this card may be its last owner. A null hero leaves the card drawn as it was,
// with later refreshes returning at once.
void RingHeroCard::resetHero(std::shared_ptr<HeroInfo> info) {
    propListener_.Remove();
    hero_ = std::move(info);
    if (!hero_) return;
    propListener_ =
        Engine::Subscription(&hero_->propeChange, hero_->propeChange.AddListener([this] { refreshProps(); }));
    // Type 0 borrows the picture of type 1, so both show "UnitType_1".
    if (auto* unit = GetGameObject()->GetComponentAt<Engine::UISprite>("heroUnitType"))
        unit->spriteName = "UnitType_" + std::to_string(hero_->type() == 0 ? 1 : hero_->type());
    Play();
    refreshProps();
    // The colour index stops at 7, so this part is what sets higher colours apart: colour 8 is
    // tinted as 7 with "fixObj" shown.
    ShowChild(GetGameObject(), "fixObj", hero_->color() > kHighestColor);
}

void RingHeroCard::Play() {
    if (!hero_ || !hero_->heroVO) return;
    if (auto* stars = GetGameObject()->GetComponentAt<StarContainer>("starContainer"))
        stars->refreshStar(*hero_);
}

void RingHeroCard::refreshProps() {
    if (!hero_ || GetGameObject()->IsDestroying()) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "heroName", hero_->config.name());
    colorIndex_ = ColorIndex(hero_->color());
    const Engine::Color tint = Utils::ColorUtil::GetColorByHeroQuality(colorIndex_);
    if (auto* ring = root->GetComponentAt<Engine::UISprite>("heroColor_2")) ring->color = tint;
    if (auto* frame = root->GetComponentAt<CommonUI::UIImage>("heroColor_0")) frame->color = tint;
    auto* picture = root->GetComponentAt<CommonUI::UIImage>("heroPicture");
    if (!picture) return;
    // An asset name given by the owner wins over the hero's own pictures. Next comes the avatar of
    // an owned hero, chosen with the activated avatars, or with 0 when no service supplies them; a
    // hero without a heroVO shows its plain card.
    if (!assetName_.empty()) {
        picture->AssetName(Core::AssetUrlUtil::HeroCard(assetName_));
    } else if (hero_->heroVO) {
        HeroWindowServices* services = HeroWindowServices::current;
        const std::uint64_t activated =
            services && services->avatarActivated ? services->avatarActivated() : std::uint64_t{0};
        picture->AssetName(HeroInfo::AvatarAssets(*hero_->heroVO, activated));
    } else {
        picture->AssetName(hero_->AssetCard());
    }
}

// An index of -1 means that no timer is pending, so calling this repeatedly does no harm.
void RingHeroCard::CancelAutoTurn() {
    if (_timeIndex != -1) Core::CallUtil::Instance().ClearTimeOut(_timeIndex);
    _timeIndex = -1;
}

// Any earlier timer is cancelled first, so at most one turn is pending per card.
void RingHeroCard::TurnLater() {
    CancelAutoTurn();
    _timeIndex = Core::CallUtil::Instance().SetTimeOut(
        [this] {
            // The index is forgotten before OnClick runs, because OnClick cancels the pending
            // timer and this one has already fired.
            _timeIndex = -1;
            OnClick();
        },
        style_.autoTurnSeconds);
}

void RingHeroCard::PlayRedMiddle() {
    if (!hero_) return;
    TurnLater();
    Engine::GameObject* root = GetGameObject();
    const char* effects[] = {"upEffect1", "upEffect2", "upEffect3", "upEffect4"};
    // The effects are hidden only if the card has all four; a card with fewer keeps its own as
    // they are.
    if (std::all_of(std::begin(effects), std::end(effects),
                    [root](const char* e) { return root->FindChild(e); }))
        for (const char* effect : effects) ShowChild(root, effect, false);
}

void RingHeroCard::PlayOutEnd() {
    if (auto* collider = GetGameObject()->GetComponent<Engine::UICollider>()) collider->SetEnabled(true);
}

void RingHeroCard::OnClick() {
    // In slot index 0 a click runs the owner's action and the card does not turn. The auto-turn
    // timer comes through here too, so it triggers the same action.
    if (clickAction && data_ && data_->index == 0) {
        clickAction();
        return;
    }
    if (!GetGameObject()->GetComponent<Engine::Animation>()) return;
    ShowChild(GetGameObject(), "upEffect3", false);
    CancelAutoTurn();
    ++turns_;
    PlayClip(style_.turnClip);
}

// The mask is hidden on its own because it may lie outside the card. The owner's callback comes
// last and so finds the card already inactive.
void RingHeroCard::PlaySmallEnd() {
    CancelAutoTurn();
    if (mask) mask->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
    if (animationEnd) animationEnd();
}

void RingHeroCard::HideCard() { GetGameObject()->SetActive(false); }

// Only the target changes here; the card itself moves in the following OnUpdate calls.
void RingHeroCard::MoveTo(const Widgets::CircleScrollSlot& slot, int off) {
    data_ = slot;
    ShowChild(GetGameObject(), "selected", off == dragIndex);
}

void RingHeroCard::OnUpdate(float multiple) {
    if (!data_) return;
    Engine::GameObject* self = GetGameObject();
    // Each update covers a share of the distance left: a 0.02 s frame with a multiple of 5 gives t
    // = 0.1, a tenth of the way.
    const float t = Engine::Time::DeltaTime() * multiple;
    self->SetLocalPosition(Lerp(self->LocalPosition(), data_->position, t));
    self->SetLocalScale(Lerp(self->LocalScale(), data_->scale, t));
    const TweenEx::Rotation from = TweenEx::Rotation::FromEuler(self->LocalEulerAngles());
    self->SetLocalEulerAngles(
        TweenEx::Nlerp(from, TweenEx::Rotation::FromEuler(data_->rotation), t).ToEuler());
    // Depth moves twenty times as fast as the rest, so the drawing order settles early in the
    // move. At t = 0.01 a depth of 10 heading for 20 becomes 12; from t = 0.05 on it arrives in
    // one update.
    if (auto* panel = self->GetComponent<Engine::UIPanel>())
        panel->depth(static_cast<int>(
            Lerp(static_cast<float>(panel->depth()), static_cast<float>(data_->depth), t * 20.f)));
    if (mask) mask->alpha(Lerp(mask->alpha(), data_->alpha, t));
}

} // namespace Vek::Module::Hero
