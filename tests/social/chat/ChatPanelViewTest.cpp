// The chat window over the chat service: the channel's newest lines on opening, older
// ones paged in by scrolling, the 30-line cap, and the input bar's sends and codes.

#include "data/Preferences.h"
#include "devtools/DebugLogManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "proto/R_User_ChannelMsg_0x8002.h"
#include "proto/R_User_PersonalMsg_0x8004.h"
#include "social/ChatMsgVO.h"
#include "social/chat/ChatContentCell.h"
#include "social/chat/ChatPanelView.h"
#include "tests/social/ChatFixture.h"
#include "widgets/controls/TabButton.h"
#include "widgets/controls/TabButtonList.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

#include <any>
#include <vector>

namespace Vek::Module::Chat {
namespace {

using DevTools::DebugLogManager;
using Engine::GameObject;

// Builds the chat window by hand in a scene and wires it to the fixture's chat service. The
// counters show what left the view by a callback: switches counts the log switch calls, and
// gatePanels lists the panels for which the real-name check was asked.
class ChatPanelViewTest : public Testing::ChatFixture, public ::testing::Test {
protected:
    ChatPanelViewTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        services.chatService = &chat;
        services.prefs = &prefs;
        services.switchLogGM = [this] { ++switches; };
        // Returning true blocks the send. The flag is read at each call, so a test can change it
        // while the window is open.
        services.realNameGate = [this](int panelType) {
            gatePanels.push_back(panelType);
            return mustRegister;
        };
        // The view is added as a component and handed no services, so the static pointer must be
        // set before a window opens.
        ChatViewServices::current = &services;
        chat.Model().channelVoDict[ChatModel::WORLD] = {ChatModel::WORLD, 1, true};
        // The guild group is closed and the world group open, which decides in the send test
        // whether a text leaves.
        chat.Model().channelVoDict[ChatModel::Guild] = {ChatModel::Guild, 0, false};
    }
    ~ChatPanelViewTest() override {
        // Scene first: the windows must go while the services they use still exist. Left to the
        // member order, the scene would be destroyed last, because it is declared first.
        scene.reset();
        ChatViewServices::current = nullptr;
    }

    // Builds the objects that the view looks up by name or path, then adds the view and shows it
    // once. The window belongs to the scene, and every call makes a new one, so a test that opens
    // several has to destroy them itself. Names and nesting must match the paths in ChatPanelView,
    // or the lookups find nothing.
    ChatPanelView* Open() {
        GameObject* window = GameObject::Create("ChatPanel");
        GameObject* scroll = GameObject::Create("mScrollView", window);
        auto* panel = scroll->AddComponent<Engine::UIPanel>();
        panel->baseClipRegion = {0.f, 0.f, 600.f, 400.f};
        scroll->AddComponent<Engine::UIScrollView>();
        GameObject::Create("contentContainer", scroll);
        GameObject* tabs = GameObject::Create("Tabs", window);
        // The tab ids run from 0 and serve as the channel numbers: Tab3, for instance, selects the
        // private channel. The lightBg child is the part that shows whether a tab is lit.
        for (int k = 0; k < ChatPanelView::kTabCount; ++k) {
            GameObject* tab = GameObject::Create("Tab" + std::to_string(k), tabs);
            GameObject::Create("lightBg", tab)->AddComponent<Engine::UISprite>();
            tab->AddComponent<Widgets::TabButton>()->id = k;
        }
        tabs->AddComponent<Widgets::TabButtonList>();
        GameObject* cell = GameObject::Create("Cell", window);
        for (const char* part : {"nameLabel", "timeLabel", "textLabel", "voicetimeLabel"})
            GameObject::Create(part, cell)->AddComponent<Engine::UILabel>();
        GameObject* bubble = GameObject::Create("BubbleTextBG", cell);
        bubble->SetLocalPosition({90.f, -40.f, 0.f});
        // The template's bubble hangs from its top left corner, as for other players' lines; the
        // test of the own line expects this to be mirrored.
        bubble->AddComponent<Engine::UISprite>()->pivot(Engine::Pivot::TopLeft);
        GameObject* head = GameObject::Create("playerIcon", cell);
        head->AddComponent<Engine::UISprite>();
        head->AddComponent<CommonUI::PlayerIcon>();
        cell->AddComponent<ChatContentCell>();
        // This cell is the template for the lines. It stays hidden and is not counted in Cells(),
        // which is empty for a channel without lines.
        cell->SetActive(false);
        GameObject* inputs = GameObject::Create("TextInputContainer", window);
        for (const char* field : {"mInput1", "mInput2"})
            GameObject::Create(field, inputs)->AddComponent<Engine::UIInput>();
        GameObject::Create("personnalNameLabel", window->FindChild(ChatPanelView::kInput2Path))
            ->AddComponent<Engine::UILabel>();
        GameObject* voice = GameObject::Create("VoiceInputContainer", window);
        GameObject* talk = GameObject::Create("VoiceButton", voice);
        GameObject* voiceName = GameObject::Create("personnalVoiceNameLabel", talk);
        // The width follows the text in this mode, and the talk prompt is placed from that width.
        // The x of -150 set next is the base of the position that the private-target test works
        // out.
        voiceName->AddComponent<Engine::UILabel>()->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
        voiceName->SetLocalPosition({-150.f, 0.f, 0.f});
        GameObject::Create("pleaseTalkLabel", talk)->AddComponent<Engine::UILabel>();
        GameObject::Create("VoiceChangeShade", GameObject::Create("ChangeInput", window))
            ->AddComponent<Engine::UISprite>();
        // Added last, when the objects it searches for are in place, and then shown by a direct
        // call instead of through a window manager.
        auto* view = window->AddComponent<ChatPanelView>();
        view->OnDeferShow();
        return view;
    }
    // Each line gets the next higher idx, so lines made later count as newer and no two share a
    // number.
    std::shared_ptr<ChatMsgVO> Line(std::uint32_t channel, const std::string& text, bool notice = false) {
        auto line = std::make_shared<ChatMsgVO>();
        line->idx = ++lastIdx;
        line->channel = channel;
        line->msg = text;
        line->isNotice = notice;
        line->cmType = notice ? ChatMsgType::SysMsg : ChatMsgType::Common;
        return line;
    }
    // Writes into the model without telling the view, so stored lines appear when the view is next
    // shown or its tab is pressed, not at once.
    void Store(std::uint32_t channel, int count) {
        for (int i = 0; i < count; ++i)
            chat.Model().msgVOListDict[channel].push_back(Line(channel, "line " + std::to_string(i)));
    }
    static std::string Shown(const ChatContentCell& cell) { return cell.Vo()->msg; }
    Engine::UIInput* Input(ChatPanelView& view, const char* path) {
        return view.GetGameObject()->GetComponentAt<Engine::UIInput>(path);
    }
    static Engine::UILabel* Label(ChatPanelView& view, const char* path) {
        return view.GetGameObject()->GetComponentAt<Engine::UILabel>(path);
    }

    std::unique_ptr<Engine::Scene> scene;
    Core::MemoryPreferences prefs;
    ChatViewServices services;
    int switches = 0;
    bool mustRegister = false;
    std::vector<int> gatePanels;
    std::uint32_t lastIdx = 0;
};

TEST_F(ChatPanelViewTest, OpeningShowsTheSixNewestLinesAndScrollingPagesInOneOlderLinePer66Units) {
    Store(ChatModel::PERSONNAL, 40);
    chat.Model().currentSelectTab = ChatModel::PERSONNAL;
    ChatPanelView* view = Open();
    ASSERT_EQ(view->Cells().size(), 6u);
    EXPECT_EQ(Shown(*view->Cells().front()), "line 34") << "oldest shown first";
    EXPECT_EQ(Shown(*view->Cells().back()), "line 39");
    EXPECT_EQ(view->LeftCount(), 34u);

    auto* panel = view->GetGameObject()->GetComponentAt<Engine::UIPanel>(ChatPanelView::kScrollPath);
    // One unit short of the step, so nothing is added. At 66 the next older line, 33, goes in at
    // the front.
    panel->clipOffset({0.f, 65.f});
    view->OnScrollPanelMove(panel);
    EXPECT_EQ(view->Cells().size(), 6u) << "65 units are not enough";
    panel->clipOffset({0.f, 66.f});
    view->OnScrollPanelMove(panel);
    ASSERT_EQ(view->Cells().size(), 7u);
    EXPECT_EQ(Shown(*view->Cells().front()), "line 33");
    // Goes on from the second step of 66 up to the 39th, far more than needed: the store has 40
    // lines, so the limit of 30 ends the paging, not a lack of lines.
    for (float y = 132.f; y < 66.f * 40; y += 66.f) {
        panel->clipOffset({0.f, y});
        view->OnScrollPanelMove(panel);
    }
    EXPECT_EQ(view->Cells().size(), static_cast<std::size_t>(ChatModel::MAX_CONTENT_COUNT))
        << "30 ordinary lines at most";
}

TEST_F(ChatPanelViewTest, NewLinesOfTheShownChannelComeAtTheBottomAndThe31stDropsTheOldestWithOlderNotices) {
    ChatPanelView* view = Open();
    // The window opened on the world channel, since no tab was chosen beforehand.
    view->InsertNewMsg(Line(ChatModel::COUNTRY, "elsewhere"));
    EXPECT_TRUE(view->Cells().empty()) << "another channel's line is not shown";

    view->InsertNewMsg(Line(ChatModel::WORLD, "notice", true));
    view->InsertNewMsg(Line(ChatModel::WORLD, "oldest"));
    // With the notice and "oldest" this makes 31 cells, but 30 ordinary lines, which is exactly
    // the limit and drops nothing yet.
    for (int i = 0; i < 29; ++i) view->InsertNewMsg(Line(ChatModel::WORLD, "line " + std::to_string(i)));
    ASSERT_EQ(view->Cells().size(), 31u) << "notices do not count";
    // The 31st ordinary line pushes out "oldest". The notice above it goes too, as it would
    // otherwise stand alone at the top: 31 + 1 - 2 = 30 cells.
    view->InsertNewMsg(Line(ChatModel::WORLD, "newest"));
    ASSERT_EQ(view->Cells().size(), 30u);
    EXPECT_EQ(Shown(*view->Cells().front()), "line 0") << "the oldest and the notice above it are gone";
    EXPECT_EQ(Shown(*view->Cells().back()), "newest");
    EXPECT_LT(view->Cells().back()->GetGameObject()->LocalPosition().y,
              view->Cells().front()->GetGameObject()->LocalPosition().y)
        << "the newest line sits lowest";
}

TEST_F(ChatPanelViewTest, AccessCodesSwitchTheLogCatcherAndAreNeverSent) {
    ChatPanelView* view = Open();
    struct Case {
        const char* code;
        bool kept;
        const char* mode;
    };
    // Opening and closing each store a mode under the preference key. Clearing removes the key, so
    // HasKey is false and GetString gives an empty string.
    for (const Case c : {Case{DebugLogManager::GM_KEY_OPEN, true, DebugLogManager::kModeOn},
                         Case{DebugLogManager::GM_KEY_CLOSE, true, DebugLogManager::kModeOff},
                         Case{DebugLogManager::GM_KEY_CLEAR, false, ""}}) {
        SCOPED_TRACE(c.code);
        Input(*view, ChatPanelView::kInput1Path)->value(c.code);
        view->OnSendButtonClick();
        EXPECT_EQ(prefs.HasKey(DebugLogManager::GM_KEY_PREFS), c.kept);
        EXPECT_EQ(prefs.GetString(DebugLogManager::GM_KEY_PREFS), c.mode);
        // A code stays in the field after the click, whereas a message that was sent empties it.
        EXPECT_EQ(Input(*view, ChatPanelView::kInput1Path)->value(), c.code) << "the field keeps the code";
    }
    // One call for each of the three codes, and no channel message among the sent packets.
    EXPECT_EQ(switches, 3);
    EXPECT_TRUE(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().empty());
}

TEST_F(ChatPanelViewTest, TextGoesToAnOpenGroupOrThePrivateTargetAndIsFiltered) {
    ChatPanelView* view = Open();
    // The word "bad" is replaced by three stars on the way out, and the rest of the text keeps its
    // place.
    Input(*view, ChatPanelView::kInput1Path)->value("hello bad world");
    view->OnSendButtonClick();
    auto sent = SentNow<Core::PB::R_User_ChannelMsg_0x8002>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->msg.value_or(""), "hello *** world");
    EXPECT_EQ(Input(*view, ChatPanelView::kInput1Path)->value(), "");

    view->onTabToggle(ChatModel::Guild);
    Input(*view, ChatPanelView::kInput1Path)->value("to the guild");
    view->OnSendButtonClick();
    // The count still includes the world message sent before, so 1 means that the guild text added
    // nothing.
    EXPECT_EQ(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().size(), 1u)
        << "a closed guild group sends nothing";

    view->onTabToggle(ChatModel::PERSONNAL);
    Input(*view, ChatPanelView::kInput2Path)->value("psst");
    view->OnSendButtonClick();
    EXPECT_TRUE(SentNow<Core::PB::R_User_PersonalMsg_0x8004>().empty()) << "no private target";
    auto target = std::make_shared<CommonUI::CommonPlayer>();
    target->playerId = 77;
    chat.Model().currentSelectPlayer = target;
    // The refused click left "psst" in the field, so the same text goes out now that a target is
    // set. After that the field is emptied.
    view->OnSendButtonClick();
    auto personal = SentNow<Core::PB::R_User_PersonalMsg_0x8004>();
    ASSERT_EQ(personal.size(), 1u);
    EXPECT_EQ(Input(*view, ChatPanelView::kInput2Path)->value(), "");
}

TEST_F(ChatPanelViewTest, TheTabStripShowsTheChannelAndATabPressFillsItsList) {
    // Set before opening, since the window takes its first tab from the model.
    chat.Model().currentSelectTab = ChatModel::Guild;
    ChatPanelView* view = Open();
    const auto lit = [view](int tab) {
        return view->GetGameObject()->FindChild("Tabs/Tab" + std::to_string(tab) + "/lightBg")->ActiveSelf();
    };
    EXPECT_EQ(chat.Model().currentSelectType, ChatModel::Guild);
    EXPECT_TRUE(lit(ChatModel::Guild));
    EXPECT_FALSE(lit(ChatModel::WORLD));
    // The message goes to the button object, so this covers the whole way from the press through
    // the tab list to the view; other tests call onTabToggle directly.
    view->GetGameObject()->FindChild("Tabs/Tab3")->SendMessage("OnClick");
    EXPECT_EQ(chat.Model().currentSelectType, ChatModel::PERSONNAL);
    EXPECT_TRUE(lit(ChatModel::PERSONNAL));
    EXPECT_FALSE(lit(ChatModel::Guild));
    // Shown again on the tab that looks selected, the list is filled all the same.
    chat.Model().msgVOListDict[ChatModel::PERSONNAL].push_back(Line(ChatModel::PERSONNAL, "stored"));
    view->OnDeferShow();
    EXPECT_EQ(view->Cells().size(), 1u);
}

TEST_F(ChatPanelViewTest, BubblesFollowTheTextAndTheOwnLineIsLaidOutOnTheRight) {
    ChatPanelView* view = Open();
    auto own = Line(ChatModel::WORLD, "mine");
    own->limitplayer = std::make_shared<CommonUI::CommonPlayer>();
    // Gives the sender and the logged-in account the same id, which is what makes this the own
    // line.
    own->limitplayer->playerId = user->Account.playerId = 5;
    own->limitplayer->name = "Me";
    view->InsertNewMsg(own);
    ASSERT_EQ(view->Cells().size(), 1u);
    const ChatContentCell& cell = *view->Cells()[0];
    EXPECT_TRUE(cell.RightLayout());
    EXPECT_GE(cell.Height(), ChatContentCell::MIN_HEIGHT + 20);
    const float printed = cell.GetGameObject()->GetComponentAt<Engine::UILabel>("textLabel")->printedSize().x;
    // The bubble is the printed width, cut to whole units, plus MIN_WIDTH. From MAX_WIDTH upwards
    // the text wraps, and the bubble takes one fixed width instead.
    EXPECT_EQ(cell.BubbleWidth(), printed >= ChatContentCell::MAX_WIDTH
                                      ? ChatContentCell::kWideBubble
                                      : static_cast<int>(printed) + ChatContentCell::MIN_WIDTH);
    // The bubble hangs from the head's left and holds the text.
    const auto x = [&cell](const char* path) {
        return cell.GetGameObject()->FindChild(path)->LocalPosition().x;
    };
    auto* bubble = cell.GetGameObject()->GetComponentAt<Engine::UISprite>("BubbleTextBG");
    // With the pivot at the top right, the bubble's x is its right edge, so the left edge is found
    // by subtracting the width. The text, in contrast, is measured from its left edge.
    EXPECT_EQ(bubble->pivot(), Engine::Pivot::TopRight);
    const float bubbleRight = x("BubbleTextBG"),
                bubbleLeft = bubbleRight - static_cast<float>(cell.BubbleWidth());
    EXPECT_LT(bubbleRight, x("playerIcon"));
    EXPECT_GT(x("textLabel"), bubbleLeft);
    EXPECT_LT(x("textLabel") + printed, bubbleRight);
    // A scale of -1 mirrors the sprite without needing a second picture.
    EXPECT_EQ(cell.GetGameObject()->FindChild("playerIcon")->LocalScale().x, -1.f) << "the head faces left";
    EXPECT_EQ(cell.GetGameObject()->GetComponentAt<Engine::UISprite>("playerIcon")->spriteName,
              "T_PlayerIcon_" + std::to_string(own->limitplayer->sex))
        << "the head shows the sender";
}

TEST_F(ChatPanelViewTest, ThePrivateTargetIsNamedInBothInputModesAndTheTalkPromptMakesRoomForIt) {
    ChatPanelView* view = Open();
    EXPECT_EQ(Label(*view, ChatPanelView::kTargetPath)->text(), "pick a target");
    EXPECT_EQ(Label(*view, ChatPanelView::kVoiceTargetPath)->text(), "no target");
    GameObject* voiceName = view->GetGameObject()->FindChild(ChatPanelView::kVoiceTargetPath);
    GameObject* prompt = view->GetGameObject()->FindChild(ChatPanelView::kPleaseTalkPath);
    // The voice label holds its "no target" text even while hidden; outside the private tab it is
    // switched off and the prompt stands at its fixed place.
    EXPECT_FALSE(voiceName->ActiveSelf()) << "the world tab names nobody";
    EXPECT_EQ(prompt->LocalPosition().x, ChatPanelView::kPleaseTalkAloneX);

    auto target = std::make_shared<CommonUI::CommonPlayer>();
    target->playerId = 77;
    target->name = "Bob";
    // The window's opening parameters are the tab and then the player. std::any gives a value back
    // just under its exact type, so the tab is stored explicitly as std::uint32_t.
    view->parameters = std::make_shared<std::vector<std::any>>(
        std::vector<std::any>{std::uint32_t{ChatModel::PERSONNAL}, target});
    view->OnDeferShow();
    EXPECT_EQ(chat.Model().currentSelectPlayer, target);
    EXPECT_EQ(Label(*view, ChatPanelView::kTargetPath)->text(), "Bob");
    auto* voiceLabel = Label(*view, ChatPanelView::kVoiceTargetPath);
    EXPECT_EQ(voiceLabel->text(), "ToBob:");
    ASSERT_TRUE(voiceName->ActiveSelf());
    EXPECT_GT(voiceLabel->width(), 0);
    EXPECT_FLOAT_EQ(prompt->LocalPosition().x,
                    -150.f + static_cast<float>(voiceLabel->width()) / 2.f + ChatPanelView::kPleaseTalkGap);

    // Leaving the private tab must undo both changes, hiding the name and moving the prompt back,
    // although the target itself remains chosen.
    view->onTabToggle(ChatModel::WORLD);
    EXPECT_FALSE(voiceName->ActiveSelf());
    EXPECT_EQ(prompt->LocalPosition().x, ChatPanelView::kPleaseTalkAloneX);
}

TEST_F(ChatPanelViewTest, TheModeSwitchIsShadedWhileVoiceIsLocked) {
    struct Case {
        std::uint32_t lord;
        int vip, level;
        bool shaded;
    };
    for (const Case c :
         {Case{0, 5, 60, true}, Case{3, 1, 29, true}, Case{3, 2, 29, false}, Case{3, 1, 30, false}}) {
        SCOPED_TRACE("lord " + std::to_string(c.lord) + " vip " + std::to_string(c.vip) + " level " +
                     std::to_string(c.level));
        user->Account.lord(c.lord);
        user->Account.vip = c.vip;
        user->Account.level = c.level;
        // The account is filled in first, because the shade gets its colour when the window is
        // shown.
        ChatPanelView* view = Open();
        const auto* shade =
            view->GetGameObject()->GetComponentAt<Engine::UISprite>(ChatPanelView::kVoiceShadePath);
        EXPECT_EQ(shade->color == ChatPanelView::kVoiceLockedTint, c.shaded);
        // Removed at once, so the next case does not open its window beside this one.
        GameObject::DestroyImmediate(view->GetGameObject());
    }
}

TEST_F(ChatPanelViewTest, APlayerWhoMustRegisterHisRealNameSendsNothingNotEvenACode) {
    ChatPanelView* view = Open();
    mustRegister = true;
    Input(*view, ChatPanelView::kInput1Path)->value("hello");
    view->OnSendButtonClick();
    Input(*view, ChatPanelView::kInput1Path)->value(DebugLogManager::GM_KEY_OPEN);
    // The real-name check comes before the code is recognised, so even a code has no effect and
    // switches stays 0.
    view->OnSendButtonClick();
    EXPECT_TRUE(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().empty());
    EXPECT_EQ(switches, 0);
    // Each click asks once, so two blocked clicks leave two entries.
    EXPECT_EQ(gatePanels, (std::vector<int>{ChatPanelView::kRealNamePanel, ChatPanelView::kRealNamePanel}));

    mustRegister = false;
    Input(*view, ChatPanelView::kInput1Path)->value("hello");
    view->OnSendButtonClick();
    // This is the total over the whole test, so it also shows that the blocked "hello" was not
    // kept and sent later.
    EXPECT_EQ(SentNow<Core::PB::R_User_ChannelMsg_0x8002>().size(), 1u);
}

} // namespace
} // namespace Vek::Module::Chat
