// app/framework/CommonSound.h
#pragma once

namespace VazeDuzOzadiv {

/// The app's shared sound effects; the numbers are fixed because screens store and pass them.
enum class CommonSound {
    PlayButtonClick = 0,
    ButtonClick = 1,
    PencilPick = 2,
    DropSticker = 3,
    RemoveSticker = 4,
    ColoringComplete = 5,
    Error = 6,
    CameraShutter = 7,
    VictorySound = 8,
    backButton = 9,
    FillBucket = 10,
};

}  // namespace VazeDuzOzadiv
