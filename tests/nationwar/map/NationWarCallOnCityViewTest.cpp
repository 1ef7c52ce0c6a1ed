// The call window of a city: which call it shows, the own country's SOS, and its buttons
// in the thousand-people war.

#include "NationWarTestKit.h"

#include "engine/ui/UILabel.h"
#include "nationwar/map/NationWarCallOnCityView.h"
#include "ui/text/Localized.h"

namespace Vek::Module::NationWar::Testing {
namespace {

// Gives a city different calls and checks which one its window picks and which text or buttons it
// shows. SetUp enters the war with two cities and builds the window from named children; the tests
// then put calls on city 2 and pass that city to the view. Calls run on the fixture's virtual
// clock, so a test lets one lapse by advancing time. No frames run here: after each change a test
// calls Update, UpdatePanel or DeferShow itself.
class NationWarCallOnCityViewTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        Enter({{1, 1, 3, 0, 0, 0, 0}, {2, 1, 2, 0, 0, 0, 0}}, 1);
        root = Engine::GameObject::Create("NationWarCallOnCity", worldObject);
        Engine::GameObject* exist = Engine::GameObject::Create("existCall", root);
        Engine::GameObject::Create("labelRank", exist)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("labelLeftTime", exist)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("nExistCall", root)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("callBtn", root);
        Engine::GameObject::Create("groupBtn", root);
        view = root->AddComponent<NationWarCallOnCityView>();
    }
    // The call is always for city 2, and its time starts counting when it is made.
    CallPtr Call(int type, int seconds, int country = 0) {
        auto call = std::make_shared<NationWarCallVO>();
        call->type = type;
        call->countryId = country;
        call->cityId = 2;
        call->playerName = "Bo";
        call->leftTime.Set(seconds);
        return call;
    }
    Engine::GameObject* root = nullptr;
    NationWarCallOnCityView* view = nullptr;
};

TEST_F(NationWarCallOnCityViewTest, TheCallComesBeforeTheGroupCallWhichTakesOverWhenTheCallRunsOut) {
    // After 2 seconds only the first call has run out; the group call still has 58 left.
    City(2).callVO = Call(0, 2);
    City(2).groupVO = Call(1, 60);
    view->SetCityData(model->GetNationWarCity(2), 0);
    EXPECT_EQ(view->source, City(2).callVO);
    EXPECT_TRUE(view->callShown);
    EXPECT_TRUE(root->FindChild("existCall")->ActiveSelf());
    clock->Advance(2);
    view->Update();
    EXPECT_EQ(view->source, City(2).groupVO) << "at the next frame";
}

TEST_F(NationWarCallOnCityViewTest, TheOwnCountrysSosShowsItsOwnLineAndNoCallAnother) {
    City(2).sosVO = Call(2, 60, 0);
    view->SetCityData(model->GetNationWarCity(2), 1);
    EXPECT_EQ(view->source, City(2).sosVO);
    EXPECT_FALSE(view->callShown);
    EXPECT_EQ(view->noCallText, Utils::Localized::Instance().Replace(NationWarCallOnCityView::kOwnSos));
    // The new SOS is put on the city alone, so UpdatePanel has to read the city's calls afresh and
    // not rely on the source it chose before.
    City(2).sosVO = Call(2, 60, 1);
    view->UpdatePanel();
    EXPECT_TRUE(view->callShown) << "another country asks for help";
    // City 1 holds no call, so the source left from city 2 must be cleared too.
    view->SetCityData(model->GetNationWarCity(1), 0);
    EXPECT_EQ(view->source, nullptr);
    EXPECT_EQ(view->noCallText, Utils::Localized::Instance().Replace(NationWarCallOnCityView::kNoCall));
}

TEST_F(NationWarCallOnCityViewTest, TheThousandPeopleWarHidesTheGroupButtonAndCentresTheCall) {
    view->SetCityData(model->GetNationWarCity(2), 0);
    unionService.thpStage = ThousPeopleStage::Open;
    view->DeferShow();
    EXPECT_FALSE(root->FindChild("groupBtn")->ActiveSelf());
    EXPECT_FLOAT_EQ(root->FindChild("callBtn")->LocalPosition().x, 0.f);
    unionService.thpStage = ThousPeopleStage::Close;
    // Reopening the button is not enough: the call button must also return from the centre to 129,
    // since the same window is shown again after the stage changes.
    view->DeferShow();
    EXPECT_TRUE(root->FindChild("groupBtn")->ActiveSelf());
    EXPECT_FLOAT_EQ(root->FindChild("callBtn")->LocalPosition().x, 129.f);
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
