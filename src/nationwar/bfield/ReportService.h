#pragma once
// The battlefield's news: every S_BField_News_0x88F is shown as a system message when it
// arrives (server type t is message 1949 + t) and the latest ten are kept, oldest first,
// for the battlefield window's ticker.

#include "core/IModel.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class PacketManager;
namespace PB {
class S_BField_News_0x88F;
}
} // namespace Vek::Core
namespace Vek::Module::Sysmsg {
class SysmsgManager;
}

namespace Vek::Module::Battle {

// A news message as queued: `type` is already the system-message id.
struct BattlefieldNews {
    std::uint32_t type = 0;
    std::vector<std::string> sParams;
    std::vector<std::uint32_t> iParams;
};

class ReportService final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.Battle.ReportService";
    static constexpr std::uint32_t kFirstNewsMessage = 1949;
    static constexpr std::size_t kKept = 10;
    using ShowSysmsg = std::function<void(std::uint32_t id, std::span<const std::uint32_t> iParams,
                                          std::span<const std::string> sParams)>;

    Core::PacketManager* packetManager = nullptr;
    // The ticker reads the message rows through it; set by the wiring.
    Sysmsg::SysmsgManager* sysmsgManager = nullptr;
    // How a news message is shown; the system messages' server form unless a test sets it.
    ShowSysmsg showSysmsg;
    UI::Hook newMessagAdd;
    std::deque<BattlefieldNews> pendingNews;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { pendingNews.clear(); }
    Core::InitState Status() const override { return status_; }

    void sbFieldNews(const Core::PB::S_BField_News_0x88F& message);

    // The service while it is initialised, for the battlefield window's ticker.
    static ReportService* Running();

private:
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Battle
