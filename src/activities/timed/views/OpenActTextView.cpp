/*
 * Draws the header of a timed activity: dates, text, title writing and, for two kinds, a currency
 * counter or the growth plan panel. setData first resets the shared parts, then applies the table
 * entry for the row's head kind, so an entry need only state what differs. The festival signal,
 * subscribed in setData and released in OnDestroy, redraws the currencies in between. A purchase
 * passes through a price message before it reaches OpenActModel.
 */
#include "activities/timed/views/OpenActTextView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActCurrency.h"
#include "activities/timed/views/ActDates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {
namespace {

using Utils::Text;

constexpr int kLeadText = 353, kFundLeftText = 349, kFundDoneText = 350;
constexpr int kVipMessage = 601, kFundPriceMessage = 600;
constexpr int kLeadLogic = 6;
constexpr const char* kHeadTimeColour = "ffe11a";
constexpr const char* kHeadLeadColour = "d7bd70";
// Reset puts the writing back here, because kind 12 moves it and the same view can be filled again
// with another kind.
constexpr Engine::Vector3 kHeadWritingHome{167.f, 234.f, 0.f};
const CurrencyPlaces kHeaderCurrencies{{"images/0", "images/1"}, {"numLabels/0", "numLabels/1"}};

struct HeadPlace {
    float x, y;
};

// How a header kind lays out the dates, the text and the title writing; a place left out
// keeps where the part stood.
struct HeadLayout {
    int kind;
    // Whether the dates and the text are filled; only a text-only header hides the dates.
    bool filled, timeHidden;
    std::optional<HeadPlace> timeAt, textAt;
    bool textLeft = false;
    std::optional<bool> writingShown = std::nullopt;
    std::optional<HeadPlace> writingAt = std::nullopt;
};

constexpr HeadLayout kDefaultLayout{0, true, false, HeadPlace{165, 158}, HeadPlace{165, 135}};
// Kind 6, for example, puts the dates at (165, 145) and the text at (-5, 0), aligned left, and
// leaves the writing as Reset set it.
constexpr HeadLayout kLayouts[] = {
    {3, false, false, {}, {}},
    {8, false, false, {}, {}, false, false},
    {10, false, false, {}, {}, false, true},
    {4, true, false, HeadPlace{165, 128}, HeadPlace{165, 83}},
    {6, true, false, HeadPlace{165, 145}, HeadPlace{-5, 0}, true},
    {11, true, false, HeadPlace{186, 119}, HeadPlace{165, 135}, false, false},
    {12, true, false, HeadPlace{163, 131}, HeadPlace{173, 114}, false, std::nullopt, HeadPlace{156, 217}},
    {13, true, false, HeadPlace{150, 106}, {}, false, false},
    {OpenActTextView::kCurrencyHead, true, false, HeadPlace{150, 148}, HeadPlace{155, 129}, false, false},
    {27, true, true, {}, HeadPlace{-5, 0}, true},
};

// Null means the growth plan, which has its own panel, not an unknown kind; a kind missing from
// the table gets the default layout.
const HeadLayout* LayoutOf(int kind) {
    if (kind == OpenActTextView::kGrowthHead) return nullptr;
    for (const HeadLayout& layout : kLayouts)
        if (layout.kind == kind) return &layout;
    return &kDefaultLayout;
}

void MoveHeadPart(Engine::GameObject* root, std::string_view path, HeadPlace at) {
    if (Engine::GameObject* part = RowView::Find(root, path)) part->SetLocalPosition({at.x, at.y, 0.f});
}

// Both cases set pivot and alignment, so a header without left text undoes the left alignment of
// the one before it.
void AlignHeadText(Engine::GameObject* root, bool left) {
    Engine::GameObject* part = RowView::Find(root, "act_content");
    auto* label = part ? part->GetComponent<Engine::UILabel>() : nullptr;
    if (!label) return;
    label->pivot(left ? Engine::Pivot::TopLeft : Engine::Pivot::Top);
    label->alignment = left ? Engine::UILabel::Alignment::Left : Engine::UILabel::Alignment::Automatic;
}

// Wraps the text in the label's colour markup: ffe11a and 5 give [ffe11a]5[-].
std::string HeadColoured(const char* colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

} // namespace

void OpenActTextView::Awake() {
    RowView::OnClick(
        GetGameObject(), "growPlane/recharge_buy_btn", [this] { BuyGrowthPlan(); }, this, "BuyGrowthPlan");
}

void OpenActTextView::OnDestroy() {
    // The handler captures this view, so it must not outlive it: a later signal would call into a
    // destroyed object.
    if (festivalListener_) OpenActSignal::festivalSignal.RemoveListener(*festivalListener_);
    festivalListener_.reset();
}

void OpenActTextView::setData(OpenActConfigPtr config, OpenActPtr act) {
    Engine::GameObject* self = GetGameObject();
    if (!self || !config || !act) return;
    // Drops the earlier subscription first, so refilling the view leaves one handler, not one per
    // call.
    if (festivalListener_) OpenActSignal::festivalSignal.RemoveListener(*festivalListener_);
    festivalListener_ =
        OpenActSignal::festivalSignal.AddListener([this](int serial) { UpdateMoney(serial); });
    configVO = std::move(config);
    actVO = std::move(act);
    // Must come before the layout, which it would otherwise undo. It also hides what an earlier
    // kind showed, such as the growth panel or the currencies.
    Reset();
    const int kind = static_cast<int>(configVO->headType);
    if (const HeadLayout* layout = LayoutOf(kind)) {
        RowView::SetShown(self, "act_time", !layout->timeHidden);
        if (layout->timeAt) MoveHeadPart(self, "act_time", *layout->timeAt);
        if (layout->textAt) MoveHeadPart(self, "act_content", *layout->textAt);
        AlignHeadText(self, layout->textLeft);
        if (layout->writingShown) RowView::SetShown(self, "writingImage", *layout->writingShown);
        if (layout->writingAt) MoveHeadPart(self, "writingImage", *layout->writingAt);
        if (layout->filled) ShowTimeAndText();
        if (layout->timeHidden) RowView::SetText(self, "act_time", "");
        // Draws the amounts at once instead of waiting for the signal; the argument is not used.
        if (kind == kCurrencyHead) UpdateMoney(0);
    } else {
        ShowGrowthPlan();
    }
    // A writingId of 5 gives T_Act_Title5. The sprite is set before MakePixelPerfect, which sizes
    // the part to the sprite it then holds.
    RowView::SetSprite(self, "writingImage", "T_Act_Title" + std::to_string(configVO->writingId));
    if (Engine::GameObject* writing = RowView::Find(self, "writingImage"))
        if (auto* sprite = writing->GetComponent<Engine::UISprite>()) sprite->MakePixelPerfect();
}

// Only the writing gets its position back; act_time and act_content stand where the last layout
// put them unless the new one moves them.
void OpenActTextView::Reset() {
    Engine::GameObject* self = GetGameObject();
    for (std::size_t k = 0; k < kHeaderCurrencies.images.size(); ++k) {
        RowView::SetShown(self, kHeaderCurrencies.images[k], false);
        RowView::SetShown(self, kHeaderCurrencies.labels[k], false);
    }
    RowView::SetShown(self, "CurrentSp", false);
    RowView::SetShown(self, "act_time", true);
    RowView::SetText(self, "act_time", "");
    RowView::SetText(self, "act_content", "");
    AlignHeadText(self, false);
    RowView::SetShown(self, "growPlane", false);
    RowView::SetShown(self, "writingImage", true);
    if (Engine::GameObject* writing = RowView::Find(self, "writingImage"))
        writing->SetLocalPosition(kHeadWritingHome);
}

void OpenActTextView::ShowTimeAndText() {
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "act_time",
                     ActDateRange(actVO->startTime, actVO->endTime, Text(kDatePattern), Text(kDateJoin)));
    RowView::SetText(self, "act_content",
                     configVO->typeId == kLeadLogic
                         ? HeadColoured(kHeadLeadColour, Text(kLeadText)) +
                               HeadColoured(kHeadTimeColour, configVO->text_content)
                         : configVO->text_content);
}

void OpenActTextView::ShowGrowthPlan() {
    Engine::GameObject* self = GetGameObject();
    const OpenActModel* model = OpenActModel::instance;
    const bool bought = actVO->state != 0;
    RowView::SetShown(self, "growPlane", true);
    RowView::SetShown(self, "growPlane/recharge_buy_btn", !bought);
    RowView::SetShown(self, "growPlane/recharge_had_buy", bought);
    // Without a model the number left is 0, so a bought plan shows the done text.
    const int left = model ? model->totalGodNumber : 0;
    RowView::SetText(self, "growPlane/recharge_need_lave",
                     !bought
                         ? configVO->text_content
                         : HeadColoured(kHeadTimeColour,
                                        left > 0 ? Utils::StringUtils::NumToString(left) + Text(kFundLeftText)
                                                 : Text(kFundDoneText)));
}

// The VIP level is checked before the price is shown: too low a level gives a message and ends
// there. The purchase is sent only from the price message's callback.
void OpenActTextView::BuyGrowthPlan() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    if (model->ports.vipLevel() < configVO->need_vip) {
        Sysmsg::SysmsgManager::Execute(kVipMessage, {Utils::FormatArg(1)});
        return;
    }
    // The price only fills the message; the request itself carries the id and no price.
    const int price = OpenActConfigManager::instance ? OpenActConfigManager::instance->costGoldNum() : 0;
    const auto id = static_cast<std::uint32_t>(configVO->id);
    Sysmsg::SysmsgManager::Execute(kFundPriceMessage,
                                   [id](int) {
                                       // The id was copied and the model is looked up again, since
                                       // the message may be answered after this view or its row is
                                       // gone.
                                       if (OpenActModel* buyer = OpenActModel::instance)
                                           buyer->WonderActivityBuy(id, 0, 0);
                                   },
                                   {Utils::FormatArg(price)});
}

// The signal arrives whatever kind the header has, so the kind is checked here. The serial is
// ignored and the currencies are redrawn from get_condition2; CurrentSp follows the result of
// ShowActCurrencies.
void OpenActTextView::UpdateMoney(int) {
    Engine::GameObject* self = GetGameObject();
    if (!self || !configVO || configVO->headType != static_cast<std::uint32_t>(kCurrencyHead)) return;
    RowView::SetShown(self, "CurrentSp",
                      ShowActCurrencies(self, configVO->get_condition2, kHeaderCurrencies));
}

} // namespace Vek::Module::Activity
