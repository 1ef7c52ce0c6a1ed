/*
 * Gives the views short calls for system messages, localized text and opening menus, forwarding
 * each to the manager behind it.
 */
#include "player/cityview/CityViewServices.h"

#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <any>

namespace Vek::Module::ImperialCity {

CityViewServices::CityViewServices()
    : showMessage([](int id, std::vector<std::string> args) {
          // The message manager takes its own argument type, so the strings are moved over one by
          // one.
          Sysmsg::SysmsgManager::Args formatted;
          for (std::string& arg : args) formatted.emplace_back(std::move(arg));
          Sysmsg::SysmsgManager::Execute(id, std::move(formatted));
      }) {}

void CityViewServices::Message(int id, std::vector<std::string> args) const {
    showMessage(id, std::move(args));
}

std::string CityViewServices::Text(int id) const { return Utils::Localized::Instance().Replace(id); }

void CityViewServices::OpenMenu(int menuId, int structureParameter) const {
    if (!menuManager) return;
    // A negative parameter means none; zero is passed on, since it is the main palace's structure
    // id.
    if (structureParameter < 0) {
        menuManager->OpenMenu(menuId);
        return;
    }
    menuManager->OpenMenu(menuId, std::make_shared<std::vector<std::any>>(1, std::any(structureParameter)));
}

} // namespace Vek::Module::ImperialCity
