/*
 * Checks how the login screens are tied to the flow's services, without a scene. Plugging puts a
 * FlowView into the services and installs a host whose calls run through the link functions to the
 * models; unplugging takes both out again. The current host is shared by the process, so each plug
 * test ends with an unplug. A separate test runs the persisted login record against a real folder.
 */
#include "LoginViewFixture.h"

#include "flow/FlowServices.h"
#include "login/CreateRoleModel.h"
#include "login/LoginModel.h"
#include "loginview/FlowView.h"

namespace Vek::Core::Testing {
namespace {

TEST(PlugTest, PluggedHostWorksOnTheServicesModels) {
    FlowServices services;
    LoginModel loginModel;
    CreateRoleModel roleModel;
    std::vector<int> events;
    std::vector<std::pair<std::string, int>> registered;
    // The links capture local objects by reference, so the host may be used only while these
    // exist. The unplug at the end cuts it off before they go out of scope.
    PlugLoginViews(services,
                   LoginViewLinks{.loginModel = [&] { return &loginModel; },
                                  .roleModel = [&] { return &roleModel; },
                                  .sendRegister = [&](const std::string& name,
                                                      int sex) { registered.emplace_back(name, sex); },
                                  .forbidden = [](const std::string& text) { return text == "bad"; },
                                  .flowEvent = [&](int id) { events.push_back(id); }});
    EXPECT_NE(dynamic_cast<FlowView*>(services.view.get()), nullptr);

    ILoginViewHost& host = ILoginViewHost::Current();
    EXPECT_EQ(host.CurrentServer(), nullptr) << "an empty record is no choice";
    ServerVO chosen = Server(1007, 7, kNow);
    host.SetCurrentServer(&chosen);
    host.SetServerSpecify(true);
    EXPECT_EQ(loginModel.currentServerVO.uid, 1007);
    EXPECT_TRUE(loginModel.serverSpecify);
    host.SetRoleSex(CreateRoleModel::WOMAN);
    host.SetRoleName("Sun");
    EXPECT_EQ(roleModel.sexId, CreateRoleModel::WOMAN);
    EXPECT_EQ(roleModel.playerName, "Sun");
    // The link tells whether a text is forbidden and the host whether it passes, so the answer is
    // inverted: for "bad" the link gives true and the host false.
    EXPECT_FALSE(host.PassesWordFilter("bad"));
    EXPECT_TRUE(host.PassesWordFilter("good"));
    host.SendRegister("Sun", 1);
    host.RaiseFlowEvent(9);
    EXPECT_EQ(registered, (std::vector<std::pair<std::string, int>>{{"Sun", 1}}));
    EXPECT_EQ(events, (std::vector<int>{9}));
    // Nothing else linked: neutral answers.
    EXPECT_EQ(host.Servers(), nullptr);
    EXPECT_EQ(host.Login(), nullptr);
    EXPECT_EQ(host.RandomName(0), "");

    UnplugLoginViews(services);
    // The cast gives null for an empty view as well as for a view of another type, so either state
    // passes.
    EXPECT_EQ(dynamic_cast<FlowView*>(services.view.get()), nullptr);
    // Current() still yields a host that can be called. It reports no server, although loginModel
    // keeps the record with uid 1007.
    EXPECT_EQ(ILoginViewHost::Current().CurrentServer(), nullptr);
}

TEST(PlugTest, TheAssetUpdateLinkFeedsTheUpdateScreens) {
    FlowServices services;
    PlugLoginViews(
        services, LoginViewLinks{.assetUpdate = [] {
            return UpdateProgress{
                .updated = 2, .totalUpdate = 5, .updatedBytes = 300, .totalBytes = 900, .updating = true};
        }});
    const ILoginViewHost& host = ILoginViewHost::Current();
    EXPECT_TRUE(host.AssetsUpdating());
    // The four numbers all differ, so a getter that read a neighbouring field would be caught.
    EXPECT_EQ(host.UpdatedBundles(), 2);
    EXPECT_EQ(host.TotalBundles(), 5);
    EXPECT_EQ(host.UpdatedBytes(), 300);
    EXPECT_EQ(host.TotalBytes(), 900);
    UnplugLoginViews(services);
}

} // namespace
} // namespace Vek::Core::Testing

#include "data/persist/PersistService.h"
#include "loginview/LoginPersist.h"

#include <unistd.h>
#include <filesystem>

namespace Vek::Core::Testing {
namespace {

TEST(LoginPersistTest, ReadsTheFileEachTimeAndNeverWritesEmptyText) {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vek_login_persist_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    PersistService persist([] { return std::optional<PlayerServerIdentity>(); },
                           [folder] { return folder.string(); });
    // Two objects on one service: a text written through the first must be visible through the
    // second. The call without an argument reads, the call with a text writes.
    LoginPersist first(persist), second(persist);
    EXPECT_EQ(first.IsFirstInstall(), "");
    first.IsFirstInstall("1");
    EXPECT_EQ(second.IsFirstInstall(), "1");
    first.IsFirstInstall("");
    // The empty write before this left the stored "1" in place.
    EXPECT_EQ(second.IsFirstInstall(), "1");
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Vek::Core::Testing
