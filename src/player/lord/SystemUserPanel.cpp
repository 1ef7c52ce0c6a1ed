/*
 * Wires the three buttons of a user tab to their actions: opening the agreement menu, logging out
 * through LordPorts and opening a web page. Only the agreement needs the shared services; it also
 * leaves a mark in the preferences, under a key read from the constants table.
 */
#include "player/lord/SystemUserPanel.h"

#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "player/lord/LordPorts.h"
#include "player/lord/LordServices.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::LordInfo {

void SystemUserPanel::Awake() {
    if (!services) services = LordServices::current;
    struct Click {
        const char* path;
        void (SystemUserPanel::*method)();
        const char* name;
    };
    for (Click click : {Click{"Agreement", &SystemUserPanel::onclickOpenAgreement, "onclickOpenAgreement"},
                        Click{"LogOut", &SystemUserPanel::OnLogOut, "OnLogOut"},
                        Click{"Link", &SystemUserPanel::OnLink, "OnLink"}})
        if (Engine::GameObject* button = GetGameObject()->FindChild(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // The method pointer is copied into the handler because click ends with each turn
                // of the loop.
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    MView::Awake();
}

void SystemUserPanel::onclickOpenAgreement() {
    if (!services) return;
    auto table = services->configManager
                     ? services->configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>()
                     : nullptr;
    const std::string* key = Core::ConstVars(table.get()).GetStringValue(kAgreementKeyConst);
    // The mark is written and saved only when it is not yet 1, so later openings do not touch the
    // preferences. A missing key or preference store skips the mark, but the menu still opens.
    if (key && !key->empty() && services->prefs && services->prefs->GetInt(*key) != 1) {
        services->prefs->SetInt(*key, 1);
        services->prefs->Save();
    }
    if (services->menuManager) services->menuManager->OpenMenu(kAgreementMenu);
}

void SystemUserPanel::OnLogOut() { LordPorts::Current().logout(); }

void SystemUserPanel::OnLink() { Engine::Application::OpenURL(kFilingRecordUrl); }

} // namespace Vek::Module::LordInfo
