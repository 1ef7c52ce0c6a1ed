/*
 * Fills a window's numbered avatar views from a 3 x 3 field. One index walks the cells and another
 * the views, so the views are used from 0 up without gaps whatever cells are taken. Both loops
 * find their views through FieldAvatar, and the field drawn before decides which heroes fade in.
 */
#include "heroes/formationview/FieldAvatars.h"

#include "engine/scene/GameObject.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/FormationAvatar.h"

#include <string>

namespace Vek::Module::UIFormation {

namespace {
constexpr const char* kIdle = "idle";
constexpr int kFacing = 90;
// A hero new on its cell fades in over this long.
constexpr float kAppearSeconds = 0.6f;

void PlaceAt(Engine::GameObject* node, FieldPoint at) {
    if (node) node->SetLocalPosition({at.x, at.y, 0.f});
}
} // namespace

FormationAvatar* FieldAvatar(const Engine::GameObject& window, int i) {
    return window.GetComponentAt<FormationAvatar>("field/hero" + std::to_string(i));
}

void DrawFieldAvatars(Engine::GameObject& window, const Field& field, const std::array<FieldPoint, 9>& points,
                      int avatars, const Field* before) {
    int i = 0;
    for (std::size_t j = 0; j < field.size() && i < avatars; ++j) {
        const HeroPtr& hero = field[j];
        if (!hero) continue;
        // Looked up before i moves on at the next line, so effect and avatar share one number.
        Engine::GameObject* appear = window.FindChild("field/appear" + std::to_string(i));
        FormationAvatar* view = FieldAvatar(window, i++);
        if (!view) continue;
        view->GetGameObject()->SetActive(true);
        view->UpdateView(*hero, kIdle, kFacing, true, "");
        PlaceAt(view->GetGameObject(), points[j]);
        // Heroes are compared by pointer on the same cell, so one that moved from cell 2 to cell 5
        // counts as fresh on 5. One that is not fresh keeps its alpha, which lets a running fade
        // go on.
        const bool fresh = before && (*before)[j] != hero;
        if (fresh)
            view->FadeIn(kAppearSeconds);
        else if (!before)
            view->Opaque();
        if (appear) {
            appear->SetActive(fresh);
            PlaceAt(appear, points[j]);
        }
    }
    for (; i < avatars; ++i) {
        if (FormationAvatar* view = FieldAvatar(window, i)) view->GetGameObject()->SetActive(false);
        if (Engine::GameObject* appear = window.FindChild("field/appear" + std::to_string(i)))
            appear->SetActive(false);
    }
}

} // namespace Vek::Module::UIFormation
