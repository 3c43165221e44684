#include "engine/paint/PaintManager.h"

#include "engine/gfx/scene/SpriteRenderer.h"

namespace engine {

Brush& SharedBrush() {
    static Brush b;
    return b;
}
const TexturePtr& DefaultBrushTexture() {
    static TexturePtr t = Texture2D::Create(64, 64, TextureFormat::RGBA32, false);
    return t;
}

void PaintTools::FillWithColor(Color) {}
void PaintTools::DrawGradient(Vector2, Vector2, Color, Color) {}

bool PaintManager::Init() { return false; }
PaintTools& PaintManager::tools() {
    if (!_tools) _tools = std::make_unique<PaintTools>();
    return *_tools;
}
PaintObject& PaintManager::paintObject() {
    if (!_object) _object = std::make_unique<PaintObject>(*this);
    return *_object;
}
UndoStates& PaintManager::undo() {
    static PaintLayer none(1, 1, nullptr, nullptr);
    return _layer ? _layer->undo() : none.undo();
}
std::vector<Color32> PaintManager::ReadPixels() const { return {}; }
int PaintManager::width() const { return 0; }
int PaintManager::height() const { return 0; }
SpriteRenderer* PaintManager::renderer() const { return nullptr; }
bool PaintManager::ScreenToTexel(Vector2, Vector2&) const { return false; }
float PaintManager::SizeToTexels(float size) const { return size * _ppu.value(); }
std::vector<PaintManager*> PaintManager::All() { return {}; }
void PaintManager::OnCreated() {}
void PaintManager::OnFirstFrame() {}
void PaintManager::OnFrame() {}
void PaintManager::OnDestroyed() {}
void PaintManager::Show() {}

void PaintObject::Press(Vector2, int, float) {}
void PaintObject::Hold(Vector2, int, float) {}
void PaintObject::Release(int) {}
void PaintObject::FinishPainting() {}
void PaintObject::DrawPoint(Vector2, float, int) {}
void PaintObject::DrawPointTexel(Vector2, float) {}
void PaintObject::Dab(Vector2) {}
void PaintObject::StrokeTo(Vector2) {}
void PaintInput::Install() {}
void PaintInput::Feed() {}

PaintLayer::PaintLayer(int width, int height, const Texture2D*, std::shared_ptr<const Texture2D> mask)
    : _width(width), _height(height), _mask(std::move(mask)), _undo(*this) {}
Vector4 PaintLayer::textureST() const { return {1, 1, 0, 0}; }
bool PaintLayer::Stamp(const dab::Shape&, dab::Params) { return false; }
void PaintLayer::Fill(Color32) {}
void PaintLayer::Gradient(Vector2, Vector2, Color32, Color32) {}
std::vector<Color32> PaintLayer::ReadPixels() const { return {}; }
void PaintLayer::ReadPixels(Color32*) const {}
Color32 PaintLayer::At(int, int) const { return {}; }
RectInt PaintLayer::TileRect(int) const { return {}; }
void PaintLayer::CopyOut(RectInt, uint32_t*) const {}
void PaintLayer::CopyIn(RectInt, const uint32_t*) {}

bool UndoStates::Undo() { return false; }
bool UndoStates::Redo() { return false; }
void UndoStates::Clear() {}
size_t UndoStates::bytes() const { return 0; }
void UndoStates::BeforeWrite(RectInt) {}
bool UndoStates::Commit() { return false; }

}  // namespace engine
