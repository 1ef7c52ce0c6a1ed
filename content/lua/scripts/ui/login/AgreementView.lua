-- The user agreement: the agreement's title and text, scrolled, and a close button. The
-- login view's agreement link and the system settings' user tab open it.
local View = {}
local kMenuId = 187
local kTitleText = 1870
local kBodyText = 1871
local kCloseText = 1252

local function find(path) return GameObject.FindChild(View.object, path) end

function View.Awake(self, obj)
    View.object = obj
    View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
end

function View.Init()
    UILabel.SetText(find('Title'), VekHostAPI.LangReplace(kTitleText))
    UILabel.SetText(find('Scroll/Content'), VekHostAPI.LangReplace(kBodyText))
    UILabel.SetText(find('CloseButton/Label'), VekHostAPI.LangReplace(kCloseText))
    LuaWindow.AddClick(View.window, find('CloseButton'), function() VekHostAPI.CloseMenu(kMenuId) end)
end

return View
