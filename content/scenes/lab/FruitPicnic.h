// content/scenes/lab/FruitPicnic.h
// The "Drag and Drop" lab game's rules: fruit is sorted by colour into the picnic baskets. It
// listens to Draggable's event beside the toolkit's DraggableHandler, which lifts each fruit for
// its drag and puts it back in its place at the end; what a drop achieves is decided here.
//
// - A fruit dropped on its own basket stays there (it flies from the drop point into the basket,
//   with a sparkle and a happy sound) and takes no more touches; any other drop leaves it where
//   the handler put it back, with a wobble and a soft sound.
// - The placement is made in the frame's update, after the event system's dispatch, so it does
//   not hang on whether this listener hears the end of the drag before or after the handler.
// - The ladybug sticker is a DraggerOnAnyWhere element, which the handler ignores: it is moved
//   here, keeping the finger's hold on it, and stays wherever it is let go, inside the screen.
//   While a fruit is carried the sticker lets drops through to what lies under it.
// - A tap on a basket makes it hop.
// - When every fruit is in its basket the round is won: three stars and a "Play again" button,
//   which puts the fruit back on the tray in a new order.
#pragma once
#include <memory>
#include <vector>
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Fresh.h"
#include "engine/core/Ref.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "toolkit/dragdrop/Draggable.h"

namespace content::lab {

class FruitPicnic : public engine::Behaviour {
public:
    struct Fruit {
        engine::Ref<engine::Entity> item;
        /// Index into baskets.
        int basket = 0;
    };
    struct Basket {
        /// The drop target: the basket's image, with a Draggable.
        engine::Ref<engine::Entity> target;
        /// Where fruit in it sit, drawn behind the basket's front.
        engine::Ref<engine::Transform> contents;
    };

    // from the scene content
    std::vector<Basket> baskets;
    std::vector<Fruit> fruit;
    engine::Ref<engine::Entity> sticker;
    engine::Ref<engine::Text> counter;
    engine::Ref<engine::Entity> donePanel;
    std::vector<engine::Ref<engine::Transform>> doneStars;
    engine::Ref<engine::Button> playAgain;
    engine::Ref<engine::AudioSource> audio;
    engine::SpritePtr sparkle;
    std::shared_ptr<engine::AudioClip> pickSound, rightSound, wrongSound, tapSound, stickerSound, winSound;

    int placed() const { return _placed; }
    bool won() const { return _placed == static_cast<int>(fruit.size()) && !fruit.empty(); }
    void PlayAgain();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Place {
        engine::Ref<engine::Transform> parent;
        engine::Vector3 local;
        int sibling = 0;
    };
    struct Landing {
        int fruit = 0;
        engine::Vector3 at;
    };

    void OnDraggable(engine::Entity* element, Tervane::Draggable::DragObjectType type,
                     Tervane::Draggable::DragBehaviour behaviour, engine::PointerEventData& e);
    void MoveSticker(Tervane::Draggable::DragBehaviour behaviour, const engine::PointerEventData& e);
    void StickerBlocks(bool block);
    void Land(const Landing& landing);
    void Sparkle(engine::Transform* at);
    void ShowCounter();
    void Win();
    void Play(const std::shared_ptr<engine::AudioClip>& clip);
    int FruitIndex(const engine::Entity* e) const;
    int BasketIndex(const engine::Entity* e) const;

    engine::Fresh<engine::Subscription> _subscription;
    engine::Fresh<std::vector<Place>> _starts;
    engine::Fresh<std::vector<bool>> _inBasket;
    engine::Fresh<std::vector<int>> _perBasket;
    engine::Fresh<std::vector<Landing>> _landings;
    engine::Fresh<engine::Vector3> _stickerHold;
    engine::Fresh<int> _placed{0};
};

}  // namespace content::lab
