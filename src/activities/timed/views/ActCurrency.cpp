/*
 * Turns an activity row's comma-joined currency ids into up to two picture-and-count places. The
 * text is split once for the ids and tested by its first id, and the places are then filled in
 * order from the model's ports.
 */
#include "activities/timed/views/ActCurrency.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "core/Debugger.h"
#include "ui/text/StringUtils.h"

#include <vector>

namespace Vek::Module::Activity {
namespace {

constexpr int kHeroCurrencyItemType = 31;

// Keeps empty parts and returns at least one, so front() is valid even on an empty text: "12,,5"
// gives "12", "" and "5".
std::vector<std::string> CurrencyIds(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        parts.push_back(text.substr(start, comma - start));
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

bool NamesCurrency(const std::string& itemIds) {
    return Utils::StringUtils::ToInt32(CurrencyIds(itemIds).front()) != 0;
}

bool ShowActCurrencies(Engine::GameObject* root, const std::string& itemIds, const CurrencyPlaces& places) {
    const std::vector<std::string> ids = CurrencyIds(itemIds);
    const bool any = NamesCurrency(itemIds);
    const OpenActModel* model = OpenActModel::instance;
    bool secondShown = false;
    for (std::size_t k = 0; k < places.images.size(); ++k) {
        if (!any || k >= ids.size() || ids[k].empty()) {
            RowView::SetShown(root, places.images[k], false);
            RowView::SetShown(root, places.labels[k], false);
            continue;
        }
        const int id = Utils::StringUtils::ToInt32(ids[k]);
        const auto item = model ? model->ports.ownedItem(id) : std::nullopt;
        // A null model takes this path too, as it leaves the item empty.
        if (!item) {
            Core::Debugger::LogWarning("FestivelView _item ==null");
            return secondShown;
        }
        // A hero item's amount comes from the hero count, looked up by the id less the recruit
        // card offset, and not from the item's own count.
        const std::int64_t amount = item->typeId == kHeroCurrencyItemType
                                        ? model->ports.heroCurrency(id - OpenActModel::kRecruitCardOffset)
                                        : item->count;
        RowView::SetSprite(root, places.images[k], item->asset);
        RowView::SetText(root, places.labels[k], "x" + Utils::StringUtils::NumToString(amount));
        RowView::SetShown(root, places.images[k], true);
        RowView::SetShown(root, places.labels[k], true);
        secondShown = k == 1;
    }
    return secondShown;
}

} // namespace Vek::Module::Activity
