// app/framework/PlatformSpecificObject.cpp
#include "app/framework/PlatformSpecificObject.h"

namespace VazeDuzOzadiv {

void PlatformSpecificObject::OnCreated() { UpdateState(); }

// Only the Android flag counts here; the iOS and Amazon flags belong to builds we do not make.
void PlatformSpecificObject::UpdateState() { entity()->SetActive(showOnAndroid); }

}  // namespace VazeDuzOzadiv
