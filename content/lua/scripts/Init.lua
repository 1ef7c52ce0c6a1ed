-- The demo scripts: they claim the library module's login message and decode it with
-- its schema, follow the game signals and the per-second tick, own one attribute list
-- and one battle type, and tell what reaches them through the host's log.
local demo = require('config/demo')
local library = require('library')

local ticks = 0

function modulesInitialize()
    Debugger.Log('lua demo: started, ' .. demo.edition .. ' edition')
end

function SetGameFlg(flag)
    gameFlag = flag
end

function modulesCleanup() end

function modulesLogout()
    ticks = 0
end

-- A new start loads the modules again from the new collection.
function modulesDestroyLuaFilesCache()
    package.loaded['library'] = nil
    package.loaded['config/demo'] = nil
end

function cleanAll() end

function cleanClass(view, path) end

function initProtoConfig(schemas)
    assert(pb.register(schemas))
    return library.keys
end

function decoderProtobuf(key, body, length)
    local handler = library.handlers[key]
    if handler then handler(body, length) end
end

function decoderSignal(key, text)
    Debugger.Log('lua demo: signal ' .. key .. (text and (' ' .. text) or ''))
    -- Count the ticks of play: the road to play may itself take longer than three seconds.
    if key == 'OnGameStart' then ticks = 0 end
end

function timeSecondSignal()
    ticks = ticks + 1
    if ticks <= 3 then Debugger.Log('lua demo: tick ' .. ticks) end
end

function userDataPropKeys()
    return {[demo.propList] = true}
end

function battleSignalCallBacks()
    return {DemoBattleCallBack_42 = true}
end

-- The demo story map's squad: Liang (101) in the squad of formation 1, Mei (102) a fixed
-- member (bit 9), the demo's other heroes free, more than the window's row shows at once;
-- at most three heroes on map 1.
function storyHerosSignalCallBack()
    return {'101,' .. (102 + 512) .. ',103,104,105,106,107,108,201,202,203', 1 + 101 * 16, 1, 3}
end
