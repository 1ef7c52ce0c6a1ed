/*
 * Writes one privilege line into its label and works out the height that VIPPanel adds up to stack
 * the lines.
 */
#include "activities/shop/vip/VIPPrivilegeCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"

namespace Vek::Module::Vip {

void VIPPrivilegeCell::UpdateView() {
    Engine::GameObject* child = GetGameObject() ? GetGameObject()->FindChild("privilegeLabel") : nullptr;
    auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr;
    if (!label) return;
    label->text(privilegeText_);
    // The text is set first because the label's height follows it. A label 24 high at y -5 gives
    // 24 + 5 + 10 = 39.
    height_ = static_cast<int>(static_cast<float>(label->height()) - child->LocalPosition().y + kGap);
    if (Engine::UIWidget* widget = MWidget()) widget->height(height_);
}

} // namespace Vek::Module::Vip
