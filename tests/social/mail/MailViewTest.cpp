// The mailbox window over the mail service: the list, the selected mail, the take
// and take-all buttons, and the reward window in between a take and the new list.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/MailData.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Mail_Take_0x201.h"
#include "social/MailData.h"
#include "social/MailManager.h"
#include "social/MailPersist.h"
#include "social/mail/MailCell.h"
#include "social/mail/MailView.h"
#include "tests/login/LoginTestKit.h"
#include "tests/social/ChatFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Vek::Module::Mail {
namespace {

using Engine::GameObject;
using namespace Core;

// Plays mail lists and take replies into a real mail manager and checks what the mailbox window
// makes of them. A test opens a hand-built window, delivers packets, and advances a virtual clock
// frame by frame where the staggered entry matters. The manager's list change first gives each
// mail its template row and then reaches the window, which rebuilds its cells. The reward window
// is replaced by a stored callback, so a test decides when the player confirms. With a clip, the
// same window also shows which cells are enabled while the list scrolls.
constexpr std::int32_t kPlainRow = 1;
constexpr std::int32_t kStarredRow = 2;

// Builds one record as the server would send it. The uid becomes the mail's key and the time
// decides its place in the list. An item packs its id into the low 16 bits and its count above
// them: (2 << 16) | 17 is 131089, two of item 17, which the window shows as "x2" with that item's
// name.
PB::MailData Mail(std::uint32_t uid, std::uint32_t time, std::vector<std::uint64_t> items = {},
                  std::uint32_t typeId = kPlainRow) {
    PB::MailData mail;
    mail.uid = uid;
    mail.typeId = typeId;
    mail.time = time;
    mail.items = std::move(items);
    return mail;
}

class MailViewTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The virtual clock is installed before the scene exists, so no frame runs on real time. The
    // list listener is added here, ahead of any window a test opens.
    MailViewTest() {
        Chat::Testing::UseChatTexts();
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        plain.id(kPlainRow);
        plain.name("Notice");
        starred.id(kStarredRow);
        starred.name("Reward");
        starred.isStarred(1);
        mail.packetManager = &pm;
        mail.Initialize();
        // The template rows reach each new mail before the mailbox hears of the list.
        mail.ListChange.AddListener([this] {
            // A mail that already has a row keeps it, so a row swapped in by a test survives the
            // next list. A type that is neither plain nor starred, such as 99, gets null and stays
            // without a template. The rows are members of the fixture and the mails only point at
            // them.
            for (const auto& m : mail.DataList)
                if (!m->Config())
                    m->Config(m->MailType == kStarredRow ? &starred
                              : m->MailType == kPlainRow ? &plain
                                                         : nullptr);
        });
        services.mailManager = &mail;
        // Read through the fixture at each call, so a test can lower the level before it opens the
        // window.
        services.playerLevel = [this] { return level; };
        services.takeAllLevel = [] { return 10; };
        // Only the number of items is recorded, and the callback is kept instead of called. The
        // mailbox therefore stays in its waiting state until a test runs closeReward.
        services.showReward = [this](const std::vector<std::shared_ptr<MailItem>>& items,
                                     std::function<void()> done) {
            rewarded.push_back(items.size());
            closeReward = std::move(done);
        };
        // Only item 17 has a look; another id gets an empty one.
        services.itemLook = [](std::uint32_t id) {
            return id == 17 ? MailItemLook{"Item_Stone", "[ffffff]Stone[-]"} : MailItemLook{};
        };
        MailViewServices::current = &services;
    }
    ~MailViewTest() override {
        // Members are destroyed in reverse order, which would take the services and the mail
        // manager away before the scene. Resetting the scene first lets the windows go while both
        // still exist and the static pointer is still set.
        scene.reset();
        MailViewServices::current = nullptr;
    }

    // The window as its template lays it out, made active so it wakes at once; `clipped`,
    // its list scrolls under a clip that shows about four cells, as the demo's does.
    MailView* Open(bool clipped = false) {
        GameObject* window = GameObject::Create("MailPanel");
        GameObject* list = GameObject::Create("Container1", window);
        // The children carry the names and nesting of the paths the view looks up, so renaming one
        // here breaks the lookup.
        for (const char* label : {"titleLable", "content", "timeLable"})
            GameObject::Create(label, list)->AddComponent<Engine::UILabel>();
        GameObject::Create("Container2", window);
        GameObject::Create("takeAllObject", window);
        GameObject* button = GameObject::Create("Button", list);
        GameObject::Create("buttonLable", button)->AddComponent<Engine::UILabel>();
        GameObject* scroll = GameObject::Create("scrollView", list);
        if (clipped) {
            auto* clip = scroll->AddComponent<Engine::UIPanel>();
            clip->clipping = Engine::UIPanel::Clipping::SoftClip;
            clip->baseClipRegion = kClipRegion;
            scroll->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
        }
        GameObject::Create("itemGrid", list);
        GameObject* icon = GameObject::Create("Itemicon", window);
        for (const char* part : {MailView::kIconCountPath, MailView::kIconNamePath})
            GameObject::Create(part, icon)->AddComponent<Engine::UILabel>();
        // The icon and the cell further down are patterns for copies. They stay inactive so that
        // they are not seen or counted as content themselves.
        icon->SetActive(false);
        GameObject* cell = GameObject::Create("Cell", window);
        for (const char* part : {"nameLabel", "time"})
            GameObject::Create(part, cell)->AddComponent<Engine::UILabel>();
        for (const char* part : {"redSprite", "selectSprite", "starSprite"}) GameObject::Create(part, cell);
        if (clipped) {
            // The sprite gives a cell its size. Without it the scroll view would have no 100-high
            // cells to measure, and the content heights checked below would not come out.
            auto* back = cell->AddComponent<Engine::UISprite>();
            back->width(260);
            back->height(static_cast<int>(kCellHeight));
        }
        cell->AddComponent<MailCell>();
        cell->SetActive(false);
        // The view is added last because the window is active and the component wakes at once; by
        // then its children must be there.
        return window->AddComponent<MailView>();
    }
    // Centre x and y, then width and height. With the centre at -200 and a height of 420, the clip
    // reaches from y = 10 down to -410.
    static constexpr Engine::Vector4 kClipRegion{132.f, -200.f, 280.f, 420.f};
    static constexpr float kCellHeight = 100.f;
    // Whether the clip shows any of row `row`'s cell.
    static bool RowInClip(std::size_t row, const Engine::UIScrollView& scroll) {
        // Cells and clip are compared by their centres: they overlap while the distance is below
        // half of both heights, (420 + 100) / 2 = 260. Unscrolled, row 3 lies at -55 - 3 * 108 =
        // -379, which is 179 away and in view; row 4 at -487 is 287 away and out. The final region
        // is used because it follows the scrolling.
        const float y = MailView::kFirstCellY - MailView::kCellStep * static_cast<float>(row);
        const Engine::Vector4 region = scroll.panel()->finalClipRegion();
        return std::abs(y - region.y) < (region.w + kCellHeight) / 2.f;
    }
    // Twenty mails, newest (uid 20) first; every fourth is starred.
    void ReceiveTwenty() {
        PB::S_Mail_List_0x200 list;
        // The uid doubles as the time, so row r holds uid 20 - r. The starred mails 20, 16, 12, 8
        // and 4 land in rows 0, 4, 8, 12 and 16.
        for (std::uint32_t uid = 1; uid <= 20; ++uid)
            list.mails.push_back(Mail(uid, uid, {}, uid % 4 == 0 ? kStarredRow : kPlainRow));
        Deliver(std::move(list));
    }
    static std::string CellName(const MailCell& cell) {
        return cell.GetGameObject()->GetComponentAt<Engine::UILabel>("nameLabel")->text();
    }
    // Counts enabled objects, which is not the same as a cell's Shown(): a cell that has made its
    // entry can still be disabled while it is out of view.
    static int Active(const MailView& view) {
        int active = 0;
        for (const MailCell* cell : view.Cells()) active += cell->GetGameObject()->ActiveSelf();
        return active;
    }
    // The generated records move but do not copy, so the list is filled one by one.
    template <class... Mails>
    void Receive(Mails... mails) {
        PB::S_Mail_List_0x200 list;
        (list.mails.push_back(std::move(mails)), ...);
        Deliver(std::move(list));
    }
    void Take(std::vector<std::uint32_t> ids) {
        PB::S_Mail_Take_0x201 reply;
        reply.id = std::move(ids);
        Deliver(std::move(reply));
    }
    void Seconds(double seconds) {
        // Whole frames are run, rounded to the nearest: 0.1 seconds is 6 frames and 1/60 is one.
        // The clock moves before each frame, so the frame sees the new time.
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames) {
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }
    static bool Shown(const MailView& view, const char* path) {
        // Looks at the child's own flag and ignores its parents. A path that finds nothing counts
        // as not shown.
        GameObject* child = view.GetGameObject()->FindChild(path);
        return child && child->ActiveSelf();
    }
    static std::string Text(const MailView& view, const char* path) {
        return view.GetGameObject()->GetComponentAt<Engine::UILabel>(path)->text();
    }
    // The result covers the whole test so far, not just the takes since the last call, so a later
    // check has to list the earlier ids too.
    std::vector<std::uint32_t> TakesSent() {
        AckAll();
        std::vector<std::uint32_t> ids;
        for (const auto& request : Sent<PB::C_Mail_Take_0x201>()) ids.push_back(request->id);
        return ids;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    MailConfig plain, starred;
    MailManager mail;
    MailViewServices services;
    int level = 20;
    std::vector<std::size_t> rewarded;
    // Empty until a take has opened the reward window, and calling it before that throws; tests
    // check rewarded first.
    std::function<void()> closeReward;
};

TEST_F(MailViewTest, ThreeMailsAreListedNewestFirstWithTheNewestSelectedAndSlideInOneAfterAnother) {
    MailView* view = Open();
    // The times 100, 300 and 200 are out of order on purpose: newest first gives the keys 2, 3, 1.
    // Each row lies 108 below the one before, from -55 to -163 to -271.
    Receive(Mail(1, 100), Mail(2, 300, {(2ull << 16) | 17}), Mail(3, 200, {}, kStarredRow));
    const auto& cells = view->Cells();
    ASSERT_EQ(cells.size(), 3u);
    const float ys[] = {-55.f, -163.f, -271.f};
    const std::int32_t keys[] = {2, 3, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cells[i]->GetId(), keys[i]);
        EXPECT_EQ(cells[i]->GetGameObject()->LocalPosition().y, ys[i]);
        EXPECT_EQ(cells[i]->Selected(), i == 0);
    }
    EXPECT_TRUE(Shown(*view, MailView::kListPath));
    EXPECT_FALSE(Shown(*view, MailView::kEmptyPath));
    ASSERT_TRUE(view->Current());
    EXPECT_EQ(view->Current()->Key, 2);
    EXPECT_EQ(Text(*view, MailView::kTitlePath), "Notice");
    EXPECT_TRUE(mail.mp->persist.at(2)) << "showing a mail marks it read";
    EXPECT_TRUE(Shown(*view, "Container1/itemGrid/Item0"));
    EXPECT_EQ(Text(*view, "Container1/itemGrid/Item0/Label"), "x2");
    EXPECT_EQ(Text(*view, "Container1/itemGrid/Item0/Name"), "[ffffff]Stone[-]") << "the item's own name";

    // The staggered entry: one cell more every 0.1 seconds, the first at once.
    EXPECT_EQ(view->PendingEntryCalls().size(), 3u);
    const auto shownCells = [&] {
        int shown = 0;
        for (MailCell* cell : cells) shown += cell->GetGameObject()->ActiveSelf();
        return shown;
    };
    // One frame is enough for the cell without delay. The next 6 frames bring the total to about
    // 0.117 seconds, past the second cell's 0.1 but short of the third's 0.2. The last half second
    // covers the third cell and its slide.
    Seconds(1.0 / 60);
    EXPECT_EQ(shownCells(), 1);
    Seconds(0.1);
    EXPECT_EQ(shownCells(), 2);
    Seconds(0.5);
    EXPECT_EQ(shownCells(), 3);
    EXPECT_EQ(cells[2]->GetGameObject()->LocalPosition().x, MailView::kCellX) << "slid back to its place";

    // A second list must not start the stagger again: after a single frame every cell is active,
    // where a new entry would have shown just one.
    Receive(Mail(4, 400));
    Seconds(1.0 / 60);
    for (MailCell* cell : view->Cells())
        EXPECT_TRUE(cell->GetGameObject()->ActiveSelf()) << "the entry runs once";
}

TEST_F(MailViewTest, TakingAMailWithItemsWaitsForTheRewardWindowThenShowsTheEmptyMailbox) {
    MailView* view = Open();
    Receive(Mail(7, 100, {(1ull << 16) | 17}));
    // The button acts on the selected mail, which is mail 7 because the newest is selected when a
    // list arrives.
    view->ClickButton();
    EXPECT_EQ(TakesSent(), std::vector<std::uint32_t>{7});
    Take({7});
    // The recorded 1 is the number of items handed to the reward window, not the mail's key.
    ASSERT_EQ(rewarded, std::vector<std::size_t>{1});
    EXPECT_EQ(view->Cells().size(), 1u) << "the taken mail stays until the reward is confirmed";
    // Confirming the reward lets the held-back rebuild run. Mail 7 was the last one, so the list
    // gives way to the empty view.
    closeReward();
    EXPECT_FALSE(Shown(*view, MailView::kListPath));
    EXPECT_TRUE(Shown(*view, MailView::kEmptyPath));
}

TEST_F(MailViewTest, TakingAMailWithoutItemsRebuildsTheListAtOnce) {
    MailView* view = Open();
    Receive(Mail(1, 100), Mail(2, 200));
    // Mail 2 is newer and so selected. It has no items, so no reward window stands between the
    // reply and the rebuild.
    view->ClickButton();
    Take({2});
    EXPECT_TRUE(rewarded.empty());
    ASSERT_EQ(view->Cells().size(), 1u);
    EXPECT_EQ(view->Cells()[0]->GetId(), 1);
    EXPECT_EQ(Text(*view, MailView::kButtonLabelPath),
              Vek::Utils::Localized::Instance().Replace(MailView::kReadText));

    view->OnClickGetAll();
    // Take-all goes out as a request with id 0. The 2 before it is the single take from the start
    // of the test.
    EXPECT_EQ(TakesSent(), (std::vector<std::uint32_t>{2, 0}));
}

TEST_F(MailViewTest, TheUnreadMarkerSkipsStarredMailsAndStaysWhileItemsRemain) {
    MailView* view = Open();
    Receive(Mail(1, 100, {}, kStarredRow), Mail(2, 200, {(1ull << 16) | 17}), Mail(3, 300));
    // Newest first: 3 (plain, read once selected), 2 (items), 1 (starred, unread).
    view->click(2);
    // Both plain mails have now been selected and are read, while mail 1 is left untouched. That
    // way the missing marker on mail 1 can only come from its star.
    view->click(3);
    // Takes a row index, whereas click takes a mail's key.
    const auto marked = [&](std::size_t i) {
        return view->Cells()[i]->GetGameObject()->FindChild("redSprite")->ActiveSelf();
    };
    EXPECT_FALSE(marked(0)) << "read, no items";
    EXPECT_TRUE(marked(1)) << "read but still holding items";
    EXPECT_FALSE(marked(2)) << "starred, even unread";
    EXPECT_TRUE(view->Cells()[2]->GetGameObject()->FindChild("starSprite")->ActiveSelf());
}

TEST_F(MailViewTest, ShowingTheMailboxAgainRedrawsOnlyTheCellsWhoseMailChanged) {
    MailView* view = Open();
    Receive(Mail(1, 100), Mail(2, 200));
    Seconds(1.0);
    const auto name = [&](std::size_t i) {
        return view->Cells()[i]->GetGameObject()->GetComponentAt<Engine::UILabel>("nameLabel")->text();
    };
    const std::string before = name(0);
    ASSERT_NE(before.find("Notice"), std::string::npos);
    view->GetGameObject()->SetActive(false);
    // Mail 2 now reads as starred and its template is renamed while the window is away.
    view->Cells()[0]->Data()->Config(&starred);
    view->GetGameObject()->SetActive(true);
    EXPECT_NE(name(0).find("Reward"), std::string::npos) << name(0);
    EXPECT_NE(name(0), before);
    EXPECT_NE(name(1).find("Notice"), std::string::npos) << name(1);
}

TEST_F(MailViewTest, ALongMailboxEnablesTheCellsInViewAndDrawsEachOneAsTheViewComesOverIt) {
    MailView* view = Open(true);
    ReceiveTwenty();
    // The twentieth cell enters after 1.9 seconds; the rest leaves time for its slide.
    Seconds(3.0); // the entry is over
    const auto& cells = view->Cells();
    ASSERT_EQ(cells.size(), 20u);
    auto* scroll = view->GetGameObject()->GetComponentInChildren<Engine::UIScrollView>();
    ASSERT_TRUE(scroll);
    // Only a few cells are enabled, yet the content the view scrolls over spans every mail.
    EXPECT_LE(Active(*view), 6);
    // From the top of row 0 to the bottom of row 19 is 108 * 19 + 100 = 2152, although most of
    // those cells are disabled.
    EXPECT_NEAR(scroll->bounds().height, MailView::kCellStep * 19.f + kCellHeight, 1.f);

    // Mail 9 (row 11) is renamed while the mailbox is away; it shows so once seen.
    view->GetGameObject()->SetActive(false);
    MailConfig renamed;
    renamed.id(kPlainRow);
    renamed.name("Renamed");
    // Row 11 is far below the clip, so its cell is disabled when the window comes back and has to
    // pick up the new name later, when it scrolls into view.
    cells[11]->Data()->Config(&renamed);
    view->GetGameObject()->SetActive(true);

    const auto checkRowsInClip = [&] {
        for (std::size_t row = 0; row < cells.size(); ++row) {
            // A row outside the clip may still hold an old drawing, so nothing is required of it.
            if (!RowInClip(row, *scroll)) continue;
            SCOPED_TRACE(row);
            const MailCell& cell = *cells[row];
            ASSERT_TRUE(cell.GetGameObject()->ActiveInHierarchy());
            const bool starredMail = cell.Data()->MailType == kStarredRow;
            // Row 11 is tested first because its mail has the plain type and would otherwise be
            // expected to read "Notice".
            EXPECT_NE(CellName(cell).find(row == 11     ? "Renamed"
                                          : starredMail ? "Reward"
                                                        : "Notice"),
                      std::string::npos)
                << CellName(cell);
            EXPECT_EQ(cell.GetGameObject()->FindChild("starSprite")->ActiveSelf(), starredMail);
            EXPECT_FALSE(cell.GetGameObject()->GetComponentAt<Engine::UILabel>("time")->text().empty());
        }
    };
    // Down to the last mail and back up, in steps shorter than a cell.
    const float bottom = MailView::kCellStep * 19.f + kCellHeight - kClipRegion.w;
    for (float direction : {1.f, -1.f}) {
        for (float scrolled = 0.f; scrolled < bottom;) {
            // Steps of 45 are less than half of the 108 between rows, so no row can jump past the
            // clip unchecked. The 39th step is cut to 22, which ends the pass exactly at 1732 and
            // lets the way back end at the top.
            const float step = std::min(45.f, bottom - scrolled);
            scroll->MoveRelative({0.f, direction * step, 0.f});
            scrolled += step;
            SCOPED_TRACE(testing::Message() << direction * scrolled);
            checkRowsInClip();
        }
    }
    for (const MailCell* cell : cells) EXPECT_TRUE(cell->Shown());

    // Closed and opened again, the mailbox enables what is in view, not what was seen.
    view->OnDeferHide();
    view->GetGameObject()->SetActive(false);
    view->GetGameObject()->SetActive(true);
    EXPECT_LE(Active(*view), 6);
    checkRowsInClip();
}

TEST_F(MailViewTest, UnderAClipTheEntryShowsTheCellsInTurnAndTheListReachesTheLastShownOne) {
    MailView* view = Open(true);
    ReceiveTwenty();
    auto* scroll = view->GetGameObject()->GetComponentInChildren<Engine::UIScrollView>();
    ASSERT_TRUE(scroll);
    struct Moment {
        double seconds; // since the list arrived
        std::size_t shown;
    };
    double at = 0.0;
    // Cell i enters at 0.1 * i seconds, and the first three moments fall between two entries so
    // that frame rounding cannot change the count. At 0.25 the cells due at 0, 0.1 and 0.2 are in,
    // which makes 3 and a content height of 108 * 2 + 100 = 316. At 2.5 the last one, due at 1.9,
    // is in as well.
    for (Moment moment : {Moment{0.05, 1}, Moment{0.25, 3}, Moment{1.05, 11}, Moment{2.5, 20}}) {
        SCOPED_TRACE(moment.seconds);
        // The moments count from the arrival of the list, so only the difference to the previous
        // one is run.
        Seconds(moment.seconds - at);
        at = moment.seconds;
        std::size_t shown = 0;
        for (const MailCell* cell : view->Cells()) shown += cell->Shown();
        EXPECT_EQ(shown, moment.shown);
        // Shown cells place the content, as they would all enabled.
        EXPECT_NEAR(scroll->bounds().height,
                    MailView::kCellStep * static_cast<float>(moment.shown - 1) + kCellHeight, 1.f);
    }
    for (const MailCell* cell : view->Cells())
        EXPECT_EQ(cell->GetGameObject()->LocalPosition().x, MailView::kCellX) << "every cell at its place";
}

TEST_F(MailViewTest, TakeAllNeedsTheLevelAndAMailWithoutTemplateIsSkippedWithAnError) {
    // One below the level that take-all needs, and set before the window opens because the button
    // is checked right after.
    level = 9;
    MailView* view = Open();
    EXPECT_FALSE(Shown(*view, "takeAllObject"));
    // Type 99 matches neither row, so mail 1 stays without a template. It is still the newest and
    // still selected, only its title stays blank; choosing mail 2 then shows that the window goes
    // on working.
    Receive(Mail(1, 100, {}, 99), Mail(2, 50));
    ASSERT_TRUE(view->Current());
    EXPECT_EQ(view->Current()->Key, 1);
    EXPECT_EQ(Text(*view, MailView::kTitlePath), "") << "the newest has no template row and cannot be shown";
    view->click(2);
    EXPECT_EQ(Text(*view, MailView::kTitlePath), "Notice");
}

TEST_F(MailViewTest, ClosingTheMailboxSavesTheReadFlags) {
    MailView* view = Open();
    Receive(Mail(5, 100));
    // Mail 5 was selected as it arrived and so counts as read without a click. Closing is called
    // directly, with no menu manager involved.
    view->OnDeferHide();
    EXPECT_TRUE(mail.mp->persist.at(5));
}

} // namespace
} // namespace Vek::Module::Mail
