/*
 * Builds the surroundings the HUD tests share and takes them down again in a fixed order. SetUp
 * makes everything that does not depend on configuration, Start then loads a bundle and wires the
 * HUD, and after that a test opens menus and lets time pass by running frames. The wiring holds
 * pointers to the fixture's own account, signals and packet manager, so a test changes a field or
 * dispatches a signal and the HUD sees it directly. What comes out is collected in plain vectors:
 * packets, system messages and log lines.
 */
#pragma once
// A client in miniature for the HUD tests: scene and UI root at 1280 x 720 on the
// virtual clock, the window manager over a menu table given as CSV text, window
// templates compiled from content/ui/windows, a configuration bundle made in the
// test, a packet manager that records what it sends, the player's record and the
// HUD wiring.

#include "data/config/ConfigManager.h"
#include "data/config/RowListReader.h"
#include "engine/bundle/Asset.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "hud/BuyStaminaConfigRow.h"
#include "hud/HudRegistration.h"
#include "hud/MainUIService.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/ConstVarsConfig.h"
#include "proto/RequestTable.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "tests/net/NetTestKit.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleConfigRow.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Vek::Module::MainUI::Testing {

using Engine::GameObject;

// Answers for a player with no guild level, no dungeon passed and no imperial structures. Only the
// lord level varies: at 30 it opens every menu of the table except 43, which needs 60, and tests
// raise it to unlock that one.
struct OpenProgress : UI::IPlayerProgress {
    std::int32_t lord = 30;
    std::int32_t LordLevel() const override { return lord; }
    std::int32_t GuildLevel() const override { return -1; }
    bool CheckDungeonLevelPass(std::int32_t) const override { return false; }
    std::uint32_t ImperialCityMask() const override { return 0; }
    std::optional<UI::ImperialStructureRow> ImperialStructure(std::int32_t) const override {
        return std::nullopt;
    }
    bool HasImperialStructureTable() const override { return false; }
    bool IsGameServerLogined() const override { return true; }
};

// Table rows in the wire form the configuration bundle holds.
class Bundle {
public:
    // Encodes each row and appends it to one blob stored under the table's name, keeping the order
    // given. It returns the bundle so that calls can be chained. An empty list still adds the
    // table, only without rows.
    template <class T>
    Bundle& Table(std::string name, const std::vector<T>& rows) {
        Core::PB::Bytes blob;
        for (const T& row : rows) Core::AppendRow(blob, Core::PB::Encode(row));
        Core::PB::ConfigInfo& info = list_.datas.emplace_back();
        info.name(std::move(name));
        info.content(std::move(blob));
        return *this;
    }
    // The encoded list is binary, so the string is built from a range of bytes, which keeps zero
    // bytes and the full length.
    Engine::AssetPtr Asset() const {
        Core::PB::Bytes bytes = Core::PB::Encode(list_);
        return std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    }

private:
    Core::PB::ConfigInfoList list_;
};

using Core::Testing::Const;
inline Core::PB::BuyStaminaConfig Price(std::int32_t times, std::int32_t price) {
    Core::PB::BuyStaminaConfig row;
    row.times(times);
    row.price(price);
    return row;
}
inline Core::PB::RuleConfig Rule(std::int32_t type, std::string title, std::string content) {
    Core::PB::RuleConfig row;
    row.type(type);
    row.title(std::move(title));
    row.content(std::move(content));
    return row;
}

// A file that cannot be opened gives an empty string, the same as an empty file. SetUp relies on
// this to tell which windows have no compiled template.
inline std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : std::string();
}

// A test calls Start before anything that touches the HUD, then OpenNow, then Frame whenever time
// has to pass. In the city's row the quoted field holds three parts split by bars: the middle one
// lists the currencies and ends with the row's x, the last one lists the button ids.
class HudFixture : public ::testing::Test {
protected:
    // menuId,name,openLevel,showType,stackMutexId,moduleId,path,boards,place,assetName,destroyType,...
    static constexpr const char* kMenuCsv =
        "4,Main HUD,0,1,1,4,UI/MainUI/MainUI,,,,1,0,0,0,0,\n"
        "15,Home city,0,0,0,15,UI/Test/City,\"1|0,11,12,-300|12,32,40,41,42,43,44,45\",,,1,0,0,0,0,\n"
        "12,Bag,0,0,0,12,UI/Test/Bag,,1|2,I_Bag,1,0,0,0,0,\n"
        "32,Chat,0,0,0,32,UI/Test/Chat,,5|1,I_Chat,1,0,0,0,0,\n"
        "40,Heroes,0,0,0,40,UI/Test/Heroes,,1|1,I_Hero,1,0,0,0,0,\n"
        "41,Quests,0,0,0,41,UI/Test/Quests,,4|1,I_Quest,1,0,0,0,0,\n"
        "42,Mail,0,0,0,42,UI/Test/Mail,,4|2,I_Mail,1,0,0,0,0,\n"
        "43,Arena,60,0,0,43,UI/Test/Arena,,2|1,I_Arena,1,0,0,0,0,\n"
        "44,Hidden,0,0,0,44,UI/Test/Hidden,,7|1,I_Hidden,1,0,0,0,0,\n"
        "45,Shop,0,0,0,45,UI/Test/Shop,,6|1,I_Shop,1,0,0,0,0,\n"
        "46,Tooltip,0,250,0,46,UI/Common/ToolTipPanel,,,,1,0,0,0,0,\n"
        "49,Buy stamina,0,5,0,49,UI/MainUI/BuyStamina,,,,1,0,0,0,0,\n"
        "100,Guild,0,0,0,100,UI/Test/GuildHall,,,I_Guild,1,0,0,0,0,\n"
        "102,Guild list,0,0,0,102,UI/Test/Guilds,,,,1,0,0,0,0,\n"
        "125,Rule panel,0,6,0,125,UI/Common/RulePanel,,,,0,0,0,0,0,\n"
        "201,Warning tips,0,250,1,201,UI/Common/WarnTipPanel,,,,1,0,0,0,0,\n";

    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        // The log is shared by the whole process and the listener captures this fixture, so
        // TearDown has to remove it before the fixture is gone.
        logListener_ =
            Engine::EngineLog::AddListener([this](Engine::LogType, std::string_view text, std::string_view,
                                                  bool) { logs.emplace_back(text); });
        // The virtual clock moves only when Frame advances it, so waits such as a long press last
        // the same number of frames on any machine.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // The templates are laid out for 1280 x 720 units on a screen of that size.
        root = Vek::Testing::CreateUiScreen({1280.f, 720.f}, 720);

        LoadTexts();
        std::vector<std::string> problems;
        // A malformed row in the table above is reported here, not later as a menu that fails to
        // open.
        table = UI::MenuConfigTable::ParseCsvText(kMenuCsv, &problems);
        EXPECT_TRUE(problems.empty());

        // The packet manager keeps working on these fixture members, with a recording sender in
        // place of a connection, so nothing leaves the process.
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);

        // The shipped templates as the build compiled them; the feature windows the
        // tests open below the HUD are bare full-screen windows.
        templates = std::make_unique<UI::AssetWindowTemplateSource>([](const std::string& name, auto done) {
            std::string bytes =
                ReadFileText(std::string(VEK_BINARY_DIR) + "/content/ui/windows/" + name + ".bytes");
            // No compiled file means a feature window of the tests. For the name City this
            // compiles a template with the prefab UI/Test/City whose root holds just a panel and a
            // window component.
            if (bytes.empty()) {
                std::string error, asset;
                bytes = UI::CompileWindowTemplate(
                    R"({"prefab": "UI/Test/)" + name + R"(", "root": {"name": ")" + name +
                        R"(", "components": [{"type": "UIPanel"}, {"type": "Vek.Module.UI.Window"}]}})",
                    name, &asset, &error);
            }
            // Empty bytes, when the fallback did not compile either, are passed on as a null asset
            // instead of an empty one.
            done(name, bytes.empty() ? nullptr : std::make_shared<Engine::TextAsset>(name, bytes));
        });
        // Component types have to be registered before a window is built, since templates refer to
        // them by name.
        UI::UiWiring::RegisterTemplateComponents();
        RegisterHudTemplateComponents();

        modules = std::make_unique<UI::ModuleManager>();
        menus = GameObject::Create("MenuManager")->AddComponent<UI::MenuManager>();
        // Provider, template source and progress are set before Initialize and before any menu is
        // opened. The table is looked up at each call, while the other two are plain pointers to
        // members of this fixture.
        menus->menuConfigProvider = [this] { return table.get(); };
        menus->templateSource = templates.get();
        menus->progress = &progress;
        modules->Initialize(menus);
        menus->Initialize();

        // The signal is static and outlives the test, so the listener is kept by id and removed in
        // TearDown. Message ids are collected in the order they are raised.
        sysmsgListener_ = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs, Core::SysmsgOk, Core::SysmsgClose) { sysmsgs.push_back(id); });
    }

    // The configuration manager takes its bundle here; then the HUD is wired and its
    // service initialised.
    void Start(const Bundle& bundle) {
        Engine::AssetPtr asset = bundle.Asset();
        config = GameObject::Create("ConfigManager")->AddComponent<Core::ConfigManager>();
        // The loader holds the asset by shared pointer, so the bundle passed in may be a
        // temporary. It calls back at once with the same asset for any name, which lets Initialize
        // read the tables without running frames.
        config->assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        config->Initialize();
        hud = std::make_unique<HudWiring>(HudWiringInputs{.menus = menus,
                                                          .config = config,
                                                          .packets = &packets,
                                                          .time = nullptr,
                                                          .userData = &user,
                                                          .currencyChange = &currencyChange,
                                                          .infoInit = &infoInit,
                                                          .infoChange = &infoChange,
                                                          .voucherChange = &voucherChange,
                                                          .openVipPanel = [this] { ++vipPanelOpens; }});
        // The allowance is read from the fixture at each call, so a test can change it after
        // Start. It is supplied before the service is initialised.
        hud->Service().vipStaminaBuyCount = [this] { return allowance; };
        hud->Service().Initialize();
    }

    // Constants 18 (stamina per purchase) and 20 (stamina maximum) and the price rows.
    // Price rows as (which purchase, price).
    static Bundle DemoBundle(const std::vector<std::pair<std::int32_t, std::int32_t>>& priceRows) {
        // Passing no price rows still writes an empty buy_stamina table, which is enough for tests
        // that never look at a price.
        std::vector<Core::PB::BuyStaminaConfig> prices;
        for (auto [times, price] : priceRows) prices.push_back(Price(times, price));
        std::vector<Core::PB::ConstVarsConfig> consts;
        consts.push_back(Const(18, 60));
        consts.push_back(Const(20, 120));
        consts.push_back(Const(28, 1));
        consts.push_back(Const(29, 300));
        Bundle bundle;
        bundle.Table("const_vars", consts).Table("buy_stamina", prices);
        return bundle;
    }

    void TearDown() override {
        // Listeners that capture this fixture must not outlast it. The wiring goes next, while the
        // manager objects it points to still live in the scene; the scene goes before the template
        // source that its menu manager points to.
        Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener_);
        hud.reset();
        scene.reset();
        templates.reset();
        modules.reset();
        UI::MUIRootModel::Forget();
        Engine::EngineLog::RemoveListener(logListener_);
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // Loads the texts the HUD looks up by number, one key;value pair per line, so expected strings
    // in the tests come from here. Text 123 and the counts, for example, make "Purchases today:
    // 2/5".
    static void LoadTexts() {
        std::string text;
        for (auto [key, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"87", " x"},
                                                                        {"123", "Purchases today: "},
                                                                        {"314", " until full"},
                                                                        {"317", "Bought today: "},
                                                                        {"308", "W"},
                                                                        {"318", "Stamina is full"},
                                                                        {"344", "Gained "},
                                                                        {"371", "Wei"},
                                                                        {"372", "Shu"},
                                                                        {"373", "Wu"}})
            text += std::string(key) + ";" + value + "\n";
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, text);
    }

    // The clock moves first, so each frame runs at its new time. At 60 frames a second, 30 frames
    // are half a second and 9 are 0.15 seconds.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    // Opening takes a few frames to finish, so visibility is checked only after three. A menu that
    // does not open fails here with its id.
    void OpenNow(int id) {
        menus->OpenMenu(id);
        Frame(3);
        ASSERT_TRUE(menus->CheckMenuVisible(id)) << "menu " << id;
    }
    // Hands a message to the packet manager as if it had arrived on the main socket, so it takes
    // the same path to its handlers.
    template <class M>
    void Deliver(M message) {
        packets.Handle(Core::SocketId::Main,
                       Core::NetObject{std::make_shared<M>(std::move(message)), nullptr});
    }
    // Bodies of the frames sent with this opcode, decoded.
    template <class M>
    std::vector<M> Sent(int opcode) const {
        // Frames keep their sending order and other opcodes are skipped. The caller has to pair
        // the opcode with its own message type; a body that does not decode fails the test but
        // still adds an entry.
        std::vector<M> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != opcode) continue;
            M message;
            EXPECT_TRUE(Core::PB::Decode(message, frame.body)) << "frame 0x" << std::hex << opcode;
            out.push_back(std::move(message));
        }
        return out;
    }
    // Both accessors go through the wiring, which is null until Start has run.
    MainUIService& Service() { return hud->Service(); }
    MainUIModel& Model() { return hud->Service().Model(); }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    // The raw pointers here and below refer to objects in the scene, so they are valid only until
    // TearDown resets it; config stays null until Start.
    GameObject* root = nullptr;
    std::unique_ptr<UI::MenuConfigTable> table;
    std::unique_ptr<UI::AssetWindowTemplateSource> templates;
    std::unique_ptr<UI::ModuleManager> modules;
    UI::MenuManager* menus = nullptr;
    Core::ConfigManager* config = nullptr;
    OpenProgress progress;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    // Declared after the sockets, sender, flow and login it is given, so it is destroyed before
    // them.
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    Core::UserData user;
    Core::UserCurrencyChangeSignal currencyChange;
    Core::UserInfoInitSignal infoInit;
    Core::UserInfoChangeSignal infoChange;
    Core::UserVoucherChangeSignal voucherChange;
    // Purchases allowed per day; the 5 in "2/5" comes from here.
    std::int32_t allowance = 5;
    // Counts calls of the openVipPanel callback given to the wiring, since no real panel exists in
    // these tests.
    int vipPanelOpens = 0;
    std::unique_ptr<HudWiring> hud;
    std::vector<int> sysmsgs;
    std::vector<std::string> logs;

private:
    int logListener_ = 0;
    Engine::ListenerId sysmsgListener_ = 0;
};

} // namespace Vek::Module::MainUI::Testing
