/*
 * Answers the login screens by passing their questions on to the platform manager, the models or a
 * link, looked up at the time of the call. Where a part is tested for and missing, the answer is a
 * neutral one (null, empty text, zero, false) or the call does nothing. The links forcedQuit,
 * flowEvent, confirm, playSound and texture are called without such a test. The chosen server and
 * its flag live in the login model when there is one, otherwise in the base class.
 */
#include "loginview/LinkedLoginViewHost.h"

#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "engine/time/Time.h"
#include "login/CreateRoleModel.h"
#include "login/LoginModel.h"
#include "platform/IPlatformService.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Core {

LinkedLoginViewHost::LinkedLoginViewHost(LoginViewLinks links) : links_(std::move(links)) {}

bool LinkedLoginViewHost::IsDevMode() const {
    return links_.platform && links_.platform->mode == PlatformMode::Dev;
}

// The pointer leads into the platform manager's own data, so a change made through it is seen
// there. Null while there is no login data.
LoginData* LinkedLoginViewHost::Login() {
    return links_.platform && links_.platform->mLoginData ? &*links_.platform->mLoginData : nullptr;
}

const ServerData* LinkedLoginViewHost::Servers() const {
    return links_.platform && links_.platform->mServerData ? &*links_.platform->mServerData : nullptr;
}

// The platform manager's clock is used when one is set, otherwise the engine's.
std::int64_t LinkedLoginViewHost::UnixNow() const {
    if (links_.platform && links_.platform->unixNow) return links_.platform->unixNow();
    return Engine::Time::UnixSeconds();
}

std::optional<std::string> LinkedLoginViewHost::UserId() const {
    return links_.platform ? links_.platform->UserId() : std::nullopt;
}

void LinkedLoginViewHost::SetUserId(const std::string& uid) {
    if (links_.platform) links_.platform->SetUserId(uid);
}

// An absent revision and an absent platform manager both come out as empty text, so the caller
// cannot tell them apart.
std::string LinkedLoginViewHost::FullRevisionText() const {
    return links_.platform ? links_.platform->Server_Full_Revision().value_or("") : std::string();
}

std::string LinkedLoginViewHost::ClientRevisionText() const {
    return links_.platform ? links_.platform->Client_Full_Revision().value_or("") : std::string();
}

bool LinkedLoginViewHost::SupportsGuest() const {
    return links_.platform && links_.platform->IsSupportGuest();
}

std::string LinkedLoginViewHost::ChannelId() const {
    return links_.platform && links_.platform->service ? links_.platform->service->PlatformChannelId()
                                                       : std::string();
}

// The service's original channel id, where ChannelId gives the present one. The nostalgic lookup
// compares its rows with this one.
std::string LinkedLoginViewHost::BuiltInChannel() const {
    return links_.platform && links_.platform->service ? links_.platform->service->PlatformOriginalChannelId()
                                                       : std::string();
}

// The first row for the original channel that names a counterpart wins; rows with an empty
// counterpart are passed over. With the original channel "a" and the rows (a, empty), (b, x), (a,
// y) the answer is "y".
std::optional<std::string> LinkedLoginViewHost::NostalgicChannel() const {
    if (!links_.platform) return std::nullopt;
    const std::string builtIn = BuiltInChannel();
    for (const ChannelItem& row : links_.platform->nostalgic.channels)
        if (row.channelId == builtIn && !row.nostalgicChannelId.empty()) return row.nostalgicChannelId;
    return std::nullopt;
}

bool LinkedLoginViewHost::HasNostalgicChannel() const { return NostalgicChannel().has_value(); }

// The target is the original channel id, whatever channel is in use now. False without a platform
// manager.
bool LinkedLoginViewHost::SwitchToBuiltInChannel() {
    return links_.platform && links_.platform->SwitchGameChannel(BuiltInChannel());
}

// False, without asking the platform manager to switch, when no row names a counterpart.
bool LinkedLoginViewHost::SwitchToNostalgicChannel() {
    std::optional<std::string> channel = NostalgicChannel();
    return links_.platform && channel && links_.platform->SwitchGameChannel(*channel);
}

void LinkedLoginViewHost::ForcedQuit() { links_.forcedQuit(); }

void LinkedLoginViewHost::ForgetRevisions() {
    if (links_.platform) links_.platform->ClearRevision(true);
}

// Null when the service is missing or is another implementation than PlatformService. The SDK
// calls of the screens then do nothing, and HasAccountCentre answers false.
PlatformService* LinkedLoginViewHost::Sdk() const {
    return links_.platform ? dynamic_cast<PlatformService*>(links_.platform->service.get()) : nullptr;
}

bool LinkedLoginViewHost::HasAccountCentre() const {
    PlatformService* sdk = Sdk();
    return sdk && sdk->IsSupportPlatformCenter();
}

void LinkedLoginViewHost::OpenAccountCentre(const std::string& mode, const std::string& text,
                                            const std::string& revision) {
    if (PlatformService* sdk = Sdk()) sdk->OpenPlatformCenter(mode, text, revision);
}

void LinkedLoginViewHost::SwitchAccount() {
    if (links_.platform) links_.platform->GameSwitch();
}

void LinkedLoginViewHost::GameLogout(bool logoutPlatform) {
    if (links_.platform) links_.platform->GameLogout(logoutPlatform);
}

void LinkedLoginViewHost::GuestLogout() {
    if (links_.platform) links_.platform->GuestLogout();
}

void LinkedLoginViewHost::AgreementAccepted() {
    if (PlatformService* sdk = Sdk()) sdk->AgreeProto("true");
}

// With the platform account already logged in the list is asked for directly, otherwise through
// the request that goes by way of the SDK login. Without a platform manager `answer` is dropped
// uncalled.
void LinkedLoginViewHost::RequestMyServers(std::function<void(std::optional<MyServerData>)> answer) {
    if (!links_.platform) return;
    if (links_.platform->isPlatformAccountLogined)
        links_.platform->RequestUserAuthList(std::move(answer));
    else
        links_.platform->SDKLoginForRequestUserAuthList(std::move(answer));
}

void LinkedLoginViewHost::CustomEvent(const std::string& name,
                                      const std::map<std::string, std::string>& properties) {
    if (PlatformService* sdk = Sdk()) sdk->SetCustomEventAnalytic(name, properties);
}

// The link is asked on every call, so a model that is created later is picked up without any
// set-up here.
LoginModel* LinkedLoginViewHost::Model() const { return links_.loginModel ? links_.loginModel() : nullptr; }

const ServerVO* LinkedLoginViewHost::CurrentServer() const {
    // The model keeps a record, not an optional: an empty record (uid 0) is no choice.
    LoginModel* model = Model();
    if (!model) return ILoginViewHost::CurrentServer();
    return model->currentServerVO.uid != 0 ? &model->currentServerVO : nullptr;
}

// The model gets a copy of the record, so the choice does not depend on the server list staying as
// it is. Null stores an empty record, which CurrentServer reads as no choice.
void LinkedLoginViewHost::SetCurrentServer(const ServerVO* server) {
    if (LoginModel* model = Model())
        model->currentServerVO = server ? *server : ServerVO{};
    else
        ILoginViewHost::SetCurrentServer(server);
}

bool LinkedLoginViewHost::ServerSpecify() const {
    LoginModel* model = Model();
    return model ? model->serverSpecify : ILoginViewHost::ServerSpecify();
}

void LinkedLoginViewHost::SetServerSpecify(bool specify) {
    if (LoginModel* model = Model())
        model->serverSpecify = specify;
    else
        ILoginViewHost::SetServerSpecify(specify);
}

void LinkedLoginViewHost::RaiseFlowEvent(int eventId) { links_.flowEvent(eventId); }

// The store given with the links comes first, the platform manager's is the fallback. With
// neither, the readers below give their defaults and the writers do nothing.
IPreferences* LinkedLoginViewHost::Prefs() const {
    if (links_.prefs) return links_.prefs.get();
    return links_.platform ? links_.platform->prefs.get() : nullptr;
}

int LinkedLoginViewHost::PrefInt(const std::string& key, int fallback) const {
    IPreferences* prefs = Prefs();
    return prefs ? prefs->GetInt(key, fallback) : fallback;
}

std::string LinkedLoginViewHost::PrefString(const std::string& key) const {
    IPreferences* prefs = Prefs();
    return prefs ? prefs->GetString(key) : std::string();
}

void LinkedLoginViewHost::SetPrefInt(const std::string& key, int value) {
    if (IPreferences* prefs = Prefs()) prefs->SetInt(key, value);
}

void LinkedLoginViewHost::SavePrefs() {
    if (IPreferences* prefs = Prefs()) prefs->Save();
}

// Nullopt tells a missing constant from one whose text is empty. The text is copied out because
// the table behind the pointer may be replaced by a later lookup.
std::optional<std::string> LinkedLoginViewHost::ConstText(int id) const {
    const std::string* text = Constants().GetStringValue(id);
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

int LinkedLoginViewHost::ConstInt(int id) const { return Constants().GetIntValue(id); }

// ConstVars is built on a raw pointer, so the table is also stored in constTable_; otherwise it
// could be freed when the local `table` goes out of scope. The next call overwrites that member,
// so use the result at once and do not keep it.
ConstVars LinkedLoginViewHost::Constants() const {
    ConfigManager* config = links_.platform ? links_.platform->configManager : nullptr;
    auto table = config ? config->GetConfig<std::int32_t, PB::ConstVarsConfig>() : nullptr;
    constTable_ = table;
    return ConstVars(table.get());
}

// Before the window manager exists the request is lost, not queued.
void LinkedLoginViewHost::OpenMenu(int menuId) {
    if (Module::UI::MenuManager::instance) Module::UI::MenuManager::instance->OpenMenu(menuId);
}

void LinkedLoginViewHost::OpenAgreementView() {
    if (links_.openAgreementView) links_.openAgreementView();
}

void LinkedLoginViewHost::CloseMenu(int menuId) {
    if (Module::UI::MenuManager::instance) Module::UI::MenuManager::instance->CloseMenu(menuId);
}

// The notice button opens the ordinary notice and asks nothing when it closes.
void LinkedLoginViewHost::OpenNoticePanel() {
    if (links_.platform) links_.platform->openNoticePanel(false, {});
}

// Only hands the request on; `onOk` moves into the link, and nothing here calls it.
void LinkedLoginViewHost::Confirm(int sysmsgId, const std::string& argument, std::function<void()> onOk) {
    links_.confirm(sysmsgId, argument, std::move(onOk));
}

void LinkedLoginViewHost::PlaySound(const std::string& name) { links_.playSound(name); }

std::shared_ptr<Engine::Texture2D> LinkedLoginViewHost::Texture(const std::string& name) {
    return links_.texture(name);
}

// The link answers true for forbidden text, hence the negation. With no filter set, any text
// passes.
bool LinkedLoginViewHost::PassesWordFilter(const std::string& text) {
    return !links_.forbidden || !links_.forbidden(text);
}

std::string LinkedLoginViewHost::RandomName(int sexId) {
    return links_.randomName ? links_.randomName(sexId) : std::string();
}

void LinkedLoginViewHost::SendRegister(const std::string& name, int sexId) {
    if (links_.sendRegister) links_.sendRegister(name, sexId);
}

// MAN is the answer while there is no role model; a value given to SetRoleSex during that time is
// not remembered.
int LinkedLoginViewHost::RoleSex() const {
    CreateRoleModel* model = links_.roleModel ? links_.roleModel() : nullptr;
    return model ? model->sexId : CreateRoleModel::MAN;
}

void LinkedLoginViewHost::SetRoleSex(int sexId) {
    if (CreateRoleModel* model = links_.roleModel ? links_.roleModel() : nullptr) model->sexId = sexId;
}

void LinkedLoginViewHost::SetRoleName(const std::string& name) {
    if (CreateRoleModel* model = links_.roleModel ? links_.roleModel() : nullptr) model->playerName = name;
}

// This and the four getters below ask the link anew each time, so two values read one after the
// other may come from different moments. Without the link they report no update and zero counts,
// which sends LoginLoadingView straight on to the login view.
bool LinkedLoginViewHost::AssetsUpdating() const {
    return links_.assetUpdate && links_.assetUpdate().updating;
}

int LinkedLoginViewHost::UpdatedBundles() const {
    return links_.assetUpdate ? links_.assetUpdate().updated : 0;
}

int LinkedLoginViewHost::TotalBundles() const {
    return links_.assetUpdate ? links_.assetUpdate().totalUpdate : 0;
}

std::int64_t LinkedLoginViewHost::UpdatedBytes() const {
    return links_.assetUpdate ? links_.assetUpdate().updatedBytes : 0;
}

std::int64_t LinkedLoginViewHost::TotalBytes() const {
    return links_.assetUpdate ? links_.assetUpdate().totalBytes : 0;
}

} // namespace Vek::Core
