/*
 * Fills one leaderboard row from one of two entry points: UpdatePlayerInfo for a ranked row and
 * UpdataMyInfo for the pinned own row. Both store their data first, then switch on the layout that
 * own_ selects, then write its parts by name through Label, Sprite and Show, which skip a part the
 * layout lacks. The list type decides which value and which decoration are drawn. The stored list,
 * player and guild are read again later by CheckPlayerInfo when the row is clicked. IsUseMyRank
 * has to run before the update, because it sets own_ and hides both layouts.
 */
#include "social/ranklist/RLRightCell.h"

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guild/model/GuildModel.h"
#include "player/account/UserData.h"
#include "proto/Codec.h"
#include "proto/S_Guild_Info_0x481.h"
#include "social/ranklist/RLRankNumControl.h"
#include "social/ranklist/RanklistServices.h"
#include "social/ranklist/RanklistSignal.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>

namespace Vek::Module::Ranklist {

namespace {
constexpr std::string_view kRankPart = "rankNumControler";
constexpr std::uint32_t kGuildType = 6, kPeerlessType = 4;

// The number goes into the localized text with a space on either side, so 12 is inserted as " 12
// ". If formatting gives no result, the unfilled text is shown instead.
std::string PeerlessValue(std::uint64_t value) {
    const std::string text = Utils::Localized::Instance().Replace(RLRightCell::kLevelFormatText);
    return Utils::StringUtils::Format(text, {" " + std::to_string(value) + " "}).value_or(text);
}

// The result is used as an index into the faction names, so anything above 2 is logged and becomes
// 2; faction 5, for example, reads entry 2.
std::uint32_t Country(std::uint32_t faction) {
    if (faction > 2)
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "RanklistView CommonPlayer ===============>>>>>>>> playerInfo.faction = " +
                                     std::to_string(faction));
    return std::min(faction, 2u);
}
} // namespace

// The numbers of the states are not list types: wushuang is state 2 but draws type 4, and family
// is state 4 but draws type 6. Types 10 to 12 match no state here, and guozhan matches no type.
bool RLRightCell::Fits(RanklistRightState state, std::uint32_t type) {
    switch (state) {
        case RanklistRightState::battlePower:
            return type == 3;
        case RanklistRightState::huangcheng:
            return type < 3;
        case RanklistRightState::wushuang:
            return type == 4;
        case RanklistRightState::leitai:
            return type == 5;
        case RanklistRightState::family:
            return type == 6;
        case RanklistRightState::guozhan:
            return false;
    }
    // Reached for a state value outside the enumerators.
    return false;
}

void RLRightCell::Awake() {
    // A services pointer set before Awake is kept; the shared one is just the fallback.
    if (!services) services = RanklistServices::current;
    // The click handler is attached to the player layout alone, so the own-rank layout gets none
    // from here.
    if (Engine::GameObject* button = GetGameObject()->FindChild(kPlayerRankPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { CheckPlayerInfo(); },
                                                         this, "CheckPlayerInfo"};
}

// Can be null when the template lacks the chosen layout, which is why callers test it. A change of
// own_ redirects the later Part, Label, Sprite and Show calls.
Engine::GameObject* RLRightCell::Layout() const {
    return GetGameObject()->FindChild(own_ ? kMyRankPath : kPlayerRankPath);
}

Engine::GameObject* RLRightCell::Part(std::string_view part) const {
    Engine::GameObject* layout = Layout();
    return layout ? layout->FindChild(part) : nullptr;
}

void RLRightCell::Label(std::string_view part, const std::string& text) const {
    if (Engine::GameObject* object = Part(part))
        if (auto* label = object->GetComponent<Engine::UILabel>()) label->text(text);
}

void RLRightCell::Sprite(std::string_view part, const std::string& name) const {
    if (Engine::GameObject* object = Part(part))
        if (auto* sprite = object->GetComponent<Engine::UISprite>()) sprite->spriteName = name;
}

void RLRightCell::Show(std::string_view part, bool shown) const {
    if (Engine::GameObject* object = Part(part)) object->SetActive(shown);
}

// Decides between rank digits and crown: a layout whose rank part is missing or switched off takes
// the crown path. A true result also means Part(kRankPart) is not null, which the callers rely on
// when they dereference it.
bool RLRightCell::RankWidgetActive() const {
    Engine::GameObject* rank = Part(kRankPart);
    return rank && rank->ActiveSelf();
}

// Leaves the row blank: the chosen layout comes back when UpdatePlayerInfo or UpdataMyInfo
// activates it.
void RLRightCell::IsUseMyRank(bool own) {
    for (const char* path : {kMyRankPath, kPlayerRankPath})
        if (Engine::GameObject* layout = GetGameObject()->FindChild(path)) layout->SetActive(false);
    own_ = own;
}

void RLRightCell::ValueAndCountry(std::uint32_t faction, std::uint32_t sex, int level,
                                  const std::string& name, const std::string& value) {
    Label("battlePowerLabel", value);
    Label("countryLabel", CommonUI::CommonPlayer::FactionName2()[Country(faction)]);
    Sprite("userHeadImag", "T_UserBoard_" + std::to_string(sex));
    Label("userLevel", std::to_string(level));
    Label("palyerName", name);
    // The same limit as Country applies, without logging the warning a second time.
    Sprite("flage", "T_CommonUI_SmallCountryFlag" + std::to_string(std::min(faction, 2u)));
}

// The new data is stored before the early return, so a click on a row that got neither player nor
// guild cannot act on the previous occupant.
void RLRightCell::UpdatePlayerInfo(int rank, PlayerPtr player, ListPtr list, const RLFamilyInfo* guild) {
    info_ = std::move(list);
    player_ = std::move(player);
    hasFamily_ = guild != nullptr;
    // Without a guild the old familyInfo_ stays in place; hasFamily_ is what tells whether it
    // belongs to the current row.
    if (guild) familyInfo_ = *guild;
    if (!player_ && !guild) {
        Engine::EngineLog::Write(Engine::LogType::Info,
                                 "RanklistView CommonPlayer = null ===============>>>>>>>>");
        return;
    }
    if (Engine::GameObject* layout = Layout()) layout->SetActive(true);
    // Without a list the type falls back to 0, which is also a court list. The value is then drawn
    // as battle points, and PlayerInfoCrown stops at its own test of info_.
    const std::uint32_t type = info_ ? info_->type : 0;
    if (type == kGuildType && guild) {
        UpdateFamilyPlayerInfo(rank);
        return;
    }
    if (!player_) return;
    std::string value;
    // Type 4 wraps params1 in the localized level text, types 10 to 12 print params1 as a plain
    // number, and the remaining types print battlePoint through FormatNumber.
    if (type == kPeerlessType)
        value = PeerlessValue(player_->params1);
    else if (type >= 10 && type <= 12)
        value = std::to_string(player_->params1);
    else
        value = Utils::NumberUtil::FormatNumber(player_->battlePoint);
    ValueAndCountry(player_->faction, player_->sex, player_->level, player_->name, value);
    PlayerInfoCrown(rank);
}

// Reads familyInfo_ rather than taking a guild, so UpdatePlayerInfo must have stored one first.
// The player parts, such as head image and level, are not written.
void RLRightCell::UpdateFamilyPlayerInfo(int rank) {
    Label("battlePowerLabel", std::to_string(familyInfo_.exp));
    Label("palyerName", familyInfo_.familyName + " Lv" + std::to_string(familyInfo_.level));
    Sprite("flage", "T_CommonUI_CountryFlag" + std::to_string(familyInfo_.countyid));
    if (RankWidgetActive())
        if (auto* control = Part(kRankPart)->GetComponent<RLRankNumControl>()) control->UpDateRankSp(rank);
}

void RLRightCell::CrownAndTitle(std::uint32_t lord, std::uint32_t country) {
    Show("upIconLabel", false);
    if (!Part("crownSp")) return;
    Show("crownSp", true);
    // Crown sprites count down as the lord number rises: 30 gives T_Crown_2, 31 gives T_Crown_1
    // and 32 gives T_Crown_0. Lord 32 takes its title from the country, as in T_King_1, while 30
    // takes T_Nobility_Title_30.
    Sprite("crownSp", "T_Crown_" + std::to_string(32 - static_cast<int>(lord)));
    Sprite("crownTitleSprite",
           lord == 32 ? "T_King_" + std::to_string(country) : "T_Nobility_Title_" + std::to_string(lord));
}

// An active rank widget takes precedence and ends the method, so a crown or nobility text is drawn
// just for court list rows whose layout has that widget off.
void RLRightCell::PlayerInfoCrown(int rank) {
    if (RankWidgetActive()) {
        if (auto* control = Part(kRankPart)->GetComponent<RLRankNumControl>()) control->UpDateRankSp(rank);
        return;
    }
    if (!info_ || info_->type >= 3 || !player_) return;
    const Utils::Localized& texts = Utils::Localized::Instance();
    // Up to lord 29 the row gets text instead of a crown: the nobility step between two localized
    // pieces, then the nobility name on a second line. The colour tag in front is closed by [-],
    // and a player without a nobility config uses colour 0.
    if (player_->lord() <= 29) {
        const int colour = player_->nobilityConfig ? player_->nobilityConfig->color : 0;
        Label("upIconLabel", "[" + std::string(Utils::ColorPalette::ColorTextById(colour)) + "]" +
                                 texts.Replace(kStepOpenText) +
                                 Utils::StringUtils::Number2Text(player_->nobilityStep) +
                                 texts.Replace(kStepCloseText) + "\n" + player_->nobilityName + "[-]");
        return;
    }
    CrownAndTitle(player_->lord(), player_->faction);
}

void RLRightCell::HideRankChange(bool notRanked) const {
    for (std::string_view part : {"upIcon", "upIconText", "upIconLabel"}) Show(part, false);
    Show("noRank", notRanked);
}

// Both members are set before MyPlayerRankNumControler runs, since it and MyPlayerInfoCrown read
// them. The rank argument is ignored; the rank comes from the own entry.
void RLRightCell::UpdataMyInfo(int /*rank*/, std::shared_ptr<RLMyPalyerinfo> own, ListPtr list) {
    info_ = std::move(list);
    myPlayerInfo_ = std::move(own);
    if (Engine::GameObject* layout = Layout()) layout->SetActive(true);
    MyPlayerRankNumControler();
    if (!info_ || !info_->userData) {
        Engine::EngineLog::Write(Engine::LogType::Info,
                                 "RanklistView NO BACK!!!!!!!!!!!!!!!!! ===============>>>>>>>>");
        return;
    }
    const Core::UserData& user = *info_->userData;
    const auto& account = user.Account;
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (info_->type == kGuildType) {
        const auto guild = services && services->guildModel ? services->guildModel->selfGuild : nullptr;
        // Without a guild the value label shows a localized text and the name label is left as it
        // was.
        Label("battlePowerLabel", guild ? std::to_string(guild->exp()) : texts.Replace(kNoGuildText));
        if (guild)
            Label("palyerName", Utils::StringUtils::GetOriginalName(guild->name()) + " Lv" +
                                    std::to_string(guild->level()));
        Sprite("flage", "T_CommonUI_CountryFlag" + std::to_string(std::min(account.faction, 2u)));
    } else {
        // The account data is drawn with a zero value first, so a player with no own entry still
        // gets a complete row. The real value replaces the zero further down once an entry exists.
        ValueAndCountry(account.faction, account.sex, account.level, account.name,
                        info_->type == kPeerlessType ? PeerlessValue(0) : "0");
        if (!myPlayerInfo_) {
            Engine::EngineLog::Write(Engine::LogType::Info,
                                     "RanklistView myPlayerInfo = null ===============>>>>>>>>");
            return;
        }
        Show("noRank", false);
        Label("battlePowerLabel", info_->type == kPeerlessType
                                      ? PeerlessValue(myPlayerInfo_->battlePower)
                                      : Utils::NumberUtil::FormatNumber(myPlayerInfo_->battlePower));
    }
    // The guild branch arrives here without having tested the own entry, so the test is needed
    // before the rank is read.
    if (!myPlayerInfo_) return;
    // Rank 0 means the player is not ranked: the change arrow and its texts disappear and the
    // noRank part is shown.
    if (myPlayerInfo_->myRank == 0) {
        HideRankChange(true);
        return;
    }
    // A change of -3 mirrors the arrow vertically and writes "3", while 3 keeps it upright with
    // the same text. The label is touched only with an active arrow, because MyPlayerInfoCrown may
    // have put the nobility text into it.
    if (Engine::GameObject* arrow = Part("upIcon"); arrow && arrow->ActiveSelf()) {
        const float flip = myPlayerInfo_->upDownRank < 0 ? -1.f : 1.f;
        arrow->SetLocalScale({1.f, flip, 1.f});
        Label("upIconLabel", std::to_string(std::abs(myPlayerInfo_->upDownRank)));
    }
}

// With the rank widget on, an own entry sends its rank to the widget and a missing entry swaps the
// widget for the noRank part. With the widget off, the decision moves to MyPlayerInfoCrown.
void RLRightCell::MyPlayerRankNumControler() {
    if (!RankWidgetActive()) {
        MyPlayerInfoCrown();
        return;
    }
    if (myPlayerInfo_) {
        if (auto* control = Part(kRankPart)->GetComponent<RLRankNumControl>())
            control->UpDateRankSp(static_cast<int>(myPlayerInfo_->myRank));
        return;
    }
    Show(kRankPart, false);
    HideRankChange(true);
}

void RLRightCell::MyPlayerInfoCrown() {
    if (info_ && info_->type < 3 && info_->userData) {
        const auto& account = info_->userData->Account;
        const Utils::Localized& texts = Utils::Localized::Instance();
        // Same split at lord 29 as in PlayerInfoCrown, but the data comes from the account and the
        // text carries no colour tag.
        if (account.lord() <= 29) {
            Label("upIconLabel", texts.Replace(kStepOpenText) +
                                     Utils::StringUtils::Number2Text(account.nobilityStep) +
                                     texts.Replace(kStepCloseText) + "\n" + account.nobilityName);
        } else {
            CrownAndTitle(account.lord(), account.faction);
        }
        return;
    }
    if (!myPlayerInfo_) {
        Show(kRankPart, false);
        HideRankChange(true);
    }
}

// A row without a list is treated as a player row. For a guild row the guild id decides whether
// the member window can be filled from local data or needs a request.
void RLRightCell::CheckPlayerInfo() {
    if (!services) return;
    if (!info_ || info_->type != kGuildType) {
        if (player_ && services->viewPlayer) services->viewPlayer(player_->playerId, 0);
        return;
    }
    if (!hasFamily_) return;
    const auto own = services->guildModel ? services->guildModel->selfGuild : nullptr;
    const std::int32_t ownId = own ? static_cast<std::int32_t>(own->id()) : kNoGuildId;
    // Another guild's members are not held here. RanklistModel listens to this signal, requests
    // them and opens the same menu when the reply arrives.
    if (familyInfo_.id != ownId) {
        RanklistSignal::RLOpenOtherFamilyPlays().Dispatch(familyInfo_.id);
        return;
    }
    auto members = std::make_shared<RLGuildInfo>();
    members->playInfos.reserve(own->players.size());
    // The window gets its own copies of the members. Clone hands over ownership through release(),
    // and the shared pointer takes it up at once.
    for (const auto& player : own->players)
        members->playInfos.push_back(std::shared_ptr<const Core::PB::CommonPlayerInfo>(
            static_cast<Core::PB::CommonPlayerInfo*>(Core::PB::Clone(player).release())));
    if (services->openMenu)
        services->openMenu(kFamilyMenu,
                           std::make_shared<std::vector<std::any>>(std::vector<std::any>{members}));
}

} // namespace Vek::Module::Ranklist
