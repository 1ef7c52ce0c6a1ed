/*
 * Draws a rank by copying a template child once for a medal or once per digit and naming each copy
 * after its sprite. UpDateRankSp clears the former copies first; CreatRankSps alone would add to
 * them.
 */
#include "social/ranklist/RLRankNumControl.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace Vek::Module::Ranklist {

void RLRankNumControl::ClearRankSp() {
    // The template is spared by its name, so the copies have to carry other names to be removed.
    for (Engine::GameObject* child : GetGameObject()->Children())
        if (child->Name() != kTemplatePath) Engine::Object::DestroyImmediate(child);
}

void RLRankNumControl::UpDateRankSp(int rank) {
    ClearRankSp();
    CreatRankSps(rank);
}

void RLRankNumControl::CreatRankSps(int rank) {
    Engine::GameObject* sprite = GetGameObject()->FindChild(kTemplatePath);
    if (!sprite) return;
    const auto make = [&](const std::string& name, float x, float scale) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*sprite, GetGameObject());
        copy->SetName(name);
        copy->SetActive(true);
        copy->SetLocalPosition({x, 0.f, 0.f});
        copy->SetLocalScale({scale, scale, 1.f});
        auto* image = copy->GetComponent<Engine::UISprite>();
        if (image) image->spriteName = name;
        return image;
    };
    // Expects a rank of 1 or more, as the number goes straight into the sprite's name.
    if (rank <= kMedalRanks) {
        if (auto* medal = make("T_TrialRank_Rank" + std::to_string(rank), 0.f, 1.f))
            medal->SetDimensions(72, 62);
        return;
    }
    const std::string digits = std::to_string(rank);
    const int n = static_cast<int>(digits.size());
    const bool small = n >= 3;
    const int step = small ? 25 : 35;
    // Rank 128 starts at (25 - 75) / 2 = -25 and puts its digits at -25, 0 and 25.
    int x = (25 - 25 * n) / 2;
    for (char digit : digits) {
        make(std::string("T_TrialRank_Number") + digit, static_cast<float>(x), small ? 0.7f : 1.f);
        x += step;
    }
}

} // namespace Vek::Module::Ranklist
