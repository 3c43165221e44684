// coloring/color_by_number/ColorStopper.h
//
// A trigger box under a copy-and-color activity; it reacts to no contact.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace _Wombrel::ColorByNumber::Scripts {
class CopyandColorActivity;
}

namespace CopyandColor::Scripts {

class ColorStopper : public engine::Behaviour {
public:
    static constexpr const char* TutorialForColorByNumberGame = "TutorialForColorByNumberGame";

    int count = 0;

    _Wombrel::ColorByNumber::Scripts::CopyandColorActivity* Activity() const { return _colorByNumberActivity.get(); }

protected:
    void OnFirstFrame() override;

private:
    engine::Ref<_Wombrel::ColorByNumber::Scripts::CopyandColorActivity> _colorByNumberActivity;
};

}  // namespace CopyandColor::Scripts
