/*
 * Enters the horse module's classes in the type registry under their full dotted names, in two
 * kinds: models, which carry injection attributes, and plain signals and commands, which are added
 * by name alone. The entry function is a flat list that passes each class through one of two small
 * helpers. It creates no horse objects itself.
 */
#include "items/horses/HorseInjectables.h"

#include "core/InjectItemAttribute.h"
#include "items/horses/HorseEquipCommands.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseIdentify.h"
#include "items/horses/HorseLineageModel.h"
#include "items/horses/HorseManager.h"
#include "items/horses/HorseModuleCommands.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/SubSysHorse.h"
#include "items/horses/SubSysHorseSoul.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::Horse {
namespace {

// The trailing dot belongs to the prefix, since the helpers append the bare class name directly:
// HorseFarmItem becomes Vek.Module.Horse.HorseFarmItem.
constexpr const char* kNamespace = "Vek.Module.Horse.";

// For classes with a model life cycle. The single and autogen flags go with the registration, so a
// model entered through Class instead would lose them.
template <class T>
void Service(Engine::TypeRegistry& registry, const char* name) {
    Core::AddModel<T>(registry, kNamespace + std::string(name),
                      Core::InjectItemAttribute{.single = true, .autogen = true});
}

// For signals and commands, which need no attributes. The name is turned into a std::string first
// because two C strings cannot be joined with a plus sign.
template <class T>
void Class(Engine::TypeRegistry& registry, const char* name) {
    registry.Add<T>(kNamespace + std::string(name));
}

} // namespace

// The compiler does not check that a string matches its type, so renaming a class means changing
// both halves of its line. A lookup by full name finds the text given here, not the C++ name. A
// new signal and its command each need their own line, as with HorseSummonSignal and
// HorseSummonCommand.
void RegisterHorseInjectables(Engine::TypeRegistry& registry) {
    Service<HorseFarmItem>(registry, "HorseFarmItem");
    Service<HorseIdentify>(registry, "HorseIdentify");
    Service<HorseLineageModel>(registry, "HorseLineageModel");
    Service<HorseManager>(registry, "HorseManager");
    Service<SubSysHorse>(registry, "SubSysHorse");
    Service<SubSysHorseSoul>(registry, "SubSysHorseSoul");
    Class<HorsePostAlter>(registry, "HorsePostAlter");
    Class<HorseChangeSignal>(registry, "HorseChangeSignal");
    Class<HorseSoulChangeSignal>(registry, "HorseSoulChangeSignal");
    Class<HeroHorseChangeSignal>(registry, "HeroHorseChangeSignal");
    Class<HeroHorseSoulChangeSignal>(registry, "HeroHorseSoulChangeSignal");
    Class<HorseChangeCommand>(registry, "HorseChangeCommand");
    Class<HorseSoulChangeCommand>(registry, "HorseSoulChangeCommand");
    Class<HorseSummonSignal>(registry, "HorseSummonSignal");
    Class<HorseSummonCommand>(registry, "HorseSummonCommand");
    Class<HorseIdentifySignal>(registry, "HorseIdentifySignal");
    Class<HorseIdentifyCommand>(registry, "HorseIdentifyCommand");
    Class<UpdateHorseFarmSignal>(registry, "UpdateHorseFarmSignal");
    Class<HorseSummonSuccessSignal>(registry, "HorseSummonSuccessSignal");
    Class<HorseIdentifySuccessSignal>(registry, "HorseIdentifySuccessSignal");
    Class<HorseConciseSignal>(registry, "HorseConciseSignal");
    Class<HorseConciseSaveSignal>(registry, "HorseConciseSaveSignal");
    Class<HorseConciseSaveFailSignal>(registry, "HorseConciseSaveFailSignal");
    Class<EquipHorseSignal>(registry, "EquipHorseSignal");
    Class<EquipHorseCommand>(registry, "EquipHorseCommand");
    Class<DisarmHorseSignal>(registry, "DisarmHorseSignal");
    Class<DisarmHorseCommand>(registry, "DisarmHorseCommand");
    Class<EquipHorseSoulSignal>(registry, "EquipHorseSoulSignal");
    Class<EquipHorseSoulCommand>(registry, "EquipHorseSoulCommand");
    Class<DisarmHorseSoulSignal>(registry, "DisarmHorseSoulSignal");
    Class<DisarmHorseSoulCommand>(registry, "DisarmHorseSoulCommand");
}

} // namespace Vek::Module::Horse
