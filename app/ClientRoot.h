#pragma once
// The client's scene root as the scene data would hold it: the "MainRoot" object
// with the root component, the game flow and the single-instance managers that
// the application context binds, and the user-interface root below it.

#include "DesignScreen.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class IAudioSink;
class IHttpClient;
class TypeRegistry;
} // namespace Vek::Engine

namespace Vek::App {

class PeerActivity;

struct ClientRootOptions {
    std::filesystem::path dataFolder;       // the shipped content
    std::filesystem::path persistentFolder; // preferences, cached lists and bundles
    std::string injectUrl;
    std::string clientRevision; // the build's revision (see ClientRevision.h)
    // The account of the simulated SDK; empty: one it makes up.
    std::string user;
    // The server the login view offers first; none: the one it picks itself.
    std::optional<int> server;
    // The account web API's roots; empty: the built-in ones.
    std::string accountRoot, accountFallbackRoot;
    // The screen the device has: a notched one makes the windows keep clear of the notch.
    bool notchedScreen = false;
    // Its size in pixels.
    int screenWidth = kDesignScreenWidth;
    int screenHeight = kDesignScreenHeight;
    // Counts the requests in flight; not owned, may be null.
    PeerActivity* peers = nullptr;
    // Where music and sounds play; not owned. Null: a silent sink that records them.
    Engine::IAudioSink* audioSink = nullptr;
};

class ClientRoot {
public:
    // Builds the root inactive and activates it once every component is in place,
    // as the engine wakes a loaded scene.
    ClientRoot(const Engine::TypeRegistry& registry, const ClientRootOptions& options);
    ~ClientRoot();
    ClientRoot(const ClientRoot&) = delete;
    ClientRoot& operator=(const ClientRoot&) = delete;

    // Called after every frame: the services of the application context are plugged
    // in once it has started.
    void AfterFrame();
    // Sends a line to a chat channel (the scripted player); false while chat is not up.
    bool SayInChat(int channel, const std::string& text);
    // Takes a mail (0: all) from the mailbox (the scripted player); false while mail is not up.
    bool TakeMail(int mailId);
    // The formation window's confirm (the scripted player).
    bool ConfirmTeam(const std::vector<std::uint32_t>& uids, int formationId);
    // A named script action (ScriptActions); empty when there is none of the name.
    std::optional<bool> Act(const std::string& name, const std::vector<std::uint32_t>& numbers);

    // Lets go of what hooks into the root's components (handlers, windows, the login
    // screens' host); called before the scene shuts down and destroys them.
    void Detach();

    // Every library's registry table, for the binding description's class names.
    static void RegisterInjectables(Engine::TypeRegistry& registry);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace Vek::App
