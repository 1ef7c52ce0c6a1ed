/*
 * Redraws the window from the service's account data, flag word and configuration tables, keeping
 * little between redraws beyond the selected level, the highest level and the built cells. Awake
 * hooks up the signals and buttons; UpdateView then refreshes the header, fills whichever page is
 * active and ends with the red point. The selected level steers the privilege page: 1 to
 * maxVipLevel_ are level pages, and maxVipLevel_ + 1 is the VIP-plus page. UpdateView sets both
 * numbers, so it has to run before the privilege page can be drawn. Missing children, labels and
 * ports are skipped rather than treated as errors.
 */
#include "activities/shop/vip/VIPPanel.h"

#include "activities/shop/vip/VIPPrivilegeCell.h"
#include "activities/shop/vip/VIPTopupCell.h"
#include "activities/shop/vip/VipPlusBoxCell.h"
#include "activities/shop/vip/VipPrivileges.h"
#include "activities/shop/vip/VipService.h"
#include "activities/shop/vip/VipSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>

namespace Vek::Module::Vip {

// The result points into `table`, so the table must outlive the list and the cells built from it.
std::vector<const TopupConfig*> VIPPanel::TopupShowList(const TopupConfigSet& table,
                                                        std::uint32_t topupStatus, int monthCardId,
                                                        int foreverCardId, bool flag1) {
    std::vector<const TopupConfig*> rows;
    for (const TopupConfig& row : table.Values()) {
        // The idx range keeps the shift below within the 32 bits of the flag word.
        if (row.mtype() > VIPModel::SPECIAL_TOPUP || row.idx() < 0 || row.idx() > 31) continue;
        // Kind 0 matches a clear bit and kind 1 a set one, so a product's two rows swap once its
        // bit is set. With topupStatus 4, the kind 1 row of idx 2 is listed and its kind 0 row is
        // not. Kind 2 never equals a single bit, so the cards enter only through their ids below.
        if (static_cast<std::uint32_t>(row.mtype()) == ((topupStatus >> row.idx()) & 1u))
            rows.push_back(&row);
    }
    // A stable sort keeps rows of equal price in table order, so they don't change places between
    // redraws.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TopupConfig* a, const TopupConfig* b) { return a->price() > b->price(); });
    // The cards go in after the sort, so their price has no say in their place.
    if (const TopupConfig* forever = table[foreverCardId]) {
        if (!flag1 && (topupStatus & VIPModel::kForeverCardBit) != 0)
            rows.push_back(forever);
        else
            rows.insert(rows.begin(), forever);
    }
    // Inserted last so that it lands ahead of a forever card already put at the front.
    if (const TopupConfig* month = table[monthCardId]) rows.insert(rows.begin(), month);
    return rows;
}

// Level n is tracked by bit n + 9, so vip 3 tests bits 10, 11 and 12. Vip 0 tests nothing and
// gives false, and the loop stops at level 22, whose bit 31 is the last in the word.
bool VIPPanel::GiftRedPoint(std::uint32_t topupStatus, int vip) {
    for (int level = 1; level <= vip && level + kGiftBitBase < 32; ++level)
        if ((topupStatus & (1u << (level + kGiftBitBase))) == 0) return true;
    return false;
}

// A lastBox of -1 means no box is reached and gives false. With lastBox 2 and boxState 3, boxes 0
// and 1 are claimed and box 2 is not, so the result is true.
bool VIPPanel::VipPlusRedPoint(int lastBox, std::uint32_t boxState) {
    for (int box = 0; box <= lastBox && box < 4; ++box)
        if ((boxState & (1u << box)) == 0) return true;
    return false;
}

// Until Awake fills `service`, this falls back to the shared instance; both can be null, so
// callers check the result.
VipService* VIPPanel::Service() const { return service ? service : VipService::instance; }

Engine::GameObject* VIPPanel::Child(const char* path) const {
    return GetGameObject() ? GetGameObject()->FindChild(path) : nullptr;
}

void VIPPanel::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = Child(path)) child->SetActive(shown);
}

void VIPPanel::SetLabel(const char* path, const std::string& text) const {
    Engine::GameObject* child = Child(path);
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

// The top-up page's own active flag is the record of which page is open; no separate field has to
// be kept in step with it.
bool VIPPanel::TopupPageShown() const {
    Engine::GameObject* page = Child("topup_ContentContainer");
    return page && page->ActiveSelf();
}

void VIPPanel::Awake() {
    if (!service) service = VipService::instance;
    ShowChild("topup_ContentContainer", true);
    ShowChild("privilege_CotentContainer", false);
    // The gift slots are the template's "gift" children of the level page, each with its name.
    if (Engine::GameObject* gifts = Child("privilege_CotentContainer/privilege_vipold1"))
        for (Engine::GameObject* slot : gifts->Children()) {
            if (!slot->Name().starts_with("gift")) continue;
            Engine::GameObject* name = slot->FindChild("Name");
            privilege_itemIconList.push_back(slot);
            // A slot without a name label still adds a null, which keeps both lists the same
            // length so that one index serves both.
            privilege_itemNameList.push_back(name ? name->GetComponent<Engine::UILabel>() : nullptr);
        }
    OnDeferShow.Add([this] { UpdateView(); });
    // Keeps each signal together with its listener id, so OnDestroy can detach callbacks that
    // capture `this`.
    const auto listen = [this](auto& signal, auto call) {
        listeners_.emplace_back(&signal, signal.AddListener(std::move(call)));
    };
    listen(VipSignal::topupUpdateSignal, [this](bool) { UpdateView(); });
    listen(VipSignal::getVipGiftResult, [this](int level) { OnGetVipGift(level); });
    listen(VipSignal::vipPlusRefreshState, [this](bool play) { updateVipPlusData(play); });
    if (VipService* vip = Service()) {
        if (vip->userVipChangeSignal) listen(*vip->userVipChangeSignal, [this] { UpdateView(); });
        if (vip->userTotalTopupChangeSignal)
            listen(*vip->userTotalTopupChangeSignal, [this] { UpdateView(); });
        if (vip->userCurrencyChangeSignal)
            listen(*vip->userCurrencyChangeSignal,
                   [this](Core::CurrencyType, std::int64_t) { UpdateView(); });
    }
    const std::pair<const char*, void (VIPPanel::*)()> buttons[] = {
        {"vipButton", &VIPPanel::OnVIPButtonClick},
        {"privilege_CotentContainer/privilege_leftButton", &VIPPanel::OnPrivilegeLeftButtonClick},
        {"privilege_CotentContainer/privilege_rightButton", &VIPPanel::OnPrivilegeRightButtonClick},
        {"privilege_CotentContainer/privilege_giftButton", &VIPPanel::OnPrivilegeGiftButtonClick}};
    // The handler is copied into the lambda because the button table is local to Awake, while
    // clicks come later.
    for (const auto& [path, buttonHandler] : buttons)
        if (Engine::GameObject* button = Child(path))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, handler = buttonHandler](Engine::GameObject*) { (this->*handler)(); }, this, path};
    Window::Awake();
}

void VIPPanel::OnDestroy() {
    // The callbacks hold a raw `this`, so they have to be detached before the panel goes away.
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    privilege_itemIconList.clear();
    privilege_itemNameList.clear();
    Window::OnDestroy();
}

void VIPPanel::UpdateView() {
    VipService* vip = Service();
    if (!GetGameObject() || !vip || !vip->userData) return;
    const auto& account = vip->userData->Account;
    // -1 marks a panel that has not been drawn yet. The first redraw opens on the player's own
    // level, or on level 1 for vip 0; later redraws keep the level the player browsed to.
    if (selectedLevel_ == -1) selectedLevel_ = std::max(account.vip, 1);
    const int next = vip->NextVipLevel();
    const VipConfig* nextRow = vip->GetVIPConfig(next);
    // Without a row for the next level the need is 0, which the bar below shows as full instead of
    // dividing by it.
    const int need = nextRow ? nextRow->topUp() : 0;
    const auto total = static_cast<std::int64_t>(account.totalTopup);
    maxVipLevel_ = vip->MaxVipLevel();
    SetLabel("vipLevelLabel", std::to_string(account.vip));
    if (Engine::GameObject* bar = Child("mProgressBar"))
        if (auto* progress = bar->GetComponent<Engine::UIProgressBar>())
            progress->value(need > 0 ? std::min(1.f, static_cast<float>(total) / static_cast<float>(need))
                                     : 1.f);
    SetLabel("progressLabel", std::to_string(total) + "/" + std::to_string(need));
    ShowChild("privilege_CotentContainer/privilege_vipAddLabel2", total > need);
    const bool belowTop = account.vip < maxVipLevel_;
    ShowChild("nextLevelInfoSprite", belowTop);
    ShowChild("maxLevelInfoSprite", !belowTop);
    if (belowTop) {
        SetLabel("nextLevelInfoSprite/nextLevelGapLabel", std::to_string(need - total));
        SetLabel("nextLevelInfoSprite/nextLevelCountLabel", std::to_string(next));
    }
    const auto text = [vip](int id) { return vip->ports.text ? vip->ports.text(id) : std::string(); };
    if (TopupPageShown()) {
        SetLabel("vipButton/vipButtonLabel", text(kToPrivilegeText));
        UpdateTopupView();
    } else {
        SetLabel("vipButton/vipButtonLabel", text(kToTopupText));
        // With the total past the need, a full redraw of this page moves the selection to the
        // VIP-plus page. The arrow handlers call UpdatePrivilegeView directly, so they can still
        // step back to the level pages.
        if (total > need) selectedLevel_ = maxVipLevel_ + 1;
        UpdatePrivilegeView();
    }
    // Has to follow the header code above, which would otherwise turn one of the two level info
    // sprites back on.
    if (vip->ports.iserotSAveRC && vip->ports.iserotSAveRC())
        for (const char* path : {"vipInfoIcon", "vipButton", "redIcon", "nextLevelInfoSprite",
                                 "maxLevelInfoSprite", "mProgressBar"})
            ShowChild(path, false);
    setRedPoints();
}

// Rebuilds the whole list instead of updating cells in place, since a changed flag can swap or
// reorder rows. If the table, scroll view or template is missing, the old cells stay.
void VIPPanel::UpdateTopupView() {
    VipService* vip = Service();
    TopupConfigSet* table = vip ? vip->TopupConfigSet_() : nullptr;
    Engine::GameObject* scroll = Child("topup_ContentContainer/topup_mScrollView");
    Engine::GameObject* cellTemplate = Child("TopupCell");
    if (!table || !scroll || !cellTemplate) return;
    const Core::ConstVars consts = vip->ConstvarConfigset();
    topupRows_ = TopupShowList(*table, vip->Model().topupStatus, consts.GetIntValue(kMonthCardConst),
                               consts.GetIntValue(kForeverCardConst),
                               vip->ports.iserotSAveRC && vip->ports.iserotSAveRC());
    // Destroyed at once, so old and new cells never share the scroll view.
    for (VIPTopupCell* cell : topupCells_) Engine::Object::DestroyImmediate(cell->GetGameObject());
    topupCells_.clear();
    auto* cellSize = cellTemplate->GetComponent<Engine::UIWidget>();
    const Engine::Vector2 view = Widgets::ListViewSize(scroll);
    const float W = view.x, H = view.y;
    const float w = cellSize ? static_cast<float>(cellSize->width()) : 0.f;
    const float h = cellSize ? static_cast<float>(cellSize->height()) : 0.f;
    for (std::size_t i = 0; i < topupRows_.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, scroll);
        copy->SetName(std::to_string(topupRows_[i]->itemId()));
        // Lays the cells out in two columns from the top left, measured from the view's centre.
        // With a 600 x 400 view and 300 x 100 cells, index 3 is column 1 of row 1, at x = 150 -
        // 300 + 300 = 150 and y = 200 - 50 - 100 = 50.
        copy->SetLocalPosition({w / 2 - W / 2 + w * static_cast<float>(i % 2),
                                H / 2 - h / 2 - h * static_cast<float>(i / 2), 0});
        copy->SetLocalEulerAngles({});
        copy->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        auto* cell = copy->GetComponent<VIPTopupCell>();
        if (!cell) continue;
        // The service and row must be set before UpdateView, which builds the texts from them.
        cell->service = vip;
        cell->Conf(topupRows_[i]);
        cell->UpdateView();
        topupCells_.push_back(cell);
    }
}

void VIPPanel::UpdatePrivilegeView() {
    VipService* vip = Service();
    // Also turns away the -1 of a panel not drawn yet.
    if (!vip || !vip->userData || selectedLevel_ < 1 || selectedLevel_ > maxVipLevel_ + 1) return;
    const auto& account = vip->userData->Account;
    const std::string page = "privilege_CotentContainer/";
    const auto show = [this, &page](const char* name, bool shown) {
        ShowChild((page + name).c_str(), shown);
    };
    const auto label = [this, &page](const char* name, const std::string& text) {
        SetLabel((page + name).c_str(), text);
    };
    const bool plusPage = selectedLevel_ == maxVipLevel_ + 1;
    show("privilege_vipold1", !plusPage);
    show("privilege_vipold2", !plusPage);
    show("privilege_vipnew", plusPage);
    // The VIP-plus page lists no level's privileges.
    show("privilege_mScrollView", !plusPage);
    show("privilege_vipAddLabel1", plusPage);
    show("privilege_leftButton", selectedLevel_ > 1);
    // The plus page is the last one, so there is nothing to its right.
    show("privilege_rightButton", !plusPage);
    if (plusPage) {
        label("privilege_vipLevelLabel", std::to_string(maxVipLevel_));
        updateVipPlusData(false);
        return;
    }
    label("privilege_vipLevelLabel", std::to_string(selectedLevel_));
    const VipConfig* row = vip->GetVIPConfig(selectedLevel_);
    if (!row) return;
    for (std::size_t slot = 0; slot < privilege_itemIconList.size(); ++slot) {
        Engine::GameObject* icon = privilege_itemIconList[slot];
        // The template's slot count limits what is shown: spare slots are hidden, and gifts beyond
        // the last slot do not appear.
        icon->SetActive(slot < row->giftItemNums.size());
        if (slot >= row->giftItemNums.size()) continue;
        const Core::PB::ItemNum& gift = row->giftItemNums[slot];
        const auto item = vip->ports.makeItem ? vip->ports.makeItem(gift.id()) : nullptr;
        // The slot shows the gift's picture, and its name in the item's quality colour.
        if (auto* picture = icon->GetComponent<Engine::UISprite>(); picture && item)
            picture->spriteName = item->AssetName();
        if (Engine::UILabel* name = privilege_itemNameList[slot])
            name->text(
                (item ? Utils::StringUtils::AddColor(item->FullName(), item->Color()) : std::string()) +
                " x" + std::to_string(gift.num()));
    }
    const std::uint32_t status = vip->Model().topupStatus;
    // Uses the same bits as GiftRedPoint, so level 3 reads bit 12. The bound comes first because
    // shifting a 32-bit value by 32 or more is undefined.
    const bool claimed =
        selectedLevel_ + kGiftBitBase < 32 && (status & (1u << (selectedLevel_ + kGiftBitBase))) != 0;
    // A level the player has not reached shows neither the button nor the icon; a reached one
    // shows exactly one of them.
    show("privilege_giftButton", account.vip >= selectedLevel_ && !claimed);
    show("privilege_gotIcon", account.vip >= selectedLevel_ && claimed);

    Engine::GameObject* scroll = Child((page + "privilege_mScrollView").c_str());
    Engine::GameObject* cellTemplate = Child("PrivilegeCell");
    for (VIPPrivilegeCell* cell : privilegeCells_) Engine::Object::DestroyImmediate(cell->GetGameObject());
    privilegeCells_.clear();
    const std::vector<std::string>* keys = vip->VIPPrivilegeKeys();
    if (!scroll || !cellTemplate || !keys) return;
    const Engine::Vector2 view = Widgets::ListViewSize(scroll);
    const float W = view.x, H = view.y;
    float above = 0;
    // Each line starts where the one before ended, so UpdateView must run before Height is read.
    // After lines of 40 and 30, the third sits 70 below the top.
    for (const std::string& line : PrivilegeLines(*row, *keys)) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, scroll);
        copy->SetLocalPosition({-W / 2, H / 2 - above, 0});
        copy->SetActive(true);
        auto* cell = copy->GetComponent<VIPPrivilegeCell>();
        if (!cell) continue;
        cell->PrivilegeText(line);
        cell->UpdateView();
        above += static_cast<float>(cell->Height());
        privilegeCells_.push_back(cell);
    }
}

bool VIPPanel::judgeVipPlusRedPoint() {
    VipService* vip = Service();
    if (!vip || !vip->userData) return false;
    // Starts at -1 so that the red point stays off when no box is reached.
    int lastBox = -1;
    vip->CalculateVipPlusProgress(static_cast<int>(vip->userData->Account.totalTopup), lastBox);
    return VipPlusRedPoint(lastBox, vip->Model().vipPlusBoxState);
}

void VIPPanel::setRedPoints() {
    VipService* vip = Service();
    redPoint_ = false;
    // The flag-1 edition leaves gifts out of the red point, but the VIP-plus boxes below still
    // count.
    if (vip && vip->userData && !(vip->ports.iserotSAveRC && vip->ports.iserotSAveRC()))
        redPoint_ = GiftRedPoint(vip->Model().topupStatus, vip->userData->Account.vip);
    if (!redPoint_) redPoint_ = judgeVipPlusRedPoint();
    ShowChild("redIcon", redPoint_);
}

// A box without its cell is left out, so the result can be shorter than four. updateVipPlusData
// takes the position in this list as the box's bit number, which holds while all the boxes before
// it are present.
std::vector<VipPlusBoxCell*> VIPPanel::Boxes() const {
    std::vector<VipPlusBoxCell*> boxes;
    for (int i = 0; i < 4; ++i) {
        const std::string path = "privilege_CotentContainer/privilege_vipnew/box" + std::to_string(i);
        Engine::GameObject* box = Child(path.c_str());
        if (auto* cell = box ? box->GetComponent<VipPlusBoxCell>() : nullptr) boxes.push_back(cell);
    }
    return boxes;
}

// Runs from the refresh signal, with `play` passed on to the box effects, and from the privilege
// page with effects off.
void VIPPanel::updateVipPlusData(bool play) {
    VipService* vip = Service();
    if (!vip || !vip->userData) return;
    int exp = vip->VipPlusStarExp();
    int lastBox = -1;
    const int progress =
        vip->CalculateVipPlusProgress(static_cast<int>(vip->userData->Account.totalTopup), lastBox);
    setVipPlusLabel();
    const std::vector<int> gaps = vip->VipPlusGaps();
    const std::vector<VipPlusBoxCell*> boxes = Boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The gaps are steps, so exp becomes a running threshold: a start of 100 with gaps 50, 50
        // and 100 gives the boxes 150, 200 and 300.
        if (i < gaps.size()) exp += gaps[i];
        boxes[i]->service = vip;
        boxes[i]->SetDate(exp, (vip->Model().vipPlusBoxState >> i) & 1u, static_cast<int>(i));
        boxes[i]->SetIsOpen(lastBox);
        boxes[i]->PlayEffect(play);
    }
    // The refresh signal comes straight here without UpdateView, so the red point has to be
    // recomputed too.
    setRedPoints();
    if (Engine::GameObject* bar =
            Child("privilege_CotentContainer/privilege_vipnew/privilege_vipPlusProgressBar"))
        if (auto* progressBar = bar->GetComponent<Engine::UIProgressBar>())
            progressBar->value(progress == VipService::Gaprogress[3] ? 1.f
                                                                     : static_cast<float>(progress) / 1000.f);
}

void VIPPanel::setVipPlusLabel() {
    VipService* vip = Service();
    if (!vip) return;
    const char* path = "privilege_CotentContainer/privilege_vipnew/privilege_vipPlusBoxCounts";
    ShowChild(path, false);
    SetLabel(path, vip->VipPlusExplain());
    const VIPModel& model = vip->Model();
    // The label appears once the refreshes have reached the configured count and the boxes are all
    // claimed: of the values four box bits can form, only 15 exceeds 14.
    if (static_cast<int>(model.vipPlusRefreshCount) >= vip->VipPlusConfigRereshCount() &&
        model.vipPlusBoxState > 14)
        ShowChild(path, true);
}

// The pages are switched before the redraw because UpdateView fills whichever one it finds active.
void VIPPanel::OnVIPButtonClick() {
    const bool toPrivilege = TopupPageShown();
    ShowChild("topup_ContentContainer", !toPrivilege);
    ShowChild("privilege_CotentContainer", toPrivilege);
    UpdateView();
}

void VIPPanel::OnPrivilegeLeftButtonClick() {
    if (selectedLevel_ <= 1) return;
    --selectedLevel_;
    UpdatePrivilegeView();
}

// Stops at maxVipLevel_ + 1, the VIP-plus page, one step past the highest level.
void VIPPanel::OnPrivilegeRightButtonClick() {
    if (selectedLevel_ >= maxVipLevel_ + 1) return;
    ++selectedLevel_;
    UpdatePrivilegeView();
}

// Only sends the request; the reward display is opened by OnGetVipGift when the result signal
// fires.
void VIPPanel::OnPrivilegeGiftButtonClick() {
    if (VipService* vip = Service()) vip->SendGotVipGift(selectedLevel_);
}

void VIPPanel::OnGetVipGift(int level) {
    VipService* vip = Service();
    const VipConfig* row = vip ? vip->GetVIPConfig(level) : nullptr;
    if (!row || !vip->ports.showGift) return;
    std::vector<std::pair<int, int>> items;
    // The items come from the level's configuration row, as the signal carries just the level.
    for (const Core::PB::ItemNum& gift : row->giftItemNums) items.emplace_back(gift.id(), gift.num());
    vip->ports.showGift(std::move(items), vip->ports.text ? vip->ports.text(kGiftTitleText) : std::string());
}

} // namespace Vek::Module::Vip
