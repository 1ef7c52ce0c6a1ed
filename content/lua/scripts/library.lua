-- The library module lives in the scripts only: the client has no handler for its
-- messages, the scripts claim them and decode the raw bodies with the schemas.
local demo = require('config/demo')

local library = {keys = {S_Library_LoginInfo_0x1000 = true}, handlers = {}}

library.handlers.S_Library_LoginInfo_0x1000 = function(body, length)
    local info, why = pb.decode('Vek.Core.PB.S_Library_LoginInfo_0x1000', body)
    if not info then
        Debugger.LogError('lua demo: ' .. why)
        return
    end
    local counts = info.trainCount or {}
    Debugger.Log('lua demo: library page ' .. info.pageId .. ', train counts ' .. table.concat(counts, ',') ..
                 ' (' .. length .. ' bytes)')
    LuaPropsBridge.ChangeUserDataProps(demo.propList, table.concat(counts, ','))
end

return library
