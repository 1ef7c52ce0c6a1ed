// The line cell's clicks: the head opens another player's panel, a system line's link
// raises the link signal at most once per half second, and the bubble plays or stops
// the voice, stopping another that plays in the channel; and the rank title's colour.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "social/ChatAudioVO.h"
#include "social/ChatMsgVO.h"
#include "social/ChatSignals.h"
#include "social/chat/ChatContentCell.h"
#include "social/chat/ChatPanelView.h"
#include "tests/social/ChatFixture.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;

// One nobility row: lord 27 is step 12 in colour id 9 ("ffe11a").
class OneRowNobility final : public CommonUI::INobilityModel {
public:
    // Lords other than 27 get null, which is how the title test reaches the colour used when no
    // row exists.
    std::shared_ptr<const CommonUI::NobilityConfig> GetNobilityConfig(std::uint32_t lord) const override {
        if (lord != 27) return nullptr;
        auto row = std::make_shared<CommonUI::NobilityConfig>();
        row->step = 12;
        row->color = 9;
        return row;
    }
    std::string StepToString(std::int32_t step) const override { return std::to_string(step); }
};

// Runs cells in a scene with a virtual clock and records what their clicks cause: opened holds the
// player and source of each panel request, and linkClicks counts the link signals.
class ChatContentCellClickTest : public Testing::ChatFixture, public ::testing::Test {
protected:
    ChatContentCellClickTest() {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        services.chatService = &chat;
        services.openOtherPlayer = [this](std::uint32_t id, int source) { opened.emplace_back(id, source); };
        chat.chatContentClickSignal->AddListener([this](const ChatArgs&) { ++linkClicks; });
    }
    // The scene is emptied by hand because services is declared after it and would otherwise be
    // destroyed first, while the cells still point to it.
    ~ChatContentCellClickTest() override { scene.reset(); }

    // Builds a line object with just the four labels; a test that needs icons adds them itself.
    // Services and own player id are set before Vo, since Vo fills and lays out the cell from
    // them. Player 5 is the own player throughout.
    ChatContentCell* Cell(std::shared_ptr<ChatMsgVO> line) {
        GameObject* object = GameObject::Create("Line");
        for (const char* part : {"nameLabel", "timeLabel", "textLabel", "voicetimeLabel"})
            GameObject::Create(part, object)->AddComponent<Engine::UILabel>();
        auto* cell = object->AddComponent<ChatContentCell>();
        cell->services = &services;
        cell->ownPlayerId = 5;
        cell->Vo(std::move(line));
        return cell;
    }
    // A kind other than Common also marks the line as a notice. A voice id of 0 means no voice;
    // otherwise the entry is two seconds long.
    static std::shared_ptr<ChatMsgVO> Line(std::uint32_t sender, ChatMsgType type = ChatMsgType::Common,
                                           std::uint32_t voice = 0) {
        auto line = std::make_shared<ChatMsgVO>();
        line->channel = ChatModel::WORLD;
        line->playerId = sender;
        line->cmType = type;
        line->isNotice = type != ChatMsgType::Common;
        if (voice) line->audioVO = std::make_shared<ChatAudioVO>(voice, 2);
        return line;
    }
    // Advances the virtual clock and runs one frame, so half-second limits can be tested without
    // sleeping.
    void Seconds(double seconds) {
        clock->Advance(seconds);
        scene->RunFrame();
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    ChatViewServices services;
    std::vector<std::pair<std::uint32_t, int>> opened;
    int linkClicks = 0;
};

TEST_F(ChatContentCellClickTest, TheHeadOpensTheOtherPlayersPanelButNeverForTheOwnOrAnUnknownSender) {
    // 9 is another player, 5 the own one and 0 no known sender, so three clicks must leave a
    // single request.
    for (const std::uint32_t sender : {9u, 5u, 0u}) Cell(Line(sender))->OnHeadIconClick();
    EXPECT_EQ(opened,
              (std::vector<std::pair<std::uint32_t, int>>{{9u, ChatContentCell::kOtherPlayerSource}}));
}

TEST_F(ChatContentCellClickTest, ASystemLinesLinkRaisesTheSignalAtMostOncePerHalfSecond) {
    ChatContentCell* system = Cell(Line(0, ChatMsgType::SysMsg));
    Seconds(1);
    system->OnTextLabelClick("hero:3");
    Seconds(0.3);
    system->OnTextLabelClick("hero:3");
    EXPECT_EQ(linkClicks, 1) << "the second click came 0.3 s after the first";
    // Now 0.6 s after the first click. The click with an empty link raises nothing, and the next
    // one comes another 0.6 s later, beyond the limit, so it raises the second signal.
    Seconds(0.3);
    system->OnTextLabelClick("");
    Seconds(0.6);
    system->OnTextLabelClick("hero:3");
    EXPECT_EQ(linkClicks, 2) << "a click beside the link still counts for the half second";
    ChatContentCell* ordinary = Cell(Line(9));
    // The second's wait rules out the time limit as the reason for the missing signal; what
    // remains is the line's kind.
    Seconds(1);
    ordinary->OnTextLabelClick("hero:3");
    EXPECT_EQ(linkClicks, 2) << "only system lines carry links";
}

TEST_F(ChatContentCellClickTest, TheBubblePlaysOrStopsItsVoiceAndStopsAnotherPlayingInTheChannel) {
    auto first = Line(9, ChatMsgType::Common, 71);
    auto second = Line(8, ChatMsgType::Common, 72);
    // Both lines stand in the world channel's list, because the voice to be stopped is looked for
    // in the clicked line's own channel.
    chat.Model().msgVOListDict[ChatModel::WORLD] = {first, second};
    chat.RequestPlayAudio(second->audioVO);
    // Sets the state by hand, as if the voice had been fetched and started; no audio is played
    // here.
    second->audioVO->state(ChatAudioVOState::Playing);

    ChatContentCell* cell = Cell(first);
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Loading) << "asked of the chat server";
    EXPECT_EQ(second->audioVO->state(), ChatAudioVOState::Cancel);
    // A click while the voice is loading must neither ask again nor cancel, so the state stays as
    // it was.
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Loading) << "a loading voice waits";
    first->audioVO->state(ChatAudioVOState::Playing);
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Cancel);
    // Three clicks went through the cell, yet its listener stands in the list once. A second
    // listener would handle each change twice.
    EXPECT_EQ(first->audioVO->StateChange.size(), 1u) << "the cell follows its entry once";
}

TEST_F(ChatContentCellClickTest, ARankTitleTakesTheNobilityRowsStepAndColourAndTheSharedGoldWithoutARow) {
    // The numerals 0 to 9 are texts 617 to 626; here they are the digits themselves.
    std::string texts = "163;Rank ;;\n522; lord;;\n";
    for (int digit = 0; digit <= 9; ++digit)
        texts += std::to_string(617 + digit) + ";" + std::to_string(digit) + ";;\n";
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, texts);
    chat.nobilityModel = std::make_shared<OneRowNobility>();
    struct Case {
        std::uint32_t lord;
        std::string name;
    };
    // Lord 27 has a row, so both the step 12 and the colour ffe11a come from it. Lord 28 has none
    // and reads as rank 3 in d7bd70. Lord 25 gets no title at all. The name itself keeps the same
    // colour in the three cases.
    for (const Case& c : {Case{27, "[ffe11a]Rank 12 lord[-][ffe11a]Ana[-]"},
                          Case{28, "[d7bd70]Rank 3 lord[-][ffe11a]Ana[-]"}, Case{25, "[ffe11a]Ana[-]"}}) {
        SCOPED_TRACE(c.lord);
        auto line = Line(9);
        line->limitplayer = std::make_shared<CommonUI::CommonPlayer>();
        line->limitplayer->playerId = 9;
        line->limitplayer->name = "Ana";
        // The lord has to be set before Cell is called, because Vo writes the name label at that
        // moment.
        line->limitplayer->lord(c.lord);
        ChatContentCell* cell = Cell(line);
        EXPECT_EQ(cell->GetGameObject()->GetComponentAt<Engine::UILabel>("nameLabel")->text(), c.name);
    }
}

TEST_F(ChatContentCellClickTest, TheVoicesLengthIsWrittenWithTheLengthFormatOfTheTexts) {
    // Row 94 supplies the pattern, and the voice made by Line lasts two seconds, so "{0} s"
    // becomes "2 s" inside the colour tags.
    Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "94;{0} s;;\n");
    auto line = Line(9, ChatMsgType::Common, 41);
    line->limitplayer = std::make_shared<CommonUI::CommonPlayer>();
    line->limitplayer->playerId = 9;
    ChatContentCell* cell = Cell(line);
    EXPECT_EQ(cell->GetGameObject()->GetComponentAt<Engine::UILabel>("voicetimeLabel")->text(),
              "[806949]2 s[-]");
}

TEST_F(ChatContentCellClickTest, TheTextStandsByTheLinesKindAndAnUnheardVoiceCarriesTheUnreadMark) {
    // The template's rows: the voice icon at -60, its length at -64, the text on the icon.
    constexpr float kVoiceRow = -60.f, kLengthRow = -64.f;
    struct Case {
        const char* what;
        std::uint32_t sender;
        ChatMsgType type;
        std::uint32_t voice;
        const char* text;
        bool heard;
        float textRow;
        bool unread;
    };
    // A text below a voice moves 20 units down, from -60 to -80. A text without a voice sits on
    // the length row at -64, and a notice stays at -60. The unread mark needs a voice that is both
    // unheard and from someone else, so the heard voice and the own voice of player 5 go without
    // it.
    const Case cases[] = {
        {"voice with text", 9, ChatMsgType::Common, 41, "hello", false, kVoiceRow - 20.f, true},
        {"voice alone", 9, ChatMsgType::Common, 41, "", false, kVoiceRow, true},
        {"voice heard", 9, ChatMsgType::Common, 41, "", true, kVoiceRow, false},
        {"own voice", 5, ChatMsgType::Common, 41, "", false, kVoiceRow, false},
        {"text alone", 9, ChatMsgType::Common, 0, "hello", false, kLengthRow, false},
        {"notice", 0, ChatMsgType::SysMsg, 0, "news", false, kVoiceRow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = Line(c.sender, c.type, c.voice);
        line->msg = c.text;
        if (line->audioVO) line->audioVO->isRead = c.heard;
        // A notice has no sending player, so just the ordinary lines get one.
        if (c.type == ChatMsgType::Common) {
            line->limitplayer = std::make_shared<CommonUI::CommonPlayer>();
            line->limitplayer->playerId = c.sender;
        }
        ChatContentCell* cell = Cell(line);
        GameObject* self = cell->GetGameObject();
        GameObject::Create("voiceIcon", self)->SetLocalPosition({120.f, kVoiceRow, 0.f});
        GameObject* unread = GameObject::Create("unreadIcon", self);
        // Starts hidden, so a visible mark can only be the work of the layout below.
        unread->SetActive(false);
        self->FindChild("voicetimeLabel")->SetLocalPosition({160.f, kLengthRow, 0.f});
        self->FindChild("textLabel")->SetLocalPosition({120.f, kVoiceRow, 0.f});
        // Cell has already applied the line once, before the icons existed and the rows were set.
        // Applying it again lays it out from the template positions; without this call the text
        // would simply stay at the -60 given above.
        cell->Vo(line);
        EXPECT_FLOAT_EQ(self->FindChild("textLabel")->LocalPosition().y, c.textRow);
        EXPECT_EQ(unread->ActiveSelf(), c.unread);
    }
}

} // namespace
} // namespace Vek::Module::Chat
