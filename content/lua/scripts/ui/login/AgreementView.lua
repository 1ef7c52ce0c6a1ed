-- The user agreement: the agreement's title and text, scrolled, and a close button. The
-- login view's agreement link and the system settings' user tab open it.
local ScriptWindow = require('ui/login/ScriptWindow')
local kMenuId = 187

return ScriptWindow.New({{'Title', 1870}, {'Scroll/Content', 1871}, {'CloseButton/Label', 1252}},
                        {{'CloseButton', ScriptWindow.Closes(kMenuId)}})
