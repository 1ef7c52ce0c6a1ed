/*
 * Runs the crawler's whole tours: the home city, the heroes, the bag and the window on top. Each
 * Guide call sets the time scale itself and leaves the clicking to later frames, so the tests
 * build the interface first, start the run and then let time pass. Click counts show what was
 * visited, and the global time scale shows whether the run put it back to 1 at its end.
 */
#include "tests/devtools/crawler/CrawlerKit.h"

#include "engine/ui/UILabel.h"
#include "widgets/icons/HeadIcon.h"

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

class CrawlerRunsTest : public CrawlerFixture {
protected:
    // The home city: three places and the travelling merchant, none with option buttons.
    std::vector<GameObject*> City() {
        // The object names and their nesting matter, as the crawler is handed no pointers to the
        // places.
        GameObject* city = GameObject::Create("ImperialCity", windows);
        GameObject* map = GameObject::Create("Map", city);
        GameObject* places = GameObject::Create("StructureContainer", map);
        std::vector<GameObject*> visited;
        for (int i = 0; i < 3; ++i)
            visited.push_back(Counted(GameObject::Create("Place" + std::to_string(i), places)));
        // The merchant stands in a different container, and its clickable part is the child
        // "Horse". It is returned last, at index 3, matching its turn in the run.
        GameObject* merchant = GameObject::Create("Merchant", GameObject::Create("AnimContainer", map));
        visited.push_back(Counted(GameObject::Create("Horse", merchant)));
        return visited;
    }

    // The hero's name is the text of a child label, separate from the object's name, so two heads
    // can show the same hero.
    GameObject* Head(GameObject* parent, const std::string& object, const std::string& hero) {
        GameObject* head = GameObject::Create(object, parent);
        GameObject::Create("heroName", head)->AddComponent<Engine::UILabel>()->text(hero);
        head->AddComponent<CommonUI::HeadIcon>();
        return Counted(head);
    }
};

TEST_F(CrawlerRunsTest, TheHomeCityRunVisitsThePlacesInItsRangeWithTheMerchantLast) {
    const std::vector<GameObject*> places = City();
    // The range counts from 0 and includes both ends: 2 to 3 takes the third place and the
    // merchant.
    crawler->StartStructure = 2;
    crawler->EndStructure = 3;
    crawler->GuideImperialCity();
    Seconds(30);
    EXPECT_EQ(Clicks(places[0]), 0);
    EXPECT_EQ(Clicks(places[1]), 0);
    EXPECT_EQ(Clicks(places[2]), 1) << "a place without option buttons is clicked once";
    EXPECT_EQ(Clicks(places[3]), 1) << "the merchant is the fourth place";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.f) << "the run ends at the normal time scale";
}

TEST_F(CrawlerRunsTest, TheHeroRunClicksEveryHeadThenOnlyHeadsOfNamesNotSeenBefore) {
    CrawlerProbeWindow* window = AddWindow("HeroList");
    GameObject* guan = Head(window->GetGameObject(), "Head0", "Guan Yu");
    GameObject* zhang = Head(window->GetGameObject(), "Head1", "Zhang Fei");
    GameObject* twin = Head(window->GetGameObject(), "Head2", "Guan Yu");
    crawler->GuideAllHero();
    Seconds(60);
    // One click comes from the pass over all heads and one from the pass over new names. The twin
    // repeats "Guan Yu", so it gets just the first.
    EXPECT_EQ(Clicks(guan), 2);
    EXPECT_EQ(Clicks(zhang), 2);
    EXPECT_EQ(Clicks(twin), 1) << "the first filter drops a name seen before";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), crawler->timeScale) << "the hero run leaves the time scale";
}

TEST_F(CrawlerRunsTest, TheBagRunEndsAtItsFirstEmptySlot) {
    CrawlerProbeWindow* window = AddWindow("ItemPack");
    GameObject* slots = GameObject::Create(
        "IconContain", GameObject::Create("Items", GameObject::Create("Grid", window->GetGameObject())));
    GameObject* full = Counted(GameObject::Create("Icon0", slots));
    GameObject* empty = Counted(GameObject::Create("Icon1", slots));
    // An inactive icon stands for an empty slot, and the run stops there.
    empty->SetActive(false);
    crawler->GuideAllItem();
    // Checked before any frame runs: the bag run sets its own scale of 5 at the start.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 5.f);
    Seconds(2);
    EXPECT_EQ(Clicks(full), 1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.f);
}

TEST_F(CrawlerRunsTest, TheWindowOnTopRunDoesNothingWithoutAWindow) {
    crawler->GuideThisView();
    // Without a window the run ends early, after setting the time scale and without putting it
    // back.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), crawler->timeScale);
    CrawlerProbeWindow* window = AddWindow("Top");
    GameObject* close = AddButton(window->GetGameObject(), "Close", window, "OnClose");
    crawler->GuideThisView();
    Seconds(10);
    EXPECT_EQ(Clicks(close), 1);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.f);
}

} // namespace
} // namespace Vek::Module::DevTools
