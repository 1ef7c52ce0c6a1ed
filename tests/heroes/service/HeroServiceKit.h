#pragma once
// A hero service over the small hero tables: hero 4 leads bond 1 with hero 1 and
// equipment bond 2 of items 3001 and 3002; the bond, legend and step-up lines are
// plugged; a recording packet manager takes the requests; the system messages, drawn
// cards and line signals are recorded.

#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/upstep/HeroUpstepModel.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/Codec.h"
#include "proto/HeroYokeConfig.h"
#include "proto/RequestTable.h"
#include "proto/S_Hero_Change_0x121.h"
#include "proto/S_Hero_Info_0x120.h"
#include "startup/AppSignals.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/net/NetTestKit.h"

#include <map>
#include <memory>
#include <vector>

namespace Vek::Module::Hero::Testing {

// The hero's state as the server sends it. A hero in kExit has left the team: it stays in the
// roster but gets no bonds.
inline constexpr std::uint32_t kIdle = 0, kFight = 1, kExit = 2;

class HeroServiceFixture : public HeroTablesFixture {
protected:
    // The base class builds the tables in its own constructor, so the bond rows have to go in
    // through this callback. AddBonds is static because the fixture's own members do not exist yet
    // at that point.
    HeroServiceFixture() : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddBonds(bundle); }) {
        // The lines are plugged before any hero is made, since tests expect each hero to come with
        // its bond, legend and step-up models.
        HeroYokeModel::Plug();
        HeroLegendModel::Plug();
        HeroUpstepModel::Plug();
        UserHeroData::instance = &roster;
        IHeroItems::Plug(worn);
        // The packet manager gets the fakes and the recording sender, so requests end up in
        // sender.frames instead of on a network.
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        service.userHeroData = &roster;
        service.yokeManager = &bonds;
        service.heroGrogshopModel = &tavern;
        service.signals.goldheroStageChange = gold;
        service.signals.heritage = heritage;
        service.ports.showSystemMessage = [this](int id) { messages.push_back(id); };
        service.lines().showDrawnCards = [this](const std::vector<int>& cards) { drawn.push_back(cards); };
        service.lines().darkheroStageChange2 = dark2;
        gold->AddListener([this](int uid, int stage) { goldStages.emplace_back(uid, stage); });
        // The base class has built the tables by now, so the bonds can be set up. Initialize comes
        // last, when each pointer, signal and port above is in place.
        bonds.initYoke();
        service.Initialize();
    }
    ~HeroServiceFixture() override {
        // The service shuts down while the roster and the item source are still plugged; the
        // global pointers are cleared only after that. Left set, they would point into a destroyed
        // fixture during the next test.
        service.Cleanup();
        service.Logout();
        UserHeroData::instance = nullptr;
        IHeroItems::Plug(nullptr);
        HeroGrowthLines::makeYoke = nullptr;
        HeroGrowthLines::makeLegend = nullptr;
        HeroGrowthLines::makeUpstep = nullptr;
    }
    static void AddBonds(Core::Testing::BundleBuilder& bundle) {
        std::vector<PB::HeroYokeConfig> rows(2);
        rows[0].id(1);
        rows[0].type(1);
        rows[0].potential(100);
        rows[0].member1(4);
        // The leader's id 4 also stands in this list, yet the tests find hero 1 at the front of
        // the bond's MemberList.
        rows[0].member2 = {4, 1};
        rows[1].id(2);
        rows[1].type(2);
        rows[1].potential(100);
        rows[1].member1(4);
        rows[1].member2 = {3001, 3002};
        bundle.Table("yoke", rows);
    }

    // Answers for the item side with next to nothing: no prop items, a held count of 0 and made-up
    // names. Only the worn equipment can be set by a test.
    class WornItems final : public IHeroItems {
    public:
        ItemLists GetPropItems(std::uint32_t uid) override { return none_.GetPropItems(uid); }
        int HeldCount(int) const override { return 0; }
        BondItem TableItem(int itemId) const override {
            return {.id = itemId, .htmlName = "item" + std::to_string(itemId)};
        }
        std::vector<WornEquip> HeroEquipment(std::uint32_t uid) const override {
            // The method is const and a hero without an entry is normal, so it uses find and
            // returns an empty list.
            const auto found = worn.find(uid);
            return found == worn.end() ? std::vector<WornEquip>{} : found->second;
        }
        bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
        void UpdateFormationHero() override {}
        // Keyed by the hero's uid. Tests fill it before the message that needs it, as in
        // worn->worn[10].
        std::map<std::uint32_t, std::vector<WornEquip>> worn;

    private:
        NoHeroItems none_;
    };

    // Fields that are not set here keep their defaults, and a test adds the ones it is about.
    static PB::HeroData Data(std::uint32_t id, std::uint32_t uid, std::uint32_t state) {
        PB::HeroData data;
        data.id = id;
        data.uid = uid;
        data.state = state;
        return data;
    }
    // Only type and uid are set. A test sets the other fields one by one, since a field sent as 0
    // is not the same as a field left out.
    static PB::HeroChange Change(std::uint32_t type, std::uint32_t uid) {
        PB::HeroChange change;
        change.type = type;
        change.uid = uid;
        return change;
    }
    // Sends one change in a message of its own, so each call is one message for whatever counts
    // them.
    void Apply(PB::HeroChange change) {
        PB::S_Hero_Change_0x121 message;
        message.heros.push_back(std::move(change));
        service.OnHeroChange(message);
    }
    // Hero 10 (id 4) fights and leads the bonds, hero 11 (id 1) idles.
    void Login() {
        PB::S_Hero_Info_0x120 info;
        info.heros.push_back(Data(4, 10, kFight));
        info.heros.push_back(Data(1, 11, kIdle));
        service.OnHeroInfo(info);
    }
    void Login(PB::HeroData hero) {
        PB::S_Hero_Info_0x120 info;
        info.heros.push_back(std::move(hero));
        service.OnHeroInfo(info);
    }
    // Find's result is used unchecked, so the uid must belong to a hero that is in the roster.
    HeroVO& VO(std::uint32_t uid) { return *roster.Find(uid)->heroVO; }
    // Looks only at the bonds that hero 10 leads, so a test has to load hero 10 first.
    YokeVO& Bond(int id) { return *HeroYokeModel::Of(VO(10))->getYokeVO(id); }
    // Returns the requests of one opcode in the order they were sent. A frame that does not decode
    // fails the test but still takes its place in the list.
    template <class M>
    std::vector<M> Sent(int opcode) {
        std::vector<M> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != opcode) continue;
            EXPECT_TRUE(Core::PB::Decode(out.emplace_back(), frame.body));
        }
        return out;
    }

    // The service holds pointers to the roster, the managers and the packet manager. They are
    // declared before it and so are destroyed after it.
    UserHeroData roster;
    HeroYokeManager bonds;
    HeroGrogshopModel tavern;
    std::shared_ptr<WornItems> worn = std::make_shared<WornItems>();
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    std::shared_ptr<Core::GoldheroStageChangeSignal> gold =
        std::make_shared<Core::GoldheroStageChangeSignal>();
    std::shared_ptr<Core::HeritageSignal> heritage = std::make_shared<Core::HeritageSignal>();
    std::shared_ptr<Core::DarkHeroStageChangeSignal2> dark2 =
        std::make_shared<Core::DarkHeroStageChangeSignal2>();
    HeroService service;
    // The ports and listeners write into these lists through this. Each showDrawnCards call adds
    // one entry to drawn, and goldStages keeps pairs of uid and stage.
    std::vector<int> messages;
    std::vector<std::vector<int>> drawn;
    std::vector<std::pair<int, int>> goldStages;
};

} // namespace Vek::Module::Hero::Testing
