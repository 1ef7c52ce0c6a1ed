/*
 * Writes an order's name, description and icon into the cell's child objects, and blanks them
 * again on Remove.
 */
#include "nationwar/taskview/NWIDCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "nationwar/tasks/INationWarIDQuest.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::NationWar {
namespace {

// A missing root, child or label component is passed over, so templates may leave parts out.
void Label(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = root ? root->FindChild(path) : nullptr;
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

CommonUI::UIImage* Icon(Engine::GameObject* root) {
    Engine::GameObject* target = root ? root->FindChild("imagIcon") : nullptr;
    return target ? target->GetComponent<CommonUI::UIImage>() : nullptr;
}

} // namespace

// A null quest returns before anything is touched, so the cell keeps what it showed; call Remove
// to blank it.
void NWIDCell::UpdateCell(const INationWarIDQuest* quest) {
    if (!quest) return;
    Engine::GameObject* self = GetGameObject();
    Label(self, "taskName", quest->name());
    Label(self, "describe", quest->describes());
    if (CommonUI::UIImage* icon = Icon(self)) icon->AssetName(quest->iconAssets());
}

void NWIDCell::Remove() {
    Engine::GameObject* self = GetGameObject();
    Label(self, "taskName", "");
    Label(self, "describe", "");
    // The icon is optional here too; the labels are blanked whether or not the cell has one.
    if (CommonUI::UIImage* icon = Icon(self)) {
        icon->Clean();
        icon->AssetName("");
    }
}

} // namespace Vek::Module::NationWar
