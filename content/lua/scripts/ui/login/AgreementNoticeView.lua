-- The short agreement notice: the login button pressed before the agreement box is ticked.
-- Agreeing ticks the box on the login view; the link opens the whole agreement.
local View = {}
local kMenuId = 188
local kAgreementMenuId = 187
local kTitleText = 1880
local kBodyText = 1881
local kLinkText = 1882
local kAgreeText = 1883
local kCancelText = 1884

local function find(path) return GameObject.FindChild(View.object, path) end

function View.Awake(self, obj)
    View.object = obj
    View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
end

function View.Init()
    UILabel.SetText(find('Title'), VekHostAPI.LangReplace(kTitleText))
    UILabel.SetText(find('Body'), VekHostAPI.LangReplace(kBodyText))
    UILabel.SetText(find('Link'), VekHostAPI.LangReplace(kLinkText))
    UILabel.SetText(find('AgreeButton/Label'), VekHostAPI.LangReplace(kAgreeText))
    UILabel.SetText(find('CancelButton/Label'), VekHostAPI.LangReplace(kCancelText))
    LuaWindow.AddClick(View.window, find('Link'), function() VekHostAPI.OpenMenu(kAgreementMenuId) end)
    LuaWindow.AddClick(View.window, find('AgreeButton'), function()
        VekHostAPI.UpdateLoginCheckBox()
        VekHostAPI.CloseMenu(kMenuId)
    end)
    LuaWindow.AddClick(View.window, find('CancelButton'), function() VekHostAPI.CloseMenu(kMenuId) end)
end

return View
