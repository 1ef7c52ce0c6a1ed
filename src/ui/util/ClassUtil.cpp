#include "ui/util/ClassUtil.h"

#include "core/Debugger.h"

namespace Vek::Utils {

std::function<void(const std::string&)> CopyUtil::setCopyBufferString;
std::function<void(int)> CopyUtil::showSysmsg;

void CopyUtil::CopyText(const std::string& text) {
    if (setCopyBufferString)
        setCopyBufferString(text);
    else
        Core::Debugger::LogWarning("no clipboard on this platform");
    if (showSysmsg) showSysmsg(kCopiedMessage);
}

} // namespace Vek::Utils
