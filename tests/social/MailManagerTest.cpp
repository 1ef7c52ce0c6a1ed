/*
 * Drives a MailManager with hand-built server replies and checks its mail list, read flags, red
 * point and item hand-over. The fixture gives the manager its packet manager, persistence service,
 * item factory and mark signal before calling Initialize, since replies and marks pass through
 * these. List, id-change and take replies then go in through Deliver, and the tests read the
 * outcome from DataList, from the persist map and from the recorded marks. Flags reach the disk
 * under a temporary directory named after the running test. Two tests build MailData records
 * directly and need no replies.
 */
#include "data/persist/PersistService.h"
#include "hud/MainUISignals.h"
#include "proto/C_Mail_List_0x200.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/MailData.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Mail_Take_0x201.h"
#include "social/MailManager.h"
#include "social/MailPersist.h"
#include "tests/login/LoginTestKit.h"
#include "tests/social/ChatFixture.h"
#include "ui/framework/MenuType.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace Vek::Core;
namespace fs = std::filesystem;
using Vek::Module::MainUI::MenuButtonMark;

namespace {

// Each entry of items packs a count above bit 16 and an item id in the low 16 bits, so (5 << 16) |
// 17 stands for five of item 17.
PB::MailData Mail(std::uint32_t uid, std::uint32_t time, std::vector<std::uint64_t> items = {},
                  std::uint32_t typeId = 1) {
    PB::MailData mail;
    mail.uid = uid;
    mail.typeId = typeId;
    mail.time = time;
    mail.items = std::move(items);
    return mail;
}

// The generated records move but do not copy, so lists are filled one by one.
template <class... Mails>
PB::S_Mail_List_0x200 List(Mails... mails) {
    PB::S_Mail_List_0x200 list;
    (list.mails.push_back(std::move(mails)), ...);
    return list;
}

// The list is flat, not a list of pairs: an old id is followed by its new id, as in {5, 9} for
// mail 5 becoming mail 9.
PB::S_Mail_List_0x200 Changes(std::vector<std::uint32_t> changes) {
    PB::S_Mail_List_0x200 list;
    list.mailIdChanges = std::move(changes);
    return list;
}

// Knows the item ids below 1000.
class SmallItemFactory final : public IMailItemFactory {
public:
    // The count starts at 0 here, so the 5 that the take test expects has to come from the packed
    // value in the mail, not from the factory.
    std::shared_ptr<MailItem> CreateItem(std::uint32_t id) override {
        return id < 1000 ? std::make_shared<MailItem>(MailItem{id, 0}) : nullptr;
    }
};

// Member order matters. The persist service's callback reads root, so root comes first, and mail
// holds pointers to persist and marks, so it comes last and is destroyed before them.
class MailManagerTest : public Vek::Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    MailManagerTest()
        : root(fs::temp_directory_path() /
               ("vek_mail_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          persist(
              [] {
                  return PlayerServerIdentity{7, "S1", 1};
              },
              [this] { return root.string(); }) {
        Vek::Module::Chat::Testing::UseChatTexts();
        // Clears what an aborted run of the same test may have left, so that a stale flag file
        // cannot be read back. A missing directory is no error for remove_all.
        fs::remove_all(root);
        fs::create_directories(root);
        mail.packetManager = &pm;
        mail.mp->persistService = &persist;
        mail.itemFactory = std::make_shared<SmallItemFactory>();
        mail.menuButtonMarkSignal = &marks;
        // Keeps the on/off values of the mail panel's red point and drops other menus and mark
        // kinds, so raised reads as a history of that one mark.
        marks.AddListener([this](std::int32_t menu, bool on, MenuButtonMark kind) {
            if (menu == Vek::Module::UI::MenuId(Vek::Module::UI::MenuType::MailPanel) &&
                kind == MenuButtonMark::RedPoint)
                raised.push_back(on);
        });
        mail.Initialize();
    }
    ~MailManagerTest() override { fs::remove_all(root); }

    // Ids in DataList order, so one comparison covers both which mails are held and how they are
    // sorted.
    std::vector<std::int32_t> Keys() const {
        std::vector<std::int32_t> keys;
        for (const auto& m : mail.DataList) keys.push_back(m->Key);
        return keys;
    }
    // A result of 0 means success; the tests pass 1 for a take that failed.
    void Take(std::vector<std::uint32_t> ids, std::uint32_t result = 0) {
        PB::S_Mail_Take_0x201 reply;
        reply.id = std::move(ids);
        reply.result = result;
        Deliver(std::move(reply));
    }

    fs::path root;
    PersistService persist;
    Vek::Module::MainUI::MenuButtonMarkSignal marks;
    std::vector<bool> raised;
    MailManager mail;
};

} // namespace

TEST_F(MailManagerTest, ListsMergeByIdNewestFirstAndRaiseTheRedPointOnce) {
    int changes = 0;
    mail.ListChange.AddListener([&] { ++changes; });
    Deliver(List(Mail(1, 100), Mail(2, 300), Mail(3, 200)));
    Deliver(List(Mail(2, 300), Mail(4, 50)));
    // The second list repeats mail 2 and adds mail 4, giving four entries rather than five. Their
    // times run 300, 200, 100, 50, hence the order 2, 3, 1, 4.
    EXPECT_EQ(Keys(), (std::vector<std::int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(raised, std::vector<bool>{true}) << "unread mails mark the button once";

    for (const auto& m : mail.DataList) m->isRead(true);
    // The first call reports that the mark went off; the second finds nothing changed and must add
    // no further entry.
    mail.checkRadPoint();
    mail.checkRadPoint();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(MailManagerTest, AnIdChangeMovesTheMailAndItsReadFlag) {
    Deliver(List(Mail(5, 10), Mail(6, 20, {0x10001})));
    mail.mp->persist = {{5, true}, {6, true}};
    mail.DataList.back()->isRead(true);
    // Writes the field directly, because isRead(true) leaves a mail with items unread and mail 6
    // has one.
    for (const auto& m : mail.DataList) m->_isRead = true;
    // Pairs read from the end; a leading odd element is left over, an unknown old id skipped.
    Deliver(Changes({99, 5, 9, 6, 11, 404, 405}));
    EXPECT_EQ(Keys(), (std::vector<std::int32_t>{11, 9}));
    EXPECT_EQ(mail.mp->persist, (std::map<std::int32_t, bool>{{9, true}}))
        << "a mail with items carries no read flag";
    // Mail 9 is the former mail 5, so a list naming it merges into the held entry and the size
    // stays 2.
    Deliver(List(Mail(9, 10)));
    EXPECT_EQ(mail.DataList.size(), 2u);
}

TEST_F(MailManagerTest, TakingRemovesTheListedMailsAndHandsOverTheirKnownItems) {
    Deliver(List(Mail(1, 10, {(5ull << 16) | 17, (2ull << 16) | 4000}), Mail(2, 20),
                 Mail(3, 30, {(1ull << 16) | 8})));
    mail.mp->persist = {{2, true}};
    std::vector<std::vector<std::shared_ptr<MailItem>>> handed;
    mail.MailTakeChange.AddListener(
        [&](std::vector<std::shared_ptr<MailItem>> items) { handed.push_back(items); });

    // Id 77 is in no list and is passed over. Mail 2 has no items, yet its stored read flag must
    // go together with the mail.
    Take({1, 2, 77});
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 1u) << "item 4000 is unknown to the factory and left out";
    EXPECT_EQ(handed[0][0]->id, 17u);
    EXPECT_EQ(handed[0][0]->count, 5u);
    EXPECT_EQ(Keys(), std::vector<std::int32_t>{3});
    EXPECT_TRUE(mail.mp->persist.empty());

    Take({3}, 1);
    EXPECT_EQ(Keys(), std::vector<std::int32_t>{3}) << "a failed take changes nothing";
    // A successful take without ids still raises the signal, with an empty item list. The total of
    // 2 below also shows that the failed take before it raised nothing.
    Take({});
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(handed[1].empty());
}

TEST_F(MailManagerTest, AMailWithItemsStaysUnreadAndTheBodyIsFilledFromItsParameters) {
    PB::MailData record = Mail(1, 10, {1});
    record.iparams = {3};
    record.sparams = {"Liu"};
    MailData withItems(record, nullptr);
    withItems.isRead(true);
    EXPECT_FALSE(withItems.isRead());
    MailConfig row;
    row.id(1);
    row.isStarred(1);
    // Placeholders count through the integer parameters first and the strings after them, so {0}
    // is 3 and {1} is "Liu".
    row.content("{1} took rank {0}");
    withItems.Config(&row);
    EXPECT_EQ(withItems.Content, "Liu took rank 3");
    EXPECT_TRUE(withItems.isStarred);
    // Two parameters fill the indexes 0 and 1, so {2} is out of range and the whole body becomes
    // empty instead of being partly filled.
    row.content("{2} does not fit");
    withItems.Config(&row);
    EXPECT_EQ(withItems.Content, "");
    withItems.Config(nullptr);
    EXPECT_FALSE(withItems.isStarred);
}

TEST_F(MailManagerTest, TheRemainingTimeCountsWholeDaysLeft) {
    constexpr std::uint32_t kSent = 1'000'000;
    constexpr std::uint32_t kHour = 3600, kDay = 86400;
    MailConfig row;
    row.retainDay(7);
    MailData record(Mail(1, kSent), nullptr);
    record.Config(&row);
    struct Case {
        std::uint32_t age;
        const char* text;
    };
    // With seven days kept, an age of 6 days 23 hours leaves one hour, which is no whole day. 5
    // days 23 hours leaves 25 hours, so one day. An age of nine days is past the end and must read
    // like the last day, not as a negative or wrapped count.
    for (const Case c :
         {Case{6 * kDay + 23 * kHour, "expires soon"}, Case{5 * kDay + 23 * kHour, "1 days left"},
          Case{0, "7 days left"}, Case{9 * kDay, "expires soon"}}) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(record.RetainDay(kSent + c.age), c.text);
    }
}

TEST_F(MailManagerTest, ReadFlagsGoToThePlayersFileAndComeBack) {
    mail.mp->persist = {{5, true}, {12, true}};
    mail.mp->Save();
    // Searches the whole tree, so the test does not depend on which subdirectory the player's
    // identity leads to; exactly one file must turn up.
    const auto files = [&] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().filename() == MailPersist::kFile) found.push_back(entry.path());
        return found;
    }();
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0]);
    EXPECT_EQ(nlohmann::json::parse(in), nlohmann::json::parse(R"({"5": true, "12": true})"));

    // Emptied first, so the flags compared below can only have come from the file.
    mail.mp->persist.clear();
    mail.initPersist();
    EXPECT_EQ(mail.mp->persist, (std::map<std::int32_t, bool>{{5, true}, {12, true}}));
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // initPersist reads it. "x" is not a number and 1 is not a boolean, which leaves the entry for
    // 5.
    std::ofstream(files[0]) << R"({"5": true, "x": true, "6": 1})"
                            << "\n";
    mail.initPersist();
    EXPECT_EQ(mail.mp->persist, (std::map<std::int32_t, bool>{{5, true}}))
        << "entries that are no id and flag are skipped";
}

TEST_F(MailManagerTest, AListRequestEmptiesTheBoxAndWaitsForTheList) {
    Deliver(List(Mail(1, 10)));
    EXPECT_TRUE(mail.RequestMailList(true));
    EXPECT_TRUE(mail.DataList.empty());
    EXPECT_TRUE(WaitsAsSystemFor(List()));
    mail.RequestOpenAllMail();
    AckAll();
    const auto takes = Sent<PB::C_Mail_Take_0x201>();
    ASSERT_EQ(takes.size(), 1u);
    // The request to open all mails names no single mail and goes out with id 0, even though the
    // box is empty at this point.
    EXPECT_EQ(takes[0]->id, 0u);
}

TEST_F(MailManagerTest, CleanupClearsTheMarkAndLogoutForgetsIt) {
    Deliver(List(Mail(1, 10)));
    // Logout drops the mails and the remembered state without a signal, so the button's mark stays
    // as it was until Cleanup sends the false.
    mail.Logout();
    EXPECT_TRUE(mail.DataList.empty());
    EXPECT_FALSE(mail.hasRadPoint());
    EXPECT_EQ(raised, std::vector<bool>{true}) << "a logout raises no mark";
    mail.Cleanup();
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_EQ(mail.Status(), InitState::None);
}
