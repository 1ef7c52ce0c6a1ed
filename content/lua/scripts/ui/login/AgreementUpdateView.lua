-- The agreement-update notice: the data initialisation found a newer agreement than the one
-- the player agreed to, and the login view's box was cleared. The link opens the agreement.
local ScriptWindow = require('ui/login/ScriptWindow')
local kMenuId = 189
local kAgreementMenuId = 187

return ScriptWindow.New({{'Title', 1890}, {'Body', 1891}, {'Link', 1882}, {'OkButton/Label', 1892}},
                        {{'Link', ScriptWindow.Opens(kAgreementMenuId)}, {'OkButton', ScriptWindow.Closes(kMenuId)}})
