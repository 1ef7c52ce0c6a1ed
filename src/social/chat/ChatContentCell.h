#pragma once
// One line of the chat window: a bubble with the sender's name, rank, time and text, or
// the notice layout of system lines and warnings; voice lines add the voice icon with
// its length and the unread mark. The player's own lines are laid out on the right.
// The head opens the other player's panel, a link in a system line raises the link
// signal (at most one text click per half second), the bubble plays or stops the voice.

#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
struct NobilityConfig;
}

namespace Vek::Module::Chat {

class ChatMsgVO;
struct ChatViewServices;
enum class ChatAudioVOState : int;

class ChatContentCell : public Engine::CloneableComponent<ChatContentCell> {
public:
    static constexpr int MAX_WIDTH = 484;
    static constexpr int MIN_HEIGHT = 66;
    static constexpr int MIN_WIDTH = 60;
    static constexpr int kWideBubble = 530;
    static constexpr int kShortVoiceBubble = 135;
    static constexpr int kShortVoiceText = 70;
    // How far under the voice icon a voice line's text stands.
    static constexpr float kTextUnderVoice = 20.f;
    // The right layout's head position and the end of the sender's name.
    static constexpr float kRightHeadX = 600.f, kRightNameEnd = 530.f;
    static constexpr int kSystemTitleText = 92, kWarningTitleText = 93, kVoiceLengthText = 94;
    static constexpr std::uint32_t kRankedLord = 26, kKingLord = 32;
    static constexpr float kTextClickInterval = 0.5f;
    // The other-player panel's source for a request from a chat line.
    static constexpr int kOtherPlayerSource = 1;

    ChatContentCell();
    ChatContentCell(const ChatContentCell& other);
    ~ChatContentCell() override;
    std::string_view TypeName() const override { return "ChatContentCell"; }

    // The own player's id, for the right layout.
    std::uint32_t ownPlayerId = 0;
    // The chat window's services, for the clicks.
    ChatViewServices* services = nullptr;

    void Vo(std::shared_ptr<ChatMsgVO> line);
    const std::shared_ptr<ChatMsgVO>& Vo() const { return vo; }
    void UpdateView();
    void OnAudioChange(ChatAudioVOState state);
    // Makes the line's voice entry tell this cell of its changes, once however often asked.
    void FollowEntry();
    void OnHeadIconClick();
    // `link` is the link target under the touch, empty for none.
    void OnTextLabelClick(const std::string& link);
    void BubbleTextClick();
    // The cell's height in the list: the bubble and a 20-unit gap.
    int Height() const { return height_; }
    int BubbleWidth() const { return bubbleWidth_; }
    bool RightLayout() const { return right_; }

protected:
    void Awake() override;

private:
    void OnPlayerInfo();
    std::shared_ptr<const CommonUI::NobilityConfig> NobilityRow(std::uint32_t lord) const;
    void OnLeftLayout();
    void OnRightLayout();
    void Show(const char* path, bool shown) const;
    void PlaceText(Engine::UILabel& text, bool hasVoice, float printed) const;
    Engine::UILabel* Label(const char* path) const;

    std::shared_ptr<ChatMsgVO> vo;
    int height_ = MIN_HEIGHT + 20;
    int bubbleWidth_ = MIN_WIDTH;
    bool right_ = false;
    double lastClickTime = 0;
    bool followsEntry_ = false;
};

} // namespace Vek::Module::Chat
