#pragma once
// What the flow states need from the services around them, one small interface per
// service. Every operation has a do-nothing body, so a service that is not part of
// this build resolves to a neutral answer (nothing pending, nothing to show) instead
// of stopping the flow; the program plugs the real services in (see FlowServices).

#include "net/SocketId.h"
#include "platform/PlatformRecords.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace Vek::Core {

// The platform manager: SDK start, server list, platform login, login key,
// revisions and the login data.
class IFlowPlatform {
public:
    virtual ~IFlowPlatform() = default;
    virtual int InitStatus() const { return 0; }
    virtual int ListStatus() const { return 0; }
    virtual int CodeStatus() const { return 0; }
    virtual int VState() const { return 0; }
    virtual int BindState() const { return 0; }
    // The device's login state; null before the platform layer has one.
    virtual LoginData* Login() { return nullptr; }
    virtual const ServerVO* ServerByUid(int) const { return nullptr; }
    virtual std::optional<std::string> ChatServerAddress() const { return std::nullopt; }
    virtual std::string AuthPath() const { return {}; }
    virtual std::string AuthFallbackPath() const { return {}; }
    virtual std::string AssetRevision() const { return {}; }
    virtual std::optional<std::string> ServerFullRevision() const { return std::nullopt; }
    virtual bool SavesRevision() const { return false; } // bit 1 of the server list's flags
    virtual bool ServerListFresh() const { return true; }
    virtual bool IsSwitchGameChannel() const { return false; }
    virtual void ClearSwitchGameChannel() {}
    virtual bool IsOpenRealNamePanel() const { return false; }
    virtual bool TakeShowNoticeView() { return false; }
    virtual bool IsRegistered() const { return false; }
    virtual bool IsNostalgic() const { return false; }
    virtual std::string BoundError() const { return {}; }
    virtual void SetBoundError(const std::string& text) { (void)text; }
    virtual void SetRegistered(bool registered) { (void)registered; }
    virtual void SetGameServerLogined(bool logined) { (void)logined; }

    virtual void GameStart() {}
    virtual void RequestLogin(const std::string& authRoot) { (void)authRoot; }
    virtual void RequestServerList() {}
    virtual void RequestCode() {}
    virtual int CheckGameRevision() { return 0; }
    virtual void veRC(const std::string& revision) { (void)revision; }
    virtual void ApplyMinorRevision() {}
    virtual void ApplyAssetRevision() {}
    virtual void UnsetAssetRevision() {}
    virtual void ShowUpdatePanel() {}
    virtual void ReleaseViewed() {}
    virtual void RevertBound() {}
    // Binds the logged-in guest account to the logged-in platform account; the
    // outcome shows in BindState.
    virtual void BindGuest() {}
    virtual void GameLogout(bool logoutPlatform) { (void)logoutPlatform; }
    // The platform service's own network alert; true when it took over.
    virtual bool OpenNetAlert() { return false; }
};

// The asset manager's list and update steps.
class IFlowAssets {
public:
    virtual ~IFlowAssets() = default;
    virtual int Status() const { return 0; }
    virtual void PrepareAssets() {}
    virtual bool ValidateAssets() { return false; }
    virtual void SkipUpdateDownload() {}
    virtual void DownloadUpdates() {}
    virtual void CleanUp() {}
    virtual void PlayGameMusic() {}
};

// The socket and packet managers, as the flow drives the two connections.
class IFlowNet {
public:
    virtual ~IFlowNet() = default;
    virtual SocketStatus Status(SocketId) const { return SocketStatus::None; }
    // The server's cipher key for the connection is installed, so what is sent now goes
    // out enciphered. Without a cipher front there is nothing to wait for.
    virtual bool CipherReady(SocketId) const { return true; }
    virtual void Connect(const std::string& host, int port) { (void)host, (void)port; }
    virtual void ReConnect() {}
    virtual void Close(std::initializer_list<SocketId>) {}
    virtual void Run(SocketId) {}
    virtual void Stop(std::initializer_list<SocketId>) {}
    virtual void Clear(int kindMask, std::initializer_list<SocketId>) { (void)kindMask; }
    virtual void ChatURL(const std::string& address) { (void)address; }
    // The pause notice, a system request without awaited reply.
    virtual void SendPause(bool paused) { (void)paused; }
};

// The login service: game login and relogin on the main connection.
class IFlowLogin {
public:
    static constexpr int LS_None = 0, LS_Ing = 1, LS_Logedin = 2, LS_Fail = 3;
    virtual ~IFlowLogin() = default;
    virtual void Login() {}
    virtual void ReLogin() {}
    virtual int Status() const { return LS_None; }
    virtual int ErrorCode() const { return 0; }
    // The server's version text of a login refused for an outdated client.
    virtual std::string Revision() const { return {}; }
    virtual void SetRevision(const std::string& revision) { (void)revision; }
};

// The data initialisation of every feature service. Without one there is nothing
// to initialise, so it reports itself done.
class IFlowDataInit {
public:
    virtual ~IFlowDataInit() = default;
    virtual void Initialize() {}
    virtual bool IsInited() const { return true; }
    virtual void Cleanup() {}
    // Logs every feature service out; one that fails does not keep the others logged in.
    virtual void Logout() {}
};

// The resynchronisation of the feature models after a reconnect. Without one there
// is nothing to resynchronise.
class IFlowRecover {
public:
    virtual ~IFlowRecover() = default;
    virtual void Recover() {}
    virtual void CancelRecover() {}
    virtual bool IsRecovered() const { return true; }
};

// What the flow shows: the shared alert, the start-up window, the login window and
// the network-wait indicator.
class IFlowView {
public:
    virtual ~IFlowView() = default;
    // The shared alert with one OK button; `onOk` runs when the player confirms.
    virtual void Alert(const std::string& text, std::function<void()> onOk) { (void)text, (void)onOk; }
    virtual void AlertOff() {}
    virtual void StartupWindow(const std::string& text, bool progressBar) { (void)text, (void)progressBar; }
    virtual void StartupWindowOff() {}
    // Runs the start-up window's on-show step (it shows afresh: the edition's background,
    // an empty bar).
    virtual void StartupWindowOnShow() {}
    // Opens the login window, or refreshes it when it is already open.
    virtual void ShowLoginWindow() {}
    virtual bool LoginWindowOpen() const { return false; }
    virtual void CloseLoginWindow() {}
    virtual void OpenNoticePanel() {}
    // The login screens' server-list refresh.
    virtual void RefreshServerList() {}
    virtual void IndicumOpened(bool open) { (void)open; }
    virtual void IndicumChange(int value, int mask) { (void)value, (void)mask; }
    virtual void IndicumReconn(int attempt, int attempts) { (void)attempt, (void)attempts; }
    virtual bool WindowsReady() const { return true; }
};

// Local preferences the flow reads and writes.
class IFlowPrefs {
public:
    virtual ~IFlowPrefs() = default;
    virtual int GetInt(const std::string& key, int fallback) const {
        (void)key;
        return fallback;
    }
    virtual void SetInt(const std::string& key, int value) { (void)key, (void)value; }
    virtual void SetString(const std::string& key, const std::string& value) { (void)key, (void)value; }
    virtual void Save() {}
};

} // namespace Vek::Core
