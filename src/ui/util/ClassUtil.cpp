/*
 * Copies a text by a static Java call and then shows a system message, each step going through its
 * own hook.
 */
#include "ui/util/ClassUtil.h"

#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/device/JavaBridge.h"
#include "ui/sysmsg/SysmsgManager.h"

#include <string>

namespace Vek::Utils {

Core::Hook<void(const std::string&)> CopyUtil::setCopyBufferString{[](const std::string& text) {
    // A Java exception ends here as a logged warning, so CopyText carries on to its second step.
    try {
        Engine::JavaBridge::CallStatic(kClipboardClass, "SetCopyBufferString", {text});
    } catch (const Engine::JavaException& failure) {
        Core::Debugger::LogWarning(std::string("CopyUtil: the clipboard took no text: ") + failure.what());
    }
}};
Core::Hook<void(int)> CopyUtil::showSysmsg{
    [](int messageId) { Module::Sysmsg::SysmsgManager::Execute(messageId); }};

void CopyUtil::CopyText(const std::string& text) {
    setCopyBufferString(text);
    showSysmsg(kCopiedMessage);
}

} // namespace Vek::Utils
