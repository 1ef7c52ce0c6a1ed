/*
 * Owns the leaderboard menu and its list copies, sends the requests for them and files the
 * replies. A request carries the version held; the reply is routed by list type, either to the
 * nation-war model or to the matching list, and UpdateRanklist fires only if the copy changed.
 * Inject must come before Initialize, which passes the injected pointers on and registers the
 * callbacks. Those callbacks capture this, and Cleanup takes them back.
 */
#include "social/ranklist/RanklistModel.h"

#include "engine/inject/Injector.h"
#include "engine/log/EngineLog.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_OtherInfo_0x48F.h"
#include "proto/C_Leadboard_GuildReq_0x602.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/S_Guild_OtherInfo_0x48F.h"
#include "proto/S_Leadboard_GuildRank_0x602.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "social/ranklist/RanklistCopies.h"
#include "social/ranklist/RanklistSignal.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>
#include <string>

namespace Vek::Module::Ranklist {

namespace PB = Core::PB;

RanklistModel::RanklistModel() = default;

// Cleanup sets the status back to None, so a model that was already cleaned up, or never
// initialized, is not cleaned again here.
RanklistModel::~RanklistModel() {
    if (status != Core::InitState::None) Cleanup();
}

// Plain pointers are kept, so the injected services must outlive the model. One that is not found
// leaves its member as it was.
void RanklistModel::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::UserData>()) userData = found.get();
}

void RanklistModel::Initialize() {
    nationWarRankModel_ = std::make_unique<NationWar::NWRankModel>();
    // Handed over before the nation-war model builds its lists and registers for packets.
    nationWarRankModel_->userData = userData;
    nationWarRankModel_->CreatRanklsitBaseVO();
    nationWarRankModel_->Initialize(packetManager);
    BuildMenu();
    if (packetManager) {
        packetManager->AddCallback<PB::S_Leadboard_MyRank_0x601>(this,
                                                                 [this](const auto& m) { OnMyRank(m); });
        packetManager->AddCallback<PB::S_Leadboard_Rank_0x600>(this,
                                                               [this](const auto& m) { OnRanklistRank(m); });
        packetManager->AddCallback<PB::S_Leadboard_GuildRank_0x602>(
            this, [this](const auto& m) { OnGuildRank(m); });
        packetManager->AddCallback<PB::S_Guild_OtherInfo_0x48F>(this,
                                                                [this](const auto& m) { OnOtherGuild(m); });
    } else {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "RanklistModel: no packet manager, the lists stay empty");
    }
    // Connects the click on another guild's row to the request. It is registered even without a
    // packet manager, in which case the request returns without sending.
    familyListener_ = RanklistSignal::RLOpenOtherFamilyPlays().AddListener(
        [this](std::int32_t id) { OpenOtherFamilyPlays(id); });
    status = Core::InitState::Inited;
}

// Removes under the same owner key, this, that Initialize registered with; a callback left behind
// would run on a model whose lists are gone.
void RanklistModel::Cleanup() {
    nationWarRankModel_.reset();
    ranklsit_.clear();
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Leadboard_MyRank_0x601>(this);
        packetManager->RemoveCallback<PB::S_Leadboard_Rank_0x600>(this);
        packetManager->RemoveCallback<PB::S_Leadboard_GuildRank_0x602>(this);
        packetManager->RemoveCallback<PB::S_Guild_OtherInfo_0x48F>(this);
    }
    RanklistSignal::RLOpenOtherFamilyPlays().RemoveListener(familyListener_);
    familyListener_ = 0;
    status = Core::InitState::None;
}

void RanklistModel::BuildMenu() {
    const Utils::Localized& texts = Utils::Localized::Instance();
    const auto list = [](std::uint32_t type, std::string title) {
        auto made = std::make_shared<RLCellPlayerinfos>();
        made->type = type;
        made->nameCell = std::move(title);
        // Exactly one of the two vectors is created per list. The reply handlers use its presence
        // to tell guild lists from player lists, so an empty vector and a missing one mean
        // different things.
        if (type == kGuildType)
            made->familyPlays.emplace();
        else
            made->plays.emplace();
        return made;
    };
    const auto entry = [&](int text, std::vector<ListPtr> cells) {
        auto cell = std::make_shared<RanklistCellVO>();
        cell->nameCell = texts.Replace(text);
        cell->cells = std::move(cells);
        ranklsit_.push_back(std::move(cell));
    };
    // Building again replaces the menu with new, empty lists; copies held elsewhere are no longer
    // filled by replies.
    ranklsit_.clear();
    entry(kPowerText, {list(kPowerType, texts.Replace(kPowerText))});
    // The court entry lists Shu first, then Wei and Wu.
    std::vector<ListPtr> court;
    // The country number serves both as the list type and as the index into the court texts, so
    // the display order can change without affecting which reply fills which list.
    for (std::uint32_t country : {1u, 0u, 2u})
        court.push_back(list(country, texts.Replace(kCourtTexts[country])));
    entry(kCourtText, std::move(court));
    entry(kPeerlessText, {list(kPeerlessType, "")});
    entry(kGuildText, {list(kGuildType, "")});
}

// The version sent is the one the caller holds; a reply that comes back with that same version
// leaves the copy untouched and triggers no redraw.
void RanklistModel::CToSRanklist(std::uint32_t type, std::uint32_t version, std::uint32_t param) {
    if (!packetManager) return;
    PB::C_Leadboard_Req_0x600 request;
    request.type = type;
    request.ver = version;
    request.param(param);
    packetManager->Session().Proto(request).Wait({0x600}).Exec();
    Engine::EngineLog::Write(Engine::LogType::Info,
                             "RanklistView =================>>>>>>>>>>>>>>>>>>> CToS type = " +
                                 std::to_string(type) + " version = " + std::to_string(version));
}

// The guild list has its own request and reply pair, and the type is fixed because its rows are
// guilds.
void RanklistModel::CToSFamilyList(std::uint32_t version) {
    if (!packetManager) return;
    PB::C_Leadboard_GuildReq_0x602 request;
    request.type = kGuildType;
    request.ver = version;
    packetManager->Session().Proto(request).Wait({0x602}).Exec();
}

void RanklistModel::CToSOpenFamilyPlayers(std::uint32_t guildId) {
    if (!packetManager) return;
    PB::C_Guild_OtherInfo_0x48F request;
    request.id = guildId;
    packetManager->Session().Proto(request).Wait({0x48F}).Exec();
}

// Reverses the signed conversion done in FamilyOf: an id of 3000000000 is held as -1294967296 and
// goes out as 3000000000 again.
void RanklistModel::OpenOtherFamilyPlays(std::int32_t guildId) {
    CToSOpenFamilyPlayers(static_cast<std::uint32_t>(guildId));
}

// Returns the shared list itself rather than a copy, so the handlers update what the menu holds.
// An unknown type gives null.
ListPtr RanklistModel::CheckRanklistPlayerInfo(std::uint32_t type) const {
    for (const auto& cell : ranklsit_)
        for (const ListPtr& list : cell->cells)
            if (list->type == type) return list;
    return nullptr;
}

void RanklistModel::OnRanklistRank(const PB::S_Leadboard_Rank_0x600& message) {
    Engine::EngineLog::Write(Engine::LogType::Info, "RanklistView =================>>>>>>>>>>>>>>>>>>> SToC");
    // Nation-war types are passed on before the local lookup, since their lists belong to the
    // other model and are not in this menu.
    if (NationWarType(message.type)) {
        if (nationWarRankModel_) nationWarRankModel_->OnRanklistRank(message);
        return;
    }
    if (DroppedType(message.type)) return;
    const ListPtr list = CheckRanklistPlayerInfo(message.type);
    // The guild list's rows are guilds: a player reply of its type has nothing to fill.
    if (!list || !list->plays) return;
    // A repeated version ends here silently. The signal carries no data, so its listeners have to
    // read the lists from the model.
    if (TakePlayerList(*list, message, userData)) UpdateRanklist.Dispatch();
}

void RanklistModel::OnGuildRank(const PB::S_Leadboard_GuildRank_0x602& message) {
    const ListPtr list = CheckRanklistPlayerInfo(message.type);
    // The counterpart of the test in OnRanklistRank: a guild reply naming a player list is
    // ignored.
    if (!list || !list->familyPlays) return;
    if (TakeGuildList(*list, message, userData)) UpdateRanklist.Dispatch();
}

// Stores the own entry without firing UpdateRanklist, so it becomes visible the next time the list
// is drawn.
void RanklistModel::OnMyRank(const PB::S_Leadboard_MyRank_0x601& message) {
    if (NationWarType(message.type)) {
        if (nationWarRankModel_) nationWarRankModel_->OnMyRank(message);
        return;
    }
    if (DroppedType(message.type)) return;
    if (const ListPtr list = CheckRanklistPlayerInfo(message.type)) TakeOwnEntry(*list, message, userData);
}

// Finishes the path that began with a click on another guild's row: the members are parsed into
// plays, and the guild member menu opens with them. A guild without members still opens it, with
// an empty list.
void RanklistModel::OnOtherGuild(const PB::S_Guild_OtherInfo_0x48F& message) {
    auto info = std::make_shared<RLGuildInfo>();
    info->plays.emplace();
    for (const PB::CommonPlayerInfo& player : message.players)
        info->plays->push_back(CommonUI::CommonPlayer::ParsePlayerInfo(player, nullptr, true));
    if (openMenu) openMenu(kFamilyMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{info}));
}

} // namespace Vek::Module::Ranklist
