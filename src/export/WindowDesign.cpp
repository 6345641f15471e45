/*
 * Holds the window's design tables, which TqorexpLayout.cpp walks in order to create, place and
 * name every control and menu item. Geometry is in 120-pixels-per-inch design units and is scaled
 * from the window font when it is applied. Later lookups find controls by the names given here, so
 * a name changed here must be changed in the lookups too.
 */
#include "export/WindowDesign.h"

namespace qorwin::design {

// Each row is name, kind, geometry, text, shown and checked. The three header bars have width 0
// and are stacked at tops 0, 33 and 65 with heights 33, 32 and 32, ending at 97, just above the
// captions at 108. Edit1, the four axis edits, StaticText1 to StaticText4 and HelpBox start
// hidden. CheckBox1 is the only box that starts checked. HelpBox comes last, so it is created last
// and stacks above the controls it covers.
const std::array<Control, 25> MainControls{{
    {"ListBox1", Kind::ListBox, {41, 140, 224, 432}, nullptr, true, false},
    {"ListBox2", Kind::ListBox, {297, 140, 224, 432}, nullptr, true, false},
    {"ListBox3", Kind::ListBox, {553, 140, 224, 432}, nullptr, true, false},
    {"HC1", Kind::HeaderBar, {0, 0, 0, 33}, nullptr, true, false},
    {"HC2", Kind::HeaderBar, {0, 33, 0, 32}, nullptr, true, false},
    {"HC3", Kind::HeaderBar, {0, 65, 0, 32}, nullptr, true, false},
    {"Edit1", Kind::Edit, {49, 689, 90, 24}, "3,6", false, false},
    {"EditXMin", Kind::Edit, {286, 620, 119, 41}, "0", false, false},
    {"EditXmax", Kind::Edit, {286, 660, 119, 40}, "50000", false, false},
    {"EditYMin", Kind::Edit, {423, 620, 120, 41}, "0", false, false},
    {"EditYMax", Kind::Edit, {423, 660, 120, 40}, "120", false, false},
    {"StaticText1", Kind::StaticText, {286, 591, 119, 31}, "X-Achse", false, false},
    {"StaticText2", Kind::StaticText, {423, 591, 120, 31}, "Y-Achse", false, false},
    {"StaticText3", Kind::StaticText, {177, 620, 110, 41}, "Minimum", false, false},
    {"StaticText4", Kind::StaticText, {177, 660, 110, 40}, "Maximum", false, false},
    {"StaticText5", Kind::StaticText, {551, 581, 228, 31}, nullptr, true, false},
    {"CheckBox1", Kind::CheckBox, {551, 620, 228, 31}, nullptr, true, true},
    {"CheckBox2", Kind::CheckBox, {551, 660, 228, 40}, "Komma ( , )", true, false},
    {"Edit2", Kind::Edit, {39, 581, 74, 31}, " ", true, false},
    {"StaticText6", Kind::StaticText, {118, 581, 149, 31}, nullptr, true, false},
    {"StaticText7", Kind::StaticText, {79, 108, 149, 31}, nullptr, true, false},
    {"StaticText8", Kind::StaticText, {325, 108, 169, 31}, nullptr, true, false},
    {"StaticText9", Kind::StaticText, {571, 108, 188, 31}, nullptr, true, false},
    {"CheckBox3", Kind::CheckBox, {296, 584, 225, 25}, nullptr, true, false},
    {"HelpBox", Kind::GroupBox, {32, 24, 769, 545}, nullptr, false, false},
}};

// Positions are inside HelpBox. Creation order is RichEdit1, SuBtn, Button2, HiBtnEngl, but from
// left to right the buttons stand as SuBtn (168), HiBtnEngl (320) and Button2 (464), so tabbing
// does not follow the screen.
const std::array<Control, 4> HelpPanelControls{{
    {"RichEdit1", Kind::RichEdit, {24, 88, 729, 353}, nullptr, true, false},
    {"SuBtn", Kind::Button, {168, 40, 105, 33}, nullptr, true, false},
    {"Button2", Kind::Button, {464, 40, 137, 33}, nullptr, true, false},
    {"HiBtnEngl", Kind::Button, {320, 40, 89, 33}, "&English", true, false},
}};

// Matched by position to the HeaderBar rows of MainControls: the first row goes to HC1, the second
// to HC2, the third to HC3. Each row adds up to 750 design pixels.
const std::array<std::vector<int>, 3> HeaderSections{{
    {200, 300, 250},
    {250, 200, 300},
    {500, 250},
}};

// Each item's parent must come earlier as a Submenu, because parents are looked up among the menus
// built so far. The ExportItems row with an empty name expands into the export actions, so the
// separator N1 follows them. Deutsch1 starts checked.
const std::array<MenuItem, 16> MainMenu{{
    {"Datei1", nullptr, MenuKind::Submenu, nullptr, false},
    {"QORDateiffnen1", "Datei1", MenuKind::Item, nullptr, false},
    {"DatenExport1", "Datei1", MenuKind::Submenu, nullptr, false},
    {"", "DatenExport1", MenuKind::ExportItems, nullptr, false},
    {"N1", "DatenExport1", MenuKind::Separator, nullptr, false},
    {"HPGLplt1", "Datei1", MenuKind::Item, "&HPGL-Plot (*.plt)", false},
    {"Kurven1", "Datei1", MenuKind::Item, nullptr, false},
    {"Programmbeenden1", "Datei1", MenuKind::Item, nullptr, false},
    {"Bearbeiten1", nullptr, MenuKind::Submenu, nullptr, false},
    {"dtnk", "Bearbeiten1", MenuKind::CheckItem, nullptr, false},
    {"N2", "Bearbeiten1", MenuKind::Separator, nullptr, false},
    {"English1", "Bearbeiten1", MenuKind::CheckItem, "&English", false},
    {"Deutsch1", "Bearbeiten1", MenuKind::CheckItem, "&Deutsch", true},
    {"Hilfe1", nullptr, MenuKind::Submenu, nullptr, false},
    {"Hi_Arb", "Hilfe1", MenuKind::Item, nullptr, false},
    {"Hi_abt", "Hilfe1", MenuKind::Item, "&Info", false},
}};

// Each item must name an action built from MainMenu, since the lookup asserts that it exists.
const std::array<MenuShortcut, 3> MenuShortcuts{{
    {"QORDateiffnen1", "Ctrl+O"},
    {"Programmbeenden1", "Ctrl+Q"},
    {"Hi_Arb", "F1"},
}};

} // namespace qorwin::design
