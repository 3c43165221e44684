# Glow drawing's pictures: the sets whose game is "glow" (pictures/sets.json), each picture's
# coloured thumbnail as the default sprite "<Glow category>_<n>"
# (Assets/Sprites/GlowThumbnails/GlowAnimal_3.png) and one tab picture per category,
# "Thumbnail_<Glow category>", a neon drawing on a night tile, in
# Assets/SpriteAtlas/GlowTabs.spriteatlas. The game draws a picture's line art (Line.png) as the
# glowing trace.
include(${ZORBEL_ASSETS_DIR}/pictures/games.cmake)
zorbel_picture_game(GAME glow TAB_DIR lab/glowpictures ATLAS GlowTabs THUMBNAILS GlowThumbnails)
