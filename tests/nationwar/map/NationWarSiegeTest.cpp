// The city battle screen: a match goes out at once unless the player is tired and
// protected, when the clearing cost is asked instead; a city change forgets the target.

#include "NationWarTestKit.h"
#include "nationwar/map/NationWarSiege.h"

namespace Vek::Module::NationWar::Testing {
namespace {

class NationWarSiegeTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        // The own unit in city 2: a neutral city with its guards and six Wei players.
        Enter({{1, 1, 1, 0, 0, 0, 0}, {2, 0, 6, 0, 0, 12, 0}}, 2);
        Engine::GameObject* object = Engine::GameObject::Create("NationWarSiege", worldObject);
        screen = object->AddComponent<NationWarSiege>();
        screen->world = world;
    }
    int Matches() {
        packets.Update();
        int count = 0;
        for (const auto& frame : sender.frames) {
            count += frame.opcode == 0x816;
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        }
        packets.Update();
        return count;
    }
    NationWarSiege* screen = nullptr;
};

TEST_F(NationWarSiegeTest, AMatchGoesOutUnlessThePlayerIsTiredAndProtected) {
    ASSERT_GT(model->siegeModel->GetEnemeyCount(), 0);
    struct Case {
        int tired;
        bool protectedFlag;
        bool sent;
    } const cases[] = {{0, true, true}, {30, false, true}, {30, true, false}};
    for (const Case& c : cases) {
        messages.clear();
        sender.frames.clear();
        model->selfPlayerVO->tiredCD.Set(c.tired);
        model->selfPlayerVO->isTiredProtected = c.protectedFlag;
        screen->OnClickRandomButton();
        EXPECT_EQ(Matches(), c.sent ? 1 : 0) << c.tired << c.protectedFlag;
        EXPECT_EQ(messages, c.sent ? std::vector<int>{} : std::vector<int>{514})
            << c.tired << c.protectedFlag;
    }
}

TEST_F(NationWarSiegeTest, ACityChangeForgetsTheTarget) {
    screen->Show();
    screen->selectedEnemy = 1;
    model->siegeModel->OnCityChange();
    EXPECT_EQ(screen->selectedEnemy, -1);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
