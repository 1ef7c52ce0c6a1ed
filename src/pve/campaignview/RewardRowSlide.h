#pragma once
// The page turn of the paged reward windows (the chapter star gifts, the triones pass
// rewards): of their three reward rows the shown one stays put, the leaving row takes the
// shown icons and slides out, and the entering row, filled with the new page's icons,
// slides in onto the shown row's place; at the end its icons move into the shown row.

namespace Vek::Engine {
class GameObject;
class TweenPosition;
class UIPlayTween;
} // namespace Vek::Engine

namespace Vek::Module::Dungeon {

struct RewardRows {
    Engine::GameObject* shown = nullptr;
    Engine::GameObject* leaving = nullptr;
    Engine::GameObject* entering = nullptr;
};

// Places the leaving row on the shown one and the entering row one row's width to the
// side of the page turned to (left for the previous page), aims both tweens, and moves the
// shown icons into the leaving row.
void BeginRowSlide(const RewardRows& rows, Engine::TweenPosition& out, Engine::TweenPosition& in,
                   bool toPrevious);
// Both rows' players, enabled and played forward from their start.
void PlayRowSlide(Engine::UIPlayTween* out, Engine::UIPlayTween* in);
// The slide is over: the entering icons become the shown ones.
void EndRowSlide(const RewardRows& rows);

} // namespace Vek::Module::Dungeon
