#pragma once
// The tip of an accessory: grade, enhancement, cached attributes, jewel sockets and
// the five refine lines.

#include "widgets/icons/EquipmentTipsContent.h"

#include <functional>
#include <vector>

namespace Vek::Module::CommonUI {

class IAccessoryModel {
public:
    virtual ~IAccessoryModel() = default;
    // Colour id of a refine attribute.
    virtual int FindTemperPropColor(const Prop& prop) const = 0;

    // The accessory subsystem's colour rule, which a content made from a template takes
    // when it is initialised without its own.
    static inline Core::Hook<IAccessoryModel*> installed{"IAccessoryModel.installed"};
};

// One refine line; the accessory subsystem supplies it.
class IAccessoryTemperPropItem {
public:
    using ColorRule = std::function<int(const Prop&)>;
    virtual ~IAccessoryTemperPropItem() = default;
    // Nothing to show: `props` is null.
    virtual void UpdateView(const std::vector<Prop>* props, const ColorRule& rule, bool isNew) = 0;
};

class AccessoryTipsContent : public Engine::CloneableComponent<AccessoryTipsContent, ItemTipsContent> {
public:
    static constexpr int kFirstRow = -234;
    static constexpr int kRefineSlots = 5;

    IEquipTipsServices* services = nullptr;    // injected
    IAccessoryModel* accessoryModel = nullptr; // injected
    Engine::UILabel *battlePoint = nullptr, *battlePointText = nullptr, *gradeText = nullptr,
                    *enhLevel = nullptr;
    std::vector<Engine::UILabel*> propItems; // attribute rows
    std::vector<IAccessoryTemperPropItem*> temperPropItems;
    Engine::UILabel* nullLabel = nullptr;
    Engine::GameObject* propObj = nullptr;
    TipsEquipSlot* slotTemplate = nullptr;

    void UpdateView(const std::shared_ptr<Item>& it) override;
    void OnInit() override;
    // Also "BattlePoint", "BattlePointText", "Grade", "EnhLevel", the attribute rows
    // "Prop<j>", "Null", the refine block "PropObj" with its rows "Prop<k>" and
    // "SlotTemplate" (with "Icon", "Name", "Prop").
    void FindParts() override;
    const std::vector<TipsEquipSlot*>& Slots() const { return instslots; }
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    std::vector<TipsEquipSlot*> instslots;
    std::vector<Engine::GameObject*> instslotsGobj;
};

} // namespace Vek::Module::CommonUI
