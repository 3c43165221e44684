// Behaviours that want to hear about 2D trigger contacts implement this.
#pragma once

namespace engine {

class Collider2D;

/// Called on every behaviour of both entities of a pair, once when a trigger collider starts
/// touching another collider and once when they part (including when one is disabled or its entity
/// deactivated). A collider destroyed meanwhile is not reported to the other side. Callbacks run
/// in the fixed step, after physics has settled the contacts; an exception thrown from one is
/// logged and the rest still run.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

}  // namespace engine
