#include "window/WindowDesign.h"

#include "window/HelpPanel.h"
#include "window/Tqorexp.h"

namespace qorwin {

using design::Kind;
using design::MenuKind;

// Each row on a line, its member and handler on the next.
// clang-format off
std::span<const design::Control<Tqorexp>> WindowDesign::MainControls() {
    static const design::Control<Tqorexp> rows[]{
        {"ListBox1", Kind::ListBox, {41, 140, 224, 432}, nullptr, true, false,
         &Tqorexp::ListBox1},
        {"ListBox2", Kind::ListBox, {297, 140, 224, 432}, nullptr, true, false,
         &Tqorexp::ListBox2},
        {"ListBox3", Kind::ListBox, {553, 140, 224, 432}, nullptr, true, false,
         &Tqorexp::ListBox3},
        {"HC1", Kind::HeaderBar, {0, 0, 0, 33}, nullptr, true, false,
         &Tqorexp::HC1},
        {"HC2", Kind::HeaderBar, {0, 33, 0, 32}, nullptr, true, false,
         &Tqorexp::HC2},
        {"HC3", Kind::HeaderBar, {0, 65, 0, 32}, nullptr, true, false,
         &Tqorexp::HC3},
        {"Edit1", Kind::Edit, {49, 689, 90, 24}, "3,6", false, false,
         &Tqorexp::Edit1},
        {"EditXMin", Kind::Edit, {286, 620, 119, 41}, "0", false, false,
         &Tqorexp::EditXMin},
        {"EditXmax", Kind::Edit, {286, 660, 119, 40}, "50000", false, false,
         &Tqorexp::EditXmax},
        {"EditYMin", Kind::Edit, {423, 620, 120, 41}, "0", false, false,
         &Tqorexp::EditYMin},
        {"EditYMax", Kind::Edit, {423, 660, 120, 40}, "120", false, false,
         &Tqorexp::EditYMax},
        {"StaticText1", Kind::StaticText, {286, 591, 119, 31}, "X-Achse", false, false},
        {"StaticText2", Kind::StaticText, {423, 591, 120, 31}, "Y-Achse", false, false},
        {"StaticText3", Kind::StaticText, {177, 620, 110, 41}, "Minimum", false, false},
        {"StaticText4", Kind::StaticText, {177, 660, 110, 40}, "Maximum", false, false},
        {"StaticText5", Kind::StaticText, {551, 581, 228, 31}, nullptr, true, false,
         &Tqorexp::StaticText5},
        {"CheckBox1", Kind::CheckBox, {551, 620, 228, 31}, nullptr, true, true,
         &Tqorexp::CheckBox1, &Tqorexp::cb1wahr},
        {"CheckBox2", Kind::CheckBox, {551, 660, 228, 40}, "Komma ( , )", true, false,
         &Tqorexp::CheckBox2, &Tqorexp::cb2wahr},
        {"Edit2", Kind::Edit, {39, 581, 74, 31}, " ", true, false,
         &Tqorexp::Edit2},
        {"StaticText6", Kind::StaticText, {118, 581, 149, 31}, nullptr, true, false,
         &Tqorexp::StaticText6},
        {"StaticText7", Kind::StaticText, {79, 108, 149, 31}, nullptr, true, false,
         &Tqorexp::StaticText7},
        {"StaticText8", Kind::StaticText, {325, 108, 169, 31}, nullptr, true, false,
         &Tqorexp::StaticText8},
        {"StaticText9", Kind::StaticText, {571, 108, 188, 31}, nullptr, true, false,
         &Tqorexp::StaticText9},
        {"CheckBox3", Kind::CheckBox, {296, 584, 225, 25}, nullptr, true, false,
         &Tqorexp::CheckBox3, &Tqorexp::CheckBox3MouseUp},
        {"HelpBox", Kind::HelpPanel, {32, 24, 769, 545}, nullptr, false, false,
         &Tqorexp::HelpBox},
    };
    return rows;
}

std::span<const design::Control<HelpPanel>> WindowDesign::HelpPanelControls() {
    static const design::Control<HelpPanel> rows[]{
        {"RichEdit1", Kind::RichEdit, {24, 88, 729, 353}, nullptr, true, false,
         &HelpPanel::RichEdit1},
        {"SuBtn", Kind::Button, {168, 40, 105, 33}, nullptr, true, false,
         &HelpPanel::SuBtn, &Tqorexp::SuBtnClick},
        {"Button2", Kind::Button, {464, 40, 137, 33}, nullptr, true, false,
         &HelpPanel::Button2, &Tqorexp::Button2Click},
        {"HiBtnEngl", Kind::Button, {320, 40, 89, 33}, "&English", true, false,
         &HelpPanel::HiBtnEngl, &Tqorexp::HiBtnEnglClick},
    };
    return rows;
}
// clang-format on

const std::array<std::vector<int>, 3> WindowDesign::HeaderSections{{
    {200, 300, 250},
    {250, 200, 300},
    {500, 250},
}};

// clang-format off
std::span<const design::MenuItem> WindowDesign::MainMenu() {
    static const design::MenuItem rows[]{
        {"Datei1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &Tqorexp::Datei1},
        {"QORDateiffnen1", &Tqorexp::Datei1, MenuKind::Item, nullptr, false, "Ctrl+O",
         &Tqorexp::QORDateiffnen1, &Tqorexp::QORDateiffnen1Click},
        {"DatenExport1", &Tqorexp::Datei1, MenuKind::Submenu, nullptr, false, nullptr,
         &Tqorexp::DatenExport1},
        {"", &Tqorexp::DatenExport1, MenuKind::ExportItems, nullptr, false, nullptr},
        {"N1", &Tqorexp::DatenExport1, MenuKind::Separator, nullptr, false, nullptr},
        {"HPGLplt1", &Tqorexp::Datei1, MenuKind::Item, "&HPGL-Plot (*.plt)", false, nullptr,
         {}, &Tqorexp::HPGLplt1Click},
        {"Kurven1", &Tqorexp::Datei1, MenuKind::Item, nullptr, false, nullptr,
         &Tqorexp::Kurven1, &Tqorexp::Kurven1Click},
        {"Programmbeenden1", &Tqorexp::Datei1, MenuKind::Item, nullptr, false, "Ctrl+Q",
         &Tqorexp::Programmbeenden1, &Tqorexp::Programmbeenden1Click},
        {"Bearbeiten1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &Tqorexp::Bearbeiten1},
        {"dtnk", &Tqorexp::Bearbeiten1, MenuKind::CheckItem, nullptr, false, nullptr,
         &Tqorexp::dtnk, &Tqorexp::dtnkClick},
        {"Aufbereitung1", &Tqorexp::Bearbeiten1, MenuKind::Item, nullptr, false, nullptr,
         &Tqorexp::Aufbereitung1, &Tqorexp::Aufbereitung1Click},
        {"N2", &Tqorexp::Bearbeiten1, MenuKind::Separator, nullptr, false, nullptr},
        {"English1", &Tqorexp::Bearbeiten1, MenuKind::CheckItem, "&English", false, nullptr,
         &Tqorexp::English1, &Tqorexp::English1Click},
        {"Deutsch1", &Tqorexp::Bearbeiten1, MenuKind::CheckItem, "&Deutsch", true, nullptr,
         &Tqorexp::Deutsch1, &Tqorexp::Deutsch1Click},
        {"Hilfe1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &Tqorexp::Hilfe1},
        {"Hi_Arb", &Tqorexp::Hilfe1, MenuKind::Item, nullptr, false, "F1",
         &Tqorexp::Hi_Arb, &Tqorexp::Hi_ArbClick},
        {"Hi_abt", &Tqorexp::Hilfe1, MenuKind::Item, "&Info", false, nullptr,
         {}, &Tqorexp::Hi_abtClick},
    };
    return rows;
}
// clang-format on

} // namespace qorwin
