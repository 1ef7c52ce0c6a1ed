/*
 * Keeps the nation-war boards and tells listeners when they change. The siege board is requested
 * and received here: its reply is ranked, stored and then announced through NationWarSiegeAction.
 * Honour lists arrive through OnRanklistRank and OnMyRank, which match a message to a list by its
 * type. CreatRanklsitBaseVO has to run before them, since Find returns null while the menu is
 * empty and the messages are then dropped.
 */
#include "social/ranklist/NWRankModel.h"

#include "engine/log/EngineLog.h"
#include "net/PacketManager.h"
#include "proto/C_NationWar_FinishBoard_0x841.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "social/ranklist/RanklistCopies.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::NationWar {

namespace {

namespace PB = Core::PB;
using Utils::Text;

constexpr int kSiegeText = 552, kHonourText = 551;
// The honour entries' names, in the order of kHonourTypes.
constexpr int kHonourNames[] = {375, 374, 376};

} // namespace

NWRankModel::~NWRankModel() {
    // The handler holds a raw this. packets_ is not owned, so the packet manager has to outlive
    // the model unless Initialize has replaced it.
    if (packets_) packets_->RemoveCallback<PB::S_NationWar_FinishBoard_0x841>(this);
}

void NWRankModel::CreatRanklsitBaseVO() {
    // A second call keeps the existing lists and whatever they have received.
    if (!ranklsit_.empty()) return;
    const auto entry = [](Ranklist::RanklistCellVO& row, std::uint32_t type, std::string name) {
        auto list = std::make_shared<Ranklist::RLCellPlayerinfos>();
        list->type = type;
        list->nameCell = std::move(name);
        list->plays.emplace();
        row.cells.push_back(std::move(list));
    };
    auto siege = std::make_shared<Ranklist::RanklistCellVO>();
    siege->nameCell = Text(kSiegeText);
    entry(*siege, kSiegeType, siege->nameCell);
    auto honour = std::make_shared<Ranklist::RanklistCellVO>();
    honour->nameCell = Text(kHonourText);
    // Types and names are paired by position: the first entry gets type 11 and text 375, the
    // second type 10 and text 374.
    for (std::size_t i = 0; i < std::size(kHonourTypes); ++i)
        entry(*honour, kHonourTypes[i], Text(kHonourNames[i]));
    ranklsit_ = {std::move(siege), std::move(honour)};
}

void NWRankModel::Initialize(Core::PacketManager* packets) {
    // Leaves the former connection first, so calling again does not leave a handler behind; a null
    // argument just detaches.
    if (packets_) packets_->RemoveCallback<PB::S_NationWar_FinishBoard_0x841>(this);
    packets_ = packets;
    if (packets_)
        packets_->AddCallback<PB::S_NationWar_FinishBoard_0x841>(
            this, [this](const PB::S_NationWar_FinishBoard_0x841& m) { OnMySiegeBoard(m); });
}

void NWRankModel::CToSNationWar_Siege(std::uint32_t type) {
    if (!packets_) return;
    PB::C_NationWar_FinishBoard_0x841 request;
    request.tyep(type);
    packets_->Session().Proto(request).Wait({0x841}).Exec();
}

void NWRankModel::OnMySiegeBoard(const PB::S_NationWar_FinishBoard_0x841& message) {
    if (message.honors.size() < message.cities.size())
        Engine::EngineLog::Write(Engine::LogType::Warning, "NWRankModel: the siege board names " +
                                                               std::to_string(message.cities.size()) +
                                                               " countries but " +
                                                               std::to_string(message.honors.size()) +
                                                               " honours; the missing ones count 0");
    std::vector<NWSiegeRankVO> board;
    for (std::size_t i = 0; i < message.cities.size(); ++i) {
        NWSiegeRankVO line;
        // The message carries no country ids: a country's id is its position in cities.
        line.countryId = static_cast<std::int32_t>(i);
        line.siegeNum = static_cast<std::int32_t>(message.cities[i]);
        line.honors = i < message.honors.size() ? static_cast<std::int32_t>(message.honors[i]) : 0;
        board.push_back(line);
    }
    // More cities come first, then more honours. The sort is stable, so full ties stay in country
    // order.
    std::stable_sort(board.begin(), board.end(), [](const NWSiegeRankVO& a, const NWSiegeRankVO& b) {
        return a.siegeNum != b.siegeNum ? a.siegeNum > b.siegeNum : a.honors > b.honors;
    });
    std::int32_t place = 0;
    const NWSiegeRankVO* last = nullptr;
    for (NWSiegeRankVO& line : board) {
        // The place rises by one at each new (cities, honours) pair. Cities {3, 5, 5} with honours
        // {10, 7, 7} sort to countries 1, 2, 0 and get places 1, 1, 2, so no place is skipped
        // after a tie.
        if (!last || line.siegeNum != last->siegeNum || line.honors != last->honors) ++place;
        line.flage = place;
        last = &line;
    }
    // Stored before the signal, so that listeners already read the new board.
    siegeList_ = std::move(board);
    NationWarSiegeAction.Dispatch();
}

// Gives 0 before the first board arrives and for a country that is not on it.
std::int32_t NWRankModel::GetTargetTotalCities(std::int32_t country) const {
    std::int32_t total = 0;
    if (siegeList_)
        for (const NWSiegeRankVO& line : *siegeList_)
            if (line.countryId == country) total += line.siegeNum;
    return total;
}

// Sums all countries but the given one: with cities {3, 5, 5}, country 0 gets 10 here and 3 from
// GetTargetTotalCities.
std::int32_t NWRankModel::GetAlliesTotalCitys(std::int32_t country) const {
    std::int32_t total = 0;
    if (siegeList_)
        for (const NWSiegeRankVO& line : *siegeList_)
            if (line.countryId != country) total += line.siegeNum;
    return total;
}

Ranklist::ListPtr NWRankModel::Find(std::uint32_t type) const {
    for (const auto& cell : ranklsit_)
        for (const Ranklist::ListPtr& list : cell->cells)
            if (list->type == type) return list;
    return nullptr;
}

void NWRankModel::OnRanklistRank(const Core::PB::S_Leadboard_Rank_0x600& message) {
    Engine::EngineLog::Write(Engine::LogType::Info, "RanklistView =================>>>>>>>>>>>>>>>>>>> SToC");
    const Ranklist::ListPtr list = Find(message.type);
    // Signals when TakePlayerList returns true; an unknown type is ignored.
    if (list && Ranklist::TakePlayerList(*list, message, userData)) NationWarRankAction.Dispatch();
}

void NWRankModel::OnMyRank(const Core::PB::S_Leadboard_MyRank_0x601& message) {
    // Updates the list's own entry without a signal, so views are not told of it from here.
    if (const Ranklist::ListPtr list = Find(message.type)) Ranklist::TakeOwnEntry(*list, message, userData);
}

} // namespace Vek::Module::NationWar
