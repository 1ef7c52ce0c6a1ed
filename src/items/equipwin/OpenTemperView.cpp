/*
 * Shows the stock handed to Set and sends the opening request for its uid. The reply comes back
 * through the openTemper signal, which AddListener subscribes to and RemoveListener leaves, and
 * ends in EmpowerCompelete. Set has to run before OnEmpower can send anything, since a default
 * stock has uid 0.
 */
#include "items/equipwin/OpenTemperView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/core/ItemModel.h"
#include "items/core/ItemSignals.h"
#include "items/equipwin/EquipServices.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Empower_0x50.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Inventory {

namespace {
constexpr int kEmpowerReply = 0x50;
using Utils::Text;
} // namespace

void OpenTemperView::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"BtnClose", [this] { menuManager ? menuManager->CloseMenu(kMenuId) : void(); }},
         {"BtnEmpower", [this] { OnEmpower(); }}});
    Window::Awake();
}

void OpenTemperView::AddListener() {
    const EquipServices* services = EquipServices::current;
    if (!services || !services->items || !services->items->openTemper) return;
    // The callback holds a Ref and looks the window up when the signal fires, so a result that
    // arrives after the window is gone does nothing.
    openId_ =
        services->items->openTemper->AddListener([ref = Engine::Ref<OpenTemperView>(this)](bool success) {
            if (OpenTemperView* view = ref.Get()) view->EmpowerCompelete(success);
        });
}

void OpenTemperView::RemoveListener() {
    const EquipServices* services = EquipServices::current;
    if (openId_ && services && services->items && services->items->openTemper)
        services->items->openTemper->RemoveListener(openId_);
    // Zero marks no subscription, so a second call removes nothing.
    openId_ = 0;
}

void OpenTemperView::Set(const Stock& stock) {
    stock_ = stock;
    UpdateView();
}

void OpenTemperView::UpdateView() {
    auto label = [this](const char* path, const std::string& text) {
        if (auto* found = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) found->text(text);
    };
    // With ConsumeNum 2 and itemNum 5 the label reads 2, the slash text, 5, then the pieces text.
    label("ConsumeValueLabel", std::to_string(stock_.ConsumeNum) + Text(STR_SLASH) +
                                   std::to_string(stock_.itemNum) + Text(STR_PIECES));
    label("TimesLabel",
          Text(STR_TIMES) + std::to_string(stock_.openTime) + "/" + std::to_string(stock_.openMax));
}

void OpenTemperView::OnEmpower() {
    const EquipServices* services = EquipServices::current;
    // Without services, a packet manager or an item uid nothing is sent. The window stays open
    // after sending, because closing waits for EmpowerCompelete.
    if (!services || !services->packets || stock_.uid == 0) return;
    // The server judges the material; the window only shows it.
    Core::PB::C_Item_Empower_0x50 request;
    request.uid = stock_.uid;
    services->packets->Session().Proto(request).Wait({kEmpowerReply}).Exec();
    Core::Debugger::Log("OpenTemperView: opening of item uid " + std::to_string(stock_.uid) + " asked");
}

void OpenTemperView::EmpowerCompelete(bool success) {
    if (!success) {
        if (const EquipServices* services = EquipServices::current) services->Message(kFailedMessage);
        return;
    }
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Inventory
