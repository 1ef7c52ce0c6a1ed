// The spell window: with spells in states 2, 2, 1, 0 it shows the ready spell first
// and the released ones by id descending, each card in its state's look; releasing
// the ready spell plays its card's clip, after which the list is rebuilt with the
// next spell in front and the surplus card hidden, not destroyed. The card template the
// window keeps waits for no wiring.

#include "core/Hook.h"
#include "engine/ui/Animation.h"
#include "heroes/redheroview/RedHeroSpellPanel.h"
#include "tests/heroes/redheroview/RedHeroViewKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Puts spells into chosen states through the manager's spell line, builds the window around one
// card template and checks the cards it lists. Words must run before MakePanel, because the panel
// takes its list from those states. After that a test changes a state through the same line and
// follows the card's clip to the rebuilt list.
class SpellPanelTest : public RedHeroViewFixture {
protected:
    // The position in the list decides the spell: states[0] belongs to spell 1. State and id
    // travel in one number, the state above the low eight bits, so spell 3 in state 1 is 1 × 256 +
    // 3 = 259.
    void Words(const std::vector<int>& states) {
        // Clears earlier states first, so the spells hold just what is given here.
        manager.Clean();
        RedHeroSpellLine& line = manager.spellLine();
        for (std::size_t i = 0; i < states.size(); ++i)
            line.resetSpellIndex(static_cast<std::uint32_t>(states[i]) << 8 |
                                 static_cast<std::uint32_t>(i + 1));
    }
    RedHeroSpellPanel* MakePanel() {
        using Engine::GameObject;
        root = GameObject::Create("RedHeroSpellPanel");
        root->SetActive(false);
        GameObject::Create("grid", root);
        GameObject* card = GameObject::Create("preObj", root);
        for (const char* label : {"titleText", "desText"}) Node(card, label)->AddComponent<Engine::UILabel>();
        for (const char* part : {"buttonObj", "infoImageObj", "animationObj", "infoText"}) Node(card, part);
        card->AddComponent<RedHeroSpellItem>();
        auto* clip = card->AddComponent<Engine::Animation>();
        clip->clipName = RedHeroSpellItem::kClip;
        // A clip that started by itself would make the later check for a playing clip meaningless.
        clip->playAutomatically = false;
        auto* panel = root->AddComponent<RedHeroSpellPanel>();
        root->SetActive(true);
        // One frame passes before the panel is handed out, so tests can read its cards at once.
        scene.RunFrame();
        return panel;
    }
    std::vector<std::string> ShownTitles(const RedHeroSpellPanel& panel) const {
        std::vector<std::string> titles;
        // The panel may hold hidden cards, so only active ones count, in the panel's order.
        for (const RedHeroSpellItem* item : panel.items())
            if (item->GetGameObject()->ActiveSelf())
                titles.push_back(LabelText(item->GetGameObject(), "titleText"));
        return titles;
    }

    Engine::GameObject* root = nullptr;
};

TEST_F(SpellPanelTest, TheReadySpellLeadsTheReleasedOnesByIdDescending) {
    Words({2, 2, 1, 0});
    RedHeroSpellPanel* panel = MakePanel();
    const std::vector<std::string> titles = ShownTitles(*panel);
    EXPECT_EQ(titles, (std::vector<std::string>{"spell 3", "spell 2", "spell 1"}));
    // Spell 4 is in state 0 and gets no card while spell 3 is ready.
    ASSERT_EQ(panel->items().size(), 3u);
    EXPECT_EQ(panel->items()[0]->source()->id(), 3);
    EXPECT_EQ(panel->items()[1]->source()->id(), 2);
    EXPECT_EQ(panel->items()[2]->source()->id(), 1);
    EXPECT_TRUE(ChildShown(panel->items()[0]->GetGameObject(), "buttonObj"));
    EXPECT_FALSE(ChildShown(panel->items()[1]->GetGameObject(), "buttonObj"));
    EXPECT_TRUE(ChildShown(panel->items()[1]->GetGameObject(), "infoImageObj"));
}

TEST_F(SpellPanelTest, AReleasePlaysTheCardsClipThenRebuildsTheList) {
    Words({2, 2, 1, 0});
    RedHeroSpellPanel* panel = MakePanel();
    RedHeroSpellItem* ready = panel->items()[0];
    // Writes state 2 for spell 3, the ready one, which releases it.
    manager.spellLine().resetSpellIndex(2u << 8 | 3u);
    auto* clip = ready->GetGameObject()->GetComponent<Engine::Animation>();
    EXPECT_TRUE(clip->isPlaying()) << "the released card plays its clip";
    EXPECT_EQ(ready->source()->id(), 3) << "the list waits for the clip";
    // Ends the clip by hand, so no time has to pass. Spell 3 now counts as released and spell 4
    // moves to the front, which makes four cards.
    clip->onClipEnd();
    EXPECT_EQ(panel->items()[0]->source()->id(), 4) << "the next spell in front";
    EXPECT_EQ(panel->items().size(), 4u);
}

TEST_F(SpellPanelTest, TheCardTemplateLeavesNoHookUnplugged) {
    Words({2, 1});
    MakePanel();
    // Lists unplugged hooks by name whatever their owner, so the prefix narrows the check to the
    // card's own.
    for (const std::string& hook : Core::Hooks::Unplugged())
        EXPECT_FALSE(hook.starts_with("RedHeroSpellItem.")) << hook;
}

} // namespace
} // namespace Vek::Module::Hero::Testing
