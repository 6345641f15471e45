#pragma once
// The window's design: every control and menu item under its design name, with its geometry at
// 120 pixels per inch, its designed text, visibility and check mark, in the order of creation
// (which is also the stacking and tab order). Texts that a language routine writes are left
// out here (nullptr); every other text is UTF-8.
#include <QRect>

#include <array>
#include <vector>

namespace qorwin::design {

enum class Kind { ListBox, HeaderBar, Edit, StaticText, CheckBox, GroupBox, RichEdit, Button };

struct Control {
    const char *name;
    Kind kind;
    QRect geometry; // left, top, width, height; a header bar is a top bar and uses top, height
    const char *text;
    bool shown;
    bool checked;
};

// The main window's controls, in the order of creation; positions within the client area.
extern const std::array<Control, 25> MainControls;
// The help panel's controls (inside HelpBox), in the order of creation and tabbing.
extern const std::array<Control, 4> HelpPanelControls;

// The section widths of the header bars HC1, HC2 and HC3.
extern const std::array<std::vector<int>, 3> HeaderSections;

// The help panel's fonts: character heights in the design's pixels (the window font has 13).
inline constexpr int HelpCaptionFontHeight = 15;
inline constexpr int HelpTextFontHeight = 17;

enum class MenuKind { Submenu, Item, CheckItem, Separator, ExportItems };

struct MenuItem {
    const char *name;
    const char *parent; // nullptr: an entry of the menu bar
    MenuKind kind;
    const char *caption;
    bool checked;
};

// The main menu in the order of its entries. ExportItems stands for the nine export items,
// which take their names and captions from the export format table.
extern const std::array<MenuItem, 16> MainMenu;

// Keys that choose a menu item beside the access keys of its menu, in Qt's portable key text.
struct MenuShortcut {
    const char *item;
    const char *keys;
};
extern const std::array<MenuShortcut, 3> MenuShortcuts;

} // namespace qorwin::design
