/*
 * Fills and lays out one chat line from its ChatMsgVO. Setting the line runs UpdateView, which
 * writes the labels for either the notice or the player form, picks the left or right layout, and
 * only then measures the printed text to place it and size the bubble. That order matters, since
 * positions and sizes derive from printed widths. Child parts are looked up by path at each use,
 * and a part the cell lacks is skipped.
 */
#include "social/chat/ChatContentCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "social/ChatAudioVO.h"
#include "social/ChatMsgVO.h"
#include "social/ChatService.h"
#include "social/chat/ChatPanelView.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vek::Module::Chat {
namespace {

// Wraps the text in the label's colour markup, so "ffd16e" and "Hi" give [ffd16e]Hi[-].
std::string Coloured(std::string_view colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

using Utils::Text;

// The rank title's colour: the nobility row's colour id, the shared gold without a row
// (or with an id outside the palette).
std::string RankColour(const CommonUI::NobilityConfig* row) {
    constexpr int kNoRowColour = 3;
    const auto& palette = Utils::ColorUtil::COLOR_BY_ID_String;
    const int id =
        row && row->color >= 0 && row->color < static_cast<int>(palette.size()) ? row->color : kNoRowColour;
    return std::string(palette[static_cast<std::size_t>(id)]);
}

// The voice's length in seconds, written with the length format of the texts.
std::string VoiceLength(std::int32_t seconds) {
    const std::string format = Text(ChatContentCell::kVoiceLengthText);
    if (format.empty()) return std::to_string(seconds);
    // A format that cannot be filled falls back to the bare number, as an empty one does.
    return Utils::StringUtils::Format(format, {seconds}).value_or(std::to_string(seconds));
}

} // namespace

ChatContentCell::ChatContentCell() = default;
// A clone takes the player id and services but not the line, the measured sizes or followsEntry_.
// A copied flag would keep the clone from ever following its own voice entry.
ChatContentCell::ChatContentCell(const ChatContentCell& other)
    : CloneableComponent(other), ownPlayerId(other.ownPlayerId), services(other.services) {}
ChatContentCell::~ChatContentCell() = default;

Engine::UILabel* ChatContentCell::Label(const char* path) const {
    return GetGameObject()->GetComponentAt<Engine::UILabel>(path);
}

void ChatContentCell::Show(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

// Null without services, chat service or nobility model; OnPlayerInfo has fallbacks for the rank's
// colour and step.
std::shared_ptr<const CommonUI::NobilityConfig> ChatContentCell::NobilityRow(std::uint32_t lord) const {
    ChatService* chat = services ? services->chatService.get() : nullptr;
    return chat && chat->nobilityModel ? chat->nobilityModel->GetNobilityConfig(lord) : nullptr;
}

void ChatContentCell::Vo(std::shared_ptr<ChatMsgVO> line) {
    vo = std::move(line);
    UpdateView();
}

void ChatContentCell::UpdateView() {
    if (!vo) return;
    // An entry of length 0 counts as no voice here, though the unread mark is set without looking
    // at the length.
    const bool hasVoice = vo->hasAudio() && vo->audioVO && vo->audioVO->len != 0;
    // A voice nobody asked to hear yet carries the mark; notices and own lines hide it below.
    Show("unreadIcon", vo->hasAudio() && vo->audioVO && !vo->audioVO->isRead);
    Engine::UILabel* text = Label("textLabel");
    if (vo->isNotice) {
        Show("playerIcon", false);
        Show("unreadIcon", false);
        Show("countryIcon", false);
        Show("noticeIcon", true);
        Show("voiceIcon", false);
        std::string title = Text(kWarningTitleText);
        if (vo->cmType == ChatMsgType::SysMsg) {
            // The second argument of a system line may name its title. If it is absent, not a
            // string or empty, the general system title is used.
            const std::string* named =
                vo->args.size() >= 2 ? std::get_if<std::string>(&vo->args[1]) : nullptr;
            title = named && !named->empty() ? *named : Text(kSystemTitleText);
        }
        if (auto* name = Label("nameLabel")) name->text(Coloured("ffd16e", title));
        if (text) text->text(Coloured("10afea", vo->msg));
        if (auto* time = Label("timeLabel")) time->text(Coloured("806949", vo->timeText));
        if (auto* length = Label("voicetimeLabel")) length->text("");
        OnLeftLayout();
    } else {
        Show("playerIcon", true);
        Show("countryIcon", true);
        Show("noticeIcon", false);
        Show("voiceIcon", hasVoice);
        Show("voicetimeLabel", hasVoice);
        OnPlayerInfo();
    }
    if (text) {
        const float printed = text->printedSize().x;
        // Hides the label only for a voice line without words. The printed width is tested because
        // the string of an empty message still holds its colour tags.
        text->GetGameObject()->SetActive(!(hasVoice && printed <= 0.f) || vo->isNotice);
        PlaceText(*text, hasVoice, printed);
        // Read after PlaceText, as the text's row decides the height: a text at y -40 printed 50
        // high gives 40 + 50 + 20 = 110 and a cell of 130, while small texts stop at 66 and 86.
        const Engine::Vector3 at = text->GetGameObject()->LocalPosition();
        const int bubbleHeight =
            std::max(MIN_HEIGHT, static_cast<int>(std::abs(at.y) + text->printedSize().y + 20.f));
        height_ = bubbleHeight + 20;
        // A printed width of 200 gives a bubble of 260. The short voice case tests hasAudio, so it
        // also holds for a voice of length 0.
        if (printed >= MAX_WIDTH)
            bubbleWidth_ = kWideBubble;
        else if (vo->hasAudio() && printed <= kShortVoiceText)
            bubbleWidth_ = kShortVoiceBubble;
        else
            bubbleWidth_ = static_cast<int>(printed) + MIN_WIDTH;
        if (auto* bubble = GetGameObject()->GetComponentAt<Engine::UISprite>("BubbleTextBG"))
            bubble->SetDimensions(bubbleWidth_, bubbleHeight);
    }
}

void ChatContentCell::PlaceText(Engine::UILabel& text, bool hasVoice, float printed) const {
    // A missing part yields the text's own row as the reference.
    const auto y = [this, &text](const char* path) {
        const Engine::GameObject* child = GetGameObject()->FindChild(path);
        return (child ? child : text.GetGameObject())->LocalPosition().y;
    };
    // A voice line's text stands under the voice icon; notices and a voice line without
    // text use the icon's row, a line without voice the row of the voice's length.
    float row = y("voicetimeLabel");
    if (vo->isNotice || hasVoice) row = y("voiceIcon");
    if (!vo->isNotice && hasVoice && printed > 0.f) row -= kTextUnderVoice;
    const Engine::Vector3 at = text.GetGameObject()->LocalPosition();
    // Only y changes: x may already have been set by OnRightLayout, which runs earlier in the same
    // UpdateView.
    text.GetGameObject()->SetLocalPosition({at.x, row, at.z});
}

void ChatContentCell::OnPlayerInfo() {
    const CommonUI::CommonPlayer* sender = vo->limitplayer.get();
    // Without a sender neither the labels nor the layout are touched.
    if (!sender) return;
    if (auto* head = GetGameObject()->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) {
        if (!head->headSprite) head->headSprite = head->GetGameObject()->GetComponent<Engine::UISprite>();
        head->source(vo->limitplayer);
    }
    // Lords from the ranked step on carry their rank before the name.
    std::string title;
    const std::uint32_t lord = sender->lord();
    const std::shared_ptr<const CommonUI::NobilityConfig> row =
        lord >= kRankedLord ? NobilityRow(lord) : nullptr;
    // Lord 32 gets the faction's title, the others from 26 up a number: the row's step or, without
    // a row, a count from 26, so lord 28 reads as 3.
    if (lord >= kRankedLord) {
        // Indexed by faction 0 to 2; a higher faction leaves the place between the two framing
        // texts empty.
        static constexpr int kFactionTitles[] = {336, 337, 338};
        if (lord == kKingLord)
            title = Text(163) +
                    (sender->faction < 3 ? Text(kFactionTitles[sender->faction]) : std::string()) + Text(164);
        else
            title = Text(163) +
                    Utils::StringUtils::Number2Text(row ? row->step : int(lord - kRankedLord + 1)) +
                    Text(522);
        title = Coloured(RankColour(row.get()), title);
    }
    if (auto* name = Label("nameLabel")) name->text(title + Coloured("ffe11a", sender->name));
    if (auto* text = Label("textLabel"))
        text->text(Coloured(lord == kKingLord ? "ffd16e" : "d8d5bb", vo->msg));
    if (auto* time = Label("timeLabel")) time->text(Coloured("d7bd70", vo->timeText));
    if (auto* length = Label("voicetimeLabel"))
        length->text(vo->audioVO ? Coloured("806949", VoiceLength(vo->audioVO->len)) : std::string());
    if (auto* flag = GetGameObject()->GetComponentAt<Engine::UISprite>("countryIcon"))
        flag->spriteName = "T_CommonUI_SmallCountryFlag" + std::to_string(sender->faction);
    // Laid out once the labels hold their texts, whose printed widths place the parts.
    if (sender->playerId == ownPlayerId && ownPlayerId != 0) {
        // Reached only with a known own id: 0 means unset and would otherwise match a sender whose
        // id is 0.
        Show("unreadIcon", false);
        OnRightLayout();
    } else {
        OnLeftLayout();
    }
}

// Moves only the time, 10 units after the printed name: a name at x 100 printed 80 wide puts it at
// 190. The other parts keep the places they have.
void ChatContentCell::OnLeftLayout() {
    right_ = false;
    Engine::UILabel* name = Label("nameLabel");
    Engine::UILabel* time = Label("timeLabel");
    if (!name || !time) return;
    const Engine::Vector3 at = name->GetGameObject()->LocalPosition();
    time->GetGameObject()->SetLocalPosition({at.x + name->printedSize().x + 10.f, -23.f, 0.f});
}

// The order of the moves counts: the flag reads the name's new x, the time the flag's, and the
// unread mark the voice length's. A name printed 120 wide must end at 530, so name and flag stand
// at 410 and the time at 320.
void ChatContentCell::OnRightLayout() {
    right_ = true;
    const auto moveX = [this](const char* path, float x) {
        if (Engine::GameObject* child = GetGameObject()->FindChild(path)) {
            const Engine::Vector3 at = child->LocalPosition();
            child->SetLocalPosition({x, at.y, at.z});
        }
    };
    const auto x = [this](const char* path) {
        Engine::GameObject* child = GetGameObject()->FindChild(path);
        return child ? child->LocalPosition().x : 0.f;
    };
    // Sets the scale outright rather than negating it, so laying the line out again does not flip
    // the parts back.
    const auto mirror = [this](const char* path) {
        if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetLocalScale({-1, 1, 1});
    };
    // The head goes to the right edge; the bubble and what it holds hang to its left.
    moveX("playerIcon", kRightHeadX);
    mirror("playerIcon");
    mirror("voiceIcon/voiceIcon_un");
    mirror("voiceIcon/voiceIcon_in");
    if (Engine::UILabel* name = Label("nameLabel")) moveX("nameLabel", kRightNameEnd - name->printedSize().x);
    moveX("countryIcon", x("nameLabel"));
    moveX("timeLabel", x("countryIcon") - 90.f);
    // With the pivot at the top right, x means the right edge, and the size UpdateView sets
    // afterwards grows the bubble leftwards.
    if (auto* bubble = GetGameObject()->GetComponentAt<Engine::UISprite>("BubbleTextBG"))
        bubble->pivot(Engine::Pivot::TopRight);
    moveX("BubbleTextBG", kRightHeadX - 35.f);
    if (Engine::UILabel* text = Label("textLabel"))
        moveX("textLabel", kRightHeadX - text->printedSize().x - 65.f);
    moveX("voiceIcon", kRightHeadX - 40.f);
    moveX("voicetimeLabel", kRightHeadX - 85.f);
    moveX("unreadIcon", x("voicetimeLabel") - 15.f);
}

// Each state in the table shows exactly one of the three icons. A state without a row, such as
// Cancel, leaves the icons as they are.
void ChatContentCell::OnAudioChange(ChatAudioVOState state) {
    struct Look {
        ChatAudioVOState state;
        bool idle, playing, loading;
    };
    static constexpr Look kLooks[] = {{ChatAudioVOState::Idle, true, false, false},
                                      {ChatAudioVOState::Loading, false, false, true},
                                      {ChatAudioVOState::Loaded, true, false, false},
                                      {ChatAudioVOState::WaitPlay, true, false, false},
                                      {ChatAudioVOState::Playing, false, true, false}};
    for (const Look& look : kLooks) {
        if (look.state != state) continue;
        Show("voiceIcon/voiceIcon_in", look.idle);
        Show("voiceIcon/voiceIcon_un", look.playing);
        Show("voiceIcon/voiceIcon_ing", look.loading);
        // Idle also drops the unread mark, which neither Loading nor Playing does.
        if (state == ChatAudioVOState::Idle) Show("unreadIcon", false);
    }
}

} // namespace Vek::Module::Chat
