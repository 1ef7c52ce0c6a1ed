/*
 * Registers the daily board's two models with the injector's type registry and its view and card
 * components with the template system, each under its full dotted name.
 */
#include "activities/daily/DailyInjectables.h"

#include "activities/daily/AnswerManager.h"
#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyView.h"
#include "core/InjectItemAttribute.h"
#include "engine/scene/GameObject.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Activity {

// Both are registered as single, which their link depends on: AnswerManager holds a plain pointer
// to the one DailyModel and clears the pointer back to itself when it is destroyed.
void RegisterDailyInjectables(Engine::TypeRegistry& registry) {
    Core::AddModel<DailyModel>(registry, "Vek.Module.Activity.DailyModel",
                               Core::InjectItemAttribute{.single = true, .autogen = true});
    Core::AddModel<AnswerManager>(registry, "Vek.Module.Activity.AnswerManager",
                                  Core::InjectItemAttribute{.single = true, .autogen = true});
}

// The name is a plain string beside the type argument, and the compiler does not check that the
// two agree. Renaming a class therefore leaves its string unchanged, and a line copied for a new
// card needs both parts edited.
void RegisterDailyTemplateComponents() {
    UI::RegisterTemplateComponent<DailyView>("Vek.Module.Activity.DailyView");
    UI::RegisterTemplateComponent<DailyEffects>("Vek.Module.Activity.DailyEffects");
    UI::RegisterTemplateComponent<DailyGemDup>("Vek.Module.Activity.DailyGemDup");
    UI::RegisterTemplateComponent<DailyFieldText>("Vek.Module.Activity.DailyFieldText");
    UI::RegisterTemplateComponent<DailyCarry>("Vek.Module.Activity.DailyCarry");
    UI::RegisterTemplateComponent<DailyFellows>("Vek.Module.Activity.DailyFellows");
    UI::RegisterTemplateComponent<DailyDefendCity>("Vek.Module.Activity.DailyDefendCity");
    UI::RegisterTemplateComponent<DailyArena>("Vek.Module.Activity.DailyArena");
    UI::RegisterTemplateComponent<DailyDeposer>("Vek.Module.Activity.DailyDeposer");
    UI::RegisterTemplateComponent<DailyEquipBoss>("Vek.Module.Activity.DailyEquipBoss");
    UI::RegisterTemplateComponent<DailyHSDup>("Vek.Module.Activity.DailyHSDup");
    UI::RegisterTemplateComponent<DailySiege>("Vek.Module.Activity.DailySiege");
    UI::RegisterTemplateComponent<DailyBattlefield>("Vek.Module.Activity.DailyBattlefield");
    UI::RegisterTemplateComponent<DailyHorseRise>("Vek.Module.Activity.DailyHorseRise");
    UI::RegisterTemplateComponent<DailyUnionNW>("Vek.Module.Activity.DailyUnionNW");
    UI::RegisterTemplateComponent<DailyAnswer>("Vek.Module.Activity.DailyAnswer");
    UI::RegisterTemplateComponent<DailyNanban>("Vek.Module.Activity.DailyNanban");
}

} // namespace Vek::Module::Activity
