/*
 * Fills the three treasure pop-ups and handles their clicks. In each window SetParameters first
 * resets the stored values and then takes over those whose type fits, Awake wires the clicks and
 * hangs InitView on the deferred show, and InitView draws from what was stored. The activation and
 * result windows also read the hero and treasure selected in the service's model, so that
 * selection must be set before they show; the tips window works from its own three parameters
 * alone. A missing service or table row makes InitView return early. The helpers at the top are
 * shared by the windows and pass over parts that the window's node tree lacks.
 */
#include "heroes/treasureview/PreciousPopups.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/UIHeroItemNeed.h"
#include "player/props/Prop.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/UIImage.h"

#include <any>

namespace Vek::Module {
namespace {

using Hero::SetLabel;
using Hero::ShowChild;
using Hero::Text;
using namespace PreciousViews;

// Colour numbers for ColorCode. The first two set names apart from values; the plain one marks
// what the hero does not have yet, that is runes not activated and the whole text of an unforged
// treasure.
constexpr int kNameColour = 3, kValueColour = 2, kPlainColour = 5;
constexpr float kTintAlpha = 0.5f;

// Does nothing when the path leads to no UIImage, so a layout without that picture still shows its
// other parts.
void SetPopupImage(Engine::GameObject* root, std::string_view path, const std::string& asset) {
    if (auto* image = root->GetComponentAt<CommonUI::UIImage>(path)) image->AssetName(asset);
}

void SetSprite(Engine::GameObject* root, std::string_view path, const std::string& sprite) {
    if (auto* shown = root->GetComponentAt<Engine::UISprite>(path)) shown->spriteName = sprite;
}

// Gives null when the forge table is not there; the callers test the row before they use it.
const PreciousForgeConfig* ForgeRow(PreciousService& service, int id) {
    const auto forges = service.PreciousForgeConfigSet_();
    return forges ? (*forges)[id] : nullptr;
}

// "name+value " over the attributes; empty unless the rune shows one or two.
std::string RuneText(const PreciousRuneConfig& rune) {
    // An empty result is a signal to the callers: ShowForged drops such a rune from its list,
    // ShowUnforged leaves its label blank.
    const PreciousPropArray props = PropArr(rune);
    if (props.empty() || props.size() > static_cast<std::size_t>(PreciousModel::NORMAL_RUNE_PROP_MAXCOUNT))
        return {};
    std::string text;
    for (const auto& prop : props) text += prop->Name() + Props::PlusValue(prop->ValueStr()) + " ";
    return text;
}

// The labels under `path` in order, each given the next text; the rest emptied.
void FillLabels(Engine::GameObject* root, std::string_view path, const std::vector<std::string>& texts) {
    // The number of labels sets the limit: with three labels and five texts the last two texts are
    // dropped, with three labels and one text two labels are emptied, which clears what an earlier
    // treasure left there.
    Engine::GameObject* list = root->FindChild(path);
    if (!list) return;
    std::size_t i = 0;
    for (Engine::GameObject* label : list->Children())
        SetLabel(label, "", i < texts.size() ? texts[i++] : "");
}

} // namespace

// ---- rune activation ----

void PreciousRuneActivateView::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "button", [this] { OnButtonClick(); }, "OnButtonClick");
    Hero::OnClick(
        this, GetGameObject(), "closeBtn", [this] { Hide(); }, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void PreciousRuneActivateView::AddListener() {
    // The old subscription goes first, so that a repeated call does not leave two listeners
    // redrawing the costs.
    itemListener_.Remove();
    if (Engine::Signal<>* change = PreciousViewPorts::Current().itemChange)
        itemListener_ = Engine::Subscription(change, change->AddListener([this] { OnItemChange(); }));
}

void PreciousRuneActivateView::RemoveListener() { itemListener_.Remove(); }

void PreciousRuneActivateView::SetParameters(UI::Parameters values) {
    // Cleared before reading, so that wrong or missing parameters cannot leave the rune of the
    // last opening on show. The cast matches only a pointer to const; a caller that passes a plain
    // PreciousRuneConfig* gets no rune. The window does not own the row, which must outlive its
    // use here.
    prconfig_ = nullptr;
    if (values && !values->empty())
        if (const auto* rune = std::any_cast<const PreciousRuneConfig*>(&values->front())) prconfig_ = *rune;
    Window::SetParameters(std::move(values));
}

void PreciousRuneActivateView::InitView() {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    if (!service || !prconfig_) return;
    const PreciousRuneConfig& rune = *prconfig_;
    SetPopupImage(self, "icon", rune.asset());
    SetLabel(self, "nameLabel",
             QualityCode(rune.preciousQuality()) + Text("temp19") + rune.runeName() + "[-]");
    const PreciousPropArray props = PropArr(rune);
    // Both labels are written in each pass: a rune with one attribute fills propLabel1 and empties
    // propLabel2, and attributes past the second are not shown.
    for (std::size_t i = 0; i < 2; ++i)
        SetLabel(self, i == 0 ? "propLabel1" : "propLabel2",
                 i < props.size() ? ColorCode(kNameColour) + props[i]->Name() + Text("temp21") + " " +
                                        ColorCode(kValueColour) + props[i]->ValueStr() + "[-]"
                                  : std::string());
    ShowCosts();
    const PreciousModel& model = service->model();
    // The button and the hint exclude each other. For a rune of level 10, a treasure at level 9
    // shows the hint with 10 and no button; at level 10 the hint is empty and the button appears.
    const bool reached =
        service->GetPreciousLevel(model.selectHero.get(), model.selectPreciousId) >= rune.preciousLevel();
    SetLabel(
        self, "hintLabel",
        reached ? std::string() : Text("temp20") + std::to_string(rune.preciousLevel()) + Text("temp23"));
    ShowChild(self, "button", reached);
}

void PreciousRuneActivateView::ShowCosts() {
    auto* list = GetGameObject()->GetComponentAt<Hero::UIHeroItemNeedList>("itemList");
    if (!list || !prconfig_) return;
    // The window shows the first three costs; a row with fewer leaves the other cells empty.
    constexpr std::size_t kShownCosts = 3;
    std::vector<Hero::UIHeroItemNeedList::Cost> costs;
    // Stops at the third cost for display only. OnButtonClick goes through the whole item list, so
    // a fourth cost would still count there.
    for (const auto& item : prconfig_->itemList) {
        if (costs.size() == kShownCosts) break;
        costs.push_back({item.id(), item.num()});
    }
    list->SetItems(costs, -1);
}

// Only the costs depend on the items held, so the rest of the window is not redrawn.
void PreciousRuneActivateView::OnItemChange() { ShowCosts(); }

void PreciousRuneActivateView::OnButtonClick() {
    PreciousService* service = Service();
    if (!service || !prconfig_) return;
    const auto& held = service->ports.heldCount;
    // Starts false for a rune without costs, so an empty list ends in the lack message and nothing
    // is sent. A missing heldCount port counts as holding nothing. With costs of 5 and 2 and
    // holdings of 5 and 1, the second item fails and ends the loop.
    bool enough = !prconfig_->itemList.empty();
    for (const auto& item : prconfig_->itemList)
        if (!held || held(item.id()) < item.num()) {
            enough = false;
            break;
        }
    if (!enough) return Message(kLackMessage);
    const PreciousModel& model = service->model();
    // The model's hero may be unset even though the rune is known; without one there is no uid to
    // send.
    if (!model.selectHero) return;
    // The request names the hero and the treasure but not the rune, so it applies to the current
    // selection in the model. The window closes at once and does not wait for the answer.
    service->SendUpgrade(model.selectHero->uid(), static_cast<std::uint32_t>(model.selectPreciousId), 1);
    Close(kMenuId);
}

// ---- result ----

void PreciousEffectView::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "closeBtn", [this] { Hide(); }, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void PreciousEffectView::SetParameters(UI::Parameters values) {
    // Zero equals kForged, so an opening without parameters, or with a first value that is not
    // exactly an int, shows the forging result.
    mtype_ = 0;
    if (values && !values->empty())
        if (const int* type = std::any_cast<int>(&values->front())) mtype_ = *type;
    Window::SetParameters(std::move(values));
}

void PreciousEffectView::InitView() {
    PreciousService* service = Service();
    if (!service) return;
    const PreciousModel& model = service->model();
    const auto& hero = model.selectHero;
    const PreciousForgeConfig* row = ForgeRow(*service, model.selectPreciousId);
    // Nothing is drawn unless the hero, its data and the forge row are all there, since the name
    // needs the row and the rune key needs the hero's data.
    if (!hero || !hero->heroVO || !row) return;
    Engine::GameObject* self = GetGameObject();
    const int id = model.selectPreciousId;
    SetLabel(self, "nameLabel",
             QualityCode(service->GetPreciousQuality(hero.get(), id)) + row->name() + "[-]");
    SetPopupImage(self, "image", "T_Precious_Big" + std::to_string(id));
    if (mtype_ == kRunesDone) {
        // Completing the runes at the treasure's highest level has its own title: with a maximum
        // of 30, level 30 takes temp5 and level 20 takes temp6.
        const bool top = service->GetPreciousLevel(hero.get(), id) == service->GetPreciousMaxLevel(id);
        SetLabel(self, "titleLabel", Text(top ? "temp5" : "temp6"));
        const auto runes = service->PreciousRuneConfigSet_();
        // The rune comes from the hero's currentPreciousRuneId, joined with the treasure id into
        // the table key, so the hero's data must already hold the new rune when the window shows.
        const PreciousRuneConfig* rune =
            runes ? (*runes)[PreciousKey(id, hero->heroVO->currentPreciousRuneId)] : nullptr;
        if (!rune) return;
        std::string content;
        for (const auto& prop : PropArr(*rune))
            content += prop->Name() + " " + Props::PlusValue(prop->ValueStr()) + " ";
        SetLabel(self, "contentLabel", ColorCode(kNameColour) + content + "[-]");
        SetSprite(self, "contentBg", "T_CommonUI_TextBG12");
        return;
    }
    // Reached only for types other than kRunesDone: kForged takes temp4, and a non-zero type such
    // as kRecast takes temp7. The content label and its background are set as well because the
    // rune branch changes both.
    SetLabel(self, "titleLabel", Text(mtype_ != 0 ? "temp7" : "temp4"));
    SetSprite(self, "contentBg", "");
    SetLabel(self, "contentLabel", "");
}

// ---- tips ----

void PreciousTipsView::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "closeBtn", [this] { Hide(); }, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    Window::Awake();
}

void PreciousTipsView::SetParameters(UI::Parameters values) {
    preciousId_ = 0;
    clickPos_ = {};
    hero_.reset();
    // The list must have exactly three entries, and the id and click must both match before
    // anything is stored. A third entry that is not a shared pointer to HeroInfo leaves hero_
    // empty, which InitView takes as a tip without a holder.
    if (values && values->size() == 3) {
        const int* id = std::any_cast<int>(&(*values)[0]);
        const auto* click = std::any_cast<Engine::Vector2>(&(*values)[1]);
        if (id && click) {
            preciousId_ = *id;
            clickPos_ = *click;
            if (const auto* hero = std::any_cast<std::shared_ptr<Hero::HeroInfo>>(&(*values)[2]))
                hero_ = *hero;
        }
    }
    Window::SetParameters(std::move(values));
}

void PreciousTipsView::InitView() {
    PreciousService* service = Service();
    const PreciousForgeConfig* row = service && preciousId_ != 0 ? ForgeRow(*service, preciousId_) : nullptr;
    if (!row || !Back()) return;
    // Without a hero the level counts as 0, and so does a treasure the hero has not raised to
    // level 1; both go to the unforged text.
    const int level = hero_ ? service->GetPreciousLevel(hero_.get(), preciousId_) : 0;
    if (level > 0)
        ShowForged(*row, level);
    else
        ShowUnforged(*row);
    // Comes after the texts and runs for both kinds of tip, even when the tables for the attribute
    // lists are missing and the lists were not filled.
    Place();
}

Engine::GameObject* PreciousTipsView::Back() const { return GetGameObject()->FindChild("bg"); }

void PreciousTipsView::ShowForged(const PreciousForgeConfig& row, int level) {
    PreciousService* service = Service();
    Engine::GameObject* self = Back();
    const int q = service->GetPreciousQuality(hero_.get(), preciousId_);
    if (auto* tint = self->GetComponentAt<Engine::UIWidget>("colorBg")) {
        const auto& colours = Utils::ColorUtil::ColorNums();
        // A quality outside the colour table, negative or too high, falls back to white instead of
        // reading past the table. The alpha is set afterwards, so the tint is half transparent in
        // both cases.
        Engine::Color colour = q >= 0 && static_cast<std::size_t>(q) < colours.size()
                                   ? colours[static_cast<std::size_t>(q)]
                                   : Engine::Color::White();
        colour.a = kTintAlpha;
        tint->color = colour;
    }
    SetSprite(self, "border", "T_ItemIcon_BG" + std::to_string(q));
    SetPopupImage(self, "icon", "T_Precious_Small" + std::to_string(preciousId_));
    SetLabel(self, "preciousName", QualityCode(q) + row.name() + "[-]");
    SetLabel(self, "preciousLevel", Text("temp22") + std::to_string(level));
    SetLabel(self, "descLabel", ColorCode(kNameColour) + row.effectDesc() + "[-]");
    const auto levels = service->PreciousLevelConfigSet_();
    const PreciousLevelConfig* levelRow = levels ? (*levels)[PreciousKey(preciousId_, level)] : nullptr;
    const auto all = service->GetRuneConfigs(preciousId_);
    // The name, level and description are already set at this point; only the two lists need these
    // tables.
    if (!levelRow || !all) return;
    std::vector<std::string> basics;
    for (const auto& prop : PropArr(*levelRow))
        basics.push_back(ColorCode(kNameColour) + prop->Name() + "[-]" + ColorCode(kValueColour) + " " +
                         Props::PlusValue(prop->ValueStr()) + "[-]");
    FillLabels(self, "basicProps", basics);
    const auto activated = service->GetLastActivatedSixRuneConfigs(hero_.get(), preciousId_);
    std::vector<std::string> runes;
    for (std::size_t i = 0; i < static_cast<std::size_t>(PreciousModel::FLOOR_RUNE_COUNT); ++i) {
        // Activated runes come first and the remaining places are filled from the treasure's full
        // rune list at the same index. With four activated runes, places 0 to 3 read the activated
        // list and place 4 reads the fifth entry of the full list. With no activated list, all
        // places read the full one.
        const bool fromActivated = activated && (activated->size() >= 6 || i < activated->size());
        // A treasure with fewer runes than the labels leaves the other labels empty.
        const PreciousRuneConfig* rune = fromActivated     ? (*activated)[i]
                                         : i < all->size() ? (*all)[i]
                                                           : nullptr;
        const std::string text = rune ? RuneText(*rune) : std::string();
        // A rune without text is left out of the list, so the runes after it move up one label.
        // ShowUnforged differs: there each rune keeps the label of its own index.
        if (text.empty()) continue;
        // Quality colours mark activated runes, the plain colour those still to come.
        runes.push_back((fromActivated ? QualityCode(rune->preciousQuality()) : ColorCode(kPlainColour)) +
                        rune->runeName() + " " + text + "[-]");
    }
    FillLabels(self, "runePropos", runes);
}

void PreciousTipsView::ShowUnforged(const PreciousForgeConfig& row) {
    PreciousService* service = Service();
    Engine::GameObject* self = Back();
    // No hero's copy exists to take a quality from, so the border and the name use the lowest
    // quality the treasure can have.
    const int q = service->GetPreciousMinQuality(preciousId_);
    SetSprite(self, "border", "T_ItemIcon_BG" + std::to_string(q));
    SetPopupImage(self, "icon", "T_Precious_Small" + std::to_string(preciousId_));
    SetLabel(self, "preciousName", QualityCode(q) + row.name() + "[-]");
    SetLabel(self, "preciousLevel", Text("temp26"));
    SetLabel(self, "descLabel", ColorCode(kPlainColour) + row.effectDesc() + "[-]");
    const auto levels = service->PreciousLevelConfigSet_();
    // The level 1 row serves as a preview of the attributes the treasure starts with.
    const PreciousLevelConfig* first = levels ? (*levels)[PreciousKey(preciousId_, 1)] : nullptr;
    const auto all = service->GetRuneConfigs(preciousId_);
    if (!first || !all) return;
    std::vector<std::string> basics;
    for (const auto& prop : PropArr(*first))
        basics.push_back(ColorCode(kPlainColour) + prop->Name() + " " + Props::PlusValue(prop->ValueStr()) +
                         "[-]");
    FillLabels(self, "basicProps", basics);
    Engine::GameObject* list = self->FindChild("runePropos");
    if (!list) return;
    std::size_t i = 0;
    for (Engine::GameObject* label : list->Children()) {
        // Past the treasure's runes the label stays empty.
        const PreciousRuneConfig* rune = i < all->size() ? (*all)[i] : nullptr;
        const std::string text = rune ? RuneText(*rune) : std::string();
        SetLabel(
            label, "",
            text.empty() ? std::string() : ColorCode(kPlainColour) + rune->runeName() + " " + text + "[-]");
        // Counts blank labels too, which keeps label and rune index in step.
        ++i;
    }
}

void PreciousTipsView::Place() {
    Engine::GameObject* bg = Back();
    const PreciousViewPorts& ports = PreciousViewPorts::Current();
    const float view = ports.viewWidth ? ports.viewWidth() : 0.f;
    const float s = ports.pixelAdjustment ? ports.pixelAdjustment() : 1.f;
    // Turns the click, measured from the left edge of the view, into a distance from its middle,
    // scaled to interface units. Without the ports the view width is 0 and the scale 1.
    const float x = (clickPos_.x - view / 2) * s;
    auto* widget = bg->GetComponent<Engine::UIWidget>();
    const float width = widget ? static_cast<float>(widget->width()) : 0.f;
    const Engine::Vector3 at = bg->LocalPosition();
    // The tip opens towards the middle of the view, so that it stays clear of the click; the width
    // is subtracted on the right half only, as the position is that of the left edge. With a view
    // of 1000, scale 1 and a tip 300 wide, a click at 200 gives -300 + 88 = -212, and a click at
    // 800 gives 300 - 88 - 300 = -88. A click exactly in the middle counts as right. The height
    // stays as laid out.
    bg->SetLocalPosition({clickPos_.x < view / 2 ? x + kClickGap : x - kClickGap - width, at.y, at.z});
}

} // namespace Vek::Module
