/*
 * Keeps the client's state of the nation war, the union war and the thp stage, fed by server
 * packets and the day-change signal. Each packet handler stores its values first and then informs
 * others through ports, NationWarSignals or statusAction, so listeners read finished state.
 * Handlers that may change the stage or the apply and cheer flags also run ApplyBubbleRule, which
 * derives the menu's visibility and mark from them. Inject comes before Initialize, because
 * Initialize registers with the packet manager and signal that Inject supplies. Config tables are
 * fetched on first use and dropped by Logout.
 */
#include "nationwar/union/NWUnionService.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/inject/Injector.h"
#include "nationwar/union/NationWarSignals.h"
#include "net/PacketManager.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "proto/C_NationWar_Apply_0x834.h"
#include "proto/C_NationWar_Cheer_0x835.h"
#include "proto/C_NationWar_GeneralRank_0x836.h"
#include "proto/C_NationWar_MoraInfo_0x837.h"
#include "proto/S_NationWar_ApplyRes_0x834.h"
#include "proto/S_NationWar_CheerRes_0x835.h"
#include "proto/S_NationWar_GeneralRankRes_0x836.h"
#include "proto/S_NationWar_MoraleInfoRes_0x837.h"
#include "proto/S_NationWar_Status_0x800.h"
#include "startup/AppSignals.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

constexpr std::size_t kCountries = 3;

// An entry's parts joined without separator, after one blank: "S5,S6" -> " S5S6".
std::string DisplayName(std::string_view entry) {
    std::string name = " ";
    for (const char c : entry)
        if (c != ',') name += c;
    return name;
}

// Fills the localized text of a key with the arguments. If they do not fit the text, a warning is
// logged and the unformatted text is returned, so the caller still has something to show.
std::string FormatKey(const char* key, std::vector<Utils::FormatArg> args) {
    const std::string content = Utils::Localized::Instance().Replace(std::string_view(key));
    std::string error;
    if (auto text = Utils::FormatStandard(content, args, &error)) return *text;
    Core::Debugger::LogWarning(std::string("NWUnionService: text ") + key + " does not fit: " + error);
    return content;
}

void Raise(const UI::Hook& hook) {
    if (!hook.Empty()) hook();
}

} // namespace

// Starts with its own UserData and signal, because nationWarStatus() dereferences userData without
// a check and may be called before Inject.
NWUnionService::NWUnionService()
    : userData(std::make_shared<Core::UserData>()), passDay(std::make_shared<Core::PassDaySignal>()) {}

NWUnionService::~NWUnionService() {
    // The registered callbacks capture this object, so they must be gone before it is.
    if (status_ != Core::InitState::None) Cleanup();
}

// Whatever the injector lacks keeps its previous value. The packet and config managers are kept as
// plain pointers that this service does not keep alive; Cleanup, and so the destructor, still uses
// the packet manager.
void NWUnionService::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<Core::UserData>()) userData = found;
    passDay = Core::ContextSignal<Core::PassDaySignal>(injector);
}

NationWarStatus& NWUnionService::nationWarStatus() { return userData->nationWarStatus; }
const NationWarStatus& NWUnionService::nationWarStatus() const { return userData->nationWarStatus; }

void NWUnionService::Initialize() {
    // A repeated call first removes the earlier registrations, so no packet is handled twice.
    if (status_ != Core::InitState::None) Cleanup();
    if (packetManager) {
        packetManager->AddCallback<PB::S_NationWar_Status_0x800>(
            this, [this](const PB::S_NationWar_Status_0x800& m) { OnNationWarStatus(m); });
        packetManager->AddCallback<PB::S_NationWar_ApplyRes_0x834>(
            this, [this](const PB::S_NationWar_ApplyRes_0x834& m) { OnApplyRes(m); });
        packetManager->AddCallback<PB::S_NationWar_CheerRes_0x835>(
            this, [this](const PB::S_NationWar_CheerRes_0x835& m) { OnCheerRes(m); });
        packetManager->AddCallback<PB::S_NationWar_GeneralRankRes_0x836>(
            this, [this](const PB::S_NationWar_GeneralRankRes_0x836& m) { OnGeneralRankRes(m); });
        packetManager->AddCallback<PB::S_NationWar_MoraleInfoRes_0x837>(
            this, [this](const PB::S_NationWar_MoraleInfoRes_0x837& m) { OnMoraleRes(m); });
    }
    if (passDay)
        passDayListener_ = Engine::Subscription(
            passDay.get(), passDay->AddListener([this](std::vector<std::uint64_t> d) { HandlePassday(d); }));
    status_ = Core::InitState::Inited;
}

// Removal goes to the packet manager held now, which therefore has to be the one Initialize
// registered with. Each callback added there needs its counterpart here.
void NWUnionService::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_NationWar_Status_0x800>(this);
        packetManager->RemoveCallback<PB::S_NationWar_ApplyRes_0x834>(this);
        packetManager->RemoveCallback<PB::S_NationWar_CheerRes_0x835>(this);
        packetManager->RemoveCallback<PB::S_NationWar_GeneralRankRes_0x836>(this);
        packetManager->RemoveCallback<PB::S_NationWar_MoraleInfoRes_0x837>(this);
    }
    passDayListener_.Remove();
    status_ = Core::InitState::None;
}

// Drops the session's data but keeps the callbacks registered. With bornIds empty, IsCapital
// answers false for every city until a status brings new ids.
void NWUnionService::Logout() {
    bornIds.clear();
    unionConfigSet.reset();
    nwRewardConfigSet.reset();
}

// Unpacks one status word: bits 0 to 2 are the country value, bits 3 and 4 the target, and the
// rest the stage. For example 42 (binary 101010) gives country value 2, target 1 and stage value
// 1, so the war counts as open and the allies are 0 and 2.
void NWUnionService::OnNationWarStatus(const PB::S_NationWar_Status_0x800& message) {
    const std::uint32_t word = message.status;
    const std::uint32_t country = word & 7u;
    thpStage = static_cast<ThousPeopleStage>(word >> 5);
    IsOpenNW = (country >= 1 && country <= 3) || thpStage == ThousPeopleStage::Open;
    ApplyBubbleRule(thpStage);
    NationWarStatus& record = nationWarStatus();
    const int target = static_cast<int>((word >> 3) & 3u);
    // Row n lists the two countries other than n; target 3 is none of the three and gets 3 in both
    // places.
    static constexpr std::array<std::array<int, 2>, 4> kAllies{{{1, 2}, {0, 2}, {0, 1}, {3, 3}}};
    // The allies first, so that the target's change event sees them.
    record.allyCountry = kAllies[static_cast<std::size_t>(target)];
    record.targetCountry(target);
    // Both states are reset first, since the word then sets just one of them: a country value of 2
    // goes to state, a value of 5 to UnionStatus, and the other stays closed.
    record.state(NationWarStatus::kClosed);
    record.UnionStatus(NationWarStatus::kUnionClosed);
    if (country > 3)
        record.UnionStatus(static_cast<int>(country));
    else
        record.state(static_cast<int>(country));
    if (message.spawnsSpecified()) {
        // Three city ids share one number: seven bits each for the first two, and the remaining
        // bits for the third. 657925 unpacks to 5, 20 and 40. When the field is absent the earlier
        // ids stay.
        const std::uint32_t spawns = message.spawns();
        bornIds = {static_cast<int>(spawns & 0x7Fu), static_cast<int>((spawns >> 7) & 0x7Fu),
                   static_cast<int>(spawns >> 14)};
    }
    if (message.serversSpecified()) {
        const std::string& text = message.servers();
        userData->serverNames = text;
        std::size_t start = 0, index = 0;
        // Splits at the bars: "S1,S2|S3|S4" fills the slots with " S1S2", " S3" and " S4". A
        // missing bar is read as the end of the text, and the step past it ends the loop. With
        // fewer than three entries the later slots keep their old names.
        while (start <= text.size()) {
            const std::size_t bar = std::min(text.find('|', start), text.size());
            if (index < kCountries)
                serverNames[index] = DisplayName(std::string_view(text).substr(start, bar - start));
            ++index;
            start = bar + 1;
        }
        if (index > kCountries)
            Core::Debugger::LogWarning("NWUnionService: the servers text names " + std::to_string(index) +
                                       " entries; those after the third are dropped");
    }
    // Called last, when the record, the spawn ids and the names are all up to date.
    if (statusAction) statusAction();
}

void NWUnionService::OnApplyRes(const PB::S_NationWar_ApplyRes_0x834& message) {
    switch (message.result) {
        case 0:
            // Cleared before ApplyBubbleRule, which reads it to decide whether the mark is still
            // due.
            canThpApply = false;
            ApplyBubbleRule(thpStage);
            Raise(NationWarSignals::onThpApply);
            break;
        case 1:
            if (ports.sysmsg) ports.sysmsg(kApplyFullMessage);
            break;
        case 2:
            if (ports.sysmsg) ports.sysmsg(kApplyRefusedMessage);
            break;
        default:
            break;
    }
}

void NWUnionService::OnCheerRes(const PB::S_NationWar_CheerRes_0x835& message) {
    // Any other result leaves the flag, morale and items untouched and raises no signal.
    if (message.result != 0) return;
    canThpCheer = false;
    moraleList.assign(message.morale.begin(), message.morale.end());
    ApplyBubbleRule(thpStage);
    items.assign(message.items.begin(), message.items.end());
    Raise(NationWarSignals::onThpCheer);
}

void NWUnionService::OnGeneralRankRes(const PB::S_NationWar_GeneralRankRes_0x836& message) {
    players.clear();
    // Entries that cannot be parsed are skipped, so the list may be shorter than the message. The
    // rest is ordered by battlePoint, highest first; the order among equals is not fixed.
    for (const PB::CommonPlayerInfo& info : message.player)
        if (auto player = CommonUI::CommonPlayer::ParsePlayerInfo(info, nullptr, false))
            players.push_back(std::move(player));
    std::sort(players.begin(), players.end(),
              [](const auto& a, const auto& b) { return a->battlePoint > b->battlePoint; });
    Raise(NationWarSignals::onThpGeneral);
}

void NWUnionService::OnMoraleRes(const PB::S_NationWar_MoraleInfoRes_0x837& message) {
    moraleList.assign(message.morale.begin(), message.morale.end());
    // The word is optional; without it the two flags and the war group keep their values and only
    // the morale changes.
    if (message.astateSpecified()) {
        TakeApplicationWord(message.astate());
        ThpWarGroupIndex = static_cast<int>(message.astate() & 0xFFFFu);
    }
    ApplyBubbleRule(thpStage);
    Raise(NationWarSignals::onThpMorale);
}

void NWUnionService::HandlePassday(const std::vector<std::uint64_t>& data) {
    // The word is read at index kPassDayWord, so a list that ends before it is ignored without a
    // signal.
    if (data.size() <= kPassDayWord) return;
    TakeApplicationWord(static_cast<std::uint32_t>(data[kPassDayWord]));
    Raise(NationWarSignals::onThpMorale);
}

// The low half is zero while applying is still possible, the high half while cheering is. So
// 0x00000003 means applied but not cheered, and 0x00010003 means both are done. OnMoraleRes takes
// the war group from the same low half, here 3.
void NWUnionService::TakeApplicationWord(std::uint32_t word) {
    canThpApply = (word & 0xFFFFu) == 0;
    canThpCheer = word < 0x10000u;
}

void NWUnionService::SendApply() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_NationWar_Apply_0x834{}).Wait({0x834}).Exec();
}

void NWUnionService::SendCheer() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_NationWar_Cheer_0x835{}).Exec();
}

void NWUnionService::SendGeneralRank(int fac) {
    if (!packetManager) return;
    PB::C_NationWar_GeneralRank_0x836 request;
    request.fac = static_cast<std::uint32_t>(fac);
    packetManager->Session().Proto(request).Wait({0x836}).Exec();
}

void NWUnionService::SendMoraleInfo() {
    if (!packetManager) return;
    packetManager->Session().Proto(PB::C_NationWar_MoraInfo_0x837{}).Wait({0x837}).Exec();
}

// A Close stage hides the structure menu and any other stage shows it. The mark is touched only
// while the menu is open: Open always sets it, End always clears it, and the remaining stages set
// it while applying or cheering is still possible. An unset menuOpen port counts as not open.
void NWUnionService::ApplyBubbleRule(ThousPeopleStage stage) {
    const bool open = ports.menuOpen && ports.menuOpen(kThpMenu);
    const auto mark = [this](bool shown) {
        if (ports.setBubble)
            ports.setBubble(kThpStructure, kThpMenu, shown ? kThpBubble : "", shown ? kThpBubblePriority : 0);
        if (ports.cityRedPoint) ports.cityRedPoint(kThpMenu, shown);
    };
    if (stage == ThousPeopleStage::Close) {
        if (open) mark(false);
        if (ports.hideStructureMenu) ports.hideStructureMenu(kThpMenu, true);
        return;
    }
    if (ports.hideStructureMenu) ports.hideStructureMenu(kThpMenu, false);
    if (!open) return;
    mark(stage == ThousPeopleStage::Open || (stage != ThousPeopleStage::End && (canThpApply || canThpCheer)));
}

// False throughout an open war; otherwise true once the nation war has ended or while the union
// war has any state but closed.
bool NWUnionService::isShow() const {
    if (IsOpenNW) return false;
    return nationWarStatus().state() == kEnded ||
           nationWarStatus().UnionStatus() != NationWarStatus::kUnionClosed;
}

// One condition is enough: the nation war opened, the battlefield port allowing entry, the union
// war opening, or the thp stage being Open.
bool NWUnionService::isEnterNationWar() const {
    return nationWarStatus().state() == kOpened ||
           (ports.battlefieldCanEnter && ports.battlefieldCanEnter()) ||
           nationWarStatus().UnionStatus() == kUnionOpening || thpStage == ThousPeopleStage::Open;
}

bool NWUnionService::IsCapital(int cityId) const {
    return std::find(bornIds.begin(), bornIds.end(), cityId) != bornIds.end();
}

const Core::PB::NWUnionConfig* NWUnionService::GetUnionConfig(int pathId) {
    // Fetched on the first call and kept until Logout; without a config manager the answer is
    // null.
    if (!unionConfigSet && configManager)
        unionConfigSet = configManager->GetConfig<std::int32_t, Core::PB::NWUnionConfig>();
    return unionConfigSet ? (*unionConfigSet)[pathId] : nullptr;
}

// The caller gets a plain pointer, possibly null, to a table this service holds, so it should not
// be kept beyond Logout.
NationWarRewardTable* NWUnionService::NWRewardConfig() {
    if (!nwRewardConfigSet && configManager)
        nwRewardConfigSet = configManager->GetConfig<std::int32_t, Core::PB::NationWarRewardConfig>();
    return nwRewardConfigSet.get();
}

std::vector<int> NWUnionService::Constant(int id) const {
    return ports.constant ? ports.constant(id) : std::vector<int>{};
}

// Answers 0 for a missing or empty constant, which callers cannot tell from a real 0.
int NWUnionService::FirstConstant(int id) const {
    const std::vector<int> values = Constant(id);
    return values.empty() ? 0 : values.front();
}

// Groups count from 1 and each bound starts a zone. With bounds 10, 20, 30, group 1 is shown as 10
// to 19, group 2 as 20 to 29, and group 3 with 30 alone, as no further bound closes it. Group 0 or
// below gives an empty text, and a group beyond the bounds does too, after a warning.
std::string NWUnionService::WarZoneInfo() const {
    const std::vector<int> bounds = Constant(kWarZones);
    const int group = ThpWarGroupIndex;
    const int count = static_cast<int>(bounds.size());
    if (group <= 0) return {};
    if (group > count) {
        Core::Debugger::LogWarning("NWUnionService: war group " + std::to_string(group) + " beyond the " +
                                   std::to_string(count) + " zone bounds of constant 1730");
        return {};
    }
    const auto at = [&bounds](int i) { return bounds[static_cast<std::size_t>(i)]; };
    // Only below the count does a next bound exist to read, so the last group has to take the
    // other text.
    if (group < count) return FormatKey("nwWarZoneInfo1", {at(group - 1), at(group) - 1});
    return FormatKey("nwWarZoneInfo2", {at(group - 1)});
}

} // namespace Vek::Module::NationWar
