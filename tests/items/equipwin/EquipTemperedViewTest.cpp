// The tempering window's rows and locks: an empty refine place makes no row and takes no
// bit of the lock mask, a grade locks as many rows as its constant allows (message 319
// past that), the gold shown follows the locks, and the pending rows' arrows compare
// colour first, then value, with no arrow on a row at its top. Shown again, the window
// starts with no lock. The temper page without a piece shows neither name nor battle point.

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "items/equipment/EquipmentItem.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/EquipTemperTab.h"
#include "items/equipwin/EquipTemperedView.h"
#include "player/props/Prop.h"
#include "tests/data/config/ConfigTestSupport.h"

#include <gtest/gtest.h>

#include <deque>

namespace Vek::Module::Inventory {
namespace {

using Core::Testing::Const;

// One refine place of a test piece; its colour and top mark go into a config row, its value into
// the attribute.
struct RefinePlace {
    int color;
    double value;
    bool max;
};

// Builds the real window from bare objects, with a small constants table and a service that
// records message ids in place of showing them. Tests drive it through InitView and OnLockClick
// and read the rows, labels and mask back.
class EquipTemperedViewTest : public ::testing::Test {
protected:
    EquipTemperedViewTest() {
        scene->MakeActive();
        config = Engine::GameObject::Create("ConfigManager")->AddComponent<Core::ConfigManager>();
        std::vector<Core::PB::ConstVarsConfig> constants;
        // The gold by number of locks: 10 with none, 20 with one. The 40 for two locks is not
        // reached, as the pieces here allow one.
        constants.push_back(Const(652, {10, 20, 40}));
        // The lock limits; the grade-6 pieces of these tests get 1.
        constants.push_back(Const(653, {1, 2}));
        const auto bundle = Core::Testing::BundleBuilder().Table("const_vars", constants).Asset();
        // Answers within the call, so the constants are loaded when Initialize returns and no
        // frame has to run. It must be set before Initialize.
        config->assetLoader = [bundle](const std::string& name, bool, auto callback) {
            callback(name, bundle);
        };
        config->Initialize();
        services.configs = config;
        services.showMessage = [this](int id) { messages.push_back(id); };
        // A shared pointer to a member of this fixture, set before the view is created and cleared
        // in the destructor.
        EquipServices::current = &services;

        Engine::GameObject* window = Engine::GameObject::Create("EquipTemper");
        Engine::GameObject::Create("Current", window)->AddComponent<Engine::UIGrid>();
        Engine::GameObject::Create("Pending", window)->AddComponent<Engine::UIGrid>();
        Engine::GameObject::Create("LockConsumeLabel", window)->AddComponent<Engine::UILabel>();
        Engine::GameObject* row = Engine::GameObject::Create("RowTemplate", window);
        for (const char* sprite : {"Lock", "Icon"})
            Engine::GameObject::Create(sprite, row)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("Label", row)->AddComponent<Engine::UILabel>();
        for (const char* mark : {"Up", "Down", "Max"})
            Engine::GameObject::Create(mark, row)->AddComponent<Engine::UIWidget>();
        // Added after the row's children, as the view is added after the whole window, so that the
        // named objects exist by then.
        row->AddComponent<EquipTemperedProp>();
        view = window->AddComponent<EquipTemperedView>();
    }
    ~EquipTemperedViewTest() override {
        EquipServices::current = nullptr;
        // The scene is declared first and would otherwise be destroyed last. Resetting it here
        // ends the view and its rows while the config rows and services they may point to still
        // exist.
        scene.reset();
    }

    // A grade-6 piece of three refine places a group; a missing place is empty.
    std::shared_ptr<EquipmentItem> Piece(const std::vector<std::optional<RefinePlace>>& places) {
        auto piece = std::make_shared<EquipmentItem>();
        // The config row is one member shared by the pieces of a test, so a different grade set
        // here would change them all.
        equipmentRow.grade(kGrade);
        piece->eqConfig = &equipmentRow;
        // Three places make a group: places beyond the third are the pending ones.
        piece->propMaxNum = 3;
        for (const auto& place : places) {
            if (!place) {
                // An empty place fills both lists with their default entries, so an index means
                // the same place in each.
                piece->props.push_back(Props::Prop::GetDefault());
                piece->refinepropConfig.push_back(EquipmentItem::DefaultRefine());
                continue;
            }
            // The piece keeps this row's address. A deque's emplace_back leaves earlier elements
            // where they are, while a growing vector would move them and leave the pointers
            // dangling.
            Core::PB::EquipRefineConfig& refine = refineRows.emplace_back();
            refine.color(place->color);
            refine.isMax(place->max ? 1 : 0);
            piece->props.push_back(Props::Prop::CreateInstance(kAttack, place->value));
            piece->refinepropConfig.push_back(&refine);
        }
        return piece;
    }
    // Reads the child's own switch, whether or not its parents are active.
    static bool Shown(const EquipTemperedProp* row, const char* child) {
        return row->GetGameObject()->FindChild(child)->ActiveSelf();
    }
    std::string LockGold() const {
        return view->GetGameObject()->GetComponentAt<Engine::UILabel>("LockConsumeLabel")->text();
    }

    static constexpr int kGrade = 6, kAttack = 3;
    std::unique_ptr<Engine::Scene> scene = std::make_unique<Engine::Scene>();
    Core::ConfigManager* config = nullptr;
    EquipServices services;
    std::vector<int> messages;
    Core::PB::EquipmentConfig equipmentRow;
    std::deque<Core::PB::EquipRefineConfig> refineRows; // rows keep their places
    EquipTemperedView* view = nullptr;
};

TEST_F(EquipTemperedViewTest, AnEmptyPlaceMakesNoRowAndTakesNoBitOfTheLockMask) {
    view->InitView(Piece({RefinePlace{3, 20, false}, std::nullopt, RefinePlace{4, 40, false}}));
    ASSERT_EQ(view->OldProps().size(), 2u);
    EXPECT_TRUE(view->NewProps().empty()) << "no pending group";
    EXPECT_EQ(LockGold(), "10");
    // Index 1 is the place with colour 4, the third of the piece, because rows are counted without
    // the gap. A mask built from places would give 0b100 instead of 0b10.
    view->OldProps()[1]->OnLockClick();
    EXPECT_TRUE(view->OldProps()[1]->locked);
    EXPECT_EQ(view->LockMask(), 0b10u) << "the second shown row, though it is the third place";
    EXPECT_EQ(LockGold(), "20");
}

TEST_F(EquipTemperedViewTest, AGradeLocksAsManyRowsAsItsConstantAllows) {
    view->InitView(Piece({RefinePlace{3, 20, false}, RefinePlace{4, 40, false}, RefinePlace{5, 60, false}}));
    // This reference is good as long as InitView is not called again, which makes the rows anew.
    const TemperRows& rows = view->OldProps();
    ASSERT_EQ(rows.size(), 3u);
    rows[0]->OnLockClick();
    // The limit is already used up by row 0, so this click changes nothing but the message list.
    rows[1]->OnLockClick();
    EXPECT_FALSE(rows[1]->locked) << "grade 6 locks one row";
    EXPECT_EQ(messages, std::vector<int>{319});
    EXPECT_EQ(view->LockNum(), 1);
    // A second click on a locked row unlocks it. The count falls to 0, so row 1 can now take the
    // lock, and no further message is sent.
    rows[0]->OnLockClick();
    rows[1]->OnLockClick();
    EXPECT_TRUE(rows[1]->locked) << "unlocking gives the lock back";
    EXPECT_EQ(view->LockMask(), 0b10u);
    EXPECT_EQ(messages.size(), 1u);
}

// The window is reused: shown again, its rows are made unlocked, and so the gold and the
// lock limit start from no lock.
TEST_F(EquipTemperedViewTest, ShownAgainTheWindowCountsNoLocks) {
    const auto piece = Piece({RefinePlace{3, 20, false}, RefinePlace{4, 40, false}});
    view->InitView(piece);
    view->OldProps()[0]->OnLockClick();
    ASSERT_EQ(view->LockNum(), 1);
    view->InitView(piece);
    EXPECT_EQ(view->LockNum(), 0);
    EXPECT_EQ(LockGold(), "10");
    // Fetched again after the second InitView, since a row kept from before would no longer be the
    // one shown. A lock left over in the count would make this click send the message.
    view->OldProps()[1]->OnLockClick();
    EXPECT_TRUE(view->OldProps()[1]->locked) << "grade 6 still has its one lock";
    EXPECT_TRUE(messages.empty());
}

TEST_F(EquipTemperedViewTest, PendingArrowsCompareColourThenValueAndSkipTopRows) {
    const RefinePlace current{5, 60, false};
    struct Case {
        RefinePlace pending;
        bool up, down;
        const char* why;
    };
    const Case cases[] = {
        {{4, 80, false}, true, false, "a lower colour with a higher value goes up"},
        {{6, 10, false}, true, false, "a higher colour goes up whatever its value"},
        {{4, 10, false}, false, true, "a lower colour and value goes down"},
        {{4, 10, true}, false, false, "a row at its top shows no arrow"},
    };
    for (const Case& c : cases) {
        // Six places make two groups: the first three are current, the last three pending. Rows
        // are compared by position, and since the three pairs are alike, checking row 0 is enough.
        view->InitView(Piece({current, current, current, c.pending, c.pending, c.pending}));
        ASSERT_EQ(view->NewProps().size(), 3u);
        EXPECT_EQ(Shown(view->NewProps()[0], "Up"), c.up) << c.why;
        EXPECT_EQ(Shown(view->NewProps()[0], "Down"), c.down) << c.why;
    }
}

TEST_F(EquipTemperedViewTest, TheTemperPageWithoutAPieceHidesItsNameAndBattlePoint) {
    Engine::GameObject* page = Engine::GameObject::Create("Page2");
    for (const char* label : {"Name", "BattlePoint", "BattlePointText", "Unarmed"})
        Engine::GameObject::Create(label, page)->AddComponent<Engine::UILabel>();
    auto* tab = page->AddComponent<EquipTemperTab>();
    // A null piece is valid input and means that there is nothing to temper; the page then shows
    // its Unarmed label instead.
    tab->Source(nullptr);
    for (const char* label : {"Name", "BattlePoint", "BattlePointText"})
        EXPECT_FALSE(page->FindChild(label)->ActiveSelf()) << label;
    EXPECT_TRUE(page->FindChild("Unarmed")->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Inventory
