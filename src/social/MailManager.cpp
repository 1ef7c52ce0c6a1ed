/*
 * Holds the mail list and keeps it in step with two server messages. OnMailList renames keys,
 * merges records, binds templates and read flags, and sorts; OnMailTake removes mails and passes
 * on their items. Both end in checkRadPoint, which signals the menu button only when its state
 * changes. Inject has to run before Initialize, which registers the handlers on the packet
 * manager, and initPersist before the first list, because flags are applied while records are
 * merged.
 */
#include "social/MailManager.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "data/config/ConfigManager.h"
#include "data/persist/PersistService.h"
#include "engine/inject/Injector.h"
#include "hud/MainUISignals.h"
#include "net/PacketManager.h"
#include "proto/C_Mail_List_0x200.h"
#include "proto/C_Mail_Take_0x201.h"
#include "proto/S_Mail_List_0x200.h"
#include "proto/S_Mail_Take_0x201.h"
#include "social/MailPersist.h"
#include "ui/framework/MenuType.h"

#include <algorithm>
#include <unordered_map>

namespace Vek::Core {

MailManager::MailManager()
    : mp(std::make_shared<MailPersist>()), itemFactory(std::make_shared<PlainMailItemFactory>()) {}

MailManager::~MailManager() {
    // The callbacks capture this, so they must not outlive the object. Status None means they were
    // never added or Cleanup has removed them.
    if (status != InitState::None && packetManager) {
        packetManager->RemoveCallback<PB::S_Mail_Take_0x201>(this);
        packetManager->RemoveCallback<PB::S_Mail_List_0x200>(this);
    }
}

void MailManager::Inject(Engine::Injector& injector) {
    // A service the injector lacks leaves the pointer as it was. The pointers are raw, so this
    // class does not keep the services alive.
    if (auto found = injector.Get<PacketManager>()) packetManager = found.get();
    if (auto found = injector.Get<ConfigManager>()) configManager = found.get();
    if (auto found = injector.Get<TimeManager>()) timeManager = found.get();
    if (auto found = injector.Get<PersistService>()) mp->persistService = found.get();
}

void MailManager::Initialize() {
    if (packetManager) {
        packetManager->AddCallback<PB::S_Mail_Take_0x201>(this, [this](const auto& m) { OnMailTake(m); });
        packetManager->AddCallback<PB::S_Mail_List_0x200>(this, [this](const auto& m) { OnMailList(m); });
    } else {
        Debugger::LogError("MailManager: no packet manager, the mailbox stays empty");
    }
    status = InitState::Inited;
}

void MailManager::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<PB::S_Mail_Take_0x201>(this);
        packetManager->RemoveCallback<PB::S_Mail_List_0x200>(this);
    }
    _configSet.reset();
    status = InitState::None;
    DataList.clear();
    if (menuButtonMarkSignal)
        menuButtonMarkSignal->Dispatch(Module::UI::MenuId(Module::UI::MenuType::MailPanel), false,
                                       Module::MainUI::MenuButtonMark::RedPoint);
}

// The handlers and the template table stay for the next login. The mark is reset without a signal,
// so the next list with an unread mail signals again.
void MailManager::Logout() {
    DataList.clear();
    hasRadPoint_ = false;
}

void MailManager::initPersist() { mp->Load(); }

bool MailManager::RequestMailList(bool sys) {
    // Emptied before the packet manager is checked, so the old mails are gone even when no request
    // can be sent.
    DataList.clear();
    if (!packetManager) return true;
    packetManager->Session().Empty<PB::C_Mail_List_0x200>().Wait({0x200});
    if (sys) packetManager->Sys();
    packetManager->Exec();
    return true;
}

// Only sends the request; mails leave the list in OnMailTake once the server answers. Id 0 asks
// for all mails.
void MailManager::RequestOpenMail(std::int32_t id) {
    PB::C_Mail_Take_0x201 request;
    request.id = static_cast<std::uint32_t>(id);
    if (packetManager) packetManager->Session().Proto(request).Wait({0x201}).Exec();
}

std::shared_ptr<MailConfigSet> MailManager::configSet() {
    // Without a configuration manager the result is null and the next call tries again; OnMailList
    // then gives its mails no template.
    if (!_configSet && configManager) _configSet = configManager->GetConfig<std::int32_t, MailConfig>();
    return _configSet;
}

std::uint32_t MailManager::Now() const { return timeManager ? timeManager->RealTimeStamp() : 0; }

MailData* MailManager::Find(std::int32_t key) const {
    const auto it =
        std::find_if(DataList.begin(), DataList.end(), [key](const auto& mail) { return mail->Key == key; });
    return it == DataList.end() ? nullptr : it->get();
}

void MailManager::OnMailList(const PB::S_Mail_List_0x200& message) {
    Debugger::Log("MailManager11 " + std::to_string(message.mails.size()));
    auto& flags = mp->persist;
    const auto& changes = message.mailIdChanges;
    // Pairs from the end: old id at i - 1, new id at i; with an odd count the first is left over.
    for (std::size_t i = changes.size(); i >= 2; i -= 2) {
        // Going backwards keeps chained changes apart: for 1, 2, 2, 3 the mail 2 becomes 3 first
        // and then 1 becomes 2. Forwards, two mails would carry key 2 when the second pair is
        // searched.
        const auto oldId = static_cast<std::int32_t>(changes[i - 2]);
        const auto newId = static_cast<std::int32_t>(changes[i - 1]);
        MailData* mail = Find(oldId);
        if (!mail) continue;
        // The old flag is erased first, whatever the later conditions say; it is carried to the
        // new id only for a read mail without items. An existing flag of the new id is kept.
        if (flags.erase(oldId) > 0 && !mail->HasItems() && mail->_isRead) flags.emplace(newId, true);
        mail->Key = newId;
    }
    const std::shared_ptr<MailConfigSet> table = configSet();
    // The mails held by key, the first of a key as Find answers it: a full mailbox is a
    // thousand mails, which a search of the list for each would make quadratic.
    std::unordered_map<std::int32_t, MailData*> held;
    held.reserve(DataList.size() + message.mails.size());
    for (const auto& mail : DataList) held.emplace(mail->Key, mail.get());
    for (const PB::MailData& record : message.mails) {
        // The null entry reserves the key and is filled below, so a uid that occurs twice in one
        // message updates the mail made for its first record.
        auto [entry, fresh] = held.try_emplace(static_cast<std::int32_t>(record.uid), nullptr);
        MailData* mail = entry->second;
        if (!fresh) {
            mail->Update(record);
        } else {
            DataList.push_back(std::make_shared<MailData>(record, itemFactory));
            // The raw pointers in the map survive growth of DataList, because the vector moves
            // shared pointers and not the mails.
            mail = entry->second = DataList.back().get();
        }
        mail->Config(table ? (*table)[mail->MailType] : nullptr);
        // Without a stored flag a mail already held keeps its read state, and a new one stays
        // unread.
        if (const auto flag = flags.find(mail->Key); flag != flags.end()) mail->_isRead = flag->second;
    }
    // Mails with equal times keep their previous order, so a refresh does not shuffle them.
    std::stable_sort(DataList.begin(), DataList.end(),
                     [](const auto& a, const auto& b) { return a->Time() > b->Time(); });
    Debugger::Log("MailManager22 DataList " + std::to_string(DataList.size()));
    ListChange.Dispatch();
    checkRadPoint();
}

void MailManager::OnMailTake(const PB::S_Mail_Take_0x201& message) {
    if (message.result != 0) return;
    std::vector<std::shared_ptr<MailItem>> taken;
    for (std::uint32_t id : message.id) {
        const auto key = static_cast<std::int32_t>(id);
        const auto it = std::find_if(DataList.begin(), DataList.end(),
                                     [key](const auto& mail) { return mail->Key == key; });
        if (it != DataList.end()) {
            // The items are copied out before the erase, since this reference points into a mail
            // the erase may destroy.
            const auto& items = (*it)->GetItem();
            taken.insert(taken.end(), items.begin(), items.end());
            DataList.erase(it);
        }
        // Runs even when the list does not hold the mail, so no stale flag stays behind for its
        // id.
        mp->persist.erase(key);
    }
    MailTakeChange.Dispatch(taken);
    checkRadPoint();
}

void MailManager::checkRadPoint() {
    // An empty list gives false, which clears the mark after the last mail is taken.
    const bool marked = std::any_of(DataList.begin(), DataList.end(),
                                    [](const auto& mail) { return mail->HasItems() || !mail->_isRead; });
    if (marked == hasRadPoint_) return;
    hasRadPoint_ = marked;
    if (menuButtonMarkSignal)
        menuButtonMarkSignal->Dispatch(Module::UI::MenuId(Module::UI::MenuType::MailPanel), marked,
                                       Module::MainUI::MenuButtonMark::RedPoint);
}

} // namespace Vek::Core
