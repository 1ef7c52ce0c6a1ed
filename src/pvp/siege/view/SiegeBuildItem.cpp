/*
 * Draws one siege plot and handles presses on its building and bubble. setData is the full path:
 * updateItem fills in the holder and listens to the plot's countdown, then createBuild picks
 * sprites and layout. setOccurData takes only the first half, for a plot whose building is already
 * drawn. After that each tick of the plot reaches updateTime, which moves the bar, shows the
 * collect bubble and cleans up at 0. The city's row and collect time come from the siege service,
 * so without it most of the drawing is skipped.
 */
#include "pvp/siege/view/SiegeBuildItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/view/GuildViewKit.h"
#include "player/account/UserData.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "pvp/siege/view/SiegeEmptyCity.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::NationWar {

namespace {

struct Point {
    float x, y;
};
// The palace's layout by quality: house info, player info, bubble from, bubble to.
struct PalaceLayout {
    // Compared with the row's city_pon() for the palace only; house layouts are picked by index
    // and their value here is not read.
    int pon;
    // In each layout below, from and to share x and lie 4 apart in y, so the bubble bobs straight
    // up and down.
    Point house, player, from, to;
};
constexpr PalaceLayout kPalaceLayouts[] = {
    {2, {-3, 32}, {-3, 32}, {12, 138}, {12, 142}},
    {3, {7, 69}, {-5, 35}, {9, 143}, {9, 147}},
    {4, {11, 73}, {4, 72}, {20, 183}, {20, 187}},
    {5, {11, 73}, {4, 72}, {20, 183}, {20, 187}},
};
// A house's layout, the first for a pit without a product name (text 433).
constexpr PalaceLayout kHouseLayouts[] = {
    {0, {-16, 95}, {-32, 21}, {-20, 129}, {-20, 133}},
    {1, {-5, 101}, {-27, 45}, {-12, 153}, {-12, 157}},
};
// The bubble icon of the city's product.
constexpr std::pair<int, const char*> kBubbleIcons[] = {{20005, "T_ImperialCity_BubbleIcon2"},
                                                        {20002, "T_ImperialCity_BubbleIcon1"},
                                                        {20001, "T_ImperialCity_BubbleIcon14"}};

// A missing child is skipped, so a prefab without the node still works.
void Place(Engine::GameObject* root, std::string_view path, Point at) {
    if (Engine::GameObject* child = Guild::ChildAt(root, path)) child->SetLocalPosition({at.x, at.y, 0.f});
}

} // namespace

// Maps the collect time onto the bar's 112 units, centred on 0. For 2 hours and 1800 seconds: 1800
// * 112 / 7200 = 28, less 56 gives -28, a quarter of the way along. Multiplying first keeps the
// integer division from cutting the fraction to 0. The result stays within the bar only if the
// collect time lies between 0 and the holding time.
std::optional<int> SiegeBuildItem::CollectMarkerX(int canCollectSeconds, int totalHours) {
    if (totalHours <= 0) return std::nullopt;
    return canCollectSeconds * (2 * kMarkerHalfWidth) / (totalHours * 3600) - kMarkerHalfWidth;
}

void SiegeBuildItem::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"build_sp", [this] { send_Siege_OccupyRes(); }},
                                         {"bubble/bubbleCollect", [this] { collectSiegeClick(); }}});
    MView::Awake();
}

void SiegeBuildItem::OnDestroy() {
    // The plot is shared and can outlive this item, while the listener captures this.
    timeListener_.Remove();
    MView::OnDestroy();
}

// The pointer is borrowed from the model's config, so fetch it anew for each use and do not store
// it.
const Core::PB::SiegeConfig* SiegeBuildItem::Row() const {
    SiegeManager* service = Service();
    return service ? service->Model().cityVO.config.get() : nullptr;
}

bool SiegeBuildItem::IsOwn() const {
    SiegeManager* service = Service();
    const std::uint32_t own = service && service->userData ? service->userData->Account.playerId : 0;
    // Without a service or user data own is 0; the test against 0 keeps a plot with player id 0
    // from passing as the player's.
    return _vo && own != 0 && _vo->player_id == own;
}

void SiegeBuildItem::setData(SiegePlot vo, std::uint32_t uid, std::uint32_t cityId) {
    // Done while _vo still holds the plot whose signal the listener is on. With a null vo the item
    // then keeps its earlier plot and look, but takes the new ids and no longer follows the
    // countdown.
    timeListener_.Remove();
    _uid = uid;
    city_id = cityId;
    if (!vo) return;
    _vo = std::move(vo);
    updateItem();
    createBuild();
}

void SiegeBuildItem::setOccurData(SiegePlot vo, std::uint32_t uid, std::uint32_t cityId) {
    _uid = uid;
    city_id = cityId;
    // Needs a plot from an earlier setData, since the building and its layout are not drawn here.
    if (!_vo || !vo) return;
    _vo = std::move(vo);
    updateItem();
}

// Requires _vo to be set; both callers see to that. A free plot returns early with the house info
// shown, the name cleared and, through setVisible, the bubble hidden.
void SiegeBuildItem::updateItem() {
    Engine::GameObject* self = GetGameObject();
    if (!_vo->Held()) {
        setVisible(false, true);
        Guild::SetLabel(self, "playerInfo/player_name", "");
        SetSprite(self, "playerInfo/factionFlag", "T_CommonUI_SmallCountryFlag1");
        return;
    }
    setVisible(true, false);
    const Core::PB::SiegeConfig* row = Row();
    if (row)
        for (const auto& [item, icon] : kBubbleIcons)
            if (row->itemId() == item) SetSprite(self, "bubble/bubbleItem", icon);
    // Only the player's own plot gets a marker; for others it is hidden, which also clears one
    // left from an earlier plot.
    const auto marker = row && IsOwn() && Service()
                            ? CollectMarkerX(Service()->canCollectSiegeTime(), row->totalTime())
                            : std::nullopt;
    Guild::SetShown(self, "timePoint", marker.has_value());
    if (marker)
        if (Engine::GameObject* point = self->FindChild("timePoint"))
            point->SetLocalPosition({static_cast<float>(*marker), 0.f, 0.f});
    Guild::SetLabel(self, "playerInfo/player_name",
                    Utils::StringUtils::GetServerFullName(_vo->player_name, '%'));
    SetSprite(self, "playerInfo/factionFlag",
              "T_CommonUI_SmallCountryFlag" + std::to_string(_vo->faction_id));
    // Draws the current time at once, so the bar does not wait for the next tick.
    updateTime(_vo->lave_time);
    timeListener_.Remove();
    timeListener_ = Engine::Subscription(
        &_vo->onDownSecond, _vo->onDownSecond.AddListener([this](std::uint32_t left) { updateTime(left); }));
}

void SiegeBuildItem::updateTime(std::uint32_t remaining) {
    Engine::GameObject* self = GetGameObject();
    // At 0 the item stops listening. The holder's info stays if the plot is still held, and the
    // bubble needs its own call because setVisible hides it only together with showing the house
    // info.
    if (remaining == 0) {
        timeListener_.Remove();
        const bool held = _vo && _vo->Held();
        setVisible(held, !held);
        hideBubble();
        return;
    }
    const Core::PB::SiegeConfig* row = Row();
    const std::int64_t total = row ? HoldingSeconds(*row) : 0;
    if (total <= 0) return;
    // The bar shows the share already run: 5400 left of 7200 gives 0.25.
    if (auto* bar = self->GetComponentAt<Engine::UIProgressBar>("bar"))
        bar->value(1.f - static_cast<float>(remaining) / static_cast<float>(total));
    const int collect = Service() ? Service()->canCollectSiegeTime() : 0;
    // True once more than the collect time has run. With 7200 in total and 1800 to collect, 5400
    // left is not enough and 5399 is. Nothing here hides the bubble again; that is left to
    // setVisible, hideBubble and the end of the countdown.
    if (total - collect > static_cast<std::int64_t>(remaining) && IsOwn())
        Guild::SetShown(self, "bubble", true);
}

void SiegeBuildItem::createBuild() {
    SiegeManager* service = Service();
    const Core::PB::SiegeConfig* row = Row();
    Engine::GameObject* self = GetGameObject();
    if (!service || !row || !_vo) return;
    const std::string pit = service->getItemName(row->itemId());
    Guild::SetLabel(self, "houseInfo/pitName",
                    Colored(pit, Utils::ColorPalette::QualityText(row->city_pon())));
    const PalaceLayout* layout = nullptr;
    // Position 0 is the palace, drawn by the city's quality; other positions are houses, drawn by
    // the product.
    if (_vo->pos != 0) {
        SetSprite(self, "build_sp", service->getHouseName(row->itemId()));
        layout = &kHouseLayouts[pit == Text(kNoneText) ? 0 : 1];
    } else {
        SetSprite(self, "build_sp", "T_Siege_City" + std::to_string(row->city_pon()));
        for (const PalaceLayout& palace : kPalaceLayouts)
            if (palace.pon == row->city_pon()) layout = &palace;
        if (Engine::GameObject* info = self->FindChild("playerInfo")) {
            // Written for both cases, so a palace item reused after a guarded city returns to
            // normal size.
            const float scale = row->isGuard() == 1 ? 1.3f : 1.f;
            info->SetLocalScale({scale, scale, 1.f});
        }
    }
    if (auto* building = self->GetComponentAt<Engine::UISprite>("build_sp")) building->MakePixelPerfect();
    // A palace quality outside 2 to 5 has no layout; the nodes then stay where they are.
    if (!layout) return;
    Place(self, "houseInfo", layout->house);
    Place(self, "playerInfo", layout->player);
    SetBubblePostition(layout->from.x, layout->from.y, 0.f, layout->to.x, layout->to.y, 0.f);
}

void SiegeBuildItem::SetBubblePostition(float fromX, float fromY, float fromZ, float toX, float toY,
                                        float toZ) {
    Engine::GameObject* bubble = Guild::ChildAt(GetGameObject(), "bubble");
    if (!bubble) return;
    bubble->SetLocalPosition({fromX, fromY, fromZ});
    if (auto* tweenBubble = bubble->GetComponent<Engine::TweenPosition>()) {
        // Both ends are set before the restart, so the tween begins on the new path and not in the
        // middle of the old one.
        tweenBubble->from = {fromX, fromY, fromZ};
        tweenBubble->to = {toX, toY, toZ};
        tweenBubble->ResetToBeginning();
        tweenBubble->PlayForward();
    }
}

void SiegeBuildItem::setVisible(bool playerInfo, bool houseInfo) {
    Guild::SetShown(GetGameObject(), "playerInfo", playerInfo);
    Guild::SetShown(GetGameObject(), "houseInfo", houseInfo);
    // A plot showing its house info has no holder to collect, so the bubble goes with it. Showing
    // the player info alone leaves the bubble as it is.
    if (houseInfo) hideBubble();
}

void SiegeBuildItem::hideBubble() { Guild::SetShown(GetGameObject(), "bubble", false); }

void SiegeBuildItem::send_Siege_OccupyRes() {
    if (!_vo) return;
    SiegeManager* service = Service();
    // Held plots are handled first, so the leave cooldown blocks only taking a free plot and not
    // the rob preview. Without a service a press on a held plot does nothing, while one on a free
    // plot shows a message.
    if (_vo->Held()) {
        if (service) service->on_CS_SiegeRobInfo(_uid, _vo->pos, city_id);
        return;
    }
    if (!service) return ShowSysmsg(kNoServiceMessage);
    if (service->Model().cityVO.lave_cd_time != 0) return ShowSysmsg(kLeaveCooldownMessage);
    if (emptyCity) emptyCity->setData(_uid, _vo->pos, city_id, 0);
}

void SiegeBuildItem::collectSiegeClick() {
    if (SiegeManager* service = Service()) service->on_CS_SiegeCollect();
    // Hidden at once, without waiting for a reply; a later tick that still passes the test in
    // updateTime shows it again.
    hideBubble();
}

} // namespace Vek::Module::NationWar
