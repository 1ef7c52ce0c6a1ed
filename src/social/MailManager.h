#pragma once
// The player's mailbox: mails the server makes from numbered templates, newest first,
// with read flags kept in a small per-player file, mails removed when the server
// confirms they were taken, and the red point of the mail button (menu 33).

#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "social/MailData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::MainUI {
class MenuButtonMarkSignal;
}

namespace Vek::Core {

class ConfigManager;
class MailPersist;
class PacketManager;
class TimeManager;
namespace PB {
class S_Mail_List_0x200;
class S_Mail_Take_0x201;
} // namespace PB

class MailManager final : public IModel {
public:
    MailManager();
    ~MailManager() override;

    // Collaborators; Inject fills them from the application context, tests set them.
    PacketManager* packetManager = nullptr;
    ConfigManager* configManager = nullptr;
    TimeManager* timeManager = nullptr;
    std::shared_ptr<MailPersist> mp;
    std::shared_ptr<IMailItemFactory> itemFactory;
    // The HUD's process-wide mark signal (set by the wiring).
    Module::MainUI::MenuButtonMarkSignal* menuButtonMarkSignal = nullptr;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    InitState Status() const override { return status; }

    void initPersist();
    bool RequestMailList(bool sys);
    void RequestOpenMail(std::int32_t id);
    void RequestOpenAllMail() { RequestOpenMail(0); }
    void checkRadPoint();
    // The template table, fetched on first use and kept until clean-up.
    std::shared_ptr<MailConfigSet> configSet();
    bool hasRadPoint() const { return hasRadPoint_; }
    // The current server time in Unix seconds, for the remaining-days texts.
    std::uint32_t Now() const;

    std::vector<std::shared_ptr<MailData>> DataList;
    Engine::Signal<> ListChange;
    Engine::Signal<std::vector<std::shared_ptr<MailItem>>> MailTakeChange;

    void OnMailList(const PB::S_Mail_List_0x200& message);
    void OnMailTake(const PB::S_Mail_Take_0x201& message);

private:
    MailData* Find(std::int32_t key) const;

    InitState status = InitState::None;
    std::shared_ptr<MailConfigSet> _configSet;
    bool hasRadPoint_ = false;
};

} // namespace Vek::Core
