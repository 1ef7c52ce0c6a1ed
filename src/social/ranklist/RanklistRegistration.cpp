/*
 * Makes the leaderboard reachable by name from outside C++: the model through the type registry,
 * the components through window templates, and the rank sprites through a script class. Each
 * template entry pairs a string with a factory that adds one component to the node it is given and
 * returns it. The nation-war lists and the row cell have factories of their own, because their
 * name prefix or their set-up differs from the common form. The script functions first resolve
 * their argument to a rank control and do nothing when there is none.
 */
#include "social/ranklist/RanklistRegistration.h"

#include "core/InjectItemAttribute.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "social/ranklist/NWLeftList.h"
#include "social/ranklist/NWRightList.h"
#include "social/ranklist/RLFamilyView.h"
#include "social/ranklist/RLLeftList.h"
#include "social/ranklist/RLPullDown.h"
#include "social/ranklist/RLRankNumControl.h"
#include "social/ranklist/RLReplayList.h"
#include "social/ranklist/RLRightCell.h"
#include "social/ranklist/RLRightList.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistView.h"
#include "startup/ModelCatalog.h"
#include "ui/template/TemplateComponents.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vek::Module::Ranklist {

namespace {
// Prepends the leaderboard's prefix, so Register<RLLeftList>("RLLeftList") is stored under
// "Vek.Module.Ranklist.RLLeftList".
template <class T>
void Register(const std::string& name) {
    UI::RegisterTemplateComponent("Vek.Module.Ranklist." + name,
                                  [](Engine::GameObject& node) { return node.AddComponent<T>(); });
}
} // namespace

void RegisterRanklistInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kService{.single = true, .autogen = true};
    Core::AddModel<RanklistModel>(registry, "Vek.Module.Social.RanklistModel", kService);
}

void RegisterRanklistTemplateComponents() {
    // The string is the lookup key and is independent of the C++ type. Renaming a class leaves its
    // key as it was, while changing the string cuts off every template that still asks for the old
    // one.
    Register<RanklistView>("RanklistView");
    Register<RLLeftList>("RLLeftList");
    // Registered directly, since the helper would put this list under the Ranklist prefix instead
    // of NationWar.
    UI::RegisterTemplateComponent("Vek.Module.NationWar.NWLeftList", [](Engine::GameObject& node) {
        return node.AddComponent<NationWar::NWLeftList>();
    });
    Register<RLPullDownCell>("RLPullDownCell");
    Register<RLPullDownPanel>("RLPullDownPanel");
    Register<RLPullDwonItem>("RLPullDwonItem");
    Register<RLRightList>("RLRightList");
    UI::RegisterTemplateComponent("Vek.Module.NationWar.NWRightList", [](Engine::GameObject& node) {
        return node.AddComponent<NationWar::NWRightList>();
    });
    Register<RLReplayList>("RLReplayList");
    Register<RLReplayCell>("RLReplayCell");
    Register<RLRankNumControl>("RLRankNumControl");
    // A row template's layout state is its node's name ("family", "huangcheng", ...).
    UI::RegisterTemplateComponent("Vek.Module.Ranklist.RLRightCell", [](Engine::GameObject& node) {
        using State = RLRightCell::RanklistRightState;
        static constexpr std::pair<std::string_view, State> kStates[] = {
            {"battlePower", State::battlePower}, {"huangcheng", State::huangcheng},
            {"wushuang", State::wushuang},       {"leitai", State::leitai},
            {"family", State::family},           {"guozhan", State::guozhan}};
        auto* cell = node.AddComponent<RLRightCell>();
        // The name must match exactly: a node called "leitai" gets State::leitai, while one called
        // "Leitai" matches nothing and its cell keeps the state it was constructed with.
        for (const auto& [name, state] : kStates)
            if (node.Name() == name) cell->state = state;
        return cell;
    });
    Register<RLFamilyView>("RLFamilyView");
    Register<RLFamilyList>("RLFamilyList");
    Register<RLFamilyCell>("RLFamilyCell");
    Register<RLFamilyItem>("RLFamilyItem");
}

namespace {
// Accepts either the control itself or the object that carries it, trying the component first. A
// null argument fails both casts, so it gives null just like an object of another kind or a node
// without the control.
RLRankNumControl* ControlOf(Engine::Object* object) {
    if (auto* control = dynamic_cast<RLRankNumControl*>(object)) return control;
    auto* node = dynamic_cast<Engine::GameObject*>(object);
    return node ? node->GetComponent<RLRankNumControl>() : nullptr;
}
} // namespace

void BindRanklistHostClasses(Engine::LuaState& state) {
    using K = Engine::LuaArgKind;
    state.Class("RLRankNumControl")
        .Static("UpDateRankSp", {K::Object, K::Number},
                [](Engine::LuaCall& c) {
                    // Script numbers are converted by truncation, so 3.7 arrives as rank 3.
                    if (RLRankNumControl* control = ControlOf(c.ObjectArg(1)))
                        control->UpDateRankSp(static_cast<int>(c.Number(2)));
                })
        .Static("ClearRankSp", {K::Object}, [](Engine::LuaCall& c) {
            if (RLRankNumControl* control = ControlOf(c.ObjectArg(1))) control->ClearRankSp();
        });
}

} // namespace Vek::Module::Ranklist
