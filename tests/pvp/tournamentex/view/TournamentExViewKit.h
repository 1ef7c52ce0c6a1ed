#pragma once
// Shared by the second tournament's window tests: a shipped window template, built and
// instantiated with the tournament's components registered.

#include "engine/scene/GameObject.h"
#include "pvp/tournamentex/view/TournamentExViews.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace Vek::Module::NationWar {

// The instance of content/ui/windows/<name>.json, or null (with a test failure).
inline Engine::GameObject* InstantiateTournamentExWindow(const std::string& name) {
    RegisterTournamentExTemplateComponents();
    std::ifstream file(std::string(VEK_SOURCE_DIR) + "/content/ui/windows/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    Engine::GameObject* built = UI::BuildWindowTemplateFromJson(text.str(), &error);
    EXPECT_NE(built, nullptr) << error;
    return built ? Engine::Object::Instantiate(*built, nullptr) : nullptr;
}

} // namespace Vek::Module::NationWar
