// Held / went-down / went-up flags for a fixed set of buttons or keys.
#pragma once
#include <vector>

namespace engine {

class ButtonStates {
public:
    explicit ButtonStates(int count) : _held(count), _down(count), _up(count) {}

    /// Clears the one-frame flags; held buttons stay held.
    void NewFrame() {
        _down.assign(_down.size(), false);
        _up.assign(_up.size(), false);
    }
    // A press and a release inside one frame leave both flags set, so neither is lost.
    void Press(int i) {
        if (!Valid(i) || _held[i]) return;
        _held[i] = true;
        _down[i] = true;
    }
    void Release(int i) {
        if (!Valid(i) || !_held[i]) return;
        _held[i] = false;
        _up[i] = true;
    }
    bool Held(int i) const { return Valid(i) && _held[i]; }
    bool Down(int i) const { return Valid(i) && _down[i]; }
    bool Up(int i) const { return Valid(i) && _up[i]; }
    bool AnyHeld() const { return Any(_held); }
    bool AnyDown() const { return Any(_down); }
    int Count() const { return static_cast<int>(_held.size()); }
    void Reset() {
        _held.assign(_held.size(), false);
        NewFrame();
    }

private:
    bool Valid(int i) const { return i >= 0 && i < Count(); }
    static bool Any(const std::vector<bool>& v) {
        for (bool b : v)
            if (b) return true;
        return false;
    }

    std::vector<bool> _held, _down, _up;
};

}  // namespace engine
