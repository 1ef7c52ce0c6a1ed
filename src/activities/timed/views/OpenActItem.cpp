/*
 * Fills a reward cell and answers its button. setData stores the row and state, rebuilds the goods
 * icons and calls updateData, which takes the activity's progress words and the lord's values from
 * the shared OpenActModel and hands them to the virtual Look. The look is plain data worked out by
 * free functions; updateData then turns it into texts, sprites and a collider. Derived cells
 * override Look, the icon placement, the press or the whole of updateData.
 */
#include "activities/timed/views/OpenActItem.h"

#include "activities/quests/ItemIconNum.h"
#include "activities/quests/QuestOperater.h"
#include "activities/quests/QuestPorts.h"
#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActModel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

constexpr int kProgressBattlePoints = 3, kProgressLevel = 2, kProgressOnce = 1;
constexpr int kShareLogic = 18, kMenuLogic = 11, kPageLogic = 32;
// The button of a cell not reached yet: "go to" for the cells that lead elsewhere, "share"
// for the share cells.
constexpr int kGoToText = 237, kShareText = 346;
// The claim button's red, the blue of one that leads elsewhere and the grey of a cell not
// reached yet.
constexpr Engine::Color kClaimColour{0.69f, 0.23f, 0.16f, 1.f}, kGoToColour{0.16f, 0.42f, 0.69f, 1.f},
    kItemGreyColour{0.43f, 0.43f, 0.43f, 1.f};
constexpr float kCellIconStep = 85.f, kCellIconX = -205.f, kCellIconY = -17.f, kCellIconScale = 1.1f;
// A cell's button: red to claim, blue where a cell not reached leads elsewhere; its text's
// colour ids.
constexpr const char* kClaimSprite = "T_CommonUI_ButtonRed4";
// updateData also compares the look's sprite with this name to pick the blue tint, so both places
// must keep using this constant.
constexpr const char* kLeadSprite = "T_CommonUI_ButtonBlue3";
// Colour id 0 is a real choice, which is why the look holds its colour as an optional and
// updateData tests for presence, not for a nonzero id.
constexpr int kClaimColourId = 0, kGoToColourId = 3, kWaitColourId = 8;

// The cell's count: a single word counts for every cell, else the last word of the serial.
int ProgressOf(const std::vector<std::uint32_t>& words, int serial, int fallback) {
    // A progress word holds a serial in its low 8 bits and a count above them: 0x0503 is count 5
    // for serial 3. A lone word is used without looking at its serial.
    if (words.size() == 1) return static_cast<int>(words.front() >> 8);
    int value = fallback;
    // There is no early exit, so a later word for the same serial replaces an earlier one; with no
    // match the fallback stays.
    for (const std::uint32_t word : words)
        if (static_cast<int>(word & 0xFF) == serial) value = static_cast<int>(word >> 8);
    return value;
}

// The button, marks and caption of a cell's state; returns the progress a cell without its
// own word counts (1 for a claimable or claimed cell, else 0).
int ButtonLook(const OpenActConfigVO& row, int state, OpenActItemLook& look) {
    look.sprite = kClaimSprite;
    look.captionColour = kClaimColourId;
    switch (state) {
        case kClaimable:
            look.button = look.pressable = true;
            return 1;
        case kNotReached:
            look.button = true;
            if (row.typeId == kMenuLogic || row.typeId == kPageLogic) {
                look.caption = kGoToText;
                look.captionColour = kGoToColourId;
            } else if (row.typeId == kShareLogic) {
                look.caption = kShareText;
            } else {
                look.captionColour = kWaitColourId;
            }
            // A caption that is still the claim text means no branch above gave the cell somewhere
            // to lead, so it takes no press and updateData greys it.
            look.pressable = look.caption != kClaimCaption;
            if (look.pressable) look.sprite = kLeadSprite;
            return 0;
        case kClaimed:
            look.received = true;
            return 1;
        default:
            look.expired = true;
            return 0;
    }
}

} // namespace

// Level and battle point rows show the lord's own value against get_condition, for example 12/30,
// and don't consult the progress words. The numbers are only text: whether the cell can be claimed
// follows from `state`, not from comparing them.
OpenActItemLook LookOf(const OpenActConfigVO& row, int state, const std::vector<std::uint32_t>& progressList,
                       int serial, const LordValues& lord) {
    OpenActItemLook look;
    const int fallback = ButtonLook(row, state, look);
    const std::string target = std::to_string(row.get_condition);
    switch (row.listProType) {
        case kProgressOnce:
            look.progress = "(" + std::to_string(fallback) + "/1)";
            break;
        case kProgressLevel:
            look.progress = std::to_string(lord.level) + "/" + target;
            break;
        case kProgressBattlePoints:
            look.progress = std::to_string(lord.battlePoints) + "/" + target;
            break;
        default:
            look.progress = std::to_string(ProgressOf(progressList, serial, fallback)) + "/" + target;
    }
    return look;
}

// Skips the listProType switch of LookOf, so a row of the level kind still counts from the
// progress words.
OpenActItemLook ConveneLookOf(const OpenActConfigVO& row, int state,
                              const std::vector<std::uint32_t>& progressList, int serial) {
    OpenActItemLook look;
    const int fallback = ButtonLook(row, state, look);
    look.progress =
        std::to_string(ProgressOf(progressList, serial, fallback)) + "/" + std::to_string(row.get_condition);
    return look;
}

void OpenActItem::Awake() {
    RowView::OnClick(
        GetGameObject(), "btn", [this] { ReceiveGoodsClick(); }, this, "ReceiveGoodsClick");
}

// A null row leaves the cell as it was. The fields are set first because BuildIcons and updateData
// read them instead of taking arguments.
void OpenActItem::setData(OpenActConfigPtr vo, int cellState) {
    if (!vo) return;
    configVO = std::move(vo);
    state = cellState;
    serialId = configVO->serialId;
    BuildIcons();
    updateData();
}

void OpenActItem::BuildIcons() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* parent = RowView::Find(self, "itemParent");
    Engine::GameObject* icon = RowView::Find(self, "IconTemplate");
    if (!parent || !icon || !configVO->row) return;
    // Destroyed at once, so a second setData does not leave old icons beside new ones of the same
    // names.
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    int n = 0;
    for (const std::string& entry : configVO->row->goods_info) {
        ++n;
        Engine::GameObject* copy = Engine::Object::Instantiate(*icon, parent);
        copy->SetName(std::to_string(n - 1));
        copy->SetActive(true);
        setPosition(copy, n);
        setScale(copy);
        const std::size_t comma = entry.find(',');
        auto* cell = copy->GetComponent<ItemIconNum>();
        // An entry is two numbers split at the first comma, as in 1001,5. One without a comma
        // keeps its icon and its place in the row but gets no data.
        if (!cell || comma == std::string::npos) continue;
        cell->SetData(Inventory::ItemNum::Create(Utils::StringUtils::ToInt32(entry.substr(0, comma)),
                                                 Utils::StringUtils::ToInt32(entry.substr(comma + 1))));
    }
}

void OpenActItem::updateData() {
    if (!configVO) return;
    Engine::GameObject* self = GetGameObject();
    const OpenActModel* model = OpenActModel::instance;
    const int serial = configVO->RewardSerial();
    // The static empty list gives the pointer a target when the model or the activity's record is
    // absent; a count read from the words then falls back to the state's 0 or 1.
    static const std::vector<std::uint32_t> kNoWords;
    const std::vector<std::uint32_t>* words = &kNoWords;
    if (model)
        if (const auto it = model->actDic.find(configVO->id); it != model->actDic.end())
            words = &it->second->progressList;
    const LordValues lord =
        model ? LordValues{model->ports.lordLevel(), model->ports.battlePoints()} : LordValues{};
    const OpenActItemLook look = Look(*words, serial, lord);
    RowView::SetText(self, "condition_label", configVO->condition_content);
    RowView::SetText(self, "btn/Label", Utils::Localized::Instance().Replace(look.caption));
    if (!look.sprite.empty()) RowView::SetSprite(self, "btn", look.sprite);
    // A colour text that does not parse leaves the label's current colour.
    if (Engine::GameObject* caption = look.captionColour ? RowView::Find(self, "btn/Label") : nullptr)
        if (auto* label = caption->GetComponent<Engine::UILabel>())
            label->color = Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(*look.captionColour))
                               .value_or(label->color);
    setBtnVisible(look.button);
    // A cell that cannot be claimed yet is greyed and takes no press.
    if (Engine::GameObject* button = RowView::Find(self, "btn")) {
        if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(look.pressable);
        if (auto* sprite = button->GetComponent<Engine::UISprite>())
            sprite->color = !look.pressable              ? kItemGreyColour
                            : look.sprite == kLeadSprite ? kGoToColour
                                                         : kClaimColour;
    }
    RowView::SetShown(self, "received", look.received);
    RowView::SetShown(self, "Expired", look.expired);
    RowView::SetText(self, "progress_label", look.progress);
}

// updateData gets its look only through this hook, so a derived cell can change the rules and keep
// the drawing. configVO must be set by then.
OpenActItemLook OpenActItem::Look(const std::vector<std::uint32_t>& progressList, int serial,
                                  const LordValues& lord) const {
    return LookOf(*configVO, state, progressList, serial, lord);
}

void OpenActItem::setBtnVisible(bool visible) { RowView::SetShown(GetGameObject(), "btn", visible); }

void OpenActItem::setPosition(Engine::GameObject* icon, int n) {
    icon->SetLocalPosition({kCellIconStep * static_cast<float>(n) + kCellIconX, kCellIconY, 0.f});
}

void OpenActItem::setScale(Engine::GameObject* icon) {
    icon->SetLocalScale({kCellIconScale, kCellIconScale, 1.f});
}

// A press on a cell not reached may lead elsewhere, and on a claimable one asks for the award;
// other states do nothing. `state` is the one given to the last setData.
void OpenActItem::ReceiveGoodsClick() {
    OpenActModel* model = OpenActModel::instance;
    if (!model || !configVO) return;
    if (state == kNotReached) {
        // Here the serial makes the hundreds, the reverse of the award codes below: secondId 7 and
        // serialId 2 give 207.
        if (configVO->typeId == kShareLogic) model->CheckShare(configVO->secondId + configVO->serialId * 100);
        if (configVO->typeId == kMenuLogic) {
            model->SelectTitleId = configVO->id;
            const int menu = Utils::StringUtils::ToInt32(configVO->get_condition2);
            // The contest opens through its service, which asks for its state first.
            if (menu == QuestOperater::kContestMenu)
                QuestPorts::Current().openContest();
            else
                model->ports.openMenu(menu);
        }
        return;
    }
    if (state != kClaimable) return;
    if (configVO->typeId == OpenActConfigVO::kFestivalLogic) {
        // The award code is the activity id times 100 plus the serial: id 12 and serial 3 give
        // 1203. Codes stay distinct only while serials are below 100.
        model->WonderActivityGetAward(configVO->id * 100 + configVO->RewardSerial());
        return;
    }
    // Recorded before the request goes out, so the model already holds the pressed cell when an
    // answer comes; the festival path above does not set it.
    model->lastCellVO = cellVO;
    model->WonderActivityGetAward(configVO->id * 100 + serialId);
}

// ---- one-award cell ----

void OpenActOneAwardItem::Awake() {
    // This override replaces the base Awake, so without this call the claim button would get no
    // handler.
    OpenActItem::Awake();
    // Only the first top-up's cell leads to the VIP window; the big gift has no such button.
    const std::vector<Engine::GameObject*> parts = GetGameObject()->Children();
    if (std::any_of(parts.begin(), parts.end(),
                    [](const Engine::GameObject* part) { return part->Name() == kRechargeButton; }))
        RowView::OnClick(
            GetGameObject(), kRechargeButton, [this] { firsrRecharge(); }, this, "firsrRecharge");
}

// Does not call the base version: progress words, captions and tints play no part here, and
// progress_label carries the row's act_name.
void OpenActOneAwardItem::updateData() {
    if (!configVO) return;
    Engine::GameObject* self = GetGameObject();
    if (type == kNamedType) {
        RowView::SetText(self, "condition_label", std::to_string(configVO->get_condition));
        RowView::SetText(self, "progress_label", configVO->act_name);
        RowView::SetShown(self, "buyed", state != kClaimable);
    }
    setBtnVisible(state == kClaimable);
}

// gapY is read while setData places the icons, so it must be set before that call. The first icon
// stands at x = 90 - 240 = -150.
void OpenActOneAwardItem::setPosition(Engine::GameObject* icon, int n) {
    icon->SetLocalPosition({kIconStep * static_cast<float>(n) + kIconX, gapY, 0.f});
}

void OpenActOneAwardItem::setScale(Engine::GameObject* icon) {
    icon->SetLocalScale({kIconScale, kIconScale, 1.f});
}

// Counts from n - 1, unlike the other cells, so kIconX is the first icon's own place: -54, then
// 31.
void ConveneCell::setPosition(Engine::GameObject* icon, int n) {
    icon->SetLocalPosition({kIconStep * static_cast<float>(n - 1) + kIconX, kIconY, 1.f});
}

OpenActItemLook ConveneCell::Look(const std::vector<std::uint32_t>& progressList, int serial,
                                  const LordValues&) const {
    return ConveneLookOf(*configVO, state, progressList, serial);
}

// Sends the id-and-serial code for festival rows too, with serialId and not RewardSerial, and
// leaves lastCellVO untouched.
void ConveneCell::ReceiveGoodsClick() {
    OpenActModel* model = OpenActModel::instance;
    if (model && configVO) model->WonderActivityGetAward(configVO->serialId + configVO->id * 100);
}

void ActiveRewardCellItem::setPosition(Engine::GameObject* icon, int n) {
    icon->SetLocalPosition({kIconStep * static_cast<float>(n) + kIconX, kIconY, 1.f});
}

void ActiveRewardCellItem::setScale(Engine::GameObject* icon) { icon->SetLocalScale({1.f, 1.f, 1.f}); }

void OpenActOneAwardItem::firsrRecharge() {
    if (OpenActModel* model = OpenActModel::instance) model->ports.openMenu(kVipMenu);
}

} // namespace Vek::Module::Activity
