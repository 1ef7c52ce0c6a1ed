/*
 * Enters the social services, signals, tables and row descriptions into the registries of the
 * caller. The three functions do not depend on each other and keep no state but one constant
 * array. Services go through AddModel with shared attributes, while signals are added to the type
 * registry alone.
 */
#include "social/SocialInjectables.h"

#include "core/InjectItemAttribute.h"
#include "data/config/ConfigManager.h"
#include "proto/HarmonyNodeItem.h"
#include "proto/MessageDescriptor.h"
#include "social/ChatService.h"
#include "social/ChatSignals.h"
#include "social/HarmonyConfig.h"
#include "social/HarmonyService.h"
#include "social/MailConfig.h"
#include "social/MailManager.h"
#include "startup/ModelCatalog.h"

#include <string>

namespace Vek::Module::Chat {

void RegisterSocialInjectables(Engine::TypeRegistry& registry) {
    constexpr Core::InjectItemAttribute kService{.single = true, .autogen = true};
    Core::AddModel<ChatService>(registry, "Vek.Module.Chat.ChatService", kService);
    Core::AddModel<Harmony::HarmonyService>(registry, "Vek.Module.Harmony.HarmonyService", kService);
    Core::AddModel<Core::MailManager>(registry, "Vek.Core.MailManager", kService);
    registry.Add<ChatInsertNewMsgSignal>("Vek.Module.Chat.ChatInsertNewMsgSignal");
    registry.Add<ChatMsgReturnSignal>("Vek.Module.Chat.ChatMsgReturnSignal");
    registry.Add<ChatSelectChannelSignal>("Vek.Module.Chat.ChatSelectChannelSignal");
    registry.Add<ChatContentClickSignal>("Vek.Module.Chat.ChatContentClickSignal");
}

void RegisterSocialConfigs(Core::ConfigManager& manager) {
    manager.Register<Core::MailConfig>();
    // The word table is registered as a custom one, unlike the mail templates, whose key and asset
    // come from their row declaration.
    manager.RegisterCustom<Harmony::HarmonyConfig>();
}

std::span<const Core::RowClassInfo> SocialConfigRowClasses() {
    // Static because the returned span only points at the array, which has to outlive the call.
    static const Core::RowClassInfo kClasses[] = {
        Core::RowClassInfoOf<Core::PB::MailConfig>(),
        // A trie node is known by its parent and its character.
        {"Vek.Module.Harmony.HarmonyNodeItem", Harmony::HarmonyConfig::kAssetName,
         &Core::PB::HarmonyNodeItem::kDescriptor,
         [](const Core::PB::Message& row) {
             const auto& node = static_cast<const Core::PB::HarmonyNodeItem&>(row);
             // A node with parent 12 and key 97 becomes "12:97". The separator keeps parent 1 with
             // key 23 apart from parent 12 with key 3.
             return std::to_string(node.prev()) + ":" + std::to_string(node.key());
         }},
    };
    return kClasses;
}

} // namespace Vek::Module::Chat
