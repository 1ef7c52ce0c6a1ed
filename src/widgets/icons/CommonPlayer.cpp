/*
 * Turns packed player data into a record that features can read, and builds the coloured texts
 * shown for it. Both parse overloads end in Fill, which splits the info word and sets the rank
 * through the lord setter; that setter looks up the nobility row, tells the listeners and only
 * then moves lastLord on. The faction must be in place before the row is read, since it selects
 * the title. The combined name texts are built on first request and kept in the record.
 */
#include "widgets/icons/CommonPlayer.h"

#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"

#include <algorithm>

namespace Vek::Module::CommonUI {

using Utils::ColorUtil;
using Utils::StringUtils;

Core::Hook<INobilityModel*> CommonPlayer::nobilityModel{"CommonPlayer.nobilityModel"};
Core::Hook<IOwnAccount*> CommonPlayer::userData{"CommonPlayer.userData"};

namespace {

constexpr long long kNoneText = 378;
constexpr long long kNeutralText = 379;
constexpr long long kStepStartText = 163;
constexpr long long kStepEndText = 164;
constexpr std::size_t kNameColor = 9;
constexpr std::size_t kNoRankColor = 3;

using Utils::Text;

// Keeps only ASCII capitals and digits, so "s12.Alpha" becomes "12A" and a name without either
// becomes empty.
std::string ShortServerName(const std::string& server) {
    std::string out;
    std::copy_if(server.begin(), server.end(), std::back_inserter(out),
                 [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
    return out;
}

std::string OwnServerName() {
    return CommonPlayer::userData ? CommonPlayer::userData->ServerName() : std::string();
}

// An id past the end takes the last colour; the palette must not be empty, or size() - 1 would
// wrap round.
std::string_view ColorById(std::size_t id) {
    const auto& colors = ColorUtil::COLOR_BY_ID_String;
    return colors[std::min(id, colors.size() - 1)];
}

template <std::size_t N>
std::array<std::string, N> Texts(std::array<long long, N> ids) {
    std::array<std::string, N> out;
    for (std::size_t i = 0; i < N; ++i) out[i] = Text(ids[i]);
    return out;
}

} // namespace

const std::array<std::string, 3>& CommonPlayer::FactionName() {
    // A local static, so the text table is read at the first call and not during static
    // initialisation; later calls return the same array.
    static const auto names = Texts<3>({368, 369, 370});
    return names;
}
const std::array<std::string, 3>& CommonPlayer::FactionName2() {
    static const auto names = Texts<3>({371, 372, 373});
    return names;
}
const std::array<std::string, 4>& CommonPlayer::FactionName3() {
    static const auto names = Texts<4>({374, 375, 376, 377});
    return names;
}
const std::array<std::string, 3>& CommonPlayer::FactionName4() {
    static const auto names = Texts<3>({736, 737, 738});
    return names;
}

CommonPlayer::CommonPlayer() : guildName(Text(kNoneText)) {}

void CommonPlayer::Fill(const std::string& rawName, const std::string& server, std::uint32_t userId,
                        std::uint64_t infoWord, std::uint64_t packedParams, std::uint64_t battle,
                        std::uint64_t p2, std::uint64_t p3, bool changName) {
    name = StringUtils::GetOriginalName(rawName);
    serverName = server;
    serverShortName = ShortServerName(server);
    // A foreign server goes in front of the name, so "Fox" from "S7" becomes "S7.Fox"; the own
    // server or an empty one leaves it bare.
    if (changName && !serverName.empty() && serverName != OwnServerName()) name = serverName + "." + name;
    playerId = userId;
    // Bits 0-1 hold the faction, bit 2 the sex, bits 3-9 the rank and bits 10-19 the level. The
    // word 30766, for instance, splits into faction 2, sex 1, rank 5 and level 30.
    faction = std::uint32_t(infoWord & 0x3u);
    sex = std::uint32_t((infoWord >> 2) & 0x1u);
    lord(std::uint32_t((infoWord >> 3) & 0x7Fu));
    level = std::int32_t((infoWord >> 10) & 0x3FFu);
    params1 = packedParams;
    params2 = p2;
    params3 = p3;
    battlePoint = battle;
    // The lord setter returns early when the rank is unchanged, so this call picks up a faction
    // that changed on its own.
    UpdateLord();
}

std::shared_ptr<CommonPlayer> CommonPlayer::ParsePlayerInfo(const Core::PB::CommonPlayerInfo& pkt,
                                                            std::shared_ptr<CommonPlayer> player,
                                                            bool changName) {
    if (!player) player = std::make_shared<CommonPlayer>();
    // The bits above the level travel on as params1, cut to 32 here; the overload with plain
    // values passes all that remain.
    player->Fill(pkt.name(), pkt.server(), pkt.userId, pkt.info, (pkt.info >> 20) & 0xFFFFFFFFull,
                 pkt.battlePoint, pkt.params2(), pkt.params3(), changName);
    return player;
}

std::shared_ptr<CommonPlayer> CommonPlayer::ParsePlayerInfo(const std::string& name,
                                                            const std::string& server, std::uint32_t userId,
                                                            std::uint64_t info, std::uint64_t battlePoint,
                                                            std::uint64_t params2, std::uint64_t params3,
                                                            bool changName) {
    auto player = std::make_shared<CommonPlayer>();
    player->Fill(name, server, userId, info, info >> 20, battlePoint, params2, params3, changName);
    return player;
}

std::string CommonPlayer::ParseFullName(const CommonPlayer& player) {
    return player.serverName != OwnServerName() ? player.serverName + "." + player.name : player.name;
}

std::shared_ptr<CommonPlayer> CommonPlayer::CloneFrom(const CommonPlayer& src,
                                                      std::shared_ptr<CommonPlayer> dst) {
    if (!dst) dst = std::make_shared<CommonPlayer>();
    dst->name = src.name;
    dst->serverName = src.serverName;
    dst->serverShortName = src.serverShortName;
    dst->faction = src.faction;
    dst->sex = src.sex;
    // The faction is copied first because the setter chooses the rank title by it.
    dst->lord(src.lord());
    dst->level = src.level;
    if (src.heroes) {
        std::vector<std::shared_ptr<IHeroInfo>> copies;
        copies.reserve(src.heroes->size());
        // Each hero is cloned so the two records share none, and a null entry keeps its place.
        for (const auto& hero : *src.heroes) copies.push_back(hero ? hero->Clone() : nullptr);
        dst->heroes = std::move(copies);
    } else {
        // Without a hero list UpdateBattlePoint would give 0, so the points are copied as a plain
        // value.
        dst->battlePoint = src.battlePoint;
    }
    return dst;
}

void CommonPlayer::lord(std::uint32_t value) {
    if (value == lord_) return;
    lord_ = value;
    UpdateLord();
    // Listeners read the previous rank in lastLord to tell a rise from a fall.
    OnLordChange();
    _lastLord = value;
}

void CommonPlayer::UpdateLord() {
    nobilityConfig = nobilityModel ? nobilityModel->GetNobilityConfig(lord_) : nullptr;
    // Without a row the name and step keep their last values while nobilityConfig is null.
    if (!nobilityConfig) return;
    // Titles are indexed by faction, and anything above 3 takes the entry at 3.
    nobilityName = nobilityConfig->lordName[std::min<std::uint32_t>(faction, 3)];
    nobilityStep = nobilityConfig->step;
}

void CommonPlayer::UpdateBattlePoint() {
    battlePoint = 0;
    if (!heroes) return;
    for (const auto& hero : *heroes)
        if (hero) battlePoint += hero->BattlePoints();
}

const std::string& CommonPlayer::FactionAndName() {
    if (!_factionAndName) {
        std::string factionPart =
            faction < 3 ? StringUtils::AddColor(FactionName()[faction], ColorUtil::FACTION_COLOR[faction])
                        : Text(kNeutralText);
        _factionAndName = factionPart + StringUtils::AddColor(name, ColorById(kNameColor));
    }
    return *_factionAndName;
}

// Puts the step text between two fixed texts and colours the whole; without a nobility model the
// step is empty, and without a row the colour is kNoRankColor.
std::string CommonPlayer::StepPart() const {
    std::string step = nobilityModel ? nobilityModel->StepToString(nobilityStep) : std::string();
    // The rank's colour comes from its row: clamp it into the palette.
    std::size_t color = nobilityConfig ? std::size_t(std::max(0, nobilityConfig->color)) : kNoRankColor;
    return StringUtils::AddColor(Text(kStepStartText) + step + Text(kStepEndText), ColorById(color));
}

const std::string& CommonPlayer::StepAndName() {
    if (!_stepAndName) _stepAndName = StepPart() + StringUtils::AddColor(name, ColorById(kNameColor));
    return *_stepAndName;
}

const std::string& CommonPlayer::ServerStepAndName() {
    if (!_serverStepAndName)
        _serverStepAndName = StepPart() + StringUtils::AddColor(StringUtils::GetServerFullName(name, '%'),
                                                                ColorById(kNameColor));
    return *_serverStepAndName;
}

} // namespace Vek::Module::CommonUI
