#pragma once
// What the window program sets on its application object before it makes the window.
class QApplication;

namespace qorwin {

// The desktop entry's and the icon's name.
inline constexpr const char *ApplicationId = "de.yav.Qorexport";

// The version, the desktop entry the windows belong to and the icon of every window.
void SetUpApplication(QApplication &application);

} // namespace qorwin
