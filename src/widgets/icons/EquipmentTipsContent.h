#pragma once
// The tip of an equipment piece: battle points, grade, enhancement, attributes, its
// jewel sockets and, for set pieces, which pieces are worn and which set bonuses hold.

#include "core/Hook.h"
#include "widgets/icons/ItemTipsContent.h"

#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::CommonUI {

class UIImage;

// A jewel as a socket line shows it, from its item and attribute rows.
struct JewelRowView {
    std::string asset;
    std::string fullName;
    int color = 0;
    std::optional<Prop> firstProp;
};

struct SignetRow {
    std::vector<Prop> props;
    std::string description; // lines separated by line breaks, with colour markup
};

struct ItemSetRow {
    int id = 0;
    std::string name;
    std::vector<int> items;               // pieces needed per bonus tier
    std::vector<std::vector<Prop>> Props; // attributes per tier
};

// What the equipment tip reads of the item, hero and player models.
class IEquipTipsServices {
public:
    virtual ~IEquipTipsServices() = default;
    virtual int AccountLevel() const = 0;
    virtual std::optional<ItemSetRow> ItemSet(int setId) const = 0;
    // Piece item ids indexed by set position.
    virtual std::vector<std::uint32_t> SetItemId(int setId) const = 0;
    // Bit p set for each worn piece of set position p.
    virtual std::uint32_t SetInfo(std::int64_t heroId, int setId) const = 0;
    virtual std::string ItemName(std::uint32_t itemId) const = 0;
    virtual std::uint32_t JewelId(std::uint64_t jewelWord) const = 0;
    virtual std::optional<JewelRowView> JewelRow(std::uint32_t itemId) const = 0;
    // The signet row of (type, level, position); position 9 is the six-piece bonus.
    virtual std::optional<SignetRow> Signet(int type, int level, int position) const = 0;
    // Worn items of the hero with that signet type at that level or higher.
    virtual int SignetSetInfo(std::int64_t heroId, int type, int level) const = 0;

    // The items subsystem's services, which a content made from a template takes when it
    // is initialised without its own.
    static inline Core::Hook<IEquipTipsServices*> installed{"IEquipTipsServices.installed"};
};

// Signet attributes: "name +value" padded to 10 characters each, joined; empty without a row.
std::string SignetProps(const std::optional<SignetRow>& row);
// Signet words: the description with its lines from `fromLine` on greyed; empty without a row.
std::string SignetWords(const std::optional<SignetRow>& row, int fromLine);

// Marks the set block of an equipment tip's template.
class TipsEquipSet : public Engine::CloneableComponent<TipsEquipSet> {};

// One socket line of a tip.
class TipsEquipSlot : public Engine::CloneableComponent<TipsEquipSlot> {
public:
    static constexpr long long STR_EMPTY_JEWEL_SOCKET = 507;
    void SetView(const std::optional<JewelRowView>& jewel);
    int Height() const;
    void RemapReferences(const Engine::CloneMap& map) override;

    UIImage* itemIcon = nullptr;
    UIColorLabel* labelName = nullptr;
    UIColorLabel* labelProp = nullptr;
    Engine::UIWidget* widget = nullptr;
};

// The socket row template "SlotTemplate" of a tip, with its "Icon", "Name" and "Prop".
void FindSlotTemplate(Engine::GameObject* self, TipsEquipSlot*& slotTemplate);

// Socket lines of a tip: rows (their lines and their objects) are made from the template
// until there are `sockets`, placed from `firstRow` down in steps of 26, kept for later
// items and hidden past n.
void ShowSocketRows(std::vector<TipsEquipSlot*>& rows, std::vector<Engine::GameObject*>& rowObjects,
                    TipsEquipSlot* rowTemplate, Engine::GameObject* parent, int sockets,
                    const std::vector<std::uint64_t>& jewelWords, const IEquipTipsServices* services,
                    int firstRow);

class EquipmentTipsContent : public Engine::CloneableComponent<EquipmentTipsContent, ItemTipsContent> {
public:
    static constexpr long long STR_GRADE = 467, STR_BASE = 468, STR_ENHANCE = 462, STR_PIECE = 470;
    static constexpr int kRowStep = 26;
    static constexpr int kWideWidth = 546;

    EquipmentTipsContent() = default;
    EquipmentTipsContent(const EquipmentTipsContent& other);

    void UpdateView(const std::shared_ptr<Item>& it) override;
    void OnInit() override;
    // Also "BattlePoint", "BattlePointText", "Grade", "EnhLevel", "BaseType", "BaseValue",
    // "EnhType", "EnhValue", "RedType", "RedValue", "RedType2", "RedValue2", "RedDot",
    // "RedDot2", "Line", the set block (the child carrying TipsEquipSet, with "Name",
    // "Piece<i>", "Tier<i>" and "Signet<i>") and "SlotTemplate" (with "Icon", "Name", "Prop").
    void FindParts() override;
    void RemapReferences(const Engine::CloneMap& map) override;
    bool UpdateSetInfo(const EquipmentItem* item);
    const std::vector<TipsEquipSlot*>& Slots() const { return instslots; }

    IEquipTipsServices* services = nullptr;

    Engine::UILabel *battlePoint = nullptr, *battlePointText = nullptr, *gradeText = nullptr,
                    *enhLevel = nullptr;
    Engine::UILabel *basePropType = nullptr, *basePropValue = nullptr, *enhPropType = nullptr,
                    *enhPropValue = nullptr;
    Engine::UILabel *redPropType = nullptr, *redPropValue = nullptr, *redPropType2 = nullptr,
                    *redPropValue2 = nullptr;
    Engine::UIWidget *reddot = nullptr, *reddot2 = nullptr, *line = nullptr;
    Engine::UIWidget* widgetSet = nullptr;
    Engine::UILabel* nameSetLabel = nullptr;
    std::vector<UIColorLabel*> itemSetLabel;
    std::vector<UIColorLabel*> propSetLabel;
    std::vector<UIColorLabel*> signetLabel; // 5
    TipsEquipSlot* slotTemplate = nullptr;

private:
    // Lays out the signet block below y; answers the block's lowest edge.
    float UpdateSignet(const EquipmentItem& item, std::int64_t hero, float y);
    std::vector<TipsEquipSlot*> instslots;
    std::vector<Engine::GameObject*> instslotsGobj;
};

} // namespace Vek::Module::CommonUI
