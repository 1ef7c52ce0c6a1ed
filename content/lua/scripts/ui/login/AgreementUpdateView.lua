-- The agreement-update notice: the data initialisation found a newer agreement than the one
-- the player agreed to, and the login view's box was cleared. The link opens the agreement.
local View = {}
local kMenuId = 189
local kAgreementMenuId = 187
local kTitleText = 1890
local kBodyText = 1891
local kLinkText = 1882
local kOkText = 1892

local function find(path) return GameObject.FindChild(View.object, path) end

function View.Awake(self, obj)
    View.object = obj
    View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
end

function View.Init()
    UILabel.SetText(find('Title'), VekHostAPI.LangReplace(kTitleText))
    UILabel.SetText(find('Body'), VekHostAPI.LangReplace(kBodyText))
    UILabel.SetText(find('Link'), VekHostAPI.LangReplace(kLinkText))
    UILabel.SetText(find('OkButton/Label'), VekHostAPI.LangReplace(kOkText))
    LuaWindow.AddClick(View.window, find('Link'), function() VekHostAPI.OpenMenu(kAgreementMenuId) end)
    LuaWindow.AddClick(View.window, find('OkButton'), function() VekHostAPI.CloseMenu(kMenuId) end)
end

return View
