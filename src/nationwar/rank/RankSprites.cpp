/*
 * Draws a rank or a range of ranks as sprites under a reward cell. Make removes what it drew
 * before, asks Layout for the form, and then places either one sprite or a number, a line and a
 * second number. Sprite creates each object and records it in `made_`, digits included, which is
 * how the next Make finds them. The atlas must be set before Make, since each sprite takes it when
 * created.
 */
#include "nationwar/rank/RankSprites.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <cmath>

namespace Vek::Module::NationWar {
namespace {

constexpr int kDepth = 5;

int Digits(int number) { return static_cast<int>(std::to_string(number).size()); }

} // namespace

// The tests run from small numbers to large, and each relies on the earlier ones having failed.
// Ranks 4 to 10 get full scale, 11 to 50 get 0.8 and 51 to 100 get 0.5.
RankSpriteLayout RankSprites::Layout(int first, int last) {
    if (last == 0 && first <= 3) return {.single = kMedal + std::to_string(first)};
    if (last == 3 && first == 2) return {.single = kTwoThree};
    if (last <= 99 && first <= 9) return {.scale = 1.f, .x = -321, .lineShift = 0, .gap = 30};
    if (last <= 99 && first <= 99) return {.scale = 0.8f, .x = -308, .lineShift = -25, .gap = 3};
    if (last <= 999 && first <= 99) return {.scale = 0.5f, .x = -311, .lineShift = -8, .gap = 20};
    if (last > 999 || first > 999) return {.scale = 0.5f, .x = -300, .lineShift = -25, .gap = 20};
    // For a rising range, only numbers that both have three digits get here, such as 100 to 200.
    return {.scale = 0.5f, .x = -305, .lineShift = -25, .gap = 6};
}

int RankSprites::HolderWidth(int number, float scale) {
    // Two digits at 0.8 give 66 * 0.8 = 52.8, so 53; at 0.5 one digit gives 16.5, so 16, and three
    // give 49.5, so 50.
    const int width = kDigitWidth * Digits(number);
    // The default rounding mode rounds halves to the even integer.
    return scale == 1.f ? width : static_cast<int>(std::nearbyint(static_cast<double>(width) * scale));
}

Engine::GameObject* RankSprites::Sprite(Engine::GameObject* parent, const std::string& name,
                                        const std::string& sprite) {
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    auto* widget = object->AddComponent<Engine::UISprite>();
    widget->depth(kDepth);
    widget->atlas = atlas;
    widget->spriteName = sprite;
    // Takes the size from the image, so atlas and name must be set first; a holder has no image to
    // measure.
    if (!sprite.empty()) widget->MakePixelPerfect();
    made_.emplace_back(object);
    return object;
}

Engine::GameObject* RankSprites::Number(Engine::GameObject* cell, int number,
                                        const RankSpriteLayout& layout) {
    Engine::GameObject* holder = Sprite(cell, "number" + std::to_string(number), "");
    // The holder only places and sizes its digits: it paints nothing itself.
    holder->GetComponent<Engine::UISprite>()->SetEnabled(false);
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        Engine::GameObject* digit = Sprite(holder, "digit" + std::to_string(i), kDigit + digits.substr(i, 1));
        digit->SetLocalScale(Engine::Vector3::One());
        // The last digit sits at the holder's origin and the others to its left: "125" stands at
        // -66, -33 and 0. The holder's scale shrinks these steps too.
        digit->SetLocalPosition(
            {-static_cast<float>(kDigitWidth) * static_cast<float>(digits.size() - 1 - i), 0, 0});
    }
    holder->SetLocalScale({layout.scale, layout.scale, 1});
    return holder;
}

std::vector<Engine::GameObject*> RankSprites::Make(Engine::GameObject* cell, int first, int last) {
    // Clearing comes before the null check, so a null cell still removes the old sprites.
    for (const Engine::Ref<Engine::GameObject>& earlier : made_)
        if (Engine::GameObject* object = earlier.Get()) Engine::Object::Destroy(object);
    made_.clear();
    if (!cell) return {};
    const RankSpriteLayout layout = Layout(first, last);
    if (!layout.single.empty()) {
        Engine::GameObject* single = Sprite(cell, "rank", layout.single);
        single->SetLocalPosition({kSingleX, 0, 0});
        return {single};
    }
    const int width = HolderWidth(first, layout.scale);
    Engine::GameObject* from = Number(cell, first, layout);
    Engine::GameObject* line = Sprite(cell, "line", kLine);
    Engine::GameObject* to = Number(cell, last, layout);
    // Both holders take the first number's width, which also sets the spacing below.
    for (Engine::GameObject* holder : {from, to}) holder->GetComponent<Engine::UISprite>()->width(width);
    const int lineWidth = line->GetComponent<Engine::UISprite>()->width();
    // For 11 to 50 the width is 53: the first number stands at -308, the line at -308 + 53 - 25 =
    // -280, and the second number at -252 plus the line's width.
    from->SetLocalPosition({layout.x, 0, 0});
    line->SetLocalPosition({layout.x + static_cast<float>(width + layout.lineShift), 0, 0});
    to->SetLocalPosition({layout.x + static_cast<float>(width + layout.gap + lineWidth), 0, 0});
    return {from, line, to};
}

} // namespace Vek::Module::NationWar
