#pragma once
// The rank number of a reward row drawn from sprites: a medal for ranks 1 to 3, one sprite
// for "2-3", otherwise the first rank, a line and the last rank, each number a holder of
// digit sprites 33 wide, scaled and spaced by the size of the numbers.

#include "engine/scene/Object.h"
#include "engine/ui/UIAtlas.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::NationWar {

struct RankSpriteLayout {
    // A single sprite (medal or "2-3"), at x = -280; empty for the three-part form.
    std::string single;
    float scale = 1.f;
    // x of the first number's holder; the line stands at x + the holder's width +
    // `lineShift`, the second number a `gap` and the line's width further right.
    float x = 0.f;
    int lineShift = 0;
    int gap = 0;
};

class RankSprites {
public:
    static constexpr int kDigitWidth = 33;
    static constexpr float kSingleX = -280.f;
    static constexpr const char* kMedal = "T_TrialRank_Rank";
    static constexpr const char* kTwoThree = "T_TrialRank_Number2_3";
    static constexpr const char* kLine = "T_TrialRank_line";
    static constexpr const char* kDigit = "T_TrialRank_Number";

    // The layout of ranks `first` to `last` (0: a single rank).
    static RankSpriteLayout Layout(int first, int last);
    // The width of a number's holder: 33 per digit, scaled to the nearest integer (halves to even).
    static int HolderWidth(int number, float scale);

    // Replaces the sprites made before under `cell` by those of the ranks; returns them
    // (medal, or first holder, line and second holder).
    std::vector<Engine::GameObject*> Make(Engine::GameObject* cell, int first, int last);
    Engine::AtlasPtr atlas;

private:
    Engine::GameObject* Sprite(Engine::GameObject* parent, const std::string& name,
                               const std::string& sprite);
    Engine::GameObject* Number(Engine::GameObject* cell, int number, const RankSpriteLayout& layout);
    std::vector<Engine::Ref<Engine::GameObject>> made_;
};

} // namespace Vek::Module::NationWar
