// The other-player panel and service over the real packet manager: the summary
// request opens the panel, the views of constant 1880 without the closed ones, the
// request type of each position, the cache word, and the blacklist button by source.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hud/MenuButtonList.h"
#include "proto/C_Player_OtherInfo_0x28.h"
#include "proto/S_Player_OtherInfo_0x28.h"
#include "social/otherplayer/OtherPlayerPanel.h"
#include "social/otherplayer/OtherPlayerService.h"
#include "tests/social/ChatFixture.h"
#include "tests/social/otherplayer/GearTestKit.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/controls/CommonMenuButton.h"

#include <gtest/gtest.h>

#include <any>
#include <map>

namespace Vek::Module::OtherPlayer {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// The same id goes into the request and into the reply, so both speak of one player.
constexpr std::uint32_t kPlayer = 30001;

// The type is a bit that says which part the reply carries: 1 for the summary, 4 for gear and 0x40
// for seals.
PB::S_Player_OtherInfo_0x28 Reply(std::uint32_t type) {
    PB::S_Player_OtherInfo_0x28 reply;
    reply.playerInfo = std::make_unique<PB::CommonPlayerInfo>();
    reply.playerInfo->userId = kPlayer;
    reply.playerInfo->name("Guan Yu");
    reply.type = type;
    // The percent sign isn't part of the shown name; the record is expected to hold Peach.
    reply.guildName("Peach%");
    reply.param1 = {7, 11};
    return reply;
}

// The fixture joins the real service, panel and packet manager through OtherPlayerServices, whose
// hooks are lambdas over the maps below. Windows aren't really opened: the hook notes their menu
// ids and parameters. The constructor puts the services in place before it adds the panel.
class OtherPlayerPanelTest : public Chat::Testing::ChatFixture, public ::testing::Test {
protected:
    OtherPlayerPanelTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        services.packetManager = &pm;
        services.factory = &items.factory;
        services.chatService = &chat;
        // The maps are read at each call, so a test can change a constant after construction as
        // long as it does so before Open. An id without an entry gives an empty list.
        services.constList = [this](int id) { return constants[id]; };
        services.openLevel = [this](int menuId) -> std::optional<int> { return levels[menuId]; };
        services.openWindow = [this](int menuId, UI::Parameters parameters,
                                     std::function<void(UI::Window&)> onShown) {
            opened.push_back(menuId);
            openedWith = std::move(parameters);
            // The panel already exists, so its open callback runs at once. Other menus are only
            // noted, with the parameters they would have received.
            if (menuId == OtherPlayerService::kPanelMenu && onShown) onShown(*panel);
        };
        OtherPlayerServices::current = &services;
        GameObject* window = GameObject::Create("OtherPlayerPanel");
        for (const char* path : {"playerName", "guildName", "battlePoint"})
            GameObject::Create(path, window)->AddComponent<Engine::UILabel>();
        GameObject* list = GameObject::Create("buttonList", window);
        list->AddComponent<Engine::UIGrid>()->cellWidth = 130.f;
        list->AddComponent<MenuButtonList>();
        GameObject* button = GameObject::Create("Button", list);
        GameObject::Create("Label", button)->AddComponent<Engine::UILabel>();
        button->AddComponent<Engine::UISprite>();
        button->AddComponent<Widgets::CommonMenuButton>();
        // This button is the pattern for the menu buttons. It stays inactive, so Buttons doesn't
        // count it.
        button->SetActive(false);
        for (const auto& [menuId, name] : {std::pair{38, "Equipment"}, std::pair{326, "Seals"}}) {
            UI::MenuConfig row;
            row.menuId = menuId;
            row.name = name;
            row.assetName = "T_Menu_" + std::to_string(menuId);
            menuRows.Add(row);
        }
        menus = GameObject::Create("Menus")->AddComponent<UI::MenuManager>();
        menus->menuConfigProvider = [this] { return &menuRows; };
        services.menuManager = [this] { return menus; };
        GameObject* sack = GameObject::Create("sackButton", window);
        GameObject::Create("Label", sack)->AddComponent<Engine::UILabel>();
        panel = window->AddComponent<OtherPlayerPanel>();
        // The two lists go together by position: 148 with 1, 38 with 4, 390 with 8 and 326 with
        // 0x40.
        constants[1880] = {148, 38, 390, 326};
        constants[1881] = {1, 4, 8, 0x40};
        // Menu 390 opens at level 9999, out of the player's reach, which makes it the closed view
        // in these tests.
        levels = {{148, 0}, {38, 0}, {390, 9999}, {326, 0}};
    }
    ~OtherPlayerPanelTest() override {
        // The scene is the first member here and would by itself be destroyed last, after the
        // services and tables its objects use. The reset ends it while they still exist.
        OtherPlayerServices::current = nullptr;
        scene.reset();
    }

    // Gives the requests of the whole test so far and not just the latest one, so expected lists
    // grow: after the summary and one button they are 1 and 0x40.
    std::vector<std::uint32_t> TypesSent() {
        AckAll();
        std::vector<std::uint32_t> types;
        for (const auto& request : Sent<PB::C_Player_OtherInfo_0x28>()) types.push_back(request->type);
        return types;
    }
    std::vector<std::string> Buttons() const {
        std::vector<std::string> names;
        for (GameObject* child : panel->GetGameObject()->FindChild("buttonList")->Children())
            if (child->ActiveSelf()) names.push_back(child->Name());
        return names;
    }
    bool SackShown() const { return panel->GetGameObject()->FindChild("sackButton")->ActiveSelf(); }
    std::string SackLabel() const {
        return panel->GetGameObject()->GetComponentAt<Engine::UILabel>("sackButton/Label")->text();
    }
    // Plays a whole opening: the request, the server's summary and one frame. The source says
    // where the player was picked, which decides on the blacklist button.
    void Open(int source) {
        OtherPlayerService::Request(kPlayer, source);
        Deliver(Reply(1));
        scene->RunFrame(); // the button list lays its buttons out once a frame
    }

    std::unique_ptr<Engine::Scene> scene;
    Testing::FactoryOver items{Testing::GearBundle()};
    OtherPlayerServices services;
    OtherPlayerPanel* panel = nullptr;
    std::map<int, std::vector<int>> constants;
    std::map<int, std::optional<int>> levels;
    std::vector<int> opened;
    // Holds the parameters of the latest window only, while opened keeps the ids of all of them in
    // order.
    UI::Parameters openedWith;
    UI::MenuConfigTable menuRows;
    UI::MenuManager* menus = nullptr;
};

TEST_F(OtherPlayerPanelTest, TheSummaryOpensThePanelWithThePlayerAndHisGuild) {
    Open(0);
    EXPECT_EQ(TypesSent(), std::vector<std::uint32_t>{1});
    EXPECT_EQ(opened, std::vector<int>{148});
    ASSERT_TRUE(panel->Player());
    EXPECT_EQ(panel->Player()->playerId(), kPlayer);
    EXPECT_EQ(panel->Player()->playerInfo->guildName, "Peach");
    EXPECT_TRUE(panel->Player()->heros.empty());
    // A later reply of the same message is the panel's business, not a second panel.
    Deliver(Reply(1));
    // The count is still 1, so the callback that opened the panel was used up by the first reply.
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(OtherPlayerPanelTest, ClosedViewsHaveNoButtonAndEachButtonAsksForItsOwnKind) {
    Open(0);
    // Dropping 390 also drops the type at its position. If only the menu went, 326 would ask with
    // type 8 in place of 0x40.
    EXPECT_EQ(panel->MenuIds(), (std::vector<int>{148, 38, 326}));
    EXPECT_EQ(panel->Types(), (std::vector<int>{1, 4, 0x40}));
    // Menu 148 is the panel itself and gets no button, though it keeps position 0 in both lists.
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Menu38", "Menu326"}));
    // Each button wears its menu row's name and picture.
    GameObject* seals = panel->GetGameObject()->FindChild("buttonList/Menu326");
    EXPECT_EQ(seals->GetComponentAt<Engine::UILabel>("Label")->text(), "Seals");
    EXPECT_EQ(seals->GetComponent<Engine::UISprite>()->spriteName, "T_Menu_326");
    seals->GetComponent<Widgets::CommonMenuButton>()->OnClick(); // the button's touch
    // The window opens only after the reply to the button's request has come in.
    Deliver(Reply(0x40));
    EXPECT_EQ(TypesSent(), (std::vector<std::uint32_t>{1, 0x40}));
    EXPECT_EQ(opened, (std::vector<int>{148, 326}));
    const auto record = std::any_cast<OtherPlayerInfoPtr>(openedWith->at(0));
    // The window receives the panel's own record and not a copy, so parts fetched later show up in
    // both.
    EXPECT_EQ(record, panel->Player());
    EXPECT_EQ(record->luaTransmitDatas, (std::vector<std::uint32_t>{7, 11}));
    EXPECT_FALSE(record->otherGear) << "a reply without the gear bit leaves the gear as it was";
    EXPECT_TRUE(record->otherSeal);
}

TEST_F(OtherPlayerPanelTest, ListsOfDifferentLengthsAreUsedUnfiltered) {
    // Two types against four menus can't be matched by position, so nothing is filtered and even
    // the closed 390 stays in the list.
    constants[1881] = {1, 4};
    Open(0);
    EXPECT_EQ(panel->MenuIds(), (std::vector<int>{148, 38, 390, 326}));
}

TEST_F(OtherPlayerPanelTest, TheCacheWordOpensItsPositionWithoutFetching) {
    Open(0);
    panel->Player()->type(4);
    // Positions count in the filtered list of 148, 38 and 326, so 326 is at 2 although it stands
    // at 3 in the constant.
    panel->ClickMenuButton(326); // position 2: 4 >> 2 == 1
    EXPECT_EQ(opened, (std::vector<int>{148, 326}));
    panel->ClickMenuButton(38); // position 1: 4 >> 1 == 2, fetched
    // Only menu 38 added a request, of its type 4. The click on 326 opened its window without one.
    EXPECT_EQ(TypesSent(), (std::vector<std::uint32_t>{1, 4}));
}

TEST_F(OtherPlayerPanelTest, TheBlacklistButtonShowsOnlyFromChatAndFlipsItsLabel) {
    // The expected labels go through the same text lookup as the panel's, so the test doesn't
    // depend on the wording.
    const Utils::Localized& texts = Utils::Localized::Instance();
    Open(0);
    EXPECT_FALSE(SackShown());
    // The same panel is opened again, so the button hidden by the first source has to come back
    // for this one.
    Open(OtherPlayerService::kFromChat);
    ASSERT_TRUE(SackShown());
    EXPECT_EQ(SackLabel(), texts.Replace(OtherPlayerPanel::kBlockText));
    panel->ClickSack();
    // The click must change the chat service's list as well as the label; the second click undoes
    // both.
    EXPECT_TRUE(chat.InBlacklist(kPlayer));
    EXPECT_EQ(SackLabel(), texts.Replace(OtherPlayerPanel::kUnblockText));
    panel->ClickSack();
    EXPECT_FALSE(chat.InBlacklist(kPlayer));
    EXPECT_EQ(SackLabel(), texts.Replace(OtherPlayerPanel::kBlockText));
}

} // namespace
} // namespace Vek::Module::OtherPlayer
