/*
 * Runs a two-step exchange over three horse pointers: the armed horse, the picked cost horse and
 * the candidate. OnConcise sends the 0x504 refine, the farm's signal hands the outcome to
 * ConciseSuccess, and OnPersistConcise or OnDiscardConcise answers it with 0x505. A non-null
 * horseConcised_ is what makes the window pending; Refresh redraws from the pointers, so handlers
 * change them first and call it afterwards. The Locker part is up while the reveal plays or a
 * 0x505 answer is awaited, and the routine or the answer's handler lowers it.
 */
#include "items/horseview/HorseConciseView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/horses/HorseFarmItem.h"
#include "items/horses/HorseItem.h"
#include "items/horses/HorseSignals.h"
#include "items/horses/HorseTableRows.h"
#include "items/horses/SubSysHorse.h"
#include "items/horseview/HorseConcisePorperty.h"
#include "items/horseview/HorseModel.h"
#include "items/horseview/HorsePacketSelectView.h"
#include "items/horseview/HorseWindowServices.h"
#include "items/horseview/NewHorseItemView.h"
#include "net/PacketManager.h"
#include "player/props/Prop.h"
#include "proto/C_Horse_Refine_0x504.h"
#include "proto/C_Horse_Refinesave_0x505.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Horse {

namespace {
constexpr int kOrange = 5, kGuideColour = 3;
// Values of the type field in the 0x505 request, which is how the server tells the two buttons
// apart.
constexpr std::uint32_t kKeep = 0, kDiscard = 1;

// Colour "ff8800" and text "Foal" give "[ff8800]Foal[-]", the inline colour markup the labels are
// fed.
std::string Coloured(std::string_view colour, const std::string& text) {
    return "[" + std::string(colour) + "]" + text + "[-]";
}

} // namespace

// The result is a pair index, not an offset; MaterialOf doubles it. The last case is a catch-all:
// five stars with secSkill 1 gives 2, and so does three stars with secSkill 0.
int HorseConciseView::MaterialPair(int stars, int secSkill) {
    if (secSkill < 1 && stars == 4) return 0;
    if (secSkill < 1 && stars == 5) return 1;
    return 2;
}

// The condition is the whole "secSkill >= 1 && secSkillRow", so a second skill without its row,
// CostStars(1, false), still gives 4.
int HorseConciseView::CostStars(int secSkill, bool secSkillRow) {
    return secSkill >= 1 && secSkillRow ? 5 : 4;
}

// The match is exact, not a minimum: an orange five-star horse is turned down when four stars are
// asked.
bool HorseConciseView::IsCostHorse(const HorseItem& horse, int stars) {
    return horse.Stars() == stars && horse.Color() == kOrange;
}

HorseConciseView::HorseConciseView() = default;
// Only the base is copied. The listeners in subscriptions_ capture the view that added them, so a
// copy starts with none and makes its own in Listen; its horses and part references start empty
// too.
HorseConciseView::HorseConciseView(const HorseConciseView& other) : CloneableComponent(other) {}
HorseConciseView::~HorseConciseView() = default;

void HorseConciseView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {
                                            {"BtnClose",
                                             [this] {
                                                 if (menuManager) menuManager->CloseMenu(kMenuId);
                                             }},
                                            {"BtnSelect", [this] { OnShowHorsePacket(); }},
                                            {"BtnConcise", [this] { OnConcise(); }},
                                            {"Confirm/BtnKeep", [this] { OnPersistConcise(); }},
                                            {"Confirm/BtnDiscard", [this] { OnDiscardConcise(); }},
                                        });
    // Listening starts before the first redraw and ends on hide. StopAllRoutines ends a reveal
    // that is still waiting, so CompeleteAnimation does not go on to redraw a hidden window.
    OnDeferShow.Add([this] {
        Listen();
        Refresh();
    });
    OnDeferHide.Add([this] {
        Unlisten();
        StopAllRoutines();
    });
    conciseBtn = self->FindChild("BtnConcise");
    selectHorseBtn = self->FindChild("BtnSelect");
    selectGuideIcon = self->FindChild("CostSlot/Guide");
    selectedHorseNameLabel = self->GetComponentAt<Engine::UILabel>("SelectedHorseName");
    ConciseGuideLabel = self->GetComponentAt<Engine::UILabel>("ConciseGuide");
    ArmedHorsePorperty = self->GetComponentAt<HorseConcisePorperty>("Body/Armed");
    ConcisedHorsePorperty = self->GetComponentAt<HorseConcisePorperty>("Body/Concised");
    guide = Utils::Localized::Instance().Replace(kGuideText);
    PlacePictureOver(self->GetComponentAt<CommonUI::UIImage>("CostSlot/Horse"),
                     self->GetComponentAt<Engine::UIWidget>("CostSlot"), kCostPictureInset);
    Window::Awake();
}

// The listeners hold a raw this, so they have to go before the view does, even if no hide came
// first. After a hide the list is already empty and this call does nothing.
void HorseConciseView::OnDestroy() {
    Unlisten();
    Window::OnDestroy();
}

// Dropping the old subscriptions first keeps one listener per signal when the window is shown
// again; otherwise one server answer would run the handlers twice. Without a farm the window stays
// unsubscribed.
void HorseConciseView::Listen() {
    Unlisten();
    const HorseWindowServices* services = HorseWindowServices::current;
    HorseFarmItem* farm = services ? services->farm.get() : nullptr;
    if (!farm) return;
    // Each of the three signals may be null and is then skipped. The subscription receives a raw
    // pointer, which does not extend the signal's life, so Unlisten is expected to run while the
    // farm still holds it.
    if (const auto& signal = farm->horseConciseSignal)
        subscriptions_.emplace_back(
            signal.get(), signal->AddListener([this](std::shared_ptr<HorseItem> horse, bool animation,
                                                     std::vector<std::uint32_t> attrs, bool fail) {
                ConciseSuccess(horse, animation, attrs, fail);
            }));
    if (const auto& signal = farm->horseConciseSaveSignal)
        subscriptions_.emplace_back(signal.get(),
                                    signal->AddListener([this](bool save) { HandleResult(save); }));
    if (const auto& signal = farm->horseConciseSaveFailSignal)
        subscriptions_.emplace_back(signal.get(), signal->AddListener([this] { HandleSaveFailed(); }));
}

// Clearing after the removal makes a second call harmless, which Listen and OnDestroy rely on.
void HorseConciseView::Unlisten() {
    for (Engine::Subscription& subscription : subscriptions_) subscription.Remove();
    subscriptions_.clear();
}

// The part is looked up by path on each call, and a layout without it is simply left alone.
void HorseConciseView::ShowPart(const char* path, bool shown) const {
    if (Engine::GameObject* part = GetGameObject()->FindChild(path)) part->SetActive(shown);
}

// Reads the lock back from the scene instead of a flag, so ShowPart on "Locker" is the one place
// to change it. A layout without a Locker counts as unlocked.
bool HorseConciseView::Locked() const {
    const Engine::GameObject* locker = GetGameObject()->FindChild("Locker");
    return locker && locker->ActiveSelf();
}

void HorseConciseView::SetTitle(const std::string& title) {
    const bool titled = !title.empty();
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Title")) {
        label->spacingX = titled ? 0 : kPlainTitleSpacing;
        label->text(titled ? title : Utils::Localized::Instance().Replace(kPlainTitleKey));
    }
    ShowPart("Tips", titled);
    // Index into the three position tables. With a title the buttons go from y -239 to -250.2 and
    // the body from 30 to 11.4. The positions are absolute, so repeated calls do not add up.
    const std::size_t mode = titled ? 1 : 0;
    const std::pair<Engine::GameObject*, Engine::Vector3> placed[] = {
        {GetGameObject()->FindChild("Confirm"), towBtnVecArr[mode]},
        {conciseBtn.Get(), oneBtnVecArr[mode]},
        {GetGameObject()->FindChild("Body"), gameObjVecArr[mode]}};
    for (const auto& [part, at] : placed)
        if (part) part->SetLocalPosition(at);
}

// Updates the guide text but draws nothing; the change shows at the next Refresh. A null horse is
// accepted and brings back the plain guide.
void HorseConciseView::SetArmedHorse(std::shared_ptr<HorseItem> horse) {
    horseArmed_ = std::move(horse);
    SetGuidText();
}

void HorseConciseView::SetGuidText() {
    const auto& text = Utils::Localized::Instance();
    // The row is required as well as the skill, the same test CostStars makes, so the gold guide
    // appears just when the picker asks for five stars.
    const bool skillGuide = horseArmed_ && horseArmed_->SecSkill() > 0 && horseArmed_->horseSecSkillConfig;
    guide = skillGuide ? text.Replace(kSkillGuideKey) : text.Replace(kGuideText);
}

// Stores both without drawing. They belong together: PersistResult applies attrList_ to the armed
// horse, so words from another candidate would give it the wrong attributes.
void HorseConciseView::SetConcisedHorse(std::shared_ptr<HorseItem> horse,
                                        std::vector<std::uint32_t> attrList) {
    horseConcised_ = std::move(horse);
    attrList_ = std::move(attrList);
}

// Reads the constant as a flat list of item id and count pairs. An empty result means no armed
// horse, no services or a list too short, and callers test the size before indexing.
std::vector<std::int32_t> HorseConciseView::MaterialOf() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!horseArmed_ || !services) return {};
    const std::vector<std::int32_t> pairs = services->Constant(kMaterialConst);
    const auto pair = static_cast<std::size_t>(MaterialPair(horseArmed_->Stars(), horseArmed_->SecSkill()));
    // Testing the second index covers the first. An armed five-star horse without a second skill
    // has pair 1, reads entries 2 and 3, and so needs a list of at least four.
    if (2 * pair + 1 >= pairs.size()) return {};
    return {pairs[2 * pair], pairs[2 * pair + 1]};
}

// An unknown material counts as not enough, so OnConcise refuses the refine instead of sending it
// without a known price.
bool HorseConciseView::EnoughMaterialItem() const {
    const HorseWindowServices* services = HorseWindowServices::current;
    const std::vector<std::int32_t> material = MaterialOf();
    if (material.size() < 2 || !services || !services->items || !services->items->pack) return false;
    return services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material[0]), 0) >= material[1];
}

// Without an armed horse the answer is four stars, the same as for a horse without a second skill.
int HorseConciseView::CostStarsOfArmed() const {
    return horseArmed_ ? CostStars(horseArmed_->SecSkill(), horseArmed_->horseSecSkillConfig != nullptr) : 4;
}

// A null horse is passed on too, so after a discard the panel is redrawn without the old
// candidate.
void HorseConciseView::ShowPanel(const Engine::Ref<HorseConcisePorperty>& panel,
                                 std::shared_ptr<HorseItem> horse) {
    if (HorseConcisePorperty* shown = panel.Get()) {
        shown->horseItem = std::move(horse);
        shown->UpdateView();
    }
}

void HorseConciseView::ShowCostSlot() const {
    // The cost horse's picture while one is picked and no candidate is pending; the guide
    // mark while none is picked and no candidate is pending.
    SetShown(selectGuideIcon, !horseSelected_ && !horseConcised_);
    const bool picture = horseSelected_ && !horseConcised_;
    ShowPart("CostSlot/Horse", picture);
    auto* image = GetGameObject()->GetComponentAt<CommonUI::UIImage>("CostSlot/Horse");
    if (!image) return;
    // Hiding also unloads the picture. The return guards the next line as well: picture is true
    // only when horseSelected_ is set.
    if (!picture) return image->UnLoadImage();
    image->AssetName(horseSelected_->AssetName());
}

// Redraws the window from the current state, so it can be called after any change and any number
// of times. It is also what brings back the buttons OnConcise hides.
void HorseConciseView::Refresh() {
    const auto& text = Utils::Localized::Instance();
    const HorseWindowServices* services = HorseWindowServices::current;
    const std::vector<std::int32_t> material = MaterialOf();
    const int held = material.size() == 2 && services && services->items && services->items->pack
                         ? services->items->pack->GetItemCountByID(static_cast<std::uint32_t>(material[0]), 0)
                         : 0;
    // With a price of 2 and 7 held this reads "x2", the held text, "7" and the closing text; with
    // no known material both numbers are 0.
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>("Material"))
        label->text("x" + std::to_string(material.size() == 2 ? material[1] : 0) + text.Replace(kHeldText) +
                    std::to_string(held) + text.Replace(kCloseText));
    Engine::UILabel* costName = selectedHorseNameLabel.Get();
    const std::string guideText = Coloured(Utils::ColorPalette::ColorTextById(kGuideColour), guide);
    if (costName)
        costName->text(horseSelected_ && !horseConcised_
                           ? Coloured(Utils::ColorPalette::QualityText(horseSelected_->Color()),
                                      horseSelected_->Name() + "x1")
                           : guideText);
    // One flag swaps two sets of buttons: Confirm on one side, refine, pick and close on the
    // other. They must switch together, or the player could close the window with a candidate
    // undecided.
    const bool pending = horseConcised_ != nullptr;
    ShowPart("Confirm", pending);
    SetShown(conciseBtn, !pending);
    SetShown(selectHorseBtn, !pending);
    ShowPart("BtnClose", !pending);
    if (Engine::UILabel* label = ConciseGuideLabel.Get())
        label->text(
            pending ? ""
                    : text.Replace(horseArmed_ && horseArmed_->Stars() == 5 ? kFiveStarText : kFourStarText));
    ShowCostSlot();
    ShowPanel(ArmedHorsePorperty, horseArmed_);
    ShowPanel(ConcisedHorsePorperty, horseConcised_);
}

void HorseConciseView::OnShowHorsePacket() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !services->horseSys) return;
    const int stars = CostStarsOfArmed();
    std::vector<std::shared_ptr<HorseItem>> candidates;
    // The pack query lets every horse through; the choice is made by IsCostHorse, whose star count
    // follows the armed horse.
    for (const auto& horse : services->horseSys->GetPackItem([](const HorseItem&) { return true; }))
        if (horse && IsCostHorse(*horse, stars)) candidates.push_back(horse);
    if (candidates.empty()) {
        services->Message(horseArmed_ && horseArmed_->SecSkill() >= 1 ? kNoSkillCostMessage
                                                                      : kNoPlainCostMessage);
        return;
    }
    if (!menuManager) return;
    // The picker may outlive this view, so its callback holds a Ref and tests it instead of
    // capturing this. The armed horse and the callback are set before UpdateHorsePacket builds the
    // list.
    menuManager->OpenMenu(kCostPickerMenu, [armed = horseArmed_,
                                            self = Engine::Ref<HorseConciseView>(this)](UI::Window& window) {
        auto* picker = dynamic_cast<HorsePacketSelectView*>(&window);
        if (!picker) return;
        picker->horseArmed = armed;
        picker->onHorseRide = [self](const std::shared_ptr<HorseItem>& horse) {
            if (HorseConciseView* view = self.Get()) view->HandleOnEquipHorse(horse);
        };
        picker->UpdateHorsePacket();
    });
}

// Called back by the picker with the chosen horse. The pick is stored before the redraw, which
// then replaces the guide with its name and picture.
void HorseConciseView::HandleOnEquipHorse(const std::shared_ptr<HorseItem>& horse) {
    horseSelected_ = horse;
    if (menuManager) menuManager->CloseMenu(kCostPickerMenu);
    Refresh();
}

void HorseConciseView::OnConcise() {
    const HorseWindowServices* services = HorseWindowServices::current;
    if (!services || !horseArmed_) return;
    // The cost horse is checked before the material, so a player lacking both is told about the
    // horse first. Nothing has been hidden or sent by then.
    if (!horseSelected_) return services->Message(kNoCostHorseMessage);
    if (!EnoughMaterialItem()) return services->Message(kMaterialShortMessage);
    // Close and pick go away while the answer is out, so the sent cost horse cannot be swapped.
    // The Refresh that follows the answer decides whether they return.
    ShowPart("BtnClose", false);
    SetShown(selectHorseBtn, false);
    Core::PB::C_Horse_Refine_0x504 request;
    request.uid = horseArmed_->UniqueId();
    // The field is a list, but a refine spends exactly one horse. The type below is the armed
    // horse's star count, not the cost horse's.
    request.costUids = {horseSelected_->UniqueId()};
    request.type = static_cast<std::uint32_t>(horseArmed_->Stars());
    Core::Debugger::LogWarning("HorseConciseView: refine " + std::to_string(request.uid) + " with " +
                               std::to_string(horseSelected_->UniqueId()) + " at " +
                               std::to_string(request.type) + " stars");
    if (services->packetManerger) services->packetManerger->Session().Proto(request).Wait({0x504}).Exec();
}

void HorseConciseView::ConciseSuccess(const std::shared_ptr<HorseItem>& horse, bool animation,
                                      const std::vector<std::uint32_t>& attrList, bool fail) {
    // A failed refine leaves the horses and words untouched; the redraw alone gives the buttons
    // back, so the same pick can be tried again.
    if (fail) return Refresh();
    // The candidate and its words are stored before either path draws, as both the routine and
    // Refresh read them from the members.
    horseConcised_ = horse;
    attrList_ = attrList;
    if (animation)
        StartRoutine(CompeleteAnimation());
    else
        Refresh();
}

Engine::Routine HorseConciseView::CompeleteAnimation() {
    // The candidate's attributes at once, its name, model and stars once revealed.
    if (HorseConcisePorperty* panel = ConcisedHorsePorperty.Get(); panel && horseConcised_) {
        panel->horseItem = horseConcised_;
        panel->ShowUpAnime();
        panel->SetProp(*horseConcised_, true);
    }
    ShowPart("Locker", true);
    ShowPart("Body/Fx", true);
    SetShown(conciseBtn, false);
    Core::Debugger::Log("HorseConciseView: the candidate " +
                        (horseConcised_ ? horseConcised_->Name() : std::string()) + " shows itself");
    // Refresh has to wait until after this pause: it shows Confirm and the full panel, which would
    // give the result away before the effect has played.
    co_await Engine::WaitSeconds(kRevealSeconds);
    ShowPart("Body/Fx", false);
    ShowPart("Locker", false);
    Refresh();
}

// Locks the window, then asks to keep the candidate. The armed horse is not changed here; that
// waits for HandleResult(true), so a refusal has nothing to undo.
void HorseConciseView::OnPersistConcise() {
    const HorseWindowServices* services = HorseWindowServices::current;
    ShowPart("Locker", true);
    Core::PB::C_Horse_Refinesave_0x505 request;
    request.type = kKeep;
    if (services && services->packetManerger)
        services->packetManerger->Session().Proto(request).Wait({0x505}).Exec();
}

// The candidate stays held until HandleResult(false) arrives, because a refused discard must still
// offer the choice.
void HorseConciseView::OnDiscardConcise() {
    const HorseWindowServices* services = HorseWindowServices::current;
    ShowPart("Locker", true);
    Core::PB::C_Horse_Refinesave_0x505 request;
    request.type = kDiscard;
    if (services && services->packetManerger)
        services->packetManerger->Session().Proto(request).Wait({0x505}).Exec();
}

// The flag tells which choice was settled, not whether it worked: true is a keep, false a discard.
// Refusals come through HandleSaveFailed.
void HorseConciseView::HandleResult(bool save) {
    if (save)
        PersistResult();
    else
        DiscardResult();
}

// horseConcised_ is not touched, so Refresh finds the window still pending and shows Confirm
// again.
void HorseConciseView::HandleSaveFailed() {
    ShowPart("Locker", false);
    Refresh();
}

void HorseConciseView::PersistResult() {
    // The item is shared, so everyone holding this horse sees the new attributes, not just this
    // window.
    if (horseArmed_) horseArmed_->ApplyAttrs(attrList_);
    ShowPart("Locker", false);
    if (!menuManager || !horseArmed_) return;
    // The refine window closes when the new-horse window hides. AddOnce keeps the listener from
    // firing again at a later show of that window, and the Ref covers this view being gone by
    // then.
    menuManager->OpenMenu(kNewHorseMenu, [uid = horseArmed_->UniqueId(),
                                          self = Engine::Ref<HorseConciseView>(this)](UI::Window& window) {
        auto* shown = dynamic_cast<NewHorseItemView*>(&window);
        if (!shown) return;
        shown->horseUid = uid;
        shown->OnDeferHide.AddOnce([self] {
            if (HorseConciseView* view = self.Get(); view && view->menuManager)
                view->menuManager->CloseMenu(kMenuId);
        });
    });
}

// The cost horse is dropped with the candidate, so the next refine needs a fresh pick, while the
// armed horse stays. The pointers are cleared before Refresh, which would otherwise still draw the
// pending layout.
void HorseConciseView::DiscardResult() {
    horseSelected_.reset();
    horseConcised_.reset();
    attrList_.clear();
    Refresh();
    ShowPart("Locker", false);
}

} // namespace Vek::Module::Horse
