#pragma once
// The program's reverse-DNS application id (set once in the top CMakeLists):
// it names the desktop entry, the autostart entry, the icon and the AppStream file.

namespace lumeo {

inline constexpr char kApplicationId[] = LUMEO_APPLICATION_ID;

}  // namespace lumeo
