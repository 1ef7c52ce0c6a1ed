-- A script window made of texts and buttons: each text path shows its text of the text table
-- when the window is set up, and each click path runs its action on a click.
local ScriptWindow = {}

-- `texts`: a list of {child path, text id}; `clicks`: a list of {child path, action}.
function ScriptWindow.New(texts, clicks)
    local View = {}
    local function find(path) return GameObject.FindChild(View.object, path) end

    function View.Awake(self, obj)
        View.object = obj
        View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
    end

    function View.Init()
        for _, text in ipairs(texts) do UILabel.SetText(find(text[1]), VekHostAPI.LangReplace(text[2])) end
        for _, click in ipairs(clicks) do LuaWindow.AddClick(View.window, find(click[1]), click[2]) end
    end

    return View
end

-- The action that closes the window of `menuId`.
function ScriptWindow.Closes(menuId)
    return function() VekHostAPI.CloseMenu(menuId) end
end

-- The action that opens the window of `menuId`.
function ScriptWindow.Opens(menuId)
    return function() VekHostAPI.OpenMenu(menuId) end
end

return ScriptWindow
