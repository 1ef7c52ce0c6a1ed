#include "ui/util/ClassUtil.h"

#include "core/Debugger.h"
#include "core/Hook.h"

namespace Vek::Utils {

Core::Hook<void(const std::string&)> CopyUtil::setCopyBufferString{"CopyUtil.setCopyBufferString"};
Core::Hook<void(int)> CopyUtil::showSysmsg{"CopyUtil.showSysmsg"};

void CopyUtil::CopyText(const std::string& text) {
    if (setCopyBufferString)
        setCopyBufferString(text);
    else
        Core::Debugger::LogWarning("no clipboard on this platform");
    if (showSysmsg) showSysmsg(kCopiedMessage);
}

} // namespace Vek::Utils
