/*
 * Adapts the concrete managers to the interfaces the flow states work with. Each port holds
 * references to its managers and mostly forwards calls, adding defaults where something optional
 * is absent. PlugBuiltServices creates the ports for the managers it is given and stores them in
 * the shared services. The ports own none of the managers, so these must outlive them.
 */
#include "flow/ServicePorts.h"

#include "data/AssetManager.h"
#include "data/AudioClipManager.h"
#include "data/Preferences.h"
#include "flow/FlowServices.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformSdkEvents.h"
#include "platform/PlatformService.h"
#include "proto/C_Core_OnPause_0x12.h"

namespace Vek::Core {
namespace {

// Flow access to the platform manager. Login data, paths, SDK events and the platform service may
// each be absent; the methods that use them then answer null, false or an empty string, so callers
// need no checks of their own beyond that.
class PlatformPort final : public IFlowPlatform {
public:
    explicit PlatformPort(PlatformManager& platform) : p(platform) {}

    int InitStatus() const override { return p.initstatus; }
    int ListStatus() const override { return p.liststatus; }
    int CodeStatus() const override { return p.codestatus; }
    int VState() const override { return p.vstate; }
    int BindState() const override { return p.bindstate; }
    // Points at the platform's own login data, not a copy, so changes made through it are seen
    // there. Null while there is none; the pointer should not be kept across a change of login.
    LoginData* Login() override { return p.mLoginData ? &*p.mLoginData : nullptr; }
    const ServerVO* ServerByUid(int uid) const override { return p.GetServerVOByUid(uid); }
    std::optional<std::string> ChatServerAddress() const override { return p.ChatServerAddress(); }
    // An empty string means that no path entry is available, or that its path is itself empty.
    std::string AuthPath() const override { return Paths() ? Paths()->authpath : std::string(); }
    std::string AuthFallbackPath() const override { return Paths() ? Paths()->authgf : std::string(); }
    std::string AssetRevision() const override { return p.AssetRevision(); }
    std::optional<std::string> ServerFullRevision() const override { return p.Server_Full_Revision(); }
    bool SavesRevision() const override { return p.IserotSAveRC(); }
    bool ServerListFresh() const override { return p.ValidateServerList(); }
    bool IsSwitchGameChannel() const override { return p.mLoginData && p.mLoginData->isSwitchGameChannel; }
    void ClearSwitchGameChannel() override {
        if (p.mLoginData) p.mLoginData->isSwitchGameChannel = false;
    }
    // Reads and resets in one step: if the flag is set, the first call returns true and the next
    // returns false until it is set again.
    bool TakeShowNoticeView() override { return std::exchange(p.isShowNoticeView, false); }
    bool IsRegistered() const override { return p.isRegistered; }
    bool IsNostalgic() const override { return p.mLoginData && p.mLoginData->isNostalgic; }
    std::string BoundError() const override { return p.boundError; }
    void SetBoundError(const std::string& text) override { p.boundError = text; }
    void SetRegistered(bool registered) override { p.isRegistered = registered; }
    void SetGameServerLogined(bool logined) override { p.isGameServerLogined = logined; }

    void GameStart() override { p.GameStart(); }
    void RequestLogin(const std::string& authRoot) override { p.RequestLogin(authRoot); }
    void RequestServerList() override { p.RequestServerList(); }
    void RequestCode() override { p.RequestCode(); }
    int CheckGameRevision() override { return p.CheckGameRevision(); }
    void veRC(const std::string& revision) override { p.veRC(revision); }
    void ApplyMinorRevision() override { p.ApplyMinorRevision(); }
    void ApplyAssetRevision() override { p.ApplyAssetRevision(); }
    void UnsetAssetRevision() override { p.UnsetAssetRevision(); }
    void ShowUpdatePanel() override { p.ShowUpdatePanel(0); }
    void ReleaseViewed() override { p.ReleaseViewed(); }
    void RevertBound() override { p.RevertBound(); }
    void BindGuest() override { p.BindGuest(); }
    bool IsOpenRealNamePanel() const override { return p.sdkEvents && p.sdkEvents->IsOpenRealNamePanel(0); }
    void GameLogout(bool logoutPlatform) override { p.GameLogout(logoutPlatform); }
    bool OpenNetAlert() override {
        // The cast gives null both for a missing service and for one of another type, so either
        // case answers false.
        auto* sdk = dynamic_cast<PlatformService*>(p.service.get());
        return sdk && sdk->OpenNetAlert();
    }

private:
    const PathItem* Paths() const { return p.Pathes(); }
    PlatformManager& p;
};

// Joins asset handling and the game music behind one interface. The asset manager is required, the
// sound manager is not.
class AssetPort final : public IFlowAssets {
public:
    AssetPort(AssetManager& assets, AudioClipManager* sound) : a(assets), sound_(sound) {}
    int Status() const override { return a.Status(); }
    void PrepareAssets() override { a.PrepareAssets(); }
    bool ValidateAssets() override { return a.ValidateAssets(); }
    void SkipUpdateDownload() override { a.SkipUpdateDownload(); }
    void DownloadUpdates() override { a.DownloadUpdates(); }
    void CleanUp() override { a.CleanUp(); }
    void PlayGameMusic() override {
        // Without a sound manager the request is silently dropped, so callers can ask for music
        // unconditionally.
        if (sound_) sound_->PlayGameMusic();
    }

private:
    AssetManager& a;
    AudioClipManager* sound_;
};

// Splits the network work between two managers: connections and cipher state belong to the socket
// manager, while packet running, queues and sending belong to the packet manager. Closing a socket
// here therefore doesn't call Stop or Clear, which is why the states make those calls themselves.
class NetPort final : public IFlowNet {
public:
    NetPort(SocketManager& sockets, PacketManager& packets) : sm(sockets), pm(packets) {}
    SocketStatus Status(SocketId id) const override { return sm.Status(id); }
    // The cipher is looked up by the socket's numeric id, so readiness is tracked per connection.
    // A connected socket can still lack its key.
    bool CipherReady(SocketId id) const override { return sm.cipher().inited(int(id)); }
    // Connecting and reconnecting concern the main socket only; the chat connection gets its
    // address through ChatURL.
    void Connect(const std::string& host, int port) override { sm.Connect(SocketId::Main, host, port); }
    void ReConnect() override { sm.ReConnect(SocketId::Main); }
    void Close(std::initializer_list<SocketId> ids) override { sm.Close(ids); }
    void Run(SocketId id) override { pm.Run(id); }
    void Stop(std::initializer_list<SocketId> ids) override { pm.Stop(ids); }
    void Clear(int kindMask, std::initializer_list<SocketId> ids) override { pm.Clear(kindMask, ids); }
    void ChatURL(const std::string& address) override { pm.ChatURL(address); }
    // Sends the same message as the recover service's time stamp request, but without waiting for
    // a reply. True reports a pause, false a resume.
    void SendPause(bool paused) override {
        PB::C_Core_OnPause_0x12 message;
        message.pause = paused;
        pm.Session().Proto(message).Sys().Exec();
    }

private:
    SocketManager& sm;
    PacketManager& pm;
};

// Narrows the preferences to what the flow uses. Setting a value and saving are separate calls, so
// a caller that needs the value stored must call Save itself.
class PrefsPort final : public IFlowPrefs {
public:
    explicit PrefsPort(IPreferences& prefs) : p(prefs) {}
    int GetInt(const std::string& key, int fallback) const override { return p.GetInt(key, fallback); }
    void SetInt(const std::string& key, int value) override { p.SetInt(key, value); }
    void SetString(const std::string& key, const std::string& value) override { p.SetString(key, value); }
    void Save() override { p.Save(); }

private:
    IPreferences& p;
};

} // namespace

// A null manager leaves the matching service as it was, so a port plugged in earlier stays in
// place.
void PlugBuiltServices(FlowServices& services, PlatformManager* platform, AssetManager* assets,
                       AudioClipManager* sound, SocketManager* sockets, PacketManager* packets,
                       IPreferences* prefs) {
    if (platform) services.platform = std::make_shared<PlatformPort>(*platform);
    // A null sound manager is passed on as it is; the asset port is still created and just plays
    // no music.
    if (assets) services.assets = std::make_shared<AssetPort>(*assets, sound);
    // Needs both managers, since the port refers to each; with only one of them the net service is
    // left unchanged.
    if (sockets && packets) services.net = std::make_shared<NetPort>(*sockets, *packets);
    if (prefs) services.prefs = std::make_shared<PrefsPort>(*prefs);
}

} // namespace Vek::Core
