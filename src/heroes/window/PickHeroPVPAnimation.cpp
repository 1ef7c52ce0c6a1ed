/*
 * Drives one hero card of a circular scroll: it draws the hero, plays the clips and eases the card
 * towards its slot. Both SetHero forms store their extra value and go through resetHero, which
 * subscribes to the hero's property changes and redraws. Events placed in the clips come back as
 * messages that turn clicks on, start the automatic turn, or hide the card and report the end.
 * MoveTo only sets the target, and OnUpdate does the moving. The timer and the subscription call
 * into the card, so OnDestroy drops both.
 */
#include "heroes/window/PickHeroPVPAnimation.h"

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

namespace Vek::Module::Hero {

namespace {
// Clamping t keeps a long frame from overshooting: t = 1.5 lands exactly on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
} // namespace

PickHeroPVPAnimation::~PickHeroPVPAnimation() = default;

int PickHeroPVPAnimation::ColorIndex(int displayColor) {
    return std::clamp(displayColor, kLowestColor, kHighestColor);
}

void PickHeroPVPAnimation::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The first target is the card's own pose, so OnUpdate holds it in place until MoveTo hands
    // over another slot.
    auto slot = std::make_shared<Widgets::CircleScrollData>();
    if (auto* panel = self->GetComponent<Engine::UIPanel>()) slot->depth = panel->depth();
    slot->position = self->LocalPosition();
    slot->rotation = self->LocalEulerAngles();
    slot->scale = self->LocalScale();
    slot->index = dragIndex;
    if (auto* mask = self->GetComponentAt<Engine::UISprite>("mask")) slot->alpha = mask->alpha();
    data_ = std::move(slot);
    // The qualifier picks the free helper, since inside the class a plain OnClick names the
    // member.
    Hero::OnClick(
        this, self, "", [this] { OnClick(); }, "OnClick");
    // The events the card's clips place.
    RegisterMessage("PlayRedMiddle", [this](const std::any&) { PlayRedMiddle(); });
    RegisterMessage("PlayOutEnd", [this](const std::any&) { PlayOutEnd(); });
    RegisterMessage("PlaySmallEnd", [this](const std::any&) { PlaySmallEnd(); });
    RegisterMessage("Hide", [this](const std::any&) { HideCard(); });
}

void PickHeroPVPAnimation::Start() {
    if (!GetGameObject()->GetComponent<Engine::Animation>()) return;
    // Clicks stay off during the opening clip until its PlayOutEnd event turns them on again. A
    // card without an Animation returned above and keeps its collider as it was.
    if (auto* collider = GetGameObject()->GetComponent<Engine::UICollider>()) collider->SetEnabled(false);
    PlayClip(kOpenClip);
}

void PickHeroPVPAnimation::OnDestroy() {
    propListener_.Remove();
    CancelAutoTurn();
}

void PickHeroPVPAnimation::PlayClip(const char* clip) {
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (!animation) return;
    animation->Stop();
    animation->Play(clip);
}

void PickHeroPVPAnimation::SetHero(std::shared_ptr<HeroInfo> value, int oldPotential) {
    _oldPotential = oldPotential;
    resetHero(std::move(value));
}

void PickHeroPVPAnimation::SetHero(std::shared_ptr<HeroInfo> value, const std::string& assetName) {
    // Set before resetHero, because the redraw it triggers already reads the name.
    assetName_ = assetName;
    resetHero(std::move(value));
}

void PickHeroPVPAnimation::resetHero(std::shared_ptr<HeroInfo> info) {
    // The subscription points into the old hero's signal, so it has to go before hero_ releases
    // that hero. With a null hero the card then keeps its last drawing.
    propListener_.Remove();
    hero_ = std::move(info);
    if (!hero_) return;
    propListener_ =
        Engine::Subscription(&hero_->propeChange, hero_->propeChange.AddListener([this] { refreshProps(); }));
    // Type 0 borrows the picture of type 1.
    if (auto* unit = GetGameObject()->GetComponentAt<Engine::UISprite>("heroUnitType"))
        unit->spriteName = "UnitType_" + std::to_string(hero_->type() == 0 ? 1 : hero_->type());
    Play();
    refreshProps();
    // Colours above kHighestColor share one tint after the clamp in ColorIndex; this extra object
    // tells them apart from it.
    ShowChild(GetGameObject(), "fixObj", hero_->color() > kHighestColor);
}

void PickHeroPVPAnimation::Play() {
    if (!hero_ || !hero_->heroVO) return;
    if (auto* stars = GetGameObject()->GetComponentAt<StarContainer>("starContainer"))
        stars->refreshStar(*hero_);
}

void PickHeroPVPAnimation::refreshProps() {
    if (!hero_ || GetGameObject()->IsDestroying()) return;
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "heroName", hero_->config.name());
    colorIndex_ = ColorIndex(hero_->color());
    const Engine::Color tint = Utils::ColorUtil::GetColorByHeroQuality(colorIndex_);
    if (auto* ring = root->GetComponentAt<Engine::UISprite>("heroColor_2")) ring->color = tint;
    if (auto* frame = root->GetComponentAt<CommonUI::UIImage>("heroColor_0")) frame->color = tint;
    auto* picture = root->GetComponentAt<CommonUI::UIImage>("heroPicture");
    if (!picture) return;
    // An asset name given by the caller wins, then the avatar of the hero's VO, then the hero's
    // plain card picture.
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

void PickHeroPVPAnimation::CancelAutoTurn() {
    // An index of -1 means that no turn is pending, which makes repeated calls harmless.
    if (_timeIndex != -1) Core::CallUtil::Instance().ClearTimeOut(_timeIndex);
    _timeIndex = -1;
}

void PickHeroPVPAnimation::PlayRedMiddle() {
    if (!hero_) return;
    _timeIndex = Core::CallUtil::Instance().SetTimeOut(
        [this] {
            // The timer has already fired, so its index is forgotten before OnClick, whose
            // CancelAutoTurn would otherwise clear a finished timer.
            _timeIndex = -1;
            OnClick();
        },
        kAutoTurnSeconds);
    Engine::GameObject* root = GetGameObject();
    const char* effects[] = {"upEffect1", "upEffect2", "upEffect3", "upEffect4"};
    // The effects are hidden only if all four exist; a card that lacks one keeps the others
    // unchanged.
    if (std::all_of(std::begin(effects), std::end(effects),
                    [root](const char* e) { return root->FindChild(e); }))
        for (const char* effect : effects) ShowChild(root, effect, false);
}

void PickHeroPVPAnimation::PlayOutEnd() {
    if (auto* collider = GetGameObject()->GetComponent<Engine::UICollider>()) collider->SetEnabled(true);
}

void PickHeroPVPAnimation::OnClick() {
    // Index 0 with a clickAction set runs that action instead of turning the card. In every other
    // case a click turns it.
    if (clickAction && data_ && data_->index == 0) {
        clickAction();
        return;
    }
    if (!GetGameObject()->GetComponent<Engine::Animation>()) return;
    ShowChild(GetGameObject(), "upEffect3", false);
    // A click by hand drops the pending automatic turn, so the card does not turn a second time by
    // itself.
    CancelAutoTurn();
    ++turns_;
    PlayClip(kTurnClip);
}

void PickHeroPVPAnimation::PlaySmallEnd() {
    CancelAutoTurn();
    ShowChild(GetGameObject(), "mask", false);
    GetGameObject()->SetActive(false);
    // Called last, when the card is already inactive and its timer gone, so the callback may set
    // the card up again.
    if (animationEnd) animationEnd();
}

void PickHeroPVPAnimation::HideCard() { GetGameObject()->SetActive(false); }

void PickHeroPVPAnimation::MoveTo(const Widgets::CircleScrollSlot& slot, int off) {
    data_ = slot;
    ShowChild(GetGameObject(), "selected", off == dragIndex);
}

void PickHeroPVPAnimation::OnUpdate(float multiple) {
    if (!data_) return;
    Engine::GameObject* self = GetGameObject();
    // Each frame covers the fraction t of the way that is left. With a frame of 0.02 s and a
    // multiple of 5, t is 0.1, so a move from 0 to 100 goes to 10, then to 19.
    const float t = Engine::Time::DeltaTime() * multiple;
    self->SetLocalPosition(Lerp(self->LocalPosition(), data_->position, t));
    self->SetLocalScale(Lerp(self->LocalScale(), data_->scale, t));
    const TweenEx::Rotation from = TweenEx::Rotation::FromEuler(self->LocalEulerAngles());
    // Blending rotations avoids the long swing that plain Euler angles would make from 350 to 10
    // degrees.
    self->SetLocalEulerAngles(
        TweenEx::Nlerp(from, TweenEx::Rotation::FromEuler(data_->rotation), t).ToEuler());
    // Depth runs 20 times faster than the move, so cards overlap correctly early on: at t = 0.06
    // the factor is 1.2, is clamped to 1 and the depth jumps to its target.
    if (auto* panel = self->GetComponent<Engine::UIPanel>())
        panel->depth(static_cast<int>(
            Lerp(static_cast<float>(panel->depth()), static_cast<float>(data_->depth), t * 20.f)));
    if (auto* mask = self->GetComponentAt<Engine::UISprite>("mask"))
        mask->alpha(Lerp(mask->alpha(), data_->alpha, t));
}

} // namespace Vek::Module::Hero
