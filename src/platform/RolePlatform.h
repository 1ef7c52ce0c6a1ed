#pragma once
// The platform reports of a newly created role: account analytics, the role
// submission, the ad-attribution reports and the analytics event. The default
// forwards to the platform service; tests record the calls.

#include <string>
#include <vector>

namespace Vek::Core {

class IRolePlatform {
public:
    virtual ~IRolePlatform() = default;
    virtual std::string MapChannelId() = 0;
    virtual void SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                                    const std::string& accountType, const std::string& accountLevel,
                                    const std::string& accountage, const std::string& accountOperate,
                                    const std::string& accountGender, const std::string& serverId) = 0;
    virtual void PlatformSubmitLoginGameRole(const std::vector<std::string>& values) = 0;
    virtual void GDTReportCreateRole(const std::string& roleName) = 0;
    virtual void GDTReportUpdateLevel(int level) = 0;
    virtual void SetEventAnalytic(const std::string& accountId, const std::string& eventCode) = 0;
};

// The platform service's own reports.
class PlatformServiceRoleReports final : public IRolePlatform {
public:
    std::string MapChannelId() override;
    void SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                            const std::string& accountType, const std::string& accountLevel,
                            const std::string& accountage, const std::string& accountOperate,
                            const std::string& accountGender, const std::string& serverId) override;
    void PlatformSubmitLoginGameRole(const std::vector<std::string>& values) override;
    void GDTReportCreateRole(const std::string& roleName) override;
    void GDTReportUpdateLevel(int level) override;
    void SetEventAnalytic(const std::string& accountId, const std::string& eventCode) override;
};

} // namespace Vek::Core
