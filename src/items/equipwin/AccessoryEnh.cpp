/*
 * Shows the enhancement page of one accessory and sends its enhance requests. Source follows an
 * item and draws it; Request checks level, team and materials before sending, and Refresh runs
 * when the followed item changes, floating the gains and redrawing. catchConfig_ ties these
 * together: UpdateView stores the row it has drawn there, and huDTweenChange compares the new row
 * with it, so the gains must be worked out before the redraw.
 */
#include "items/equipwin/AccessoryEnh.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryModel.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGetView.h"
#include "items/equipwin/AccessoryEnhRules.h"
#include "items/equipwin/EquipPicture.h"
#include "items/equipwin/EquipServices.h"
#include "items/equipwin/WidgetRefs.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Inventory {

namespace {
// Handles that give no prop are left out, so indexes count only the resolved ones: if the second
// of three handles fails, the third sits at index 1. A null row gives an empty list.
EquipRules::PropList RowProps(const AccessoryConfig* row) {
    EquipRules::PropList props;
    if (row)
        for (const std::int32_t handle : row->props)
            if (auto prop = Props::PropStatic::ToProp(handle)) props.push_back(std::move(prop));
    return props;
}
// An empty optional keeps a missing row apart from a row whose grade is 0.
std::optional<int> GradeOf(const AccessoryConfig* row) {
    return row ? std::optional<int>(row->grade()) : std::nullopt;
}

} // namespace

// Widget1 is the layout for an ordinary level and Widget2 the one for a grade step. Both use the
// same child names, so the full paths are needed to tell them apart.
void AccessoryEnh::Awake() {
    BindButtons("BtnEnhance", "BtnAutoEnhance");
    Engine::GameObject* self = GetGameObject();
    equipLabel_ = self->GetComponentAt<Engine::UILabel>("EquipLabel");
    nameLabel_ = self->GetComponentAt<Engine::UILabel>("Name");
    preLevel_ = self->GetComponentAt<Engine::UILabel>("Widget1/PreLevel");
    postLevel_ = self->GetComponentAt<Engine::UILabel>("Widget1/PostLevel");
    widget1_ = self->FindChild("Widget1");
    enhProp_ = self->FindChild("Widget1/EnhProp");
    preEnhProp_ = self->FindChild("Widget1/PreEnhProp");
    items_ = self->FindChild("Widget1/Items");
    widget2_ = self->FindChild("Widget2");
    enhProp2_ = self->FindChild("Widget2/EnhProp");
    preEnhProp2_ = self->FindChild("Widget2/PreEnhProp");
    items2_ = self->FindChild("Widget2/Items");
    EnhancePage::Awake();
}

void AccessoryEnh::Source(ItemPtr item) {
    // Setting the same item again does not follow it a second time, but the effects are still
    // hidden and the page redrawn. The redraw also moves catchConfig_ to the new accessory's row,
    // so later gains are not measured against the previous accessory.
    if (item != source) Follow(std::move(item), [this] { Refresh(); });
    HideEffects();
    UpdateView(dynamic_cast<AccessoryItem*>(source.get()));
}

void AccessoryEnh::UpdateData() { UpdateView(dynamic_cast<AccessoryItem*>(source.get())); }

// Fills the cells from props[from] on and hides those left over. With three props and from 1,
// Cell0 shows props[1], Cell1 shows props[2], and further cells are hidden. A null row hides them
// all.
void AccessoryEnh::ShowCells(Engine::GameObject* cells, const AccessoryConfig* row, std::size_t from) {
    if (!cells) return;
    const EquipRules::PropList props = RowProps(row);
    for (int k = 0; k < kCells; ++k) {
        Engine::GameObject* cell = cells->FindChild("Cell" + std::to_string(k));
        if (!cell) continue;
        const std::size_t index = from + static_cast<std::size_t>(k);
        cell->SetActive(index < props.size());
        if (index >= props.size()) continue;
        if (auto* name = cell->GetComponentAt<Engine::UILabel>("Name")) name->text(props[index]->Name());
        if (auto* value = cell->GetComponentAt<Engine::UILabel>("Value"))
            value->text(props[index]->ValueStr());
    }
}

void AccessoryEnh::HideCells(Engine::GameObject* cells) {
    if (!cells) return;
    for (int k = 0; k < kCells; ++k)
        if (Engine::GameObject* cell = cells->FindChild("Cell" + std::to_string(k))) cell->SetActive(false);
}

void AccessoryEnh::ShowCosts(Engine::GameObject* items, const AccessoryConfig& row) {
    if (!items) return;
    for (int k = 0; k < kCostCells; ++k) {
        Engine::GameObject* cell = items->FindChild("Item" + std::to_string(k));
        if (!cell) continue;
        // Cells beyond the row's cost list are switched off, so a shorter list leaves no costs of
        // the previously shown row behind.
        const bool shown = static_cast<std::size_t>(k) < row.items.size();
        cell->SetActive(shown);
        if (!shown) continue;
        const auto& cost = row.items[static_cast<std::size_t>(k)];
        const ItemPtr item = ItemFactory::instance
                                 ? ItemFactory::instance->Make(static_cast<std::uint32_t>(cost.id()))
                                 : nullptr;
        if (auto* icon = cell->GetComponent<CommonUI::ItemIcon>()) icon->MItem(item);
        if (auto* count = cell->GetComponentAt<Engine::UILabel>("Count"))
            count->text("×" + std::to_string(cost.num()));
    }
}

// A null accessory, which also results when the source is some other kind of item, hides both
// widgets and leaves catchConfig_ unchanged.
void AccessoryEnh::UpdateView(AccessoryItem* accessory) {
    ShowObject(widget1_, accessory != nullptr);
    ShowObject(widget2_, false);
    if (!accessory) return;
    const AccessoryConfig* row = accessory->enhanceConfig();
    const AccessoryConfig* next = accessory->nextEnhanceConfig();
    SetText(equipLabel_, accessory->HtmlName());
    ShowFullPicture(GetGameObject()->FindChild("Image"), accessory->FullImage());
    ResetPicture();
    // From here on this row is the baseline for gains; the previous one is lost.
    catchConfig_ = row;
    const int level = accessory->Enhance();
    const AccessoryEnhRules::Block block = AccessoryEnhRules::BlockFor(GradeOf(row), GradeOf(next));
    const bool gradeStep = block == AccessoryEnhRules::Block::GradeStep;
    // At most one widget is visible: a grade step selects the second, any other block except None
    // the first.
    ShowObject(widget1_, block != AccessoryEnhRules::Block::None && !gradeStep);
    ShowObject(widget2_, gradeStep);
    if (row && gradeStep) {
        ShowCosts(items2_.Get(), *row);
        ShowCells(enhProp2_.Get(), row, 0);
        ShowCells(preEnhProp2_.Get(), next, 0);
    } else if (row) {
        // Ordinary levels list their props from index 1, while a grade step lists them from index
        // 0.
        SetText(preLevel_, std::to_string(level));
        SetText(postLevel_, std::to_string(level + 1));
        ShowCosts(items_.Get(), *row);
        ShowCells(enhProp_.Get(), row, 1);
        // The top level has no next row to read: its cells stay hidden.
        if (AccessoryEnhRules::NextCellsShown(block))
            ShowCells(preEnhProp_.Get(), next, 1);
        else
            HideCells(preEnhProp_.Get());
    }
    SetText(nameLabel_, accessory->HtmlName());
    Core::Debugger::Log("AccessoryEnh: accessory " + std::to_string(accessory->ItemId()) + " at level " +
                        std::to_string(level) +
                        (gradeStep                                ? ", a grade step next"
                         : block == AccessoryEnhRules::Block::Top ? ", at its top level"
                                                                  : ""));
}

bool AccessoryEnh::checkEnhance(const AccessoryItem& accessory) const {
    const EquipServices* services = Services();
    const int level = accessory.Enhance();
    const AccessoryConfig* row = accessory.enhanceConfig();
    // Without services or an accessory model, team is false, as if the team could not upgrade.
    const bool team = services && services->accessoryModel && services->accessoryModel->IsCanUpGrade(level);
    // The grade of the level below is passed along with the current one so that the rule can tell
    // whether this level has just entered a new grade. A missing row lets the check pass; Request
    // has already refused that case.
    if (!row ||
        !AccessoryEnhRules::WaitsForTeam(level, GradeOf(accessory.EConfig(level - 1)), row->grade(), team))
        return true;
    if (services) services->Message(AccessoryEnhRules::kTeamBehindMessage);
    return false;
}

// Returns true only when a request was sent. The checks run from the accessory itself to the
// player's stock, and the first that fails shows its message and ends the call, so the player sees
// one reason at a time.
bool AccessoryEnh::Request(bool tenSteps) {
    auto* accessory = dynamic_cast<AccessoryItem*>(source.get());
    const EquipServices* services = Services();
    if (!accessory || !services) return false;
    const AccessoryConfig* row = accessory->enhanceConfig();
    if (!row || !accessory->nextEnhanceConfig()) {
        services->Message(AccessoryEnhRules::kTopLevelMessage);
        return false;
    }
    if (!checkEnhance(*accessory)) return false;
    // Only one step's cost is tested; the server decides how many steps it grants.
    for (const auto& cost : row->items)
        if (services->Held(static_cast<std::uint32_t>(cost.id())) < cost.num()) {
            // With a cost of 20 and 25 held, even a ten-step request passes this test. The first
            // material that falls short ends the loop.
            services->Message(kMaterialShortMessage);
            return false;
        }
    if (!services->accessoryModel) return false;
    // Only the low two bits of the position are sent: a position ending in slot 2 gives 2.
    services->accessoryModel->SendAccessoryEnhance(
        accessory->UniqueId(), static_cast<std::uint32_t>(accessory->Position() & 3), tenSteps ? 10u : 1u);
    return true;
}

void AccessoryEnh::Refresh() {
    auto* accessory = dynamic_cast<AccessoryItem*>(source.get());
    if (!accessory) return;
    const AccessoryConfig* row = accessory->enhanceConfig();
    const AccessoryConfig* previous = accessory->EConfig(accessory->Enhance() - 1);
    const EquipServices* services = Services();
    // A change of grade is read from the rows, not from a stored flag: grade 2 below and grade 3
    // now opens the item window, while 2 and 2 takes the direct path. The direct path also serves
    // when there is no menu manager to open that window.
    const bool newGrade = row && previous && previous->grade() != row->grade();
    if (!newGrade || !services || !services->menus) {
        // The gains come first, because UpdateView overwrites catchConfig_ with the new row and
        // the difference would then be empty.
        huDTweenChange(row);
        UpdateView(accessory);
        return;
    }
    // A new grade shows the accessory first; the gains float once that window closes.
    const Engine::Ref<AccessoryEnh> ref(this);
    // The page may be gone when the timer fires or the window closes, so the callbacks hold a Ref
    // and test it instead of capturing this. The item is held by shared pointer and stays alive
    // for the window.
    Core::CallUtil::Instance().SetTimeOut(
        [ref, item = source, menus = services->menus] {
            menus->OpenMenu(kItemGetMenu, [ref, item](UI::Window& window) {
                auto* get = dynamic_cast<ItemGetView*>(&window);
                if (!get) return;
                get->CustomTitle(Utils::Localized::Instance().Replace("AccessoryEnh"));
                get->UpdateViewList({item});
                get->OnClose.Add([ref] {
                    AccessoryEnh* page = ref.Get();
                    if (!page) return;
                    // The source is read again because the page may have switched to another item
                    // while the window was open. If none is shown, an empty gain list is floated
                    // and both widgets are hidden.
                    auto* shown = dynamic_cast<AccessoryItem*>(page->source.get());
                    page->huDTweenChange(shown ? shown->enhanceConfig() : nullptr);
                    page->UpdateView(shown);
                });
            });
        },
        kGradeStepDelay);
}

void AccessoryEnh::huDTweenChange(const AccessoryConfig* row) {
    if (!row) {
        Float({}, "AccessoryEnh");
        return;
    }
    // Without a baseline row an empty optional is passed instead of an empty list, so LevelGains
    // can tell "nothing shown before" from "a row without props".
    const std::optional<EquipRules::PropList> before =
        catchConfig_ ? std::optional<EquipRules::PropList>(RowProps(catchConfig_)) : std::nullopt;
    Float(AccessoryEnhRules::LevelGains(before, RowProps(row)), "AccessoryEnh");
}

} // namespace Vek::Module::Inventory
