/*
 * Passes each role report straight to the platform service singleton, so code that reports a new
 * role can depend on the interface alone. It keeps no state and looks the singleton up on every
 * call.
 */
#include "platform/RolePlatform.h"

#include "platform/PlatformService.h"

namespace Vek::Core {

std::string PlatformServiceRoleReports::MapChannelId() { return PlatformService::instance().MapChannelId(); }

void PlatformServiceRoleReports::SetAccountAnalytic(
    const std::string& accountId, const std::string& accountName, const std::string& accountType,
    const std::string& accountLevel, const std::string& accountage, const std::string& accountOperate,
    const std::string& accountGender, const std::string& serverId) {
    // All eight arguments are strings, so swapping two of them still compiles; keep the order the
    // same here, in the interface and in the service.
    PlatformService::instance().SetAccountAnalytic(accountId, accountName, accountType, accountLevel,
                                                   accountage, accountOperate, accountGender, serverId);
}

void PlatformServiceRoleReports::PlatformSubmitLoginGameRole(const std::vector<std::string>& values) {
    PlatformService::instance().PlatformSubmitLoginGameRole(values);
}

void PlatformServiceRoleReports::GDTReportCreateRole(const std::string& roleName) {
    PlatformService::instance().GDTReportCreateRole(roleName);
}

void PlatformServiceRoleReports::GDTReportUpdateLevel(int level) {
    PlatformService::instance().GDTReportUpdateLevel(level);
}

void PlatformServiceRoleReports::SetEventAnalytic(const std::string& accountId,
                                                  const std::string& eventCode) {
    // The service takes a third, optional argument that the role interface doesn't offer; it is
    // left empty here.
    PlatformService::instance().SetEventAnalytic(accountId, eventCode, std::nullopt);
}

} // namespace Vek::Core
