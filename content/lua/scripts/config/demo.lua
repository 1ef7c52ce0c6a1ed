return {edition = 'classic', propList = 'LuaDemoProps'}
