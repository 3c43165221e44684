// content/scenes/lab/FruitPicnic.cpp
#include "content/scenes/lab/FruitPicnic.h"
#include <algorithm>
#include <cmath>
#include <numbers>
#include "content/scenes/SceneKit.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Application.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace content::lab {

using engine::Vector3;
using Type = Tervane::Draggable::DragObjectType;
using Drag = Tervane::Draggable::DragBehaviour;

namespace {
constexpr float LiftScale = 1.15f;
constexpr float InBasketScale = 0.8f;
constexpr float FlySeconds = 0.35f;
// Two fruit side by side in a basket, peeking over its rim; a third would sit on top of them.
constexpr float SlotPitch = 140, SlotY = 115, SlotRise = 40;
constexpr int Sparkles = 8;
constexpr float SparkleReach = 230, SparkleSeconds = 0.7f;
constexpr float StarDelay = 0.25f;

// Wobbles and hops turn and scale, never move: the handler keeps the place a drag starts from.
void Rest(engine::Transform* t) {
    // Running tweens go first, or their next step would write over the scale and rotation reset
    // here.
    engine::TweenManager::Kill(t);
    t->SetLocalScale(Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
}

void Wobble(engine::Transform* t) {
    Rest(t);
    // Built from a getter and a setter, this tween does not know its transform; SetTarget ties it
    // to t so that the Kill in Rest can find it.
    engine::Tweens::Punch([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                          {0, 0, 16}, 0.5f, 8, 0.6f)
        ->SetTarget(t);
}

void Hop(engine::Transform* t) {
    Rest(t);
    engine::Tweens::PunchScale(t, {0.14f, 0.14f, 0}, 0.4f, 6, 0.5f);
}

// Both switches matter: the Draggable stops the fruit being picked up again, and the raycast
// target stops its image from catching touches meant for the basket behind it.
void TakeTouches(engine::Entity* item, bool take) {
    if (auto* d = item->GetComponent<Tervane::Draggable>()) d->SetEnabled(take);
    if (auto* img = item->GetComponent<engine::Image>()) img->raycastTarget = take;
}
}  // namespace

void FruitPicnic::OnEnabled() {
    engine::Ref<FruitPicnic> self = this;
    // The event carries drags of any draggable, so OnDraggable sorts them by element and ignores
    // those that are not its own.
    _subscription = Tervane::Draggable::OnDraggableEvent.Add(
        [self](engine::Entity* element, Type type, Drag behaviour, engine::PointerEventData& e) {
            if (self) self->OnDraggable(element, type, behaviour, e);
        });
}

void FruitPicnic::OnDisabled() { _subscription.Remove(); }

void FruitPicnic::OnFirstFrame() {
    // Kept index for index with fruit: a missing item still gets an empty Place, so _starts[i]
    // belongs to fruit[i].
    _starts.clear();
    for (const Fruit& f : fruit) {
        engine::Transform* t = f.item ? f.item->transform() : nullptr;
        _starts.push_back(t ? Place{t->parent(), t->localPosition(), t->GetSiblingIndex()} : Place{});
    }
    _inBasket.assign(fruit.size(), false);
    _perBasket.assign(baskets.size(), 0);
    if (donePanel) donePanel->SetActive(false);
    ShowCounter();
}

void FruitPicnic::OnFrame() {
    // Drops heard during this frame's dispatch; the handler has put their fruit back by now.
    std::vector<Landing> landings;
    // Swapping empties the member before any fruit lands, so each queued drop is handled once.
    landings.swap(_landings);
    for (const Landing& l : landings) Land(l);
}

int FruitPicnic::FruitIndex(const engine::Entity* e) const {
    // The test of e keeps a null element from matching a slot whose item is missing.
    for (size_t i = 0; i < fruit.size(); ++i)
        if (e && fruit[i].item.get() == e) return static_cast<int>(i);
    return -1;
}

int FruitPicnic::BasketIndex(const engine::Entity* e) const {
    for (size_t i = 0; i < baskets.size(); ++i)
        if (e && baskets[i].target.get() == e) return static_cast<int>(i);
    return -1;
}

void FruitPicnic::OnDraggable(engine::Entity* element, Type type, Drag behaviour, engine::PointerEventData& e) {
    if (type == Type::DraggerOnAnyWhere) {
        if (sticker && element == sticker.get()) MoveSticker(behaviour, e);
        return;
    }
    // Until the first frame has filled _starts the size test fails, which also guards _inBasket,
    // as it is sized in the same place.
    if (const int f = FruitIndex(element); f >= 0 && static_cast<size_t>(f) < _starts.size()) {
        engine::Transform* t = element->transform();
        if (behaviour == Drag::OnBeginDrag) {
            // A sticker parked on a basket must not catch the fruit meant for it.
            StickerBlocks(false);
            Rest(t);
            engine::Tweens::Scale(t, LiftScale, 0.12f);
            Play(pickSound);
        } else if (behaviour == Drag::OnEndDrag) {
            StickerBlocks(true);
            Rest(t);
            // A right drop is heard before the end of its drag but lands in OnFrame, so _inBasket
            // still reads false here. Without a look at the queue, a fruit let go over its own
            // basket would wobble and play the wrong sound.
            const bool landing =
                std::any_of(_landings.begin(), _landings.end(), [f](const Landing& l) { return l.fruit == f; });
            if (!landing && !_inBasket[size_t(f)]) {
                Play(wrongSound);
                Wobble(t);
            }
        }
        return;
    }
    const int b = BasketIndex(element);
    if (b < 0) return;
    if (behaviour == Drag::OnDrop) {
        const int d = FruitIndex(e.pointerDrag.get());
        // A drop on another basket is passed over without a sound; the fruit's own OnEndDrag,
        // finding no landing queued, gives the wrong answer's wobble.
        if (d < 0 || _inBasket[size_t(d)] || fruit[size_t(d)].basket != b) return;
        if (std::none_of(_landings.begin(), _landings.end(), [d](const Landing& l) { return l.fruit == d; }))
            _landings.push_back({d, {e.position.x, e.position.y, 0}});
    } else if (behaviour == Drag::OnPointerClickHandler) {
        Hop(element->transform());
        Play(tapSound);
    }
}

// OnDraggable pairs false at the start of a fruit's drag with true at its end; the group is added
// to the sticker on first use.
void FruitPicnic::StickerBlocks(bool block) {
    if (sticker) sticker->GetOrAddComponent<engine::CanvasGroup>()->blocksRaycasts = block;
}

void FruitPicnic::MoveSticker(Drag behaviour, const engine::PointerEventData& e) {
    engine::Transform* t = sticker->transform();
    const Vector3 pointer(e.position.x, e.position.y, 0);
    switch (behaviour) {
        case Drag::OnBeginDrag:
            // Held where the finger took it, not snapped to its middle.
            _stickerHold = t->position() - Vector3(e.pressPosition.x, e.pressPosition.y, 0);
            t->SetAsLastSibling();
            Rest(t);
            engine::Tweens::Scale(t, LiftScale, 0.12f);
            Play(pickSound);
            break;
        case Drag::OnDrag: {
            // With the sticker at (500, 400) and the press at (520, 390) the hold is (-20, 10), so
            // a pointer at (600, 300) puts it at (580, 310).
            Vector3 to = pointer + _stickerHold.value();
            // The clamp holds the sticker's position, not its edges, so part of it may hang over
            // the side of the screen.
            to.x = std::clamp(to.x, 0.0f, static_cast<float>(engine::Screen::width));
            to.y = std::clamp(to.y, 0.0f, static_cast<float>(engine::Screen::height));
            t->SetPosition(to);
            break;
        }
        case Drag::OnEndDrag:
            Rest(t);
            // Rest has just set the scale to 1; it is lifted again so the tween has something to
            // shrink from.
            t->SetLocalScale({LiftScale, LiftScale, 1});
            engine::Tweens::Scale(t, 1.0f, 0.25f)->SetEase(engine::Ease::OutBack);
            Play(stickerSound);
            break;
        default:
            break;
    }
}

void FruitPicnic::Land(const Landing& l) {
    const Fruit& f = fruit[size_t(l.fruit)];
    engine::Entity* item = f.item.get();
    if (!item || _inBasket[size_t(l.fruit)]) return;
    // The index is good because OnDraggable queues a landing only when the fruit's basket equals
    // one found by BasketIndex.
    const Basket& basket = baskets[size_t(f.basket)];
    if (!basket.contents) return;
    engine::Transform* t = item->transform();
    Rest(t);
    // The parent changes before the position, so the local move below starts at the drop point as
    // seen from the basket's contents.
    t->SetParent(basket.contents.get(), true);
    t->SetPosition(l.at);   // from where it was let go
    // Slots fill left, right, then a row higher: 0 gives (-70, 115), 1 gives (70, 115) and 2 gives
    // (-70, 155).
    const int slot = _perBasket[size_t(f.basket)]++;
    const Vector3 to(SlotPitch * (static_cast<float>(slot % 2) - 0.5f), SlotY + SlotRise * static_cast<float>(slot / 2), 0);
    t->SetLocalScale({LiftScale, LiftScale, 1});
    engine::Tweens::LocalMove(t, to, FlySeconds)->SetEase(engine::Ease::OutBack);
    engine::Tweens::Scale(t, InBasketScale, FlySeconds);
    TakeTouches(item, false);
    _inBasket[size_t(l.fruit)] = true;
    ++_placed;
    Play(rightSound);
    if (basket.target) {
        Hop(basket.target->transform());
        Sparkle(basket.target->transform());
    }
    ShowCounter();
    if (won()) Win();
}

void FruitPicnic::Sparkle(engine::Transform* at) {
    for (int i = 0; i < Sparkles; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Sparkles;
        engine::Image* s = kit::MakeImage(at, "Sparkle", sparkle, kit::Centre, {0, 60}, {80, 80});
        engine::Transform* st = s->transform();
        st->SetLocalScale({0.3f, 0.3f, 1});
        // The sparkles end on a flattened ring, 45 degrees apart: i = 2 points straight up and
        // stops at (0, 60 + 161), where 161 is 230 * 0.7.
        const Vector3 out(std::cos(a) * SparkleReach, 60 + std::sin(a) * SparkleReach * 0.7f, 0);
        engine::Tweens::LocalMove(st, out, SparkleSeconds);
        engine::Tweens::Scale(st, 1.1f, SparkleSeconds * 0.5f);
        // The fade waits 0.35 s and takes 0.35 s, ending with the move at 0.7 s; the entity goes
        // at 0.8 s, after its tweens are done.
        engine::Tweens::Fade(s, 0, SparkleSeconds * 0.5f)->SetDelay(SparkleSeconds * 0.5f);
        engine::Destroy(s->entity(), SparkleSeconds + 0.1f);
    }
}

void FruitPicnic::ShowCounter() {
    if (counter) counter->text = std::to_string(_placed) + " / " + std::to_string(fruit.size());
    // At zero the counter stays still, so neither the first frame nor a new round makes it hop.
    if (counter && _placed > 0) Hop(counter->transform());
}

void FruitPicnic::Win() {
    Play(winSound);
    if (!donePanel) return;
    donePanel->SetActive(true);
    engine::Transform* panel = donePanel->transform();
    Rest(panel);
    panel->SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Scale(panel, 1.0f, 0.4f)->SetEase(engine::Ease::OutBack);
    for (size_t i = 0; i < doneStars.size(); ++i) {
        engine::Transform* star = doneStars[i].get();
        if (!star) continue;
        // A star may still be growing or waiting from an earlier win; its old tween must not run
        // against the new one. Delays go 0.3, 0.55, 0.8 s and so on.
        engine::TweenManager::Kill(star);
        star->SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(star, 1.0f, 0.4f)->SetEase(engine::Ease::OutBack)->SetDelay(0.3f + StarDelay * float(i));
    }
}

void FruitPicnic::PlayAgain() {
    if (donePanel) donePanel->SetActive(false);
    // The tray's fruit swap places, so each round starts in a new order.
    std::vector<size_t> tray;
    for (size_t i = 0; i < fruit.size() && i < _starts.size(); ++i) {
        // Fruit of another drag type, or without a Draggable, stays out of the shuffle and returns
        // to its own place.
        auto* d = fruit[i].item ? fruit[i].item->GetComponent<Tervane::Draggable>() : nullptr;
        if (d && d->_DragType == Type::ScrollUI) tray.push_back(i);
    }
    // Slot k - 1 swaps with one of the first k, itself included, so j must stay below k: Range has
    // to leave out its upper end.
    for (size_t k = tray.size(); k > 1; --k) {
        const size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(k)));
        // Just the local positions trade places, not parents or sibling indices. The change stays
        // in _starts, so the next round shuffles from this order.
        std::swap(_starts[tray[k - 1]].local, _starts[tray[j]].local);
    }
    for (size_t i = 0; i < fruit.size() && i < _starts.size(); ++i) {
        engine::Entity* item = fruit[i].item.get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        // Ends a flight into a basket that is still under way, which would otherwise pull the
        // fruit off the place set below.
        Rest(t);
        t->SetParent(_starts[i].parent.get(), false);
        if (_starts[i].parent) t->SetSiblingIndex(_starts[i].sibling);
        t->SetLocalPosition(_starts[i].local);
        TakeTouches(item, true);
    }
    _inBasket.assign(fruit.size(), false);
    _perBasket.assign(baskets.size(), 0);
    // A drop still waiting belongs to the old round and would land in the new one.
    _landings.clear();
    // Zeroed before ShowCounter, which reads it for both the text and the hop.
    _placed = 0;
    ShowCounter();
    Play(tapSound);
}

void FruitPicnic::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (audio && clip && audio->isActiveAndEnabled()) audio->PlayOneShot(clip);
}

}  // namespace content::lab
