#pragma once
// The feature libraries on the client root: the window manager and window templates,
// the login service, the data initialisation and pre-load, the login screens with
// the flow's view, and the main HUD. The user-interface part is made with the root (before it is
// activated); the services that live in the application context are plugged in once
// the context has started, which happens in the root's first frame.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class InjectionBinder;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::Core {
class AssetManager;
class AudioClipManager;
class ConfigManager;
class MailManager;
class IPreferences;
class ModuleContext;
class ModuleRoot;
class PacketManager;
class PlatformManager;
class TimeManager;
} // namespace Vek::Core

namespace Vek::App {

class ChatLoginRelay;

struct WiringInputs {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* uiRoot = nullptr; // the flow's start-up window and shared alert go here
    Core::ModuleRoot* moduleRoot = nullptr;
    Core::PlatformManager* platform = nullptr;
    Core::AssetManager* assets = nullptr;
    Core::ConfigManager* config = nullptr;
    Core::PacketManager* packets = nullptr;
    Core::TimeManager* time = nullptr;
    Core::IPreferences* prefs = nullptr;     // the chat settings
    Core::AudioClipManager* sound = nullptr; // plays voice messages; may be null
    // Given the login service once it exists; may be null.
    ChatLoginRelay* chatLogin = nullptr;
};

class ServiceWiring {
public:
    explicit ServiceWiring(const WiringInputs& inputs);
    ~ServiceWiring();
    ServiceWiring(const ServiceWiring&) = delete;
    ServiceWiring& operator=(const ServiceWiring&) = delete;

    // The feature libraries' classes, for the binding description.
    static void RegisterInjectables(Engine::TypeRegistry& registry);

    // Called after every frame; plugs the context's services once it has started.
    void AfterFrame();
    bool Plugged() const { return plugged_; }
    // Sends a line to a chat channel; false before the chat service is up.
    bool SayInChat(int channel, const std::string& text);
    // Asks the server for the mail (0: all); false before the mail service is up.
    bool TakeMail(int mailId);
    // Confirms a team of roster uids in a formation, as the formation window would;
    // false before the formation is up or when nothing was sent.
    bool ConfirmTeam(const std::vector<std::uint32_t>& uids, int formationId);
    // A named script action (ScriptActions); empty when there is none of the name.
    std::optional<bool> Act(const std::string& name, const std::vector<std::uint32_t>& numbers);

private:
    // The lord's level from the context's user record; 0 before the context has started.
    int PlayerLevel() const;
    void PlugContextServices();
    void PlugHud(Core::ModuleContext& context);
    void PlugSocial(Core::ModuleContext& context);
    void PlugChatStrip();
    // The mailbox window's services: the mail service, the levels and the reward window.
    void PlugMailbox(Engine::InjectionBinder& binder, Core::MailManager& mail);

    WiringInputs inputs_;
    struct Ui;
    std::unique_ptr<Ui> ui_;
    bool plugged_ = false;
    bool noticePlugged_ = false;
    bool quitAlertWired_ = false;
};

} // namespace Vek::App
