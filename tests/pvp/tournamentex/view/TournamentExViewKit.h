#pragma once
// Shared by the second tournament's window tests: a shipped window template, built and
// instantiated with the tournament's components registered.

#include "engine/scene/GameObject.h"
#include "pvp/tournamentex/view/TournamentExViews.h"
#include "tests/ui/ShippedWindows.h"

#include <gtest/gtest.h>

#include <string>

namespace Vek::Module::NationWar {

// The instance of content/ui/windows/<name>.json, or null (with a test failure).
inline Engine::GameObject* InstantiateTournamentExWindow(const std::string& name) {
    RegisterTournamentExTemplateComponents();
    return Vek::Testing::InstantiateShippedWindow(name, false);
}

} // namespace Vek::Module::NationWar
