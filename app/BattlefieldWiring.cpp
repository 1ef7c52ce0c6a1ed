/*
 * Hands the report service the windows' system messages and registers a scripted action that fills
 * the city-battle stage with two sides and their fights. The stage comes from a template whose
 * load reports through a callback, so a call that finds no stage yet only starts the load and
 * answers false; a later call can then find it. The stage's services are set in the load callback,
 * which leaves the action to set the city name, sides and fights.
 */
#include "BattlefieldWiring.h"

#include "ScriptActions.h"
#include "core/ModuleContext.h"
#include "data/AssetManager.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/scene/GameObject.h"
#include "nationwar/bfield/BfieldSiege.h"
#include "nationwar/bfield/ReportService.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "player/account/UserData.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"

#include <memory>

namespace Vek::App {
namespace {

namespace NW = Module::NationWar;

constexpr const char* kStageTemplate = "BfieldSiegeStage";
// The demo player book's fighters (the devserver's other players).
constexpr std::uint32_t kAttackers[] = {91101, 91102};
// Both tables hold two entries, which the action's `fight % 2` index relies on.
constexpr std::uint32_t kDefenders[] = {91200, 91201};

// The stage beside the windows under the UI root, made once from its template.
Engine::GameObject* Stage(Module::UI::UiWiring& ui, Engine::GameObject* uiRoot, Core::PacketManager* packets,
                          std::shared_ptr<const Module::CommonUI::CommonPlayer> account) {
    // The child's name is the only record of the stage, so the callback below must give the copy
    // this same name.
    if (Engine::GameObject* shown = uiRoot->FindChild(kStageTemplate)) return shown;
    ui.Templates().Load(kStageTemplate,
                        [uiRoot, packets, account](const std::string&, Engine::GameObject* made) {
                            // Calls repeated before the first load finishes each start their own,
                            // so the check is made again here and only the first to finish makes a
                            // stage.
                            if (!made || uiRoot->FindChild(kStageTemplate)) return;
                            Engine::GameObject* stage = Engine::GameObject::Instantiate(*made, uiRoot);
                            stage->SetName(kStageTemplate);
                            if (auto* records = stage->GetComponent<NW::PlayerInfoService>())
                                records->packetManager = packets;
                            stage->SetActive(true);
                            if (auto* siege = stage->GetComponent<NW::BfieldSiege>()) {
                                siege->playerInfoService = stage->GetComponent<NW::PlayerInfoService>();
                                siege->account = account;
                                siege->assetManager = Core::AssetManager::instance;
                            }
                        });
    // Null even if the callback has already run; the next call finds the stage by its name.
    return nullptr;
}

} // namespace

void PlugBattlefield(Core::ModuleContext& context, Module::UI::UiWiring& ui, Core::PacketManager* packets,
                     Engine::GameObject* uiRoot) {
    Engine::InjectionBinder& binder = context.injectionBinder();
    binder.GetOrBindSingle<Module::Battle::ReportService>()->sysmsgManager = &ui.Sysmsg();
    const std::shared_ptr<Core::UserData> user = binder.GetOrBindSingle<Core::UserData>();
    // Points at the Account inside the user data but shares ownership of the whole object, so
    // whoever holds `account` keeps the user data alive.
    const std::shared_ptr<const Module::CommonUI::CommonPlayer> account(user, &user->Account);
    ScriptActions::Shared().Add(
        "bfield-siege", 3,
        [windows = &ui, uiRoot, packets, account](Core::ModuleContext&, const ScriptActions::Numbers& n) {
            Engine::GameObject* stage = uiRoot ? Stage(*windows, uiRoot, packets, account) : nullptr;
            auto* siege = stage ? stage->GetComponent<NW::BfieldSiege>() : nullptr;
            if (!siege) return false;
            siege->cityName = "Red Cliff";
            siege->SetAttacker(static_cast<int>(n[0]));
            siege->SetDefender(static_cast<int>(n[1]));
            siege->SpawnPlayers();
            // The pairs alternate: three fights give 91101 against 91200, 91102 against 91201,
            // then the first pair again, with 0, 1, 0 as the third argument.
            for (std::uint32_t fight = 0; fight < n[2]; ++fight)
                siege->AddBattle(kAttackers[fight % 2], kDefenders[fight % 2], static_cast<int>(fight % 2),
                                 false, false);
            return true;
        });
}

} // namespace Vek::App
