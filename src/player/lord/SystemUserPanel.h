#pragma once
// The user tab: the user agreement (remembered as seen), the filing-record link and
// log-out.

#include "ui/framework/MView.h"

#include <string_view>

namespace Vek::Module::LordInfo {

struct LordServices;

class SystemUserPanel : public Engine::CloneableComponent<SystemUserPanel, UI::MView> {
public:
    static constexpr int kAgreementKeyConst = 1734;
    static constexpr int kAgreementMenu = 187;
    static constexpr const char* kFilingRecordUrl = "https://beian.miit.gov.cn/";

    std::string_view TypeName() const override { return "SystemUserPanel"; }

    LordServices* services = nullptr;

    void onclickOpenAgreement();
    void OnLogOut();
    void OnLink();

protected:
    void Awake() override;
};

} // namespace Vek::Module::LordInfo
