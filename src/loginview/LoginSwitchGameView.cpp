/*
 * Lets the player pick between two edition cells, with a confirmation between the click and the
 * switch. ShowActions hands each cell its edition and chosen state; a click asks the host to
 * confirm, and the confirmed cell applies the switch and hides the view above it.
 */
#include "loginview/LoginSwitchGameView.h"

#include "core/Debugger.h"
#include "engine/ui/UISprite.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"

namespace Vek::Core {

using namespace ViewParts;

void SwitchGameCell::Awake() {
    // The ViewParts qualifier is needed: inside this class a plain OnClick would find the member
    // function, which takes no arguments.
    ViewParts::OnClick(
        GetGameObject(), [this] { OnClick(); }, this, "OnClick");
}

void SwitchGameCell::Setup(int editionFlag, bool chosen) {
    editionFlag_ = editionFlag;
    chosen_ = chosen;
    Engine::GameObject* self = GetGameObject();
    SetActive(Child(self, kSelect), !chosen);
    SetActive(Child(self, kSelected), chosen);
    // The texture name is built from the edition and the state: flag 1 when chosen gives
    // "T_SwitchGame_1_1", and not chosen "T_SwitchGame_1_0".
    const std::string name = "T_SwitchGame_" + std::to_string(editionFlag) + "_" + (chosen ? "1" : "0");
    auto texture = ILoginViewHost::Current().Texture(name);
    if (!texture) {
        // By now the select markers are already switched; only the picture stays as it was.
        Debugger::LogError("Texture is NULL : " + name);
        return;
    }
    if (auto* widget = Find<Engine::UITexture>(self, kTexture)) widget->mainTexture = std::move(texture);
}

void SwitchGameCell::OnClick() {
    // The player may answer after the cell has gone, so the callback holds a Ref and checks it
    // instead of keeping a bare this.
    Engine::Ref<SwitchGameCell> self(this);
    ILoginViewHost::Current().Confirm(kConfirmSysmsg, LoginText(editionFlag_ == kClassicFlag ? 899 : 900),
                                      [self] {
                                          if (SwitchGameCell* cell = self.Get()) cell->Apply();
                                      });
}

void SwitchGameCell::Apply() {
    ILoginViewHost& host = ILoginViewHost::Current();
    const bool changed =
        editionFlag_ == kNostalgicFlag ? host.SwitchToNostalgicChannel() : host.SwitchToBuiltInChannel();
    // The client quits only when the stored channel really changed. Confirming the edition that is
    // already stored just hides the view.
    if (changed) host.ForcedQuit();
    if (Engine::GameObject* self = GetGameObject())
        if (auto* view = self->GetComponentInParent<LoginSwitchGameView>()) view->Hide();
}

void LoginSwitchGameView::Init() {
    MView::Init();
    newCell_ = Find<SwitchGameCell>(GetGameObject(), kNewCell);
    oldCell_ = Find<SwitchGameCell>(GetGameObject(), kOldCell);
    OnClick(
        Child(GetGameObject(), kCloseButton), [this] { Hide(); }, this, "OnCloseClick");
}

void LoginSwitchGameView::ShowActions() {
    Show();
    LoginData* login = ILoginViewHost::Current().Login();
    // With no login data the classic cell is marked, so exactly one of the two cells is chosen in
    // every case.
    const bool nostalgic = login && login->isNostalgic;
    if (newCell_) newCell_->Setup(SwitchGameCell::kClassicFlag, !nostalgic);
    if (oldCell_) oldCell_->Setup(SwitchGameCell::kNostalgicFlag, nostalgic);
}

} // namespace Vek::Core
