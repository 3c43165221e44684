// app/framework/BgSounds.h
#pragma once

namespace ZorbelColoring::MainApp::Scripts::Common {

/// Music tracks of the app's areas, named as their audio assets are.
struct BgSounds {
    static constexpr const char* MainBg = "ZorbelColoringBgMusic.mp3";
    static constexpr const char* Stickers = "Scene2_MainSelectionColor&Stickers.mp3";
    static constexpr const char* LTD = "BGmusicBakeryStickers.mp3";
    static constexpr const char* CBN = "BGmusicBakeryStickers.mp3";
    static constexpr const char* Decoration = "BGmusicBakeryStickers.mp3";
    static constexpr const char* GlowColoring = "BGmusicBakeryStickers.mp3";
};

}  // namespace ZorbelColoring::MainApp::Scripts::Common
