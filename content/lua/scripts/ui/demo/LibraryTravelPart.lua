-- The title part of the library's travel window, a script view of its own.
local Part = {}

function Part.Awake(self, obj)
    Part.title = LuaHelper.GetComponentInChildren(obj, 'UILabel')
end

function Part.Init()
    UILabel.SetText(Part.title, VekHostAPI.LangReplace(1250))
end

return Part
