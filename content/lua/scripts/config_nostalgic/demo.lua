return {edition = 'nostalgic', propList = 'LuaDemoProps'}
