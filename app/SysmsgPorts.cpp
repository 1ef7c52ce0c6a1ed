#include "SysmsgPorts.h"

#include "ui/sysmsg/SysmsgManager.h"

namespace Vek::App {

using Module::Sysmsg::SysmsgManager;

void ShowSysmsg(int id, std::vector<std::string> args) {
    SysmsgManager::Execute(id, SysmsgManager::Args(args.begin(), args.end()));
}

void AskSysmsg(int id, std::vector<std::string> args, std::function<void()> ok) {
    SysmsgManager::Execute(
        id, [ok = std::move(ok)](int) { ok(); }, SysmsgManager::Args(args.begin(), args.end()));
}

} // namespace Vek::App
