/*
 * Shows the mailbox: a scrolling list of mails and the content of the chosen one. The manager's
 * ListChange leads through refreshList to SetList, which rebuilds the cells and selects the first
 * mail; click and SetCurrent then fill in its text and item icons. Taking items goes out as a
 * request to the manager and comes back as MailTakeChange, which getReward passes to the reward
 * display before the list is refreshed. The vectors cells and mailCell run in parallel by row, and
 * inView_, lastShown_ and seen_ decide which rows have active objects.
 */
#include "social/mail/MailView.h"

#include "core/CallUtil.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "social/MailData.h"
#include "social/MailManager.h"
#include "social/MailPersist.h"
#include "social/mail/MailCell.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vek::Module::Mail {

Core::Hook<MailViewServices*> MailViewServices::current{"MailViewServices.current"};

MailViewServices& MailViewServices::Shared() {
    // Built on the first call and kept until the program ends. Calling this does not make it the
    // current services; that hook is set separately.
    static MailViewServices shared;
    return shared;
}

MailView::MailView() = default;
// The copy shares no cells, icons, timers or listeners with its source; it gets its own once it
// wakes.
MailView::MailView(const MailView& other) : CloneableComponent(other) {}
MailView::~MailView() = default;

Engine::GameObject* MailView::Child(const char* path) const { return GetGameObject()->FindChild(path); }

void MailView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = Child(path)) child->SetActive(shown);
}

void MailView::Awake() {
    if (!services) services = MailViewServices::current;
    struct Click {
        const char* path;
        void (MailView::*method)();
        const char* name;
    };
    for (Click click : {Click{kButtonPath, &MailView::ClickButton, "ClickButton"},
                        Click{kTakeAllPath, &MailView::OnClickGetAll, "OnClickGetAll"},
                        Click{kClosePath, &MailView::Hide, "Hide"}}) {
        if (Engine::GameObject* button = Child(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                // The method pointer is copied into the handler because click is a loop variable
                // that does not outlive the loop.
                [this, m = click.method](Engine::GameObject*) { (this->*m)(); }, this, click.name};
    }
    // The cells the clip hides are enabled, and draw their mails, as the view comes over
    // them; what the player scrolled over is let go when the mailbox goes, so the next open
    // enables only what is in view again.
    if (Engine::GameObject* scroll = Child(kScrollPath)) clip_ = scroll->GetComponent<Engine::UIPanel>();
    if (Engine::UIPanel* clip = clip_.Get(); clip && clip->hasClipping())
        clip->onClipMove = {[this](Engine::UIPanel*) { ShowRowsInView(); }, this, "ShowRowsInView"};
    OnDeferHide.Add([this] { ClipSeenRows(); });
    // The read flags reach the file whenever the mailbox goes away, however it was closed.
    OnDeferHide.Add([this] {
        if (services && services->mailManager && services->mailManager->mp) services->mailManager->mp->Save();
    });
    Window::Awake();
    FirstActivation();
}

void MailView::FirstActivation() {
    MailManager* manager = services ? services->mailManager.get() : nullptr;
    if (!manager) {
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 "MailView: no mail service; the mailbox stays empty");
        return;
    }
    manager->RequestMailList(false);
    isPlayed = false;
    takeListener_ = manager->MailTakeChange.AddListener(
        [this](const std::vector<std::shared_ptr<MailItem>>& items) { getReward(items); });
    listListener_ = manager->ListChange.AddListener([this] { refreshList(); });
    // An unset level source counts as 0, so with neither set the test is 0 >= 0 and the take-all
    // button shows.
    const int level = services->playerLevel ? services->playerLevel() : 0;
    const int needed = services->takeAllLevel ? services->takeAllLevel() : 0;
    ShowChild(kTakeAllPath, level >= needed);
}

// The clip, the manager and the pending timers all hold callbacks that capture this view, so they
// must be released before it goes. cleanItems cancels the timers.
void MailView::OnDestroy() {
    cleanItem();
    cleanItems();
    if (Engine::UIPanel* clip = clip_.Get()) clip->onClipMove = {};
    if (MailManager* manager = services ? services->mailManager.get() : nullptr) {
        manager->MailTakeChange.RemoveListener(takeListener_);
        manager->ListChange.RemoveListener(listListener_);
    }
    Window::OnDestroy();
}

void MailView::refreshList() {
    if (services && services->mailManager) SetList(services->mailManager->DataList);
}

void MailView::SetList(const std::vector<std::shared_ptr<MailData>>& list) {
    if (list.empty()) {
        ShowChild(kListPath, false);
        ShowChild(kEmptyPath, true);
        return;
    }
    ShowChild(kListPath, true);
    ShowChild(kEmptyPath, false);
    cleanItems();
    Engine::GameObject* cellTemplate = Child(kCellPath);
    Engine::GameObject* scroll = Child(kScrollPath);
    if (!cellTemplate || !scroll) return;
    MailManager* manager = services ? services->mailManager.get() : nullptr;
    // Every copy of the template carries a cell, so the cell of mail i stands in row i.
    const std::size_t rows = cellTemplate->GetComponent<MailCell>() ? list.size() : 0;
    if (rows == 0)
        Engine::EngineLog::Write(Engine::LogType::Error, "MailView: the cell template carries no MailCell");
    cells.reserve(rows);
    mailCell.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, scroll);
        copy->SetName("Cell" + std::to_string(i));
        cells.push_back(copy);
        mailCell.push_back(copy->GetComponent<MailCell>());
    }
    // This must follow the loop that fills mailCell, because RowsInView limits its answer to that
    // vector's size.
    inView_ = RowsInView();
    // The last row counts as shown from the start. The max keeps an empty list from wrapping below
    // zero: 5 rows give 4, 0 rows give 0.
    lastShown_ = std::max<std::size_t>(rows, 1) - 1;
    for (std::size_t i = 0; i < mailCell.size(); ++i) {
        MailCell* cell = mailCell[i];
        cell->Click = [this](std::int32_t id) { click(id); };
        if (manager) cell->now = [manager] { return manager->Now(); };
        cell->inView = [this, i] { return inView_.Has(i); };
        cell->Data(list[i]);
        cell->GetGameObject()->SetLocalPosition(
            {kCellX, kFirstCellY - kCellStep * static_cast<float>(i), 0.f});
        // Clip first, then show: the other way round, Show would activate the object of a row out
        // of view and draw its mail for nothing. The data is set earlier still, so that a row
        // drawn on being enabled has its mail.
        ClipRow(i);
        cell->Show(true);
    }
    if (!mailCell.empty()) click(mailCell.front()->GetId());
    ShowChild(kButtonPath, true);
    playAnimation();
    if (auto* view = scroll->GetComponent<Engine::UIScrollView>()) view->ResetPosition();
    // The rows the view stood over before it went back to the start are let go.
    inView_ = RowsInView();
    for (std::size_t row = 0; row < mailCell.size(); ++row) ClipRow(row);
    seen_.clear();
}

MailView::Rows MailView::RowsInView() const {
    const Engine::UIPanel* clip = clip_.Get();
    if (!clip || !clip->hasClipping()) return {0, mailCell.size()};
    // Row i stands at y = kFirstCellY - kCellStep * i; it is in view while its half step
    // reaches into the clip region.
    const Engine::Vector4 region = clip->finalClipRegion();
    // A row is in view while its distance from the region's centre is at most half the region's
    // height plus half a step. Say the first row is at 0, the step is 100, the centre is at -200
    // and the height is 400: reach is 250, first is ceil(-0.5) = 0 and last is floor(4.5) = 4,
    // which gives rows 0 up to but not including 5.
    const float reach = (region.w + kCellStep) / 2.f;
    const float first = std::ceil((kFirstCellY - region.y - reach) / kCellStep);
    const float last = std::floor((kFirstCellY - region.y + reach) / kCellStep);
    const auto row = [this](float at) {
        // Negative values are raised to 0 before the cast, as converting a negative float to an
        // unsigned type is undefined.
        return std::min(static_cast<std::size_t>(std::max(at, 0.f)), mailCell.size());
    };
    // The end is exclusive, hence last + 1. The max keeps it from falling before the start, so a
    // view past either end of the list gives an empty range.
    return {row(first), std::max(row(first), row(last + 1.f))};
}

// The first and the last shown row stay active even out of view, so the content the scroll view
// measures still spans the whole list.
bool MailView::Kept(std::size_t row) const { return inView_.Has(row) || row == 0 || row == lastShown_; }

void MailView::ClipRow(std::size_t row) { mailCell[row]->Clipped(!Kept(row)); }

// Rows that leave the view stay enabled: letting one go changes the content the scroll
// view measures, so scrolling back and forth over rows seen would measure it every step.
void MailView::ShowRowsInView() {
    inView_ = RowsInView();
    for (std::size_t row = inView_.from; row < inView_.end; ++row) {
        if (!mailCell[row]->Clipped()) continue;
        mailCell[row]->Clipped(false);
        seen_.push_back(row);
    }
}

void MailView::ClipSeenRows() {
    // ClipRow decides again from inView_, so rows still in view when the mailbox hides stay
    // enabled.
    for (std::size_t row : seen_)
        if (row < mailCell.size()) ClipRow(row);
    seen_.clear();
}

// Runs from the entry timers, in row order. The entering row becomes the last shown one and the
// row before it loses that role: with rows 0 and 1 in view, entering row 3 clips row 2 again. The
// clip state is settled before PlayAnimation, which shows the cell.
void MailView::EnterRow(std::size_t row) {
    const std::size_t before = lastShown_;
    lastShown_ = row;
    ClipRow(row);
    if (before < mailCell.size()) ClipRow(before);
    mailCell[row]->PlayAnimation();
}

void MailView::cleanItems() {
    for (const auto& ref : cells) {
        Engine::GameObject* cell = ref.Get();
        if (!cell) continue;
        cell->SetActive(false);
        cell->SetParent(nullptr);
        Engine::Object::DestroyImmediate(cell);
    }
    Core::CallUtil& calls = Core::CallUtil::Instance();
    // A timer left running would call EnterRow with an index into the emptied mailCell.
    for (int id : callListId) calls.ClearTimeOut(id);
    callListId.clear();
    cells.clear();
    mailCell.clear();
    inView_ = {};
    lastShown_ = 0;
    seen_.clear();
}

void MailView::playAnimation() {
    // The staggered entry plays for the first filled list; later lists keep their rows as SetList
    // has shown them.
    if (isPlayed) return;
    isPlayed = true;
    Core::CallUtil& calls = Core::CallUtil::Instance();
    // One past the end means no row has entered yet, so EnterRow finds no earlier row to clip on
    // its first call.
    lastShown_ = mailCell.size();
    for (std::size_t i = 0; i < mailCell.size(); ++i) {
        mailCell[i]->Show(false);
        callListId.push_back(
            calls.SetTimeOut([this, i] { EnterRow(i); }, kEntryStepSeconds * static_cast<float>(i)));
    }
}

void MailView::click(std::int32_t id) {
    // Every cell is visited, so the former selection is cleared in the same pass. Selected runs
    // before SetCurrent marks the mail read, so its marker is still drawn from the earlier state.
    for (MailCell* cell : mailCell) {
        const bool chosen = cell->GetId() == id;
        cell->Selected(chosen);
        if (chosen) SetCurrent(cell->Data());
    }
}

void MailView::SetCurrent(const std::shared_ptr<MailData>& record) {
    data = record;
    // Icons are cleared before the early returns, so a mail without a record or config does not
    // show the previous mail's items.
    cleanItem();
    if (!record) return;
    if (!record->Config()) {
        Engine::EngineLog::Write(Engine::LogType::Error,
                                 "MailData config ==null where id = " + std::to_string(record->MailType));
        return;
    }
    const auto label = [this](const char* path) {
        return GetGameObject()->GetComponentAt<Engine::UILabel>(path);
    };
    if (auto* title = label(kTitlePath)) title->text(record->Config()->name());
    record->_isRead = true;
    if (MailManager* manager = services ? services->mailManager.get() : nullptr) {
        // try_emplace leaves an existing entry alone; the file itself is written when the mailbox
        // hides.
        if (manager->mp) manager->mp->persist.try_emplace(record->Key, true);
        manager->checkRadPoint();
    }
    if (auto* body = label(kContentPath))
        body->text(std::string("[") + kBodyColor + "]" + record->Content + "[-]");
    if (auto* date = label(kTimePath)) date->text(record->TimeStr());
    const auto& items = record->GetItem();
    const Utils::Localized& texts = Utils::Localized::Instance();
    if (auto* button = label(kButtonLabelPath))
        button->text(texts.Replace(items.empty() ? kReadText : kTakeText));
    Engine::GameObject* iconTemplate = Child(kIconPath);
    Engine::GameObject* grid = Child(kGridPath);
    if (items.empty() || !iconTemplate || !grid) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Icons are pooled: after a mail with 3 items, one with 5 reuses icons 0 to 2 and makes 3
        // and 4. A later mail with fewer items leaves the rest inactive.
        if (i == itemIcons.size()) {
            Engine::GameObject* icon = Engine::Object::Instantiate(*iconTemplate, grid);
            icon->SetName("Item" + std::to_string(i));
            itemIcons.push_back(icon);
        }
        Engine::GameObject* icon = itemIcons[i].Get();
        if (!icon) continue;
        icon->SetActive(true);
        if (items[i]) ShowItem(*icon, *items[i]);
    }
    // The grid is laid out last, once the icons this mail needs are active.
    if (auto* layout = grid->GetComponent<Engine::UIGrid>()) layout->Reposition();
}

void MailView::ShowItem(Engine::GameObject& icon, const MailItem& item) const {
    // Without an itemLook service the picture and name are set empty, while the count is still
    // drawn.
    const MailItemLook look = services && services->itemLook ? services->itemLook(item.id) : MailItemLook{};
    if (auto* picture = icon.GetComponentAt<CommonUI::UIImage>(kIconImagePath))
        picture->AssetName(look.picture);
    if (auto* name = icon.GetComponentAt<Engine::UILabel>(kIconNamePath)) name->text(look.name);
    if (auto* count = icon.GetComponentAt<Engine::UILabel>(kIconCountPath))
        count->text(Utils::Localized::Instance().Replace(kTimesText) + std::to_string(item.count));
}

void MailView::cleanItem() {
    for (const auto& icon : itemIcons)
        if (icon) icon->SetActive(false);
}

void MailView::ClickButton() {
    if (!data) {
        Sysmsg::SysmsgManager::Execute(kNoMailSelectedMessage);
        return;
    }
    if (services && services->mailManager) services->mailManager->RequestOpenMail(data->Key);
}

void MailView::OnClickGetAll() {
    // Sends 0 where ClickButton sends the chosen mail's Key.
    if (services && services->mailManager) services->mailManager->RequestOpenMail(0);
}

void MailView::getReward(const std::vector<std::shared_ptr<MailItem>>& items) {
    // With no items to show, or no reward display, no window will call back, so the list is
    // refreshed at once.
    if (items.empty() || !services || !services->showReward) {
        refreshList();
        return;
    }
    // The taken mails stay listed until the reward window is confirmed.
    Engine::Ref<MailView> self(this);
    // The callback may outlive this view, so it holds a Ref and checks it; a mailbox no longer
    // active is not rebuilt.
    services->showReward(items, [self] {
        if (MailView* view = self.Get(); view && view->GetGameObject()->ActiveInHierarchy())
            view->refreshList();
    });
}

} // namespace Vek::Module::Mail
