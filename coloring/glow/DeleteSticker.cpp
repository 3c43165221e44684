// coloring/glow/DeleteSticker.cpp
#include "coloring/glow/DeleteSticker.h"
#include "coloring/glow/GameSceneController.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

using ColoringGames::GameSceneController;

void DeleteSticker::OnCreated() {
    Instance = this;
    stickerSlots = {};
}

void DeleteSticker::OnDestroyed() {
    if (Instance == this) Instance = nullptr;
}

void DeleteSticker::OnPointerClick(engine::PointerEventData&) { Press(); }

void DeleteSticker::Press() {
    GameSceneController* game = GameSceneController::Instance;
    if (game) {
        // A sticker already marked for destruction counts as gone, so a second quick press moves
        // on to another one.
        engine::Entity* target = m_CurrentSticker && !m_CurrentSticker->IsDestroyPending() ? m_CurrentSticker.get() : nullptr;
        if (!target) {
            // Without a current sticker, the slots are searched from the last to the first, and
            // the controller's newest sticker is the final fallback.
            for (int i = int(stickerSlots.size()) - 1; i >= 0 && !target; --i)
                if (stickerSlots[size_t(i)] && !stickerSlots[size_t(i)]->IsDestroyPending()) target = stickerSlots[size_t(i)].get();
        }
        if (!target) target = game->NewestSticker();
        if (target) {
            engine::Log::Info("Deleted sticker " + target->name());
            // The slot goes first, while the sticker still has a name to match; RemoveSticker then
            // destroys it.
            RemoveFromSlots(target);
            game->RemoveSticker(target);
        }
        m_CurrentSticker = nullptr;
        game->PlayButton();
    }
}

// The sticker takes the first empty slot; when all six are filled it is not recorded here.
void DeleteSticker::AddToSlots(engine::Entity* sticker) {
    for (auto& slot : stickerSlots)
        if (!slot) {
            slot = sticker;
            return;
        }
}

void DeleteSticker::RemoveFromSlots(engine::Entity* sticker) {
    if (!sticker) return;
    // Clears at most one slot, the highest one whose sticker has the same name.
    for (int i = int(stickerSlots.size()) - 1; i >= 0; --i)
        if (stickerSlots[size_t(i)] && stickerSlots[size_t(i)]->name() == sticker->name()) {
            engine::Log::Info(sticker->name() + "  :Delete");
            stickerSlots[size_t(i)] = nullptr;
            return;
        }
}
