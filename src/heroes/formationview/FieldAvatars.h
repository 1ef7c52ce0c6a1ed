#pragma once
// The field as the formation screens draw it: the avatar views "field/hero<i>" of a
// window take the field's heroes in cell order, each at its cell's point; the views left
// over are hidden. A hero new on its cell since the field drawn before makes its
// appearance ("field/appear<i>" over it) and fades in.

#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormationLayout.h"

#include <array>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::UIFormation {

class FormationAvatar;

FormationAvatar* FieldAvatar(const Engine::GameObject& window, int i);

// `before` null: a fresh show, every hero drawn whole without an appearance.
void DrawFieldAvatars(Engine::GameObject& window, const Field& field, const std::array<FieldPoint, 9>& points,
                      int avatars, const Field* before);

} // namespace Vek::Module::UIFormation
