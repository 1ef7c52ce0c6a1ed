-- The library's travel window: its script asks the game server for a travel with a raw
-- request, claims the reply's opcode and shows the travel count the reply brings; the
-- travel's finds come in the reward-list popup, and closing it marks them taken. Its
-- preview button plays the library keeper's scripted battle preview, and its replay
-- button asks the game server for a hero-fight replay, which the client then plays.
-- Its jewel button opens the jewel picker on the jewels from level 4 in its place, and
-- the chosen jewel comes back once: its uid, name and first attribute go to the log. Its
-- story button opens the story map's squad editor, which takes the squad the script's
-- storyHerosSignalCallBack offers. Its hero-fight button opens the hero-fight window with
-- its page carousel. Its decree button shows the decrees of the library's first step
-- (feature 1, step 1) that every faction sees. Its close button asks first: leaving closes
-- the window, staying shows a hint for two seconds before the travel count returns.
-- The finds are also listed by name from the items the client makes for them, and the
-- first one pops up in the farm's harvest pop-up, played by a clip the script loads. The
-- title writes with the template's own typeface, the finds with the client's default one.
local library = require('library')

local View = {}
local kMenuId = 1250
local kReplyKey = 'S_Library_Travel_0x1001'
local kRequestOpcode = 0x1001
local kFinds = '501,1|502,2'
local kKeeperPreview = 2
local kReplayOpcode = 0x1027
local kDemoReplay = 7
local kTemplate = 'UI/LuaDemo/LibraryTravel_prefab_LUA'
local kPopupClip = 'farm_harvest_res'
local kJewelPicker = 117
local kJewelLevel = 4
local kStoryFormation = 871
local kHeroFight = 1256
local kDecreeFeature, kDecreeStep, kEveryFaction = 1, 1, -1
local kLeaveQuestion = 1262
local kStayHint = 1263
local kStayHintSeconds = 2

local function find(path) return GameObject.FindChild(View.object, path) end

local function showValue(text)
    View.value = text
    UILabel.SetText(find('Value'), text)
end

local function clearStayHint()
    if View.stayHint then VekHostAPI.ClearTimeOut(View.stayHint) end
    View.stayHint = nil
end

-- Staying: the hint stands in for the travel count until its timer runs.
local function showStayHint()
    clearStayHint()
    local value = View.value
    UILabel.SetText(find('Value'), VekHostAPI.LangReplace(kStayHint))
    View.stayHint = VekHostAPI.SetTimeOut(function()
        View.stayHint = nil
        UILabel.SetText(find('Value'), value)
    end, kStayHintSeconds)
end

-- "Bread 1, Wine 2" for '501,1|502,2'.
local function findsText(finds)
    local names = {}
    for id, count in string.gmatch(finds, '(%d+),(%d+)') do
        local item = VekHostAPI.MakeItem(tonumber(id), tonumber(count))
        names[#names + 1] = item.name .. ' ' .. item.count
    end
    return table.concat(names, ', ')
end

-- The first find of '501,1|502,2' in a copy of the pop-up template.
local function popUpFirstFind(finds)
    local id, count = string.match(finds, '(%d+),(%d+)')
    local popup = LuaTool.AddChild(find('Popups'), find('FindPopup'))
    LuaTool.AddAnimationClip(LuaTool.AddAnimation(popup), 'ui/fx/' .. kPopupClip, kPopupClip)
    VekHostAPI.SetPopupItem(popup, VekHostAPI.MakeItem(tonumber(id), tonumber(count)))
end

function View.Awake(self, obj)
    View.object = obj
    View.window = LuaHelper.GetComponent(obj, 'LuaWindow')
end

function View.Init()
    local templateFont = LuaTool.GetUIFont(kTemplate)
    UILabel.SetFont(find('Part/Title'), templateFont)
    UILabel.SetFont(find('Finds'), LuaTool.GetFont('any'))
    Debugger.Log('lua demo: library fonts ' .. templateFont.name .. ', services ' ..
        tostring(VekHostAPI.itemModel) .. ' ' .. tostring(VekHostAPI.guildModel) .. ' ' ..
        tostring(VekHostAPI.menuButtonMarkSignal))
    UILabel.SetText(find('CloseButton/Label'), VekHostAPI.LangReplace(1252))
    LuaWindow.AddClick(View.window, find('CloseButton'), function()
        VekHostAPI.Execute(kLeaveQuestion, function() VekHostAPI.CloseMenu(kMenuId) end, showStayHint)
    end)
    UILabel.SetText(find('PreviewButton/Label'), VekHostAPI.LangReplace(17500))
    LuaWindow.AddClick(View.window, find('PreviewButton'), function()
        VekHostAPI.PlayBattlePreviewAnimation(kKeeperPreview)
    end)
    UILabel.SetText(find('JewelButton/Label'), VekHostAPI.LangReplace(1254))
    LuaWindow.AddClick(View.window, find('JewelButton'), function()
        VekHostAPI.OpenJIMenu(kJewelPicker, VekHostAPI.LangReplace(1254), kJewelLevel, false, function(jewel)
            local base = VekHostAPI.GetJewelItemBaseProp(jewel, 0)
            Debugger.Log('library travel: jewel ' .. string.format('%d', jewel.uid) .. ' chosen, ' ..
                jewel.name .. (base and (', first attribute ' .. base.id) or ''))
        end)
    end)
    UILabel.SetText(find('StoryButton/Label'), VekHostAPI.LangReplace(1255))
    LuaWindow.AddClick(View.window, find('StoryButton'), function() VekHostAPI.OpenMenu(kStoryFormation) end)
    UILabel.SetText(find('HeroFightButton/Label'), VekHostAPI.LangReplace(1256))
    LuaWindow.AddClick(View.window, find('HeroFightButton'), function() VekHostAPI.OpenMenu(kHeroFight) end)
    UILabel.SetText(find('DecreeButton/Label'), VekHostAPI.LangReplace(1261))
    LuaWindow.AddClick(View.window, find('DecreeButton'), function()
        VekHostAPI.OpenImperialDecree(kDecreeFeature, kDecreeStep, kEveryFaction)
    end)
    UILabel.SetText(find('ReplayButton/Label'), VekHostAPI.LangReplace(17501))
    LuaWindow.AddClick(View.window, find('ReplayButton'), function()
        local request = pb.encode('Vek.Core.PB.C_HeroFight_OpenReplay_0x1027', {replayId = kDemoReplay})
        VekHostAPI.SendMessageOnMainSession(kReplayOpcode, request, {kReplayOpcode})
    end)
end

function View.OnEnable()
    library.handlers[kReplyKey] = function(body)
        local reply, why = pb.decode('Vek.Core.PB.' .. kReplyKey, body)
        if not reply then
            Debugger.LogError('library travel: ' .. why)
            return
        end
        local count = VekHostAPI.LangReplace(1251) .. ': ' .. reply.travelCount
        showValue(count)
        UILabel.SetText(find('Finds'), findsText(kFinds))
        popUpFirstFind(kFinds)
        VekHostAPI.OpenTrialRewardList(kFinds, function()
            showValue(count .. ' ' .. VekHostAPI.LangReplace(1253))
        end)
    end
    VekHostAPI.AddLuaProto(kReplyKey)
    showValue(VekHostAPI.LangReplace(1251) .. ': …')
    local request = pb.encode('Vek.Core.PB.C_Library_Travel_0x1001', {type = 1, count = 3})
    VekHostAPI.SendMessageOnMainSession(kRequestOpcode, request, {kRequestOpcode})
end

function View.OnDisable()
    clearStayHint()
    VekHostAPI.RemoveLuaProto(kReplyKey)
    library.handlers[kReplyKey] = nil
end

return View
