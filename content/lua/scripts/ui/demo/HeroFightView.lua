-- The hero-fight window: the feature's four pages (its match, the bets, the ranking and
-- the reports) side by side in the client's page carousel, which the page buttons and a
-- drag of the pages turn. The script names the pages and the buttons and closes the window.
local View = {}
local kMenuId = 1256
local kTitle = 1256
local kPages = {1257, 1258, 1259, 1260}
local kClose = 1252

local function find(path) return GameObject.FindChild(View.object, path) end

function View.Awake(self, obj)
    View.object = obj
    View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
end

function View.Init()
    UILabel.SetText(find('Title'), VekHostAPI.LangReplace(kTitle))
    for page, text in ipairs(kPages) do
        UILabel.SetText(find('Carousel/scroll/tempAll/HFPage' .. page .. '/Label'),
            page .. ' ' .. VekHostAPI.LangReplace(text))
    end
    UILabel.SetText(find('Carousel/leftbutton/Label'), '<')
    UILabel.SetText(find('Carousel/rightbutton/Label'), '>')
    UILabel.SetText(find('CloseButton/Label'), VekHostAPI.LangReplace(kClose))
    LuaWindow.AddClick(View.window, find('CloseButton'), function() VekHostAPI.CloseMenu(kMenuId) end)
end

return View
