/*
 * Declares an ILoginViewHost that owns its bundle of links and little else: the login's state sits
 * in the platform manager and the models, which the private helpers reach again at each call.
 * Pointers such as those from Login and Servers therefore lead into the platform manager, not into
 * this object.
 */
#pragma once
// The login screens' host over the running client: the platform manager, the login
// and role services' models and the links the program gives (see LoginViewsPlug.h).

#include "data/config/ConstVars.h"
#include "loginview/LoginViewHost.h"
#include "loginview/LoginViewsPlug.h"

namespace Vek::Core {

class PlatformService;

// The links are fixed at construction, but what they lead to may appear later, which is why many
// overrides test for it on each call.
class LinkedLoginViewHost final : public ILoginViewHost {
public:
    explicit LinkedLoginViewHost(LoginViewLinks links);

    bool IsDevMode() const override;
    LoginData* Login() override;
    const ServerData* Servers() const override;
    std::int64_t UnixNow() const override;
    std::optional<std::string> UserId() const override;
    void SetUserId(const std::string& uid) override;
    std::string FullRevisionText() const override;
    std::string ClientRevisionText() const override;
    bool SupportsGuest() const override;
    std::string ChannelId() const override;
    // Goes by the original channel, whatever channel is in use now.
    bool HasNostalgicChannel() const override;
    bool SwitchToBuiltInChannel() override;
    bool SwitchToNostalgicChannel() override;
    void ForcedQuit() override;
    void ForgetRevisions() override;
    bool HasAccountCentre() const override;
    void OpenAccountCentre(const std::string& mode, const std::string& text,
                           const std::string& revision) override;
    void SwitchAccount() override;
    void GameLogout(bool logoutPlatform) override;
    void GuestLogout() override;
    void AgreementAccepted() override;
    void RequestMyServers(std::function<void(std::optional<MyServerData>)> answer) override;
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& properties) override;

    // Points into the login model when there is one, so the record changes under the caller at the
    // next SetCurrentServer.
    const ServerVO* CurrentServer() const override;
    void SetCurrentServer(const ServerVO* server) override;
    bool ServerSpecify() const override;
    void SetServerSpecify(bool specify) override;

    void RaiseFlowEvent(int eventId) override;
    int PrefInt(const std::string& key, int fallback) const override;
    std::string PrefString(const std::string& key) const override;
    void SetPrefInt(const std::string& key, int value) override;
    void SavePrefs() override;
    std::optional<std::string> ConstText(int id) const override;
    int ConstInt(int id) const override;

    void OpenMenu(int menuId) override;
    void CloseMenu(int menuId) override;
    void OpenNoticePanel() override;
    void OpenAgreementView() override;
    void Confirm(int sysmsgId, const std::string& argument, std::function<void()> onOk) override;
    void PlaySound(const std::string& name) override;
    std::shared_ptr<Engine::Texture2D> Texture(const std::string& name) override;

    bool PassesWordFilter(const std::string& text) override;
    std::string RandomName(int sexId) override;
    void SendRegister(const std::string& name, int sexId) override;
    int RoleSex() const override;
    void SetRoleSex(int sexId) override;
    void SetRoleName(const std::string& name) override;
    // The signal belongs to whoever filled the links, not to this host; null when they carry none.
    Engine::Signal<int>* RoleWarningSignal() override { return links_.roleWarnings; }

    bool AssetsUpdating() const override;
    int UpdatedBundles() const override;
    int TotalBundles() const override;
    std::int64_t UpdatedBytes() const override;
    std::int64_t TotalBytes() const override;

private:
    // Null when neither the links nor the platform manager carry a preference store.
    IPreferences* Prefs() const;
    // The platform service of the platform manager, for the SDK calls of the screens.
    PlatformService* Sdk() const;
    // Empty without a platform service.
    std::string BuiltInChannel() const;
    // Serves both HasNostalgicChannel and SwitchToNostalgicChannel, so the offer and the switch go
    // by the same lookup.
    std::optional<std::string> NostalgicChannel() const;
    // Null while the login model does not exist; the server choice then falls back to the base
    // class.
    LoginModel* Model() const;
    // The constant table as the configuration manager holds it now (kept while read).
    ConstVars Constants() const;
    LoginViewLinks links_;
    // Mutable because the const readers refresh it. It keeps alive the table that the last
    // ConstVars points into.
    mutable std::shared_ptr<ConstVarsTable> constTable_;
};

} // namespace Vek::Core
