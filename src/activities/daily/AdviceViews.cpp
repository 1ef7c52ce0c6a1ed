/*
 * Builds and drives the advice window: AdvicePanelView gathers the tabs and both panes, hands them
 * the shared AdviceManager and shows the pane of the chosen tab. A tab click travels through the
 * manager's clickSignal back to the window, which gives the guide pane a category or lets the
 * quest pane refill its rows. An opened section title sends its height through rightClickSignal,
 * and the guide pane shifts the titles below it. Quest rows are pooled and rebound, while titles
 * and entries are destroyed and cloned anew.
 */
#include "activities/daily/AdviceViews.h"

#include "activities/daily/AdviceManager.h"
#include "activities/quests/ItemIconNum.h"
#include "activities/quests/QuestPorts.h"
#include "activities/quests/RowViewKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {
namespace {

// kClosedText is also what OnBtnClick of a title computes for a closed section: 29 + 1 = 30.
constexpr int kItemMarkerText = 29, kClosedText = 30;
constexpr float kLargeTop = -130.f, kLargeStep = 137.f, kSmallTop = -118.f, kSmallStep = 116.f;
constexpr const char* kMenuAtlas = "MenuButtonAtlas";
constexpr const char* kItemIcon = "eq0018";
constexpr const char* kHorseIcon = "T_Advice_Normal_Horse";

// A row's picture by its atlas: none is a picture of its own, the menu buttons' atlas the
// menu sprite, any other the second sprite; the two others are hidden.
void ShowAdviceIcon(Engine::GameObject* root, const AdviceConfig& row) {
    const std::string& atlas = row.atlasNames();
    const char* shown = atlas.empty() ? "Icon_image" : atlas == kMenuAtlas ? "Icon_Menu" : "Icon_Horse";
    for (const char* part : {"Icon_image", "Icon_Menu", "Icon_Horse"}) {
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const bool on = std::string_view(part) == shown;
        RowView::SetShown(root, part, on);
        if (on) RowView::SetSprite(root, part, row.icons());
    }
}

// The expand button's sprite lies turned over while its section is closed.
void TurnButton(Engine::GameObject* title, int btnState) {
    if (Engine::GameObject* button = RowView::Find(title, "Btn/btnSp"))
        button->SetLocalEulerAngles({btnState == 1 ? 180.f : 0.f, 0.f, 0.f});
}

// The byte length of the UTF-8 character that starts with this byte.
std::size_t CharLength(unsigned char lead) {
    // The lead byte's top bits give the length: 0x41 is 1, 0xC3 is 2 and 0xE4 is 3. Whatever is
    // left counts as 4, a stray continuation byte included, so the result is never 0.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    return 4;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t at = 0; at < text.size();) {
        // The clamp keeps a character cut off at the end inside the text: a lead byte 0xE4 with
        // just one byte after it yields 2, not 3. As the length is at least 1, the loop always
        // advances.
        const std::size_t length =
            std::min(CharLength(static_cast<unsigned char>(text[at])), text.size() - at);
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

// Returns null when the template or the parent is missing, so callers that have not checked both
// must test the result. The copy is switched on because the templates are kept hidden.
Engine::GameObject* CloneUnder(Engine::GameObject* templ, Engine::GameObject* parent,
                               const std::string& name) {
    if (!templ || !parent) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
    copy->SetName(name);
    copy->SetActive(true);
    return copy;
}

// The component an entry clone fills, made when its template carries none.
AdviceBaseCell* EntryCell(Engine::GameObject* entry, bool large) {
    // The lookup goes by the base class, so a template that already carries either kind of entry
    // keeps it, whatever the section's type says.
    if (auto* cell = entry->GetComponent<AdviceBaseCell>()) return cell;
    if (large) return entry->AddComponent<AdviceLargeItem>();
    return entry->AddComponent<AdviceSmallItem>();
}

// Finds the component or adds it; a null object passes through as null, which lets callers nest a
// lookup that may fail.
template <class T>
T* ComponentOn(Engine::GameObject* object) {
    if (!object) return nullptr;
    auto* found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
}

} // namespace

// Works on whole UTF-8 characters, since cutting by bytes could split one. With the marker
// present, "ABCDE" gives "CD" and "ABC" gives "C", while "AB" comes back unchanged. The marker may
// stand anywhere in the name; its position does not move the cut.
std::string AdviceItemLabel(const std::string& fullName, const std::string& marker) {
    if (marker.empty() || fullName.find(marker) == std::string::npos) return fullName;
    const std::vector<std::string> chars = Characters(fullName);
    if (chars.size() < 3) return fullName;
    std::string cut = chars[2];
    if (chars.size() > 3) cut += chars[3];
    return cut;
}

// A quest in state 1 shows its goal as reached, whatever its progress says: with a goal of 5 and a
// progress of 3 the text ends in " (3/5)", but in state 1 in " (5/5)". A goal below 1 leaves the
// count out. The quest's config must not be null.
std::string AqItemText(const AqVO& vo) {
    const int num = vo.config->num();
    if (num < 1) return vo.config->describe();
    const int count = vo.state == 1 ? num : vo.progress;
    return vo.config->describe() + " (" + std::to_string(count) + "/" + std::to_string(num) + ")";
}

// ---- tabs ----

void AdviceLeftItem::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The objects are named after their tab numbers, so this agrees with the index the window
    // assigns in its own Awake.
    index = Utils::StringUtils::ToInt32(self->Name());
    selectFrame = RowView::Find(self, "Select");
    redPoint = RowView::Find(self, "RedPoint");
    RowView::OnClick(
        self, "", [this] { OnBtnClick(); }, this, "OnBtnClick");
}

// A click on the tab that is already current does nothing, which spares the pane a rebuild. The
// index is stored before the signal goes out, so listeners already find the new value in the
// manager.
void AdviceLeftItem::OnBtnClick() {
    if (!manager || manager->btnIndex == index) return;
    manager->btnIndex = index;
    manager->clickSignal.Dispatch(index);
}

// ---- entries ----

void AdviceIem::id(int itemId) {
    // The id is kept even when no item can be made, so id() may name an item that the cell does
    // not show.
    id_ = itemId;
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    auto item = factory ? factory->MakeItem(itemId, 0) : nullptr;
    if (!item) return;
    Engine::GameObject* self = GetGameObject();
    RowView::SetSprite(self, "image", item->AssetName());
    RowView::SetText(
        self, "Label",
        AdviceItemLabel(item->FullName(), Utils::Localized::Instance().Replace(kItemMarkerText)));
}

// The manager has to be set first, because the row comes from its table. When a lookup fails, an
// earlier row stays in config and is drawn again under the new id; with no earlier row the entry
// is left as it is. The common label is written here, the rest by the subclass in updateData.
void AdviceBaseCell::id(int rowId) {
    id_ = rowId;
    AdviceConfigSet* table = manager ? manager->AdviceConfigSet_() : nullptr;
    if (const AdviceConfig* row = table ? (*table)[rowId] : nullptr) config = row;
    if (!config) return;
    RowView::SetText(GetGameObject(), "Label", config->descriptions());
    updateData();
}

// Items from an earlier fill are destroyed first, otherwise a second id would stack new clones on
// the old ones. Only the base's id() calls this, after it has made sure that config is set.
void AdviceLargeItem::updateData() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* holder = RowView::Find(self, "Items");
    Engine::GameObject* itemTemplate = RowView::Find(self, "ItemTemplate");
    if (holder)
        for (Engine::GameObject* child : holder->Children()) Engine::Object::DestroyImmediate(child);
    const std::vector<std::int32_t>& items = dataArray(*config);
    for (std::size_t p = 0; p < items.size(); ++p) {
        Engine::GameObject* cell = CloneUnder(itemTemplate, holder, std::to_string(p));
        if (!cell) break;
        // The items stand in one line, 80 apart: the first three are at x = -102, -22 and 58.
        cell->SetLocalPosition({-102.f + 80.f * static_cast<float>(p), -22.f, 0.f});
        ComponentOn<AdviceIem>(cell)->id(items[p]);
    }
    RowView::SetSprite(self, "image", config->icons());
}

void AdviceSmallItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "Go", [this] { GoMenuClick(); }, this, "GoMenuClick");
}

// The first number of the row's data is the menu to open. An entry without a row or without data
// ignores the click, as does one for which no openMenu port is set.
void AdviceSmallItem::GoMenuClick() {
    if (!config || dataArray(*config).empty()) return;
    if (QuestPorts::Current().openMenu) QuestPorts::Current().openMenu(dataArray(*config)[0], {});
}

void AdviceSmallItem::updateData() {
    Engine::GameObject* self = GetGameObject();
    ShowAdviceIcon(self, *config);
    // The sprite name counts only for a picture without an atlas; the same name inside an atlas
    // gets no item mark.
    const bool itemIcon = config->atlasNames().empty() && config->icons() == kItemIcon;
    RowView::SetShown(self, "Item_Mark", itemIcon);
    // The horse faces the other way in the small entries.
    if (Engine::GameObject* picture = RowView::Find(self, "Icon_image"))
        picture->SetLocalEulerAngles(
            {0.f, !itemIcon && config->atlasNames().empty() && config->icons() == kHorseIcon ? 180.f : 0.f,
             0.f});
}

// ---- guide titles ----

void AdviceTitleItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "Btn", [this] { OnBtnClick(); }, this, "OnBtnClick");
}

// The id stored here is also the base for the section's entries, which createCell reads from the
// rows right after it. The title is set to closed without touching "Entries", so this is meant for
// a fresh clone. An unknown row leaves the texts and the picture alone.
void AdviceTitleItem::SetConfig(int rowId) {
    id = rowId;
    AdviceConfigSet* table = manager ? manager->AdviceConfigSet_() : nullptr;
    const AdviceConfig* row = table ? (*table)[rowId] : nullptr;
    if (!row) return;
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "Title", row->titles());
    RowView::SetText(self, "Content", row->descriptions());
    ShowAdviceIcon(self, *row);
    btnState = 1;
    RowView::SetText(self, "Btn/Label", Utils::Localized::Instance().Replace(kClosedText));
    TurnButton(self, btnState);
}

// The entries are built before the signal goes out, because createCell works out the height that
// the pane needs to move the other titles. On closing, height still holds the value from the
// opening, so the titles move back by the same distance.
void AdviceTitleItem::OnBtnClick() {
    if (btnState == 1) {
        createCell();
        btnState = 2;
    } else {
        destroyCell();
        btnState = 1;
    }
    // The text id follows the new state: 29 + 1 = 30 for closed, 29 + 2 = 31 for open.
    RowView::SetText(GetGameObject(), "Btn/Label", Utils::Localized::Instance().Replace(29 + btnState));
    if (manager) manager->rightClickSignal.Dispatch(index, height, btnState);
    TurnButton(GetGameObject(), btnState);
}

// Clones one entry for each child row and adds up the room they take. For a title with id 10 and
// three children the rows are 11, 12 and 13. Small entries then stand at y = -118, -234 and -350
// and the height is 348; large ones stand at -130, -267 and -404 with a height of 411.
void AdviceTitleItem::createCell() {
    // Starting from 0 keeps an earlier opening out of the sum and means that a title without a row
    // moves nothing.
    height = 0;
    AdviceConfigSet* table = manager ? manager->AdviceConfigSet_() : nullptr;
    const AdviceConfig* title = table ? (*table)[id] : nullptr;
    if (!title) return;
    const bool large = title->types() == 1;
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* holder = RowView::Find(self, "Entries");
    Engine::GameObject* templ = RowView::Find(self, large ? "LargeTemplate" : "SmallTemplate");
    for (int k = 1; k <= childrenNum(*title); ++k) {
        Engine::GameObject* entry = CloneUnder(templ, holder, std::to_string(k));
        // Template and holder are the same for every child, so if one clone fails the others would
        // too. The height then counts only the entries made.
        if (!entry) break;
        const float step = large ? kLargeStep : kSmallStep;
        entry->SetLocalPosition(
            {17.f, (large ? kLargeTop : kSmallTop) - step * static_cast<float>(k - 1), 0.f});
        AdviceBaseCell* cell = EntryCell(entry, large);
        // This must come before the id, which looks up the row through the manager.
        cell->manager = manager;
        cell->id(id + k);
        height += static_cast<int>(step);
    }
}

// Leaves height alone, since OnBtnClick still has to send it after the entries are gone.
void AdviceTitleItem::destroyCell() {
    if (Engine::GameObject* holder = RowView::Find(GetGameObject(), "Entries"))
        for (Engine::GameObject* child : holder->Children()) Engine::Object::DestroyImmediate(child);
}

// ---- guide pane ----

void AdviceRightView::Start() {
    // The window normally hands its manager over; the shared instance is the fallback.
    if (!manager) manager = AdviceManager::instance;
    if (manager)
        listeners_.emplace_back(&manager->rightClickSignal, manager->rightClickSignal.AddListener(
                                                                [this](int index, int height, int state) {
                                                                    moveTitles(index, height, state);
                                                                }));
}

// The listener captures this pane, so it must be removed before the pane goes, or a later title
// click would call into a destroyed object.
void AdviceRightView::OnDestroy() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
}

void AdviceRightView::id(int category) {
    id_ = category;
    addCell();
}

// Rebuilds the pane from scratch, so sections opened earlier are closed again afterwards. Without
// a manager or one of the two objects, the titles on show stay.
void AdviceRightView::addCell() {
    Engine::GameObject* scroll = RowView::Find(GetGameObject(), "Scroll");
    Engine::GameObject* templ = RowView::Find(GetGameObject(), "TitleTemplate");
    if (!scroll || !templ || !manager) return;
    for (Engine::GameObject* child : scroll->Children()) Engine::Object::DestroyImmediate(child);
    // The pointers refer to the titles just destroyed and must not survive them.
    list.clear();
    if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
    scroll->SetLocalPosition({80.f, -9.f, 0.f});
    if (auto* panel = scroll->GetComponent<Engine::UIPanel>()) panel->clipOffset({0.f, -5.f});
    for (const AdviceConfig* row : manager->adviceDic()) {
        if (CategoryOf(row->id()) != id_) continue;
        const int n = static_cast<int>(list.size());
        Engine::GameObject* copy = CloneUnder(templ, scroll, std::to_string(n));
        // Closed titles stand 120 apart: y = 167, 47, -73 and so on.
        copy->SetLocalPosition({-0.5f, kTitleTop - kTitleStep * static_cast<float>(n), 0.f});
        auto* title = ComponentOn<AdviceTitleItem>(copy);
        title->manager = manager;
        // The index must equal the title's place in list, as moveTitles uses it to find the titles
        // below.
        title->index = n;
        title->SetConfig(row->id());
        list.push_back(title);
    }
}

// Moves just the titles after the clicked one, down for state 2 and up otherwise. If title 0 opens
// with a height of 348, title 1 goes from 47 to -301, and closing brings it back to 47. The target
// is measured from the present position, not from the title's slot, so the heights of several open
// sections add up.
void AdviceRightView::moveTitles(int index, int height, int state) {
    for (int i = index + 1; i < static_cast<int>(list.size()); ++i) {
        Engine::GameObject* title = list[static_cast<std::size_t>(i)]->GetGameObject();
        const Engine::Vector3 at = title->LocalPosition();
        const float y = state == 2 ? at.y - static_cast<float>(height) : at.y + static_cast<float>(height);
        Engine::TweenPosition* tween = Engine::TweenPosition::Begin(title, 0.1f, {-0.5f, y, 0.f});
        tween->from = {-0.5f, at.y, 0.f};
        // Rewinding makes the tween start from the position just written to from.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// ---- quest rows ----

void AqItem::Awake() {
    // The click handlers read VO when they run, not now, so a pooled row acts on whichever quest
    // it holds at that moment.
    Engine::GameObject* self = GetGameObject();
    itemMark = RowView::Find(self, "ItemMark");
    gotoButton = RowView::Find(self, "Goto");
    RowView::OnClick(
        self, "Goto", [this] { AdviceOperater::Execute(VO.get()); }, this, "Goto");
    RowView::OnClick(
        self, "GetReward",
        [this] {
            if (VO && AdviceManager::instance) AdviceManager::instance->QuestSubmit(VO->id());
        },
        this, "GetReward");
}

// Rows are hidden and shown again for other quests, so a slide must not carry over from one use to
// the next.
void AqItem::OnEnable() { RowView::StopTween(GetGameObject()); }
void AqItem::OnDisable() { RowView::StopTween(GetGameObject()); }

// -1 stands for a row without a quest, such as a spare one in the pool.
int AqItem::questId() const { return VO ? VO->id() : -1; }

void AqItem::SetData(std::shared_ptr<AqVO> vo) {
    VO = std::move(vo);
    if (!VO) return;
    // Only reached with a quest set, because refreshState reads VO unchecked.
    refreshState();
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(itemMark, VO->config->iconType() == 1);
    RowView::SetSprite(self, "Image", VO->config->iconAssets());
    // A quest without rewards hides every cell: the row may have shown another quest before.
    const auto& rewards = VO->config->items;
    // The row has four cells: with three rewards the cells 0 to 2 are filled and cell 3 is hidden,
    // and rewards past the fourth are not shown.
    for (int k = 0; k < AqView::kRewardCells; ++k) {
        Engine::GameObject* cell = RowView::Find(self, "Rewards/" + std::to_string(k));
        const bool shown = k < static_cast<int>(rewards.size());
        RowView::SetShown(cell, shown);
        if (shown && cell)
            if (auto* icon = cell->GetComponent<ItemIconNum>())
                icon->SetData(Inventory::ItemNum::From(rewards[static_cast<std::size_t>(k)]));
    }
}

// State 1 means the reward can be claimed, so exactly one of the two buttons is on.
void AqItem::refreshState() {
    Engine::GameObject* self = GetGameObject();
    RowView::SetText(self, "Name", AqItemText(*VO));
    RowView::SetShown(self, "GetReward", VO->state == 1);
    RowView::SetShown(gotoButton, VO->state != 1);
}

// Dropping the quest matters beyond freeing it: questComplete searches hidden rows too, and a
// spare row that kept its quest could still match.
void AqItem::Clean() {
    RowView::StopTween(GetGameObject());
    VO.reset();
}

// ---- quest pane ----

void AqView::Start() {
    if (!manager) manager = AdviceManager::instance;
    if (!manager) return;
    listeners_.emplace_back(&manager->AdvieceQuestComplete,
                            manager->AdvieceQuestComplete.AddListener([this](int id) { questComplete(id); }));
    listeners_.emplace_back(&manager->AdviceQuestUpdate,
                            manager->AdviceQuestUpdate.AddListener([this] { questUpdate(); }));
}

// The flag is cleared for a reward callback that may run later: it captures this view and checks
// the flag before it touches anything.
void AqView::OnDestroy() {
    *living_ = false;
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    // The rows are children: they may be gone already.
    questList.clear();
}

void AqView::setData() { resetData(); }

void AqView::questUpdate() { resetData(); }

// Hides and empties every row first, then hands rows out again in quest order and clones new ones
// only when the pool runs short. Calling it repeatedly is therefore cheap and leaves no stale row
// visible.
void AqView::resetData() {
    if (!manager) return;
    Engine::GameObject* scroll = RowView::Find(GetGameObject(), "Scroll");
    Engine::GameObject* templ = RowView::Find(GetGameObject(), "QuestTemplate");
    for (AqItem* row : questList) {
        row->GetGameObject()->SetActive(false);
        row->Clean();
    }
    if (!scroll || !templ) return;
    // Counts rows, while i counts quests. If quest 1 of three is below its level, quests 0 and 2
    // take rows 0 and 1 but stand at y = 178 and -66.
    std::size_t used = 0;
    const auto& quests = manager->voList();
    for (std::size_t i = 0; i < quests.size(); ++i) {
        if (!QuestPorts::Current().checkLevel(quests[i]->config->level())) continue;
        if (used >= questList.size())
            questList.push_back(
                ComponentOn<AqItem>(CloneUnder(templ, scroll, std::to_string(questList.size()))));
        AqItem* row = questList[used++];
        row->SetData(quests[i]);
        row->GetGameObject()->SetActive(true);
        // A quest below its level keeps its place: the slot stays empty.
        row->GetGameObject()->SetLocalPosition({0.f, kQuestTop - kQuestStep * static_cast<float>(i), 0.f});
    }
}

// Relies on the rows being in order from top to bottom, as resetData fills them. Hidden rows are
// skipped, and if no visible row has the quest, nothing moves.
void AqView::findAndPlayAnimation(const std::vector<AqItem*>& rows, int questId) {
    bool found = false;
    for (AqItem* row : rows) {
        if (!row->GetGameObject()->ActiveSelf()) continue;
        if (found)
            RowView::PlayMoveUp(row->GetGameObject(), kQuestStep);
        else if (row->questId() == questId) {
            RowView::PlayHide(row->GetGameObject());
            found = true;
        }
    }
}

// Shows the rewards first and removes the row afterwards. The quest is held by a shared pointer of
// its own, so it stays valid while its rewards are copied.
void AqView::questComplete(int questId) {
    std::shared_ptr<AqVO> vo;
    for (AqItem* row : questList)
        if (row->questId() == questId) vo = row->VO;
    if (!vo) return;
    std::vector<Inventory::ItemNum> rewards;
    for (const auto& cell : vo->config->items) rewards.push_back(Inventory::ItemNum::From(cell));
    QuestPorts& ports = QuestPorts::Current();
    if (!ports.showRewards) return;
    std::weak_ptr<bool> living = living_;
    ports.showRewards(std::move(rewards), [this, living, questId] {
        auto removal = [this, living, questId] {
            // Both tests count: the lock fails once the view has been freed, and the flag is false
            // once OnDestroy has run, even if the object still exists.
            const auto alive = living.lock();
            if (!alive || !*alive) return;
            // The order matters: the refill needs the quest still in the manager's list, or there
            // would be no row to slide out. It is taken off the list only after the animation has
            // been started.
            resetData();
            findAndPlayAnimation(questList, questId);
            if (manager) manager->removeVO(questId);
        };
        if (QuestPorts::Current().delay)
            QuestPorts::Current().delay(removal, 0.2f);
        else
            removal();
    });
}

// ---- window ----

void AdvicePanelView::Awake() {
    if (!manager) manager = AdviceManager::instance;
    Engine::GameObject* self = GetGameObject();
    // The tabs are pushed in ascending order, and one whose object is missing is left out.
    for (int tab = 1; tab <= kTabs; ++tab)
        if (auto* item = ComponentOn<AdviceLeftItem>(RowView::Find(self, "Tabs/" + std::to_string(tab)))) {
            item->manager = manager;
            item->index = tab;
            itemList.push_back(item);
        }
    rightView = ComponentOn<AdviceRightView>(RowView::Find(self, "Right"));
    aqView = ComponentOn<AqView>(RowView::Find(self, "Quests"));
    if (rightView) rightView->manager = manager;
    if (aqView) aqView->manager = manager;
    RowView::OnClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { OpenPanel(); });
    OnDeferHide.Add([this] { closePanel(); });
    Window::Awake();
}

void AdvicePanelView::OnDestroy() {
    // Drops the signal listeners that capture this window before the base class tears it down.
    closePanel();
    Window::OnDestroy();
}

void AdvicePanelView::initTabs() {
    // With fewer than four tabs found, the slot of the quest tab could be missing or hold another
    // tab.
    if (!manager || itemList.size() < static_cast<std::size_t>(kQuestTab)) return;
    AdviceLeftItem* quests = itemList[kQuestTab - 1];
    RowView::SetShown(quests->redPoint, manager->checkRedPoint());
    // The tab needs at least one quest and a lord level that reaches the minimum; an equal level
    // is enough. AdviceRemove runs this again, so the tab disappears with its last quest.
    RowView::SetShown(quests->GetGameObject(),
                      !manager->voList().empty() && manager->LordLevel() >= manager->openMinLevel());
}

void AdvicePanelView::saveData() {
    // Runs only until a tab has been shown once, as clickSignal sets isMemory; later openings keep
    // the pane that was last on show.
    if (!isMemory) clickSignal(1);
}

void AdvicePanelView::OpenPanel() {
    if (!manager) return;
    manager->btnIndex = 1;
    initTabs();
    saveData();
    // Removing old listeners first keeps a second show without a hide from handling each click
    // twice.
    closePanel();
    shown_.emplace_back(&manager->clickSignal,
                        manager->clickSignal.AddListener([this](int i) { clickSignal(i); }));
    shown_.emplace_back(&manager->AdviceRemove, manager->AdviceRemove.AddListener([this] { initTabs(); }));
}

void AdvicePanelView::closePanel() {
    for (Engine::Subscription& subscription : shown_) subscription.Remove();
    shown_.clear();
}

// Tabs 1 to 3 share the guide pane and pass their index on as its category; tab 4 swaps in the
// quest pane and refills it.
void AdvicePanelView::clickSignal(int index) {
    for (AdviceLeftItem* tab : itemList) RowView::SetShown(tab->selectFrame, tab->index == index);
    isMemory = true;
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "Right", index != kQuestTab);
    RowView::SetShown(self, "Quests", index == kQuestTab);
    if (index == kQuestTab) {
        if (aqView) aqView->setData();
    } else if (rightView) {
        rightView->id(index);
    }
}

} // namespace Vek::Module::Activity
