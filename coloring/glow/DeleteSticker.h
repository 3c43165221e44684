// coloring/glow/DeleteSticker.h
#pragma once
#include <array>
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

/// The delete icon of the glow stickers: a press takes off the sticker pressed last, or, when that
/// one is gone, the newest sticker still on the picture. It works on the controller's one list of
/// live stickers, so the count never drifts from what is on screen.
class DeleteSticker : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static inline DeleteSticker* Instance = nullptr;

    std::array<engine::Ref<engine::Entity>, 6> stickerSlots;
    engine::Ref<engine::Entity> m_CurrentSticker;

    DeleteSticker() = default;

    void OnPointerClick(engine::PointerEventData& e) override;
    /// What a press does.
    void Press();
    void AddToSlots(engine::Entity* sticker);
    void RemoveFromSlots(engine::Entity* sticker);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};
