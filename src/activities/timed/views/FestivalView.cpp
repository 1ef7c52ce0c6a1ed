/*
 * Runs the festival exchange, from the rows on the page to the window where a quantity is chosen.
 * FestivalView makes one FestivalItem per cell and redraws labels and matching rows when the
 * festival signal names a serial. A row works out its exchanges made from the progress words the
 * model holds, and a click passes that count, the limit and the config to FestivalBuyView. The
 * window multiplies the materials by the chosen count and sends the exchange to the model.
 * FestivalHeld supplies the player's stock to both row and window.
 */
#include "activities/timed/views/FestivalView.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActCurrency.h"
#include "activities/timed/views/ActDates.h"
#include "activities/timed/views/RewardIcons.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/FormatArg.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CountField.h"

namespace Vek::Module::Activity {
namespace {

constexpr int kExchangeText = 354, kCountText = 355;
constexpr float kDateX = -73.f, kDateYWithCurrency = 142.f, kDateYWithout = 112.f;
const CurrencyPlaces kFestivalCurrencies{{"currency0", "currency1"}, {"currencyLabel0", "currencyLabel1"}};

using Utils::Text;

// Hero cards: hero id + 17000, below the soul shards at hero id + 18500.
bool IsHeroItem(int itemId) { return itemId > OpenActModel::kRecruitCardOffset && itemId < 18500; }

// An empty optional means the model or the activity is missing, which differs from an activity
// held with an empty list: updateData keeps its old list in the first case and replaces it in the
// second.
std::optional<std::vector<std::uint32_t>> FestivalProgressOf(int actId) {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return std::nullopt;
    const auto it = model->actDic.find(actId);
    if (it == model->actDic.end()) return std::nullopt;
    return it->second->progressList;
}

} // namespace

// Each word packs the row serial in its low 8 bits and the number of exchanges above them: 0x0503
// is serial 3 with 5 exchanges. With {0x0201, 0x0503}, serial 3 gives 5, while serial 4 gives back
// previous. A lone word is used without comparing its serial.
int FestivalExchanges(const std::vector<std::uint32_t>& progress, int serial, int previous) {
    if (progress.size() == 1) return static_cast<int>(progress.front() >> 8);
    for (const std::uint32_t word : progress)
        if (static_cast<int>(word & 0xFF) == serial) previous = static_cast<int>(word >> 8);
    return previous;
}

std::vector<Inventory::ItemNum> FestivalEntries(const OpenActConfigVO& row) {
    std::vector<Inventory::ItemNum> entries;
    if (!row.row) return entries;
    for (const auto& material : row.row->exchangeItems)
        entries.push_back(Inventory::ItemNum::Create(material.id(), material.num()));
    // Goods that EntryOf cannot read are left out, so the result can be shorter than materials
    // plus goods.
    for (const std::string& good : row.row->goods_info)
        if (auto entry = EntryOf(good)) entries.push_back(*entry);
    return entries;
}

std::pair<const char*, const char*> FestivalSigns(const OpenActConfigVO& row) {
    std::size_t goods = 0;
    if (row.row)
        for (const std::string& good : row.row->goods_info) goods += EntryOf(good).has_value();
    const auto [plus, equal] = FestivalItem::IconNames;
    return goods < 2 ? std::pair{equal, plus} : std::pair{plus, equal};
}

// Without a model nothing counts as held. A hero item is looked up by its hero id, so item 17005
// asks for hero 5; other ids go to the item stock.
std::int64_t FestivalHeld(int itemId, std::int64_t needed) {
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return 0;
    if (IsHeroItem(itemId)) return model->ports.heroMaterials(itemId - OpenActModel::kRecruitCardOffset);
    const auto item = model->ports.ownedItem(itemId);
    return item ? item->count : needed;
}

// ---- a row ----

void FestivalItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { ReceiveGoodsClick(); }, this, "ReceiveGoodsClick");
}

void FestivalItem::setData(OpenActConfigPtr vo, int cellState) {
    if (!vo) return;
    state = cellState;
    // Must be stored before the two calls below, which read it. A null config leaves the row as it
    // was.
    configVO = std::move(vo);
    addItem();
    updateData();
}

void FestivalItem::addItem() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = RowView::Find(self, "itemParent");
    Engine::GameObject* icon = RowView::Find(self, "iconTemplate");
    itemNums = FestivalEntries(*configVO);
    const auto [first, second] = FestivalSigns(*configVO);
    RowView::SetShown(self, "sign1", true);
    // With two entries there is a single gap, so only "sign1" is seen.
    RowView::SetShown(self, "sign2", itemNums.size() > 2);
    RowView::SetSprite(self, "sign1", first);
    RowView::SetSprite(self, "sign2", second);
    if (!parent || !icon) return;
    // The icons are rebuilt on each call, which also renews the held amounts written on them.
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    for (std::size_t i = 0; i < itemNums.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*icon, parent);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        // Entries stand 131 apart: x is -53, 78 and 209 for the first three.
        copy->SetLocalPosition({-53.f + 131.f * static_cast<float>(i), -11.f, 0.f});
        const Inventory::ItemNum& entry = itemNums[i];
        if (auto* cell = copy->GetComponent<ItemIconNum>()) cell->SetData(entry);
        // A material shows what the player holds against what one exchange needs.
        if (i + 1 < itemNums.size())
            RowView::SetText(
                copy, "Label",
                std::to_string(FestivalHeld(entry.id, entry.num)) + "/" + std::to_string(entry.num));
    }
}

void FestivalItem::updateData() {
    if (!configVO) return;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "progressLabel", "");
    RowView::SetText(self, "btn/Label", Text(kExchangeText));
    RowView::SetSprite(self, "btn", "T_CommonUI_ButtonRed4");
    serial_id = configVO->RewardSerial();
    // A row whose activity the model does not hold keeps the list it read last.
    if (auto progress = FestivalProgressOf(configVO->id)) dataList = std::move(*progress);
    // The old count goes in as the fallback, so a list without this row's serial does not reset it
    // to 0.
    cur_num = FestivalExchanges(dataList, serial_id, cur_num);
    total_num = static_cast<int>(configVO->get_condition);
    RowView::SetText(
        self, "conditionLabel",
        "[d7bd70]" + Text(kCountText) + std::to_string(cur_num) + "/" + std::to_string(total_num) + ")[-]");
}

// Every row receives each festival signal; the serial picks the one that has to redraw.
void FestivalItem::updateItem(int serialId) {
    if (GetGameObject() && serialId == serial_id) updateData();
}

void FestivalItem::ReceiveGoodsClick() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    // A row at its limit, such as 3 of 3, shows a message and opens no window, so SetVO receives
    // at least one remaining exchange from here.
    if (cur_num >= total_num) {
        Sysmsg::SysmsgManager::Execute(kFullMessage);
        return;
    }
    // The callback captures copies and not this row, so it does not depend on the row still
    // existing when the window is ready.
    const int made = cur_num, limit = total_num;
    const OpenActConfigPtr row = configVO;
    model->ports.openWindow(kChooseMenu, [made, limit, row](UI::Window& window) {
        if (auto* buy = dynamic_cast<FestivalBuyView*>(&window)) buy->SetVO(made, limit, row);
    });
}

// ---- the view ----

void FestivalView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    actVO = std::move(act);
    Engine::GameObject* self = GetGameObject();
    if (isCreate) {
        Engine::GameObject* parent = RowView::Find(self, "rowParent");
        Engine::GameObject* templ = RowView::Find(self, "rowTemplate");
        // Cleared before the children are destroyed and even when parent or template is missing,
        // so no pointer to an old row stays behind.
        rows_.clear();
        if (parent && templ) {
            for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
            for (std::size_t i = 0; i < actVO->cellList.size(); ++i) {
                Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
                copy->SetName(std::to_string(i));
                copy->SetActive(true);
                // Rows go down in steps of 138 from y 70: the second is at -68, the third at -206.
                copy->SetLocalPosition({-152.f, 70.f - 138.f * static_cast<float>(i), 1.f});
                auto* row = copy->GetComponent<FestivalItem>();
                rows_.push_back(row ? row : copy->AddComponent<FestivalItem>());
            }
        }
    }
    // Rows and cells pair up by index, because creation makes a row for every cell. The double
    // bound covers a refresh whose list has another length than the one the rows were built from.
    for (std::size_t i = 0; i < rows_.size() && i < actVO->cellList.size(); ++i)
        rows_[i]->setData(actVO->cellList[i]->configVO, actVO->cellList[i]->state);
    updateLabel();
}

// The first cell's config speaks for the whole page: description, date colour and currencies come
// from it, and without it the labels stay unchanged.
void FestivalView::updateLabel() {
    if (!actVO || actVO->cellList.empty() || !actVO->cellList.front()->configVO) return;
    const OpenActConfigVO& first = *actVO->cellList.front()->configVO;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "descLabel", first.text_content);
    Engine::GameObject* date = RowView::Find(self, "dateLabel");
    // A secondId of 0 leaves the label's colour alone, and so does a palette entry that does not
    // parse.
    if (date && first.secondId != 0)
        if (auto* label = date->GetComponent<Engine::UILabel>())
            label->color = Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(first.secondId))
                               .value_or(label->color);
    RowView::SetText(self, "dateLabel",
                     ActDateRange(actVO->startTime, actVO->endTime, Text(kDatePattern), Text(kDateJoin)));
    const bool withCurrency = NamesCurrency(first.get_condition2);
    // The date sits 30 units higher when the currencies are shown.
    if (date) date->SetLocalPosition({kDateX, withCurrency ? kDateYWithCurrency : kDateYWithout, 0.f});
    ShowActCurrencies(self, first.get_condition2, kFestivalCurrencies);
}

void FestivalView::Start() {
    if (!listener_)
        listener_ = OpenActSignal::festivalSignal.AddListener([this](int serial) { festivalSignal(serial); });
}

void FestivalView::festivalSignal(int serialId) {
    // Run for any serial, since the currency display belongs to no single row.
    updateLabel();
    for (FestivalItem* row : rows_) row->updateItem(serialId);
}

void FestivalView::OnDestroy() {
    if (listener_) OpenActSignal::festivalSignal.RemoveListener(*listener_);
    listener_.reset();
}

// ---- the quantity window ----

void FestivalBuyView::Awake() {
    Engine::GameObject* self = GetGameObject();
    field_ = Widgets::CountField::BindOn(RowView::Find(self, "countField"),
                                         [this](int count) { onChange(count); });
    RowView::OnClick(
        self, "buyBtn", [this] { ReceiveGoodsClick(); }, this, "ReceiveGoodsClick");
    Window::Awake();
}

void FestivalBuyView::SetVO(int curNum, int totalNum, OpenActConfigPtr configVo) {
    if (!configVo) return;
    cur_num = curNum;
    total_num = totalNum;
    // Set before InitData, because a change reported by the field runs onChange and Fill, which
    // reads the config.
    _config = std::move(configVo);
    buyCount = 1;
    // The first argument is what is left of the limit: 2 made of 5 gives 3.
    if (field_) field_->InitData(total_num - cur_num, 1, 1);
    RowView::SetText(GetGameObject(), "buyLabel",
                     Utils::StringUtils::Format(Utils::Localized::Instance().Replace("activity1"),
                                                {Utils::FormatArg(cur_num), Utils::FormatArg(total_num)})
                         .value_or(""));
    Fill(1);
}

void FestivalBuyView::Fill(int count) {
    if (!_config || !_config->row) return;
    Engine::GameObject* self = GetGameObject();
    const auto& materials = _config->row->exchangeItems;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        Engine::GameObject* place = RowView::Find(self, "icons/" + std::to_string(i));
        auto* icon = place ? place->GetComponent<FestivalIcon>() : nullptr;
        if (!icon) continue;
        const int id = materials[i].id(), amount = materials[i].num();
        // The cast comes before the multiplication, so the product is computed in 64 bits. The
        // colour flag compares with one exchange: at 4 each and 10 held, a count of 3 shows 12 in
        // the enough colour.
        icon->SetData(id, static_cast<std::int64_t>(count) * amount, FestivalHeld(id, amount) >= amount);
    }
}

// The amount is for the whole count, but the caller decides enough separately, so the colour
// cannot be derived from the number shown. An unreadable palette colour keeps the current one.
void FestivalIcon::SetData(int itemId, std::int64_t amount, bool enough) {
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "itemIcon", true);
    RowView::SetSprite(self, "itemIcon", AssetOf(itemId));
    RowView::SetText(self, "itemNum", std::to_string(amount));
    if (Engine::GameObject* number = RowView::Find(self, "itemNum"))
        if (auto* label = number->GetComponent<Engine::UILabel>())
            label->color = Engine::Color::ParseHex(
                               Utils::ColorPalette::ColorTextById(enough ? FestivalBuyView::kEnoughColourId
                                                                         : FestivalBuyView::kShortColourId))
                               .value_or(label->color);
}

void FestivalBuyView::onChange(int count) {
    // Kept for ReceiveGoodsClick, which sends this value and does not ask the field again.
    buyCount = count;
    Fill(count);
}

void FestivalBuyView::ReceiveGoodsClick() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !_config) return;
    // Activity and row travel as one number with the serial in the last two digits: activity 12,
    // serial 3 gives 1203.
    model->getFestivalGift(static_cast<std::uint32_t>(_config->id * 100 + _config->RewardSerial()), 0,
                           buyCount);
}

void FestivalBuyView::OnDestroy() {
    // The field's callback captures this window, so it is cut if the field still exists; the weak
    // reference yields null when the field went first.
    if (Widgets::CountField* field = field_.Get()) field->OnChange = nullptr;
    field_ = {};
    Window::OnDestroy();
}

} // namespace Vek::Module::Activity
