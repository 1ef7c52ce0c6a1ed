#pragma once
// What the login screens and the role-creation window reach outside themselves: the
// platform manager's login data and server list, the login model's chosen server,
// the game flow, the local preferences, the window manager, the asset update and a
// few platform calls. Every operation has a neutral body, so a screen shown before
// its services are plugged in shows nothing new instead of failing. The program
// installs the real host with PlugLoginViews (LoginViewsPlug.h); tests install fakes.

#include "platform/PlatformRecords.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class Texture2D;
template <class... Args>
class Signal;
} // namespace Vek::Engine

namespace Vek::Core {

class ILoginViewHost {
public:
    virtual ~ILoginViewHost() = default;

    // Platform manager.
    virtual bool IsDevMode() const { return false; }
    virtual LoginData* Login() { return nullptr; }
    // The server list, or null before one has arrived.
    virtual const ServerData* Servers() const { return nullptr; }
    virtual std::int64_t UnixNow() const { return 0; }
    virtual std::optional<std::string> UserId() const { return std::nullopt; }
    virtual void SetUserId(const std::string& uid) { (void)uid; }
    // The server list's full revision, and the client's own.
    virtual std::string FullRevisionText() const { return {}; }
    virtual std::string ClientRevisionText() const { return {}; }
    virtual bool SupportsGuest() const { return false; }
    virtual std::string ChannelId() const { return {}; }
    // A nostalgic channel exists for the channel the build was made for.
    virtual bool HasNostalgicChannel() const { return false; }
    // Switches the stored channel; true when it changed (the client must then restart).
    virtual bool SwitchToBuiltInChannel() { return false; }
    virtual bool SwitchToNostalgicChannel() { return false; }
    virtual void ForcedQuit() {}
    virtual void ForgetRevisions() {}
    virtual bool HasAccountCentre() const { return false; }
    virtual void OpenAccountCentre(const std::string& mode, const std::string& text,
                                   const std::string& revision) {
        (void)mode, (void)text, (void)revision;
    }
    virtual void SwitchAccount() {}
    virtual void GameLogout(bool logoutPlatform) { (void)logoutPlatform; }
    virtual void GuestLogout() {}
    virtual void AgreementAccepted() {}
    // The account's servers with roles; the answer may come later, none on failure.
    virtual void RequestMyServers(std::function<void(std::optional<MyServerData>)> answer) { (void)answer; }
    virtual void CustomEvent(const std::string& name, const std::map<std::string, std::string>& properties) {
        (void)name, (void)properties;
    }

    // Login model: the server chosen for the next login.
    virtual const ServerVO* CurrentServer() const { return chosen_ ? &*chosen_ : nullptr; }
    virtual void SetCurrentServer(const ServerVO* server) {
        chosen_ = server ? std::optional<ServerVO>(*server) : std::nullopt;
    }
    virtual bool ServerSpecify() const { return specify_; }
    virtual void SetServerSpecify(bool specify) { specify_ = specify; }

    // Game flow and its session store.
    virtual void RaiseFlowEvent(int eventId) { (void)eventId; }

    // Local preferences and the constant table.
    virtual int PrefInt(const std::string& key, int fallback) const {
        (void)key;
        return fallback;
    }
    virtual std::string PrefString(const std::string& key) const {
        (void)key;
        return {};
    }
    virtual void SetPrefInt(const std::string& key, int value) { (void)key, (void)value; }
    virtual void SavePrefs() {}
    virtual std::optional<std::string> ConstText(int id) const {
        (void)id;
        return std::nullopt;
    }
    virtual int ConstInt(int id) const {
        (void)id;
        return 0;
    }

    // Windows, system messages, sounds and resource textures.
    virtual void OpenMenu(int menuId) { (void)menuId; }
    virtual void CloseMenu(int menuId) { (void)menuId; }
    virtual void OpenNoticePanel() {}
    // The user-agreement window, which the login service opens.
    virtual void OpenAgreementView() {}
    // A system message with one argument; `onOk` runs when the player confirms.
    virtual void Confirm(int sysmsgId, const std::string& argument, std::function<void()> onOk) {
        (void)sysmsgId, (void)argument, (void)onOk;
    }
    virtual void PlaySound(const std::string& name) { (void)name; }
    virtual std::shared_ptr<Engine::Texture2D> Texture(const std::string& name) {
        (void)name;
        return nullptr;
    }

    // Role creation.
    virtual bool PassesWordFilter(const std::string& text) {
        (void)text;
        return true;
    }
    virtual std::string RandomName(int sexId) {
        (void)sexId;
        return {};
    }
    virtual void SendRegister(const std::string& name, int sexId) { (void)name, (void)sexId; }
    virtual int RoleSex() const { return 0; }
    virtual void SetRoleSex(int sexId) { (void)sexId; }
    virtual void SetRoleName(const std::string& name) { (void)name; }
    // The registration results (-1 for a refused name); null when role creation is absent.
    virtual Engine::Signal<int>* RoleWarningSignal() { return nullptr; }

    // The asset update.
    virtual bool AssetsUpdating() const { return false; }
    virtual int UpdatedBundles() const { return 0; }
    virtual int TotalBundles() const { return 0; }
    virtual std::int64_t UpdatedBytes() const { return 0; }
    virtual std::int64_t TotalBytes() const { return 0; }

    // The host the screens use; a neutral one until something is installed.
    static ILoginViewHost& Current();
    // Installs `host` (not owned); null goes back to the neutral one.
    static void Install(ILoginViewHost* host);

private:
    std::optional<ServerVO> chosen_;
    bool specify_ = false;
};

} // namespace Vek::Core
