#pragma once
// One open or close request of the window manager, and the marker of window data.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::UI {

class Window;

// Marker of a window's data record.
class IData {
public:
    virtual ~IData() = default;
};

using Parameters = std::shared_ptr<std::vector<std::any>>;

struct MenuChangeVO {
    std::int32_t menuId = 0;
    bool isToOpen = true;
    bool isToDestroy = true;
    bool isIgnoreLevel = false;
    std::shared_ptr<IData> data;
    Parameters parameters;
    std::string MethodName;
    std::function<void(Window&)> OnComplete;

    std::shared_ptr<MenuChangeVO> Clone() const { return std::make_shared<MenuChangeVO>(*this); }
};

using MenuChangeVOPtr = std::shared_ptr<MenuChangeVO>;

} // namespace Vek::Module::UI
