/*
 * Turns a reward page by sliding two rows past a fixed one. BeginRowSlide places the rows and aims
 * the tweens, PlayRowSlide starts them, and EndRowSlide must follow so that the shown row holds
 * the new icons.
 */
#include "pve/campaignview/RewardRowSlide.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace Vek::Module::Dungeon {

void BeginRowSlide(const RewardRows& rows, Engine::TweenPosition& out, Engine::TweenPosition& in,
                   bool toPrevious) {
    const auto* shownWidget = rows.shown->GetComponent<Engine::UIWidget>();
    const float w = shownWidget ? static_cast<float>(shownWidget->width()) : 0.f;
    const Engine::Vector3 p = rows.shown->LocalPosition();
    // With a width of 600 and a turn to the previous page, the entering row starts 600 to the left
    // and the leaving row ends 600 to the right.
    const float side = toPrevious ? 1.f : -1.f;
    rows.leaving->SetLocalPosition(p);
    rows.entering->SetLocalPosition({p.x - side * w, p.y, p.z});
    out.from = p;
    out.to = {p.x + side * w, p.y, p.z};
    in.from = rows.entering->LocalPosition();
    in.to = p;
    for (Engine::GameObject* icon : rows.shown->Children()) icon->SetParent(rows.leaving);
}

void PlayRowSlide(Engine::UIPlayTween* out, Engine::UIPlayTween* in) {
    for (Engine::UIPlayTween* player : {out, in})
        if (player) {
            player->SetEnabled(true);
            player->resetOnPlay = true;
            player->Play(true);
        }
}

void EndRowSlide(const RewardRows& rows) {
    // Does nothing when either row is missing.
    if (!rows.shown || !rows.entering) return;
    for (Engine::GameObject* icon : rows.entering->Children()) icon->SetParent(rows.shown);
}

} // namespace Vek::Module::Dungeon
