/*
 * Connects component names used in templates with the code that builds each component on a node.
 * Most parts need nothing beyond their name and go through IconTemplatePart. The item icon, the
 * income list and the cost list have their own lambdas, because they also take a widget, numbers
 * or a child from the node or its texts. RegisterItemIconTemplates is the single entry point, and
 * the helpers above it are private to this source.
 */
#include "widgets/icons/ItemIconTemplates.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/icons/CommonMoneyCell.h"
#include "widgets/icons/CountedContents.h"
#include "widgets/icons/HeroContentO.h"
#include "widgets/icons/ItemCost.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemIncomeList.h"
#include "widgets/icons/ItemSelect.h"
#include "widgets/icons/MarkedContents.h"
#include "widgets/icons/MaskComponents.h"
#include "widgets/icons/SoulContents.h"
#include "widgets/icons/StarList.h"
#include "widgets/icons/UIColorLabel.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::CommonUI {

namespace {
// Puts the shared prefix before the short name, so "StarList" is registered as
// "Vek.Module.CommonUI.StarList". Pass the short name only, or the prefix appears twice.
template <class T>
void IconTemplatePart(const char* name) {
    UI::RegisterTemplateComponent<T>(std::string("Vek.Module.CommonUI.") + name);
}

// An income list's grid and timings as its template gives them; a text that is no number
// is logged and the field keeps its default.
void ReadIncomeListTexts(ItemIncomeList& list, const UI::TemplateTexts& texts) {
    // Pairs each text key with a pointer to the field it fills, so one loop serves every setting.
    // A new whole-number setting needs only a row here; one with a fraction belongs in kFloats,
    // since the field's type decides how the text is parsed.
    static constexpr std::array<std::pair<std::string_view, int ItemIncomeList::*>, 9> kInts{{
        {"columns", &ItemIncomeList::columns},
        {"rows", &ItemIncomeList::rows},
        {"paddingX", &ItemIncomeList::paddingX},
        {"paddingY", &ItemIncomeList::paddingY},
        {"centerY", &ItemIncomeList::centerY},
        {"iconWidth", &ItemIncomeList::iconWidth},
        {"iconHeight", &ItemIncomeList::iconHeight},
        {"namePadding", &ItemIncomeList::namePadding},
        {"depth", &ItemIncomeList::depth},
    }};
    static constexpr std::array<std::pair<std::string_view, float ItemIncomeList::*>, 5> kFloats{{
        {"timespan", &ItemIncomeList::timespan},
        {"appeartime", &ItemIncomeList::appeartime},
        {"delay", &ItemIncomeList::delay},
        {"backswing", &ItemIncomeList::backswing},
        {"scrollSpeed", &ItemIncomeList::scrollSpeed},
    }};
    const auto read = [](std::string_view key, const std::string& text, auto& field) {
        // Parsing goes into a copy, so a rejected text cannot leave a half-read value in the list.
        auto value = field;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up. "12px" yields 12 but stops at the "p", and "1.5" for an
        // int field stops at the point, so both are rejected, as are an empty text and a number
        // too large for the type.
        if (fault != std::errc{} || end != text.data() + text.size()) {
            Engine::EngineLog::Write(Engine::LogType::Warning, "ItemIncomeList: \"" + text + "\" for " +
                                                                   std::string(key) + " is no number");
            return;
        }
        field = value;
    };
    // A key missing from the texts is passed over silently and the field keeps its default; only a
    // text that is present but malformed gives a warning.
    for (const auto& [key, field] : kInts)
        if (auto it = texts.find(key); it != texts.end()) read(key, it->second, list.*field);
    for (const auto& [key, field] : kFloats)
        if (auto it = texts.find(key); it != texts.end()) read(key, it->second, list.*field);
}
} // namespace

void RegisterItemIconTemplates() {
    // The icon's floor is the widget its node lists before it.
    UI::RegisterTemplateComponent("Vek.Module.CommonUI.ItemIcon", [](Engine::GameObject& node) {
        auto* icon = node.AddComponent<ItemIcon>();
        // The widget is looked up once, while the icon is being added. ItemIncomeList accepts an
        // icon with a null floor: it then skips the depth and uses its own iconHeight to place the
        // name.
        icon->floor = node.GetComponent<Engine::UIWidget>();
        return icon;
    });
    IconTemplatePart<StackableContent>("StackableContent");
    IconTemplatePart<CurrencyContent>("CurrencyContent");
    IconTemplatePart<ShardContent>("ShardContent");
    IconTemplatePart<SoulShardContent>("SoulShardContent");
    IconTemplatePart<SoulContent>("SoulContent");
    IconTemplatePart<EquipmentContent>("EquipmentContent");
    IconTemplatePart<AccessoryContent>("AccessoryContent");
    IconTemplatePart<SeparateContent>("SeparateContent");
    IconTemplatePart<EquipCircleContent>("EquipCircleContent");
    IconTemplatePart<JewelContent>("JewelContent");
    IconTemplatePart<HeroContent>("HeroContent");
    IconTemplatePart<HeroCircleContent>("HeroCircleContent");
    IconTemplatePart<HeroContentO>("HeroContentO");
    IconTemplatePart<HorseContent>("HorseContent");
    IconTemplatePart<HorseCircleContent>("HorseCircleContent");
    IconTemplatePart<SealContent>("SealContent");
    IconTemplatePart<SealCircleContent>("SealCircleContent");
    IconTemplatePart<NormalItemSelect>("NormalItemSelect");
    IconTemplatePart<CheckItemSelect>("CheckItemSelect");
    IconTemplatePart<StarList>("StarList");
    IconTemplatePart<StarCell>("StarCell");
    UI::RegisterTemplateComponentWithTexts("Vek.Module.CommonUI.ItemIncomeList",
                                           [](Engine::GameObject& node, const UI::TemplateTexts& texts) {
                                               auto* list = node.AddComponent<ItemIncomeList>();
                                               // Only the numeric settings come from texts. The
                                               // animation switches, curves, name font, scroll view
                                               // and item factory are not read here and have to be
                                               // set on the component by other code.
                                               ReadIncomeListTexts(*list, texts);
                                               return list;
                                           });
    // A cost row names the template of its cells.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.CommonUI.ItemCostList",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            auto* list = node.AddComponent<ItemCostList>();
            // The text names a child of this same node. Without the key, cellTemplate keeps the
            // value the new component started with.
            if (const auto cell = texts.find("cellTemplate"); cell != texts.end())
                list->cellTemplate = node.FindChild(cell->second);
            return list;
        });
    IconTemplatePart<CommonMoneyCell>("CommonMoneyCell");
    RegisterColorLabelTemplate();
    RegisterImageTemplate();
    // The hero card pictures' masks.
    IconTemplatePart<HollowTextureMask>("HollowTextureMask");
    IconTemplatePart<TextureMask>("TextureMask");
}

} // namespace Vek::Module::CommonUI
