-- The short agreement notice: the login button pressed before the agreement box is ticked.
-- Agreeing ticks the box on the login view; the link opens the whole agreement.
local ScriptWindow = require('ui/login/ScriptWindow')
local kMenuId = 188
local kAgreementMenuId = 187

return ScriptWindow.New(
    {{'Title', 1880}, {'Body', 1881}, {'Link', 1882}, {'AgreeButton/Label', 1883}, {'CancelButton/Label', 1884}},
    {{'Link', ScriptWindow.Opens(kAgreementMenuId)},
     {'AgreeButton', function()
         VekHostAPI.UpdateLoginCheckBox()
         VekHostAPI.CloseMenu(kMenuId)
     end},
     {'CancelButton', ScriptWindow.Closes(kMenuId)}})
