/*
 * Draws one member slot from a player and up to two heroes, then plays the animation that matches.
 * Awake finds or makes the animator; UpdateView stores the player, shows, hides and fills the
 * parts and picks the state; UpdateStatus later replays a state from the stored player alone.
 * Parts are looked up by name under the slot, with an index appended for those that belong to a
 * hero.
 */
#include "guild/view/RetrialPlayerItem.h"

#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/UISprite.h"
#include "guild/view/GuildViewKit.h"
#include "heroes/core/HeroInfo.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Guild {
namespace {

constexpr float kStateSeconds = 0.5f;

// Does nothing when the child or its sprite is missing, so a layout may leave parts out.
void SetSprite(Engine::GameObject* root, const std::string& path, std::string name) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* sprite = child->GetComponent<Engine::UISprite>()) sprite->spriteName = std::move(name);
}

} // namespace

void RetrialPlayerItem::Awake() {
    // The slot's own animator with its three states; the template's carries the moves of
    // the arrival, a slot made without one only names them.
    animator_ = GetGameObject()->GetComponent<Engine::Animator>();
    if (!animator_) {
        auto* made = GetGameObject()->AddComponent<Engine::Animator>();
        for (const char* state : anim) made->AddState(state, kStateSeconds);
        animator_ = made;
    }
    MView::Awake();
}

void RetrialPlayerItem::Play(const char* state) {
    // Recorded before the animator check, so state() answers even for a slot that has no animator.
    state_ = state;
    Engine::Animator* animator = animator_.Get();
    if (!animator) return;
    animator->Play(Engine::Animator::StringToHash(state));
    // The parts stand as the state begins in this very frame.
    if (auto* moves = GetGameObject()->GetComponent<Engine::AnimationMoves>()) moves->FollowAnimator();
}

// A null member empties the slot, and its heroes are hidden even if they are given; a member with
// one null hero loses only that hero's parts. Every call sets the visibility of the parts anew,
// because the slot may have shown another member before.
void RetrialPlayerItem::UpdateView(std::shared_ptr<CommonUI::CommonPlayer> member,
                                   std::shared_ptr<Hero::HeroInfo> first,
                                   std::shared_ptr<Hero::HeroInfo> second, bool justJoined) {
    player_ = std::move(member);
    Engine::GameObject* self = GetGameObject();
    for (const char* part : {"player_icon", "level_label", "name_label"})
        SetShown(self, part, player_ != nullptr);
    const std::shared_ptr<Hero::HeroInfo> heroes[] = {std::move(first), std::move(second)};
    for (int i = 0; i < 2; ++i) {
        const bool shown = player_ && heroes[i];
        SetShown(self, "hero_border" + std::to_string(i), shown);
        SetShown(self, "hero_image" + std::to_string(i), shown);
        if (shown) {
            SetHero(i, *heroes[i]);
        } else {
            // SetHero decides on the frame and stars of a hero that is shown, so they are cleared
            // here only for an absent one.
            SetShown(self, "violetGoldFixSprite" + std::to_string(i), false);
            for (int s = 0; s < kStarsPerHero; ++s)
                SetShown(self, "hero_stars" + std::to_string(kStarsPerHero * i + s), false);
        }
    }
    if (!player_) return Play(anim[0]);
    SetSprite(self, "player_icon", "T_PlayerIcon_" + std::to_string(player_->sex));
    SetLabel(self, "level_label", std::to_string(player_->level));
    SetLabel(self, "name_label", player_->name);
    Play(justJoined ? anim[2] : anim[1]);
}

// Settles on occupied or empty and never plays the arrival, so refreshing an unchanged slot does
// not repeat it.
void RetrialPlayerItem::UpdateStatus() { Play(player_ ? anim[1] : anim[0]); }

void RetrialPlayerItem::SetHero(int index, const Hero::HeroInfo& hero) {
    Engine::GameObject* self = GetGameObject();
    const std::string i = std::to_string(index);
    SetSprite(self, "hero_border" + i, "T_Head_Icon" + std::to_string(hero.color()));
    if (Engine::GameObject* image = ChildAt(self, "hero_image" + i))
        if (auto* picture = image->GetComponent<CommonUI::UIImage>()) picture->AssetName(hero.AssetHead());
    // The violet-gold frame exists only on some layouts.
    SetShown(self, "violetGoldFixSprite" + i, hero.color() > 7);
    for (int s = 0; s < kStarsPerHero; ++s) {
        // Stars are numbered through both heroes: with three each, hero 1 owns hero_stars3 to
        // hero_stars5. A starLevel of 2 lights the first two of these and hides hero_stars5.
        const std::string star = "hero_stars" + std::to_string(kStarsPerHero * index + s);
        SetShown(self, star, s < hero.starLevel());
        if (s < hero.starLevel()) SetSprite(self, star, "T_Head_Star" + std::to_string(hero.starColor()));
    }
}

} // namespace Vek::Module::Guild
