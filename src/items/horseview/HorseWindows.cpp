/*
 * Ties the type names used by the window templates to the C++ components that stand behind them.
 * The whole work is one function that makes a registration call for each name, so it must run
 * before a template that uses one of these names is built. Most components need nothing but their
 * type and name; NewHorseItemView has its own factory, because two of its timings are read from
 * texts that come with the template. No state is kept here: what is registered lives in the UI
 * template code.
 */
#include "items/horseview/HorseWindows.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include "items/equipwin/HSAEffectController.h"
#include "items/horseview/HLSourceView.h"
#include "items/horseview/HLTargetView.h"
#include "items/horseview/HorseAwakeInfo.h"
#include "items/horseview/HorseAwakeTips.h"
#include "items/horseview/HorseAwakeView.h"
#include "items/horseview/HorseBasicInfo.h"
#include "items/horseview/HorseConcisePorperty.h"
#include "items/horseview/HorseConciseView.h"
#include "items/horseview/HorseGoldAwakeView.h"
#include "items/horseview/HorseGoldIcon.h"
#include "items/horseview/HorseIdentifyView.h"
#include "items/horseview/HorseLineageView.h"
#include "items/horseview/HorseLook.h"
#include "items/horseview/HorseMergeSelect.h"
#include "items/horseview/HorseMergeView.h"
#include "items/horseview/HorseMergepanel.h"
#include "items/horseview/HorsePacket.h"
#include "items/horseview/HorsePacketSelectView.h"
#include "items/horseview/HorseSelectView.h"
#include "items/horseview/HorseSoulAI.h"
#include "items/horseview/HorseSoulAwake.h"
#include "items/horseview/HorseSoulBuyView.h"
#include "items/horseview/HorseSoulDetailView.h"
#include "items/horseview/HorseSoulEnhancePanel.h"
#include "items/horseview/HorseSoulMergepanel.h"
#include "items/horseview/HorseSoulPacket.h"
#include "items/horseview/HorseSoulShow.h"
#include "items/horseview/HorseSouls.h"
#include "items/horseview/HorseView.h"
#include "items/horseview/LeftOptHorseAttrPanel.h"
#include "items/horseview/NewHorseItemView.h"
#include "items/horseview/SoulMergeItem.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/ObjectPopup.h"

#include <cstdlib>
#include <string>
#include <utility>
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/SoulWatchers.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Horse {

// The name is a plain string that the compiler does not check against the type beside it. Renaming
// a class therefore leaves its string as it is, and the string may change only together with the
// templates that carry it.
void RegisterHorseTemplateComponents() {
    // The shared variant serves five components from outside the horse module: the item and head
    // icons here, and the effect controller, image and popup further down. SERedPointWatcher also
    // comes from CommonUI but is registered with the plain call.
    UI::RegisterSharedTemplateComponent<CommonUI::ItemIcon>("Vek.Module.CommonUI.ItemIcon");
    UI::RegisterSharedTemplateComponent<CommonUI::HeadIcon>("Vek.Module.CommonUI.HeadIcon");
    UI::RegisterTemplateComponent<CommonUI::SERedPointWatcher>("Vek.Module.CommonUI.SERedPointWatcher");
    UI::RegisterTemplateComponent<HorseView>("Vek.Module.Horse.HorseView");
    UI::RegisterTemplateComponent<HorsePacket>("Vek.Module.Horse.HorsePacket");
    UI::RegisterTemplateComponent<HorsePacketSelectView>("Vek.Module.Horse.HorsePacketSelectView");
    UI::RegisterTemplateComponent<HorseSouls>("Vek.Module.Horse.HorseSouls");
    UI::RegisterTemplateComponent<HorseSoulAI>("Vek.Module.Horse.HorseSoulAI");
    UI::RegisterTemplateComponent<HorseBasicInfo>("Vek.Module.Horse.HorseBasicInfo");
    UI::RegisterTemplateComponent<HorseSoulPacket>("Vek.Module.Horse.HorseSoulPacket");
    UI::RegisterTemplateComponent<HorseSoulDetailView>("Vek.Module.Horse.HorseSoulDetailView");
    UI::RegisterTemplateComponent<HorseSoulAwake>("Vek.Module.Horse.HorseSoulAwake");
    UI::RegisterTemplateComponent<HorseSoulEnhancePanel>("Vek.Module.Horse.HorseSoulEnhancePanel");
    UI::RegisterTemplateComponent<HorseSoulMergepanel>("Vek.Module.Horse.HorseSoulMergepanel");
    UI::RegisterTemplateComponent<SoulMergeItem>("Vek.Module.Horse.SoulMergeItem");
    UI::RegisterTemplateComponent<HorseSoulBuyView>("Vek.Module.Horse.HorseSoulBuyView");
    UI::RegisterTemplateComponent<HorseIdentifyView>("Vek.Module.Horse.HorseIdentifyView");
    // The window's layout times its steps.
    UI::RegisterTemplateComponentWithTexts(
        "Vek.Module.Horse.NewHorseItemView",
        [](Engine::GameObject& node, const UI::TemplateTexts& texts) -> Engine::Component* {
            // The component is created before the texts are read, so its own default timings are
            // already in place and remain wherever no usable text is given.
            auto* view = node.AddComponent<NewHorseItemView>();
            // Each pair joins a text key with the address of the float it fills. A further timing
            // needs only another pair here, as long as its member is a float too. A key that the
            // template does not give is passed over without a warning.
            for (const auto& [key, seconds] : {std::pair{"properDelay", &view->properDelay},
                                               std::pair{"starPlaySnap", &view->starPlaySnap}})
                if (const auto text = texts.find(key); text != texts.end()) {
                    // strtof reports a failure through this pointer and not through its result:
                    // when no number could be read, end stays at the start of the text. The
                    // returned 0 alone would look like a valid time of zero.
                    char* end = nullptr;
                    const float read = std::strtof(text->second.c_str(), &end);
                    // Only the start of the text has to be a number: "0.5" and "0.5s" both give
                    // 0.5, and "0" is accepted. An empty text, "abc" and "-1" keep the default and
                    // log a warning. Not-a-number is turned down as well, because its comparison
                    // with 0 is false.
                    if (end != text->second.c_str() && read >= 0.f)
                        *seconds = read;
                    else
                        Core::Debugger::LogWarning("NewHorseItemView: " + std::string(key) +
                                                   " is no time: " + text->second);
                }
            return view;
        });
    UI::RegisterSharedTemplateComponent<Inventory::HSAEffectController>(
        "Vek.Module.Inventory.HSAEffectController");
    UI::RegisterSharedTemplateComponent<CommonUI::UIImage>("Vek.Module.CommonUI.UIImage");
    UI::RegisterSharedTemplateComponent<Widgets::ObjectPopup>("Vek.Module.Widgets.ObjectPopup");
    UI::RegisterTemplateComponent<HorseMergepanel>("Vek.Module.Horse.HorseMergepanel");
    UI::RegisterTemplateComponent<HLSourceView>("Vek.Module.Horse.HLSourceView");
    UI::RegisterTemplateComponent<HorseConciseView>("Vek.Module.Horse.HorseConciseView");
    UI::RegisterTemplateComponent<HorseConcisePorperty>("Vek.Module.Horse.HorseConcisePorperty");
    UI::RegisterTemplateComponent<HorseLineageView>("Vek.Module.Horse.HorseLineageView");
    // HorseLineageInfo and, below it, HorseAnimation have no include of their own name. Their
    // declarations arrive through other headers of the list, so an include that seems to serve no
    // registration may still be needed.
    UI::RegisterTemplateComponent<HorseLineageInfo>("Vek.Module.Horse.HorseLineageInfo");
    UI::RegisterTemplateComponent<HorseAnimation>("Vek.Module.Horse.HorseAnimation");
    UI::RegisterTemplateComponent<HLTargetView>("Vek.Module.Horse.HLTargetView");
    UI::RegisterTemplateComponent<HorseSelectView>("Vek.Module.Horse.HorseSelectView");
    UI::RegisterTemplateComponent<HorseAwakeView>("Vek.Module.Horse.HorseAwakeView");
    UI::RegisterTemplateComponent<HorseAwakeInfo>("Vek.Module.Horse.HorseAwakeInfo");
    UI::RegisterTemplateComponent<HorseAwakeTips>("Vek.Module.Horse.HorseAwakeTips");
    UI::RegisterTemplateComponent<HorseMergeView>("Vek.Module.Horse.HorseMergeView");
    UI::RegisterTemplateComponent<HorseMergeSelect>("Vek.Module.Horse.HorseMergeSelect");
    UI::RegisterTemplateComponent<HorseGoldAwakeView>("Vek.Module.Horse.HorseGoldAwakeView");
    UI::RegisterTemplateComponent<HorseGoldIcon>("Vek.Module.Horse.HorseGoldIcon");
    UI::RegisterTemplateComponent<LeftOptHorseAttrPanel>("Vek.Module.Horse.LeftOptHorseAttrPanel");
    UI::RegisterTemplateComponent<HorseSoulShow>("Vek.Module.Horse.HorseSoulShow");
}

} // namespace Vek::Module::Horse
