/*
 * Shows, places and fills the row of currency cells. Init collects the usable cells into
 * moneyVOs_, UpdateView marks which of them the id list asks for, LayoutMoneyBoard places those
 * from left to right, and UpdateMoneyBoard writes the figures from the account data. A currency
 * signal goes straight to the last step, so a changed amount rewrites the figures without moving
 * the cells. The cells share one tip background and label, which the board hands to them.
 */
#include "hud/MoneyBoardPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hud/HudServices.h"
#include "hud/MainUIService.h"
#include "hud/MoneyCell.h"
#include "player/CurrencyType.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "ui/text/StringUtils.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vek::Module::MainUI {

using Core::CurrencyType;

// Only the five listed names, matched exactly, yield a currency; Init uses the empty result to
// skip other children of the container.
std::optional<CurrencyType> CurrencyOfCellName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, CurrencyType>, 5> kCells{{
        {"Gold", CurrencyType::Gold},
        {"Silver", CurrencyType::Silver},
        {"Stamina", CurrencyType::Stamina},
        {"Iron", CurrencyType::Iron},
        {"Voucher", CurrencyType::Voucher},
    }};
    for (const auto& [cell, type] : kCells)
        if (cell == name) return type;
    return std::nullopt;
}

void MoneyBoardPanelView::Init() {
    if (IsHadInited()) return;
    MView::Init();
    // Services set beforehand are kept; the current shared set is only a fallback.
    if (services == nullptr) services = HudServices::current;
    Engine::GameObject* self = GetGameObject();
    container_ = self->FindChild(kContainerPath);
    if (Engine::GameObject* tips = self->FindChild(kTipsBgPath))
        tipsBg_ = tips->GetComponent<Engine::UIWidget>();
    if (Engine::GameObject* label = self->FindChild(kTipsLabelPath))
        tipsLabel_ = label->GetComponent<Engine::UILabel>();
    // The shared tip starts hidden, until a cell's long press shows it.
    if (tipsBg_) tipsBg_->GetGameObject()->SetActive(false);
    if (container_ == nullptr) return;
    for (Engine::GameObject* child : container_->Children()) {
        auto* cell = child->GetComponent<MoneyCell>();
        std::optional<CurrencyType> type = CurrencyOfCellName(child->Name());
        if (cell == nullptr || !type) continue;
        // Handed over before the cell's Init, which would otherwise fall back to
        // HudServices::current.
        cell->services = services;
        cell->Init();
        // Entries follow the order of the container's children, and so does the row; the order of
        // the requested ids has no effect on it. Each cell starts hidden until UpdateView asks for
        // it.
        moneyVOs_.push_back({cell, false, child->FindChild(MoneyCell::kButtonPath) != nullptr, *type});
    }
    OnShow.Add([this] { LayoutMoneyBoard(); });
}

void MoneyBoardPanelView::UpdateView(const std::optional<std::vector<std::int32_t>>& moneyBoardIds) {
    Init();
    // A missing or empty list hides every cell and puts the container back at x 0.
    const bool listed = moneyBoardIds && !moneyBoardIds->empty();
    // The list's last entry is the row's horizontal offset.
    const float x = listed ? static_cast<float>(moneyBoardIds->back()) : 0.f;
    const std::int64_t vouchers = services && services->userData ? services->userData->Account.voucher : 0;
    for (MoneyCellVO& vo : moneyVOs_) {
        const int id = static_cast<int>(vo.type);
        // Vouchers need more than a place in the list: with a balance of 0 their cell stays
        // hidden.
        vo.isShowCell = listed &&
                        std::find(moneyBoardIds->begin(), moneyBoardIds->end(), id) != moneyBoardIds->end() &&
                        (vo.type != CurrencyType::Voucher || vouchers > 0);
    }
    if (container_) {
        Engine::Vector3 at = container_->LocalPosition();
        at.x = x;
        container_->SetLocalPosition(at);
    }
    LayoutMoneyBoard();
}

void MoneyBoardPanelView::LayoutMoneyBoard() {
    float sum = 0.f;
    for (MoneyCellVO& vo : moneyVOs_) {
        Engine::GameObject* object = vo.moneyCell->GetGameObject();
        if (!vo.isShowCell) {
            object->SetActive(false);
            continue;
        }
        Engine::UISprite* button = vo.moneyCell->Button();
        if (button) button->GetGameObject()->SetActive(vo.isShowButton);
        if (Engine::UISprite* bg = vo.moneyCell->Bg()) bg->width(kCellWidth);
        // A visible button adds half its width to the cell. With gap 10 and a button 40 wide, the
        // first cell is 130 + 20 = 150 wide and the next starts at 160; if that one has no button,
        // sum ends at 300 and the container becomes 290 wide, since the trailing gap is taken off.
        const int width = vo.isShowButton && button ? kCellWidth + button->width() / 2 : kCellWidth;
        if (Engine::UIWidget* own = vo.moneyCell->MWidget()) own->width(width);
        object->SetLocalPosition({sum, 0.f, 0.f});
        object->SetActive(true);
        sum += gap + static_cast<float>(width);
    }
    if (container_)
        if (auto* widget = container_->GetComponent<Engine::UIWidget>())
            widget->width(static_cast<int>(sum - gap));
    // Max matches none of the board's cells, so the figures are refreshed without playing a tween.
    UpdateMoneyBoard(CurrencyType::Max);
}

void MoneyBoardPanelView::UpdateMoneyBoard(CurrencyType mtype) {
    if (services == nullptr || services->userData == nullptr) return;
    const auto& account = services->userData->Account;
    for (MoneyCellVO& vo : moneyVOs_) {
        MoneyCell& cell = *vo.moneyCell;
        // Type and tip widgets are set before the label check, so a cell without a count label
        // still reacts to touches.
        cell.CType(vo.type);
        cell.tipsBg = tipsBg_;
        cell.tipsLabel = tipsLabel_;
        Engine::UILabel* count = cell.CountLabel();
        if (count == nullptr) continue;
        std::string figure;
        switch (vo.type) {
            case CurrencyType::Gold:
                figure = Utils::StringUtils::NumToString(account.gold);
                break;
            case CurrencyType::Silver:
                figure = Utils::StringUtils::NumToString(account.silver);
                break;
            case CurrencyType::Stamina:
                // Stamina is shown as current/maximum, with 0 as the maximum while there is no
                // main UI service.
                figure = Utils::StringUtils::NumToString(account.stamina) + "/" +
                         std::to_string(services->mainUIService ? services->mainUIService->StaminaMax() : 0);
                break;
            case CurrencyType::Iron:
                figure = Utils::StringUtils::NumToString(account.iron);
                break;
            case CurrencyType::Voucher:
                figure = Utils::StringUtils::NumToString(account.voucher);
                break;
            default:
                figure = "null";
                break;
        }
        count->text(figure);
        if (mtype == vo.type) cell.PlayTween();
        // Comes after the new text is set, because the cell places its label by the label's width.
        cell.UpdateView();
    }
}

// The amount is ignored: the figures are read again from the account, and the type only picks the
// cell that plays its tween.
void MoneyBoardPanelView::OnCurrencyChange(CurrencyType type, std::int64_t) { UpdateMoneyBoard(type); }

void MoneyBoardPanelView::AddListeners() {
    if (services && services->userCurrencyChangeSignal && subscribed_ == nullptr) {
        // The signal itself is remembered, so removal reaches the same one even if services is
        // changed later; a non-null value also blocks a second subscription.
        subscribed_ = services->userCurrencyChangeSignal;
        currencyListener_ = subscribed_->AddListener(
            [this](CurrencyType type, std::int64_t amount) { OnCurrencyChange(type, amount); });
    }
}

void MoneyBoardPanelView::RemoveListeners() {
    if (subscribed_) subscribed_->RemoveListener(currencyListener_);
    subscribed_ = nullptr;
}

} // namespace Vek::Module::MainUI
