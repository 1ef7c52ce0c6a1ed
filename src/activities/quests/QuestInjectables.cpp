/*
 * Ties the quest code to the engine: one function registers its two services as models, the other
 * links template component names to their classes.
 */
#include "activities/quests/QuestInjectables.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/QuestConfigManager.h"
#include "activities/quests/QuestManager.h"
#include "activities/quests/QuestPanelItem.h"
#include "activities/quests/QuestView.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Activity {

void RegisterQuestInjectables(Engine::TypeRegistry& registry) {
    // Both models share these flags; single is set for each of them.
    constexpr Core::InjectItemAttribute kSingle{.single = true, .autogen = true};
    Core::AddModel<QuestConfigManager>(registry, "Vek.Module.Activity.QuestConfigManager", kSingle);
    Core::AddModel<QuestManager>(registry, "Vek.Module.Activity.QuestManager", kSingle);
}

// The names are the lookup keys. QuestPanelItem asks each reward cell for an ItemIconNum and
// leaves a cell without one unfilled.
void RegisterQuestTemplateComponents() {
    UI::RegisterTemplateComponent<QuestView>("Vek.Module.Activity.QuestView");
    UI::RegisterTemplateComponent<QuestPanelItem>("Vek.Module.Activity.QuestPanelItem");
    UI::RegisterTemplateComponent<ItemIconNum>("Vek.Module.Activity.ItemIconNum");
}

} // namespace Vek::Module::Activity
