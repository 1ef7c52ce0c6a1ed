/*
 * Gives the farm windows their common actions: messages, texts, the account's money and closing a
 * window. The constructor plugs in the system message manager as the default message route;
 * callers go through Message, so a replaced hook takes effect everywhere.
 */
#include "player/farmview/FarmViewServices.h"

#include "player/account/UserData.h"
#include "player/cityview/CostCount.h"
#include "player/farm/FarmPrices.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/Window.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Farmland {
namespace {
constexpr int kNoGold = 1, kNoSilver = 11, kNoIron = 16;
}

FarmViewServices::FarmViewServices()
    : showMessage([](int id, std::vector<std::string> args, std::function<void()> ok) {
          Sysmsg::SysmsgManager::Args formatted;
          for (std::string& arg : args) formatted.emplace_back(std::move(arg));
          // An empty ok selects the overload without a callback, so a plain notice never calls an
          // empty function.
          if (ok)
              Sysmsg::SysmsgManager::Execute(
                  id, [ok = std::move(ok)](int) { ok(); }, std::move(formatted));
          else
              Sysmsg::SysmsgManager::Execute(id, std::move(formatted));
      }) {}

void FarmViewServices::Message(int id, std::vector<std::string> args, std::function<void()> ok) const {
    showMessage(id, std::move(args), std::move(ok));
}

std::string FarmViewServices::Text(int id) const { return Utils::Localized::Instance().Replace(id); }

// Without a user record the balance is 0, which falls short of any positive price.
std::int64_t FarmViewServices::Money(std::int32_t currencyItem) const {
    return userData ? ImperialCity::CostItemCount(userData->Account, currencyItem) : 0;
}

void FarmViewServices::ShowShortOf(std::int32_t currencyItem) const {
    // Any currency other than silver and iron gets the gold message.
    Message(currencyItem == kSilverItemId ? kNoSilver : currencyItem == kIronItemId ? kNoIron : kNoGold);
}

} // namespace Vek::Module::Farmland

namespace Vek::Module::Farmland {

void FarmViewServices::Close(UI::Window& window, std::int32_t menuId) const {
    // The window's own manager goes first, then the shared one, then the global instance; with
    // none of them nothing is closed.
    UI::MenuManager* menus = window.menuManager ? window.menuManager
                             : menuManager      ? menuManager
                                                : UI::MenuManager::instance;
    if (menus) menus->CloseMenu(menuId);
}

} // namespace Vek::Module::Farmland
