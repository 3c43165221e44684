// content/templates/copy_color/CopyColorActivities.h
// The copy-and-color activities: templates "CopyColor<i>.prefab", each a coloured model picture
// to copy beside the same picture of the library with its parts numbered by colour, and a palette
// of numbered pencils in the picture's colours that slides in from the right.
#pragma once
#include <string>
#include <vector>

namespace content::templates {

/// The library pictures the activities are made of, in play order: few parts (4 to 10) each.
inline constexpr const char* CopyColorPictures[] = {"Foods_4", "Underwater_2", "Nature_18", "BabyZorbel_17"};

/// "CopyColor<index>.prefab".
std::string CopyColorKey(int index);
/// Every activity's key, in play order.
std::vector<std::string> CopyColorKeys();

void RegisterCopyColorActivities();

}  // namespace content::templates
