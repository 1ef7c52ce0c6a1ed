-- The hero-fight window: the feature's four pages (its match, the bets, the ranking and
-- the reports) side by side in the client's page carousel, which the page buttons and a
-- drag of the pages turn. The script names the pages and the buttons and closes the window.
-- Its "?" button slides the feature's tip in beside itself, on the side with more room; a tap
-- on the tip slides it away again.
local View = {}
local kMenuId = 1256
local kTitle = 1256
local kPages = {1257, 1258, 1259, 1260}
local kClose = 1252
local kTip = 1264
local kTipWidth, kTipHeight = 260, 60
local kTipSlide = 40
local kTipAway = {x = 2000, y = 0, z = 0}

local function find(path) return GameObject.FindChild(View.object, path) end

-- Slides the tip from `from` to `to` over a fifth of a second.
local function slideTip(from, to)
    local tip = find('Tip')
    VekHostAPI.ClearTweenPosition(tip)
    VekHostAPI.AddTweenPosition(tip, from, to, '0', '0.2')
end

local function openTip()
    local at = VekHostAPI.Layout(find('InfoButton'), View.object, kTipWidth, kTipHeight)
    View.tipAt = at
    slideTip({x = at.x, y = at.y + kTipSlide, z = 0}, at)
end

local function closeTip()
    if not View.tipAt then return end
    slideTip(View.tipAt, kTipAway)
    View.tipAt = nil
    Debugger.Log('hero fight: tip closed')
end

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
    UILabel.SetText(find('Tip/Label'), VekHostAPI.LangReplace(kTip))
    LuaWindow.AddClick(View.window, find('InfoButton'), openTip)
    LuaWindow.AddClick(View.window, find('Tip'), closeTip)
end

return View
