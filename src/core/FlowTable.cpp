/*
 * Holds the flow's transition table and the lookups on it. The rows are written out in Sources,
 * whose vectors own the lists; Rows turns them into the public form, whose spans look into those
 * vectors. Both tables are static locals built on first use and not changed afterwards, so the
 * spans and row pointers handed out stay valid until the statics are destroyed at exit.
 * FlowState::Handle finds a state's row by id and takes the successor from it, while the
 * registration order is a separate list that has to be kept in step by hand.
 */
#include "core/FlowTable.h"

#include "core/FlowIds.h"

#include <vector>

namespace Vek::Core {
namespace {

using S = StateID;
using E = EventID;
// Marks a route whose target the state's OnEvent picks: Handle sees the marker and leaves next
// alone. The route is still needed, because an event without one does not reach OnEvent.
constexpr int kOwnRule = kDecidedByState;

// Owns the lists that a FlowStateRow only views; the public row has spans and cannot keep them
// alive.
struct RowSource {
    int id;
    std::string_view className;
    // Handle takes the first match, so a second route for the same event in one row would have no
    // effect.
    std::vector<FlowEventRoute> events;
    // Handle does not compare routes with this list, so the target of a new fixed route has to be
    // entered here as well: Connect sends Game_Login to RequestCode and therefore lists
    // RequestCode. For a kOwnRule route, the states that the rule may pick belong here, not the
    // marker.
    std::vector<int> successors;
    // Rows that leave out the fifth value get false, and their unrouted events pass without a log
    // line.
    bool logsInvalidEvents = false;
};

// The flow's transitions. Successors reached through "platform logout" arrive as
// event 3, which those states answer with 10; "bind-previous" is 10 or 17.
const std::vector<RowSource>& Sources() {
    // In the Play row, for example, Game_Timeout sets next to NetError before OnEvent runs,
    // whereas Game_Pause only calls OnEvent. With an empty event list, as in the CheckVer row,
    // Handle finds no route and OnEvent is not called.
    static const std::vector<RowSource> rows = {
        {S::GameStart, "GameStartState", {}, {S::PlatformInit}},
        {S::PlatformLogin,
         "PlatformLoginState",
         {{E::Game_Login, S::PlatformLogin}, {E::Game_LoginPlat, S::PlatformLogin}},
         {S::LoginView, S::LoginView2, S::PlatformLoginError, S::PlatformLogin}},
        {S::PlatformLoginError, "EPlatformLoginState", {}, {S::LoginView}},
        {S::InitServerList,
         "InitServerListState",
         {},
         {S::Void, S::InitServerListError, S::InitAssetList, S::CheckVer, S::LoginView}},
        {S::InitServerListError,
         "EInitServerListState",
         {{E::Plat_Retry, S::InitServerList}},
         {S::InitServerList}},
        {S::InitAssetList,
         "InitAssetListState",
         {},
         {S::ValidateAsset, S::DownloadUpdate, S::InitAssetListError}},
        {S::InitAssetListError, "EInitAssetList", {{E::Plat_Retry, S::InitAssetList}}, {S::InitAssetList}},
        {S::DownloadUpdate, "DownloadUpdateState", {}, {S::InitData, S::DownloadUpdateError}},
        {S::DownloadUpdateError, "EDownloadUpdateState", {}, {S::DownloadUpdate}},
        {S::InitData, "InitDataState", {}, {S::LoginView}},
        {S::LoginView,
         "LoginViewState",
         {{E::Plat_Logout, S::LoginView},
          {E::Game_BindGuest, S::GuestBindLogin},
          {E::Game_Login, S::PlatformLogin},
          {E::Game_LoginPlat, S::PlatformLogin},
          {E::Game_LoginGuest, S::GuestLogin},
          {E::Plat_Retry, S::InitServerList}},
         {S::InitServerList, S::LoginView2, S::LoginView, S::GuestBindLogin, S::PlatformLogin,
          S::GuestLogin}},
        {S::RequestCode,
         "RequestCodeState",
         {{E::Plat_Logout, S::LoginView}},
         {S::Connect, S::RequestCodeError, S::LoginView}},
        {S::RequestCodeError,
         "ERequestCodeState",
         {{E::Plat_Logout, S::LoginView}},
         {S::LoginView2, S::LoginView}},
        {S::Connect,
         "ConnectState",
         {{E::Plat_Logout, S::LoginView}, {E::Game_Login, S::RequestCode}},
         {S::GameLogin, S::Connect, S::ConnectError, S::LoginView, S::RequestCode},
         true},
        {S::ConnectError, "EConnectState", {{E::Plat_Logout, S::LoginView}}, {S::LoginView2, S::LoginView}},
        {S::GameLogin,
         "GameLoginState",
         {{E::Game_Timeout, kOwnRule}, {E::Plat_Logout, S::LoginView}},
         {S::Play, S::GameLoginError, S::ConnectError, S::Connect, S::LoginView},
         true},
        {S::GameLoginError, "EGameLoginState", {{E::Plat_Logout, S::LoginView}}, {S::LoginView, S::CheckVer}},
        {S::Play,
         "GamePlayState",
         {{E::Plat_Logout, S::LoginView},
          {E::Game_Timeout, S::NetError},
          {E::Game_Recover, S::Recover},
          {E::Game_BindGuest, S::GuestBindLogin},
          {E::Game_Pause, kOwnRule},
          {E::Game_Kick, S::Kick},
          {E::Game_Optional, S::CheckVer},
          {E::GM_UPDATE, S::CheckVer}},
         {S::NetError, S::LoginView, S::Recover, S::GuestBindLogin, S::Kick, S::CheckVer},
         true},
        {S::NetError, "NetErrorState", {{E::Plat_Logout, S::LoginView}}, {S::PlayReconnect, S::LoginView}},
        {S::PlayReconnect,
         "PlayReconnState",
         {{E::Game_Timeout, S::NetError}, {E::Plat_Logout, S::LoginView}},
         {S::PlayRelogin, S::NetError, S::LoginView}},
        {S::PlayReconnectError,
         "EPlayReconnState",
         {{E::Plat_Logout, S::LoginView}},
         {S::PlayReconnect, S::LoginView},
         true},
        {S::PlayRelogin,
         "GameReLoginState",
         {{E::Game_Timeout, S::NetError}, {E::Plat_Logout, S::LoginView}},
         {S::Recover, S::PlayerReloginError, S::NetError, S::LoginView},
         true},
        {S::PlayerReloginError, "EGameReLoginState", {{E::Plat_Logout, S::LoginView}}, {S::LoginView}},
        {S::Recover,
         "RecoverState",
         {{E::Game_Kick, S::Kick}, {E::Game_Timeout, S::NetError}, {E::Plat_Logout, S::LoginView}},
         {S::Play, S::NetError, S::Kick, S::LoginView}},
        {S::PlatformInit, "PlatformInitState", {}, {S::PreLogin, S::InitServerList, S::PlatformInitError}},
        {S::PlatformInitError, "EPlatformInitState", {}, {S::PlatformInit}},
        {S::CheckVer, "CheckVerState", {}, {S::InitAssetList, S::LoginView}},
        {S::LoginView2,
         "LoginView2State",
         {{E::Plat_Logout, S::LoginView},
          {E::Game_BindGuest, S::GuestBindLogin},
          {E::Game_Login, kOwnRule},
          {E::Game_LoginPlat, S::PlatformLogin},
          {E::Plat_Retry, S::InitServerList}},
         {S::LoginView, S::GuestBindLogin, S::RequestCode, S::GameLoginError, S::PlatformLogin,
          S::InitServerList}},
        {S::GuestLogin, "GuestLoginState", {}, {S::LoginView2}},
        {S::GuestBindLogin, "BoundLoginState", {}, {S::GuestBind, S::GuestBindError}},
        {S::GuestBindError, "EGuestBoundState", {}, {S::LoginView, S::Play}},
        {S::GuestBind, "GuestBoundState", {}, {S::LoginView, S::Play, S::GuestBindError}},
        {S::Kick,
         "GameKickState",
         {{E::Plat_Logout, S::LoginView}, {E::Plat_Switch, S::LoginView}},
         {S::LoginView}},
        {S::ValidateAsset, "ValidateAssetState", {}, {S::DownloadUpdate, S::InitData}},
        {S::PreLogin, "PreLoginState", {}, {S::InitServerList, S::PreLogin}},
        {S::Void, "VoidState", {}, {}},
    };
    return rows;
}

const std::vector<FlowStateRow>& Rows() {
    static const std::vector<FlowStateRow> rows = [] {
        std::vector<FlowStateRow> out;
        // Bound by reference on purpose: a copied RowSource would destroy its vectors at the end
        // of each pass and leave the new row's spans dangling.
        for (const RowSource& source : Sources()) {
            // Growing the result moves only the rows. The spans point to the vectors in Sources
            // and the names to string literals, so neither is disturbed.
            out.push_back(
                {source.id, source.className, source.events, source.successors, source.logsInvalidEvents});
        }
        return out;
    }();
    return rows;
}

// Two registrations per step, in pairs; 23 is skipped and 32 comes before 31.
constexpr std::array<int, 36> kRegistrationOrder = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24,
                                                    25, 26, 27, 28, 29, 30, 32, 31, 33, 34, 35, 36};

} // namespace

std::span<const FlowStateRow> FlowTable() { return Rows(); }

const FlowStateRow* FindFlowRow(int id) {
    // Compares ids rather than indexing, since id 23 has no row and positions and ids part from
    // there on. The pointer returned leads into the static table, so callers may keep it.
    for (const FlowStateRow& row : Rows()) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// A state added to Sources needs its id in this array too. The array's size is written out: an id
// too many does not compile, while a size set too large fills the rest with 0, and registering 0
// again makes GameFlow::RegState log a conflict.
std::span<const int> FlowRegistrationOrder() { return kRegistrationOrder; }

} // namespace Vek::Core
