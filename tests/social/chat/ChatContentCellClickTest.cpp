// The line cell's clicks: the head opens another player's panel, a system line's link
// raises the link signal at most once per half second, and the bubble plays or stops
// the voice, stopping another that plays in the channel.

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

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;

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
    ~ChatContentCellClickTest() override { scene.reset(); }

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
    Seconds(0.3);
    system->OnTextLabelClick("");
    Seconds(0.6);
    system->OnTextLabelClick("hero:3");
    EXPECT_EQ(linkClicks, 2) << "a click beside the link still counts for the half second";
    ChatContentCell* ordinary = Cell(Line(9));
    Seconds(1);
    ordinary->OnTextLabelClick("hero:3");
    EXPECT_EQ(linkClicks, 2) << "only system lines carry links";
}

TEST_F(ChatContentCellClickTest, TheBubblePlaysOrStopsItsVoiceAndStopsAnotherPlayingInTheChannel) {
    auto first = Line(9, ChatMsgType::Common, 71);
    auto second = Line(8, ChatMsgType::Common, 72);
    chat.Model().msgVOListDict[ChatModel::WORLD] = {first, second};
    chat.RequestPlayAudio(second->audioVO);
    second->audioVO->state(ChatAudioVOState::Playing);

    ChatContentCell* cell = Cell(first);
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Loading) << "asked of the chat server";
    EXPECT_EQ(second->audioVO->state(), ChatAudioVOState::Cancel);
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Loading) << "a loading voice waits";
    first->audioVO->state(ChatAudioVOState::Playing);
    cell->BubbleTextClick();
    EXPECT_EQ(first->audioVO->state(), ChatAudioVOState::Cancel);
    EXPECT_EQ(first->audioVO->StateChange.size(), 1u) << "the cell follows its entry once";
}

} // namespace
} // namespace Vek::Module::Chat
