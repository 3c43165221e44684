// app/foundation/pointer/ClickHandler.cpp
#include "app/foundation/pointer/ClickHandler.h"
#include "engine/core/Entity.h"

namespace AppShell {

void ClickHandler::OnCreated() { _collider2D = entity()->GetComponent<engine::Collider2D>(); }

// Needs OnCreated to have run and found a collider on this same entity, because the reference is
// used here without a test.
void ClickHandler::EnableClick() { _collider2D->SetEnabled(true); }

void ClickHandler::DisableClick() { _collider2D->SetEnabled(false); }

void ClickHandler::OnPointerClick(engine::PointerEventData&) { OnClick.Raise(entity()); }

}  // namespace AppShell
