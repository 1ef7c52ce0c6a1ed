// The broadcast window on a small hand-made object: the text cut by weight as it is
// typed, the title per target, the empty-text refusal, the filtered request and what
// each answer shows.

#include "social/mail/SendMailView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "proto/C_Mail_Send_0x202.h"
#include "proto/S_Mail_Send_0x202.h"
#include "tests/login/LoginTestKit.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::Mail {
namespace {

using Engine::GameObject;
using State = SendMailView::SendState;

// Takes the send window from typing through the request to the server's answer, with its messages
// caught as plain ids. The fixture supplies a small text table, a word filter and a packet manager
// through a static services pointer, which is set before a window is opened. Sending filters the
// input, puts the target into the request and leaves the window waiting; a delivered reply ends
// the wait and may raise a message. Requests add up over a test, so a check counts from what was
// sent before.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

class SendMailViewTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    SendMailViewTest() {
        // One "key;text" entry per line. The title entry has a {0} that is filled with the
        // target's own text, 890 for the country and 891 for the guild.
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               "890;country\n891;guild\nsendmailText;Mail to the {0}\n");
        Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        // Records ids only, in the order they are raised, so a check can compare the whole list
        // and notice a message too many. The returned id is kept because the listener has to be
        // removed again.
        sysmsgListener = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs, Core::SysmsgOk, Core::SysmsgClose) { sysmsgs.push_back(id); });
        services.packetManager = &pm;
        // A filter simple enough to predict: the first "bad" becomes three stars. Seeing the stars
        // in the request proves that the text passed through it.
        services.harmonyReplace = [](const std::string& text) {
            std::string masked = text;
            if (const auto at = masked.find("bad"); at != std::string::npos) masked.replace(at, 3, "***");
            return masked;
        };
        SendMailServices::current = &services;
    }
    ~SendMailViewTest() override {
        scene.reset();
        // The signal is static and the listener captures this fixture, so leaving it registered
        // would have a later message call into a destroyed object. The scene goes first, while the
        // windows can still reach their services.
        Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener);
        SendMailServices::current = nullptr;
    }

    SendMailView* Open() {
        GameObject* window = GameObject::Create("SendMail");
        GameObject::Create(SendMailView::kTitlePath, window)->AddComponent<Engine::UILabel>();
        GameObject::Create(SendMailView::kInputPath, window)->AddComponent<Engine::UIInput>();
        // Added last, so that the title label and the input already exist when the view wakes.
        return window->AddComponent<SendMailView>();
    }

    void Answer(std::uint32_t result) {
        // The request is acknowledged before its reply is delivered, in the order a server would
        // answer.
        AckAll();
        Core::PB::S_Mail_Send_0x202 reply;
        reply.result = result;
        Deliver(std::move(reply));
    }

    std::unique_ptr<Engine::Scene> scene;
    SendMailServices services;
    std::vector<int> sysmsgs;
    Engine::ListenerId sysmsgListener = 0;
};

TEST_F(SendMailViewTest, TheTextIsCutToOneHundredFortyWeightsAsItIsTyped) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string wide = "\u738b";
    // A narrow letter weighs 1 and the wide character 2. Eighty wide ones weigh 160 and are cut to
    // 70, exactly 140. One "a" and 70 wide ones weigh 141, and since a character is never split,
    // the last wide one goes and 139 remain. A limit on bytes would fail here, because the wide
    // character takes three in UTF-8.
    for (const Case& c :
         {Case{Repeat("a", 140), Repeat("a", 140)}, Case{Repeat("a", 141), Repeat("a", 140)},
          Case{Repeat(wide, 80), Repeat(wide, 70)}, Case{"a" + Repeat(wide, 70), "a" + Repeat(wide, 69)}}) {
        SendMailView* view = Open();
        view->Input()->value(c.typed);
        EXPECT_EQ(view->Input()->value(), c.kept) << c.typed.size() << " bytes typed";
    }
}

TEST_F(SendMailViewTest, TheTitleNamesTheTargetTheOpenerSet) {
    SendMailView* view = Open();
    EXPECT_EQ(view->Title()->text(), "Mail to the country") << "a window opened without an opener";
    // Setting the target changes the title at once, with no frame in between, and stores the state
    // that sending reads later.
    view->RefreshData(State::guild);
    EXPECT_EQ(view->Title()->text(), "Mail to the guild");
    EXPECT_EQ(view->state, State::guild);
}

TEST_F(SendMailViewTest, AnEmptyTextIsRefusedAndNothingIsSent) {
    SendMailView* view = Open();
    // Nothing has been typed. The refusal has to come before the request is made, so the window
    // must not be left waiting for a reply that cannot arrive.
    view->OnclickSned();
    EXPECT_EQ(sysmsgs, std::vector<int>{SendMailView::kEmptyMessage});
    EXPECT_TRUE(Sent<Core::PB::C_Mail_Send_0x202>().empty());
    EXPECT_FALSE(view->Waiting());
}

TEST_F(SendMailViewTest, TheFilteredTextGoesToTheTargetAndEachAnswerShowsItsMessage) {
    struct Case {
        std::uint32_t result;
        std::vector<int> shown;
    };
    // Results 0, 1 and 2 each have a message of their own. 7 stands for a result the window does
    // not know: it shows nothing but must still end the wait.
    for (const Case& c : {Case{0, {SendMailView::kSentMessage}}, Case{1, {SendMailView::kRefusedMessage}},
                          Case{2, {SendMailView::kAlreadySentMessage}}, Case{7, {}}}) {
        SCOPED_TRACE(c.result);
        sysmsgs.clear();
        // The sent requests of earlier rounds are still in the list, so this round is measured by
        // its growth by one.
        const std::size_t before = Sent<Core::PB::C_Mail_Send_0x202>().size();
        SendMailView* view = Open();
        view->RefreshData(State::guild);
        view->Input()->value("a bad word");
        view->OnclickSned();
        const auto sent = Sent<Core::PB::C_Mail_Send_0x202>();
        ASSERT_EQ(sent.size(), before + 1);
        // The guild travels as type 1.
        EXPECT_EQ(sent.back()->type, 1u);
        EXPECT_EQ(sent.back()->content, "a *** word");
        // Checked on both sides of the answer: the window waits from the send until the reply has
        // been handled, whichever result it carries.
        EXPECT_TRUE(view->Waiting());
        Answer(c.result);
        EXPECT_EQ(sysmsgs, c.shown);
        EXPECT_FALSE(view->Waiting()) << "the reply handler lives until the reply";
    }
}

} // namespace
} // namespace Vek::Module::Mail
