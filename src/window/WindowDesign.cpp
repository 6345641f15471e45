/*
 * Holds the window's design as constant tables: the main window's controls, the help panel's
 * controls, the header bars' section widths and the main menu. Each row is built by a consteval
 * constructor, so a member pointer of the wrong class or a handler on the wrong kind of row stops
 * the build rather than the run. The spans returned point into function-local statics that live
 * for the whole run. MainOuter derives the window's outer size by looking up four main-control
 * rows by design name, so changing those rows' geometry also changes the window's size.
 */
#include "window/WindowDesign.h"

#include "window/HelpPanel.h"
#include "window/MainWindowUi.h"
#include "window/Tqorexp.h"

#include <string_view>

namespace qorwin {

using design::Kind;
using design::MenuKind;

// Each row on a line, its member and handler on the next.
// clang-format off
std::span<const design::Control<MainWindowUi>> WindowDesign::MainControls() {
    // A header bar's left and width are 0 because only its top and height count; HC1, HC2 and HC3
    // stack at tops 0, 33 and 65. The five edits built with shown false still carry start texts:
    // Edit1 the size reference "3,6", the other four the plot limits that the plot command reads
    // from the hidden edits. CheckBox1 starts checked, CheckBox2 not.
    static const design::Control<MainWindowUi> rows[]{
        {"ListBox1", Kind::ListBox, {41, 140, 224, 432}, nullptr, true, false,
         &MainWindowUi::rawList},
        {"ListBox2", Kind::ListBox, {297, 140, 224, 432}, nullptr, true, false,
         &MainWindowUi::dataList},
        {"ListBox3", Kind::ListBox, {553, 140, 224, 432}, nullptr, true, false,
         &MainWindowUi::outputList},
        {"HC1", Kind::HeaderBar, {0, 0, 0, 33}, nullptr, true, false,
         &MainWindowUi::topHeaderBar},
        {"HC2", Kind::HeaderBar, {0, 33, 0, 32}, nullptr, true, false,
         &MainWindowUi::middleHeaderBar},
        {"HC3", Kind::HeaderBar, {0, 65, 0, 32}, nullptr, true, false,
         &MainWindowUi::bottomHeaderBar},
        {"Edit1", Kind::Edit, {49, 689, 90, 24}, "3,6", false, false,
         &MainWindowUi::sizeReferenceEdit},
        {"EditXMin", Kind::Edit, {286, 620, 119, 41}, "0", false, false,
         &MainWindowUi::plotXMinEdit},
        {"EditXmax", Kind::Edit, {286, 660, 119, 40}, "50000", false, false,
         &MainWindowUi::plotXMaxEdit},
        {"EditYMin", Kind::Edit, {423, 620, 120, 41}, "0", false, false,
         &MainWindowUi::plotYMinEdit},
        {"EditYMax", Kind::Edit, {423, 660, 120, 40}, "120", false, false,
         &MainWindowUi::plotYMaxEdit},
        {"StaticText1", Kind::StaticText, {286, 591, 119, 31}, "X-Achse", false, false},
        {"StaticText2", Kind::StaticText, {423, 591, 120, 31}, "Y-Achse", false, false},
        {"StaticText3", Kind::StaticText, {177, 620, 110, 41}, "Minimum", false, false},
        {"StaticText4", Kind::StaticText, {177, 660, 110, 40}, "Maximum", false, false},
        {"StaticText5", Kind::StaticText, {551, 581, 228, 31}, nullptr, true, false,
         &MainWindowUi::decimalMarkLabel},
        {"CheckBox1", Kind::CheckBox, {551, 620, 228, 31}, nullptr, true, true,
         &MainWindowUi::pointBox, &Tqorexp::ChoosePoint},
        {"CheckBox2", Kind::CheckBox, {551, 660, 228, 40}, "Komma ( , )", true, false,
         &MainWindowUi::commaBox, &Tqorexp::ChooseComma},
        {"Edit2", Kind::Edit, {39, 581, 74, 31}, " ", true, false,
         &MainWindowUi::lineNumberEdit},
        {"StaticText6", Kind::StaticText, {118, 581, 149, 31}, nullptr, true, false,
         &MainWindowUi::dataLinesLabel},
        {"StaticText7", Kind::StaticText, {79, 108, 149, 31}, nullptr, true, false,
         &MainWindowUi::rawListLabel},
        {"StaticText8", Kind::StaticText, {325, 108, 169, 31}, nullptr, true, false,
         &MainWindowUi::dataListLabel},
        {"StaticText9", Kind::StaticText, {571, 108, 188, 31}, nullptr, true, false,
         &MainWindowUi::outputListLabel},
        {"CheckBox3", Kind::CheckBox, {296, 584, 225, 25}, nullptr, true, false,
         &MainWindowUi::splitBox, &Tqorexp::SplitBoxReleased},
        {"HelpBox", Kind::HelpPanel, {32, 24, 769, 545}, nullptr, false, false,
         &MainWindowUi::helpPanel},
    };
    // The span refers to the static array, so it stays valid after the function returns and on
    // every later call.
    return rows;
}

std::span<const design::Control<HelpPanel>> WindowDesign::HelpPanelControls() {
    // Each of the three buttons has a member and a handler. HiBtnEngl is the only row here with a
    // designed text; the others get theirs from a language routine.
    static const design::Control<HelpPanel> rows[]{
        {"RichEdit1", Kind::RichEdit, {24, 88, 729, 353}, nullptr, true, false,
         &HelpPanel::RichEdit1},
        {"SuBtn", Kind::Button, {168, 40, 105, 33}, nullptr, true, false,
         &HelpPanel::SuBtn, &Tqorexp::OpenFind},
        {"Button2", Kind::Button, {464, 40, 137, 33}, nullptr, true, false,
         &HelpPanel::Button2, &Tqorexp::CloseHelp},
        {"HiBtnEngl", Kind::Button, {320, 40, 89, 33}, "&English", true, false,
         &HelpPanel::HiBtnEngl, &Tqorexp::JumpToEnglishHelp},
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
    // Plot and Info pass {} as their member: they run a handler, but no member holds their action.
    // The ExportItems row has an empty name because its nine entries take their names and captions
    // from the export format table. Among the two language items, only the German one starts
    // checked.
    static const design::MenuItem rows[]{
        {"Datei1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &MainWindowUi::fileMenu},
        {"QORDateiffnen1", &MainWindowUi::fileMenu, MenuKind::Item, nullptr, false, "Ctrl+O",
         &MainWindowUi::openAction, &Tqorexp::Open},
        {"DatenExport1", &MainWindowUi::fileMenu, MenuKind::Submenu, nullptr, false, nullptr,
         &MainWindowUi::exportMenu},
        {"", &MainWindowUi::exportMenu, MenuKind::ExportItems, nullptr, false, nullptr},
        {"N1", &MainWindowUi::exportMenu, MenuKind::Separator, nullptr, false, nullptr},
        {"HPGLplt1", &MainWindowUi::fileMenu, MenuKind::Item, "&HPGL-Plot (*.plt)", false, nullptr,
         {}, &Tqorexp::Plot},
        {"Kurven1", &MainWindowUi::fileMenu, MenuKind::Item, nullptr, false, nullptr,
         &MainWindowUi::showCurvesAction, &Tqorexp::ShowCurveWindow},
        {"Programmbeenden1", &MainWindowUi::fileMenu, MenuKind::Item, nullptr, false, "Ctrl+Q",
         &MainWindowUi::quitAction, &Tqorexp::Quit},
        {"Bearbeiten1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &MainWindowUi::editMenu},
        {"dtnk", &MainWindowUi::editMenu, MenuKind::CheckItem, nullptr, false, nullptr,
         &MainWindowUi::splitAction, &Tqorexp::SplitChosenInMenu},
        {"Aufbereitung1", &MainWindowUi::editMenu, MenuKind::Item, nullptr, false, nullptr,
         &MainWindowUi::processingAction, &Tqorexp::ChooseProcessing},
        {"Zusammenfuehren1", &MainWindowUi::editMenu, MenuKind::Item, nullptr, false, nullptr,
         &MainWindowUi::mergeAction, &Tqorexp::MergeNearFar},
        {"ThieleSmall1", &MainWindowUi::editMenu, MenuKind::Item, nullptr, false, nullptr,
         &MainWindowUi::thieleSmallAction, &Tqorexp::ShowThieleSmall},
        {"N2", &MainWindowUi::editMenu, MenuKind::Separator, nullptr, false, nullptr},
        {"English1", &MainWindowUi::editMenu, MenuKind::CheckItem, "&English", false, nullptr,
         &MainWindowUi::englishAction, &Tqorexp::ChooseEnglish},
        {"Deutsch1", &MainWindowUi::editMenu, MenuKind::CheckItem, "&Deutsch", true, nullptr,
         &MainWindowUi::germanAction, &Tqorexp::ChooseGerman},
        {"Hilfe1", nullptr, MenuKind::Submenu, nullptr, false, nullptr,
         &MainWindowUi::helpMenu},
        {"Hi_Arb", &MainWindowUi::helpMenu, MenuKind::Item, nullptr, false, "F1",
         &MainWindowUi::helpAction, &Tqorexp::ShowHelp},
        {"Hi_abt", &MainWindowUi::helpMenu, MenuKind::Item, "&Info", false, nullptr,
         {}, &Tqorexp::ShowInfo},
    };
    return rows;
}
// clang-format on

namespace {

// Looks a control up by its design name with a linear search. Comparing through string_view
// compares characters, not pointers, so a name from another string literal still matches.
QRect DesignedRect(const char *name) {
    for (const auto &row : WindowDesign::MainControls())
        if (std::string_view(row.name) == name)
            return row.geometry;
    // qFatal ends the program, so a design name missing from the table stops at the first call
    // instead of yielding an empty rectangle.
    qFatal("no control %s in the design", name);
}

} // namespace

// With the current rows, across is ListBox3's left 553 plus its width 224 plus ListBox1's left 41,
// giving 818. Down is Edit1's top 689 plus its height 24 plus twice HC3's height 32, giving 777.
qor::DesignOuter WindowDesign::MainOuter() {
    const QRect left = DesignedRect("ListBox1");
    const QRect right = DesignedRect("ListBox3");
    const QRect reference = DesignedRect("Edit1");
    // HC3's height is used for both header bar terms; HC1 is 33 high, so using HC1 here would make
    // the total one pixel taller.
    const QRect bar = DesignedRect("HC3");
    return {{right.left(), right.width(), left.left()},
            {reference.top(), reference.height(), bar.height(), bar.height()},
            {0, 0}};
}

} // namespace qorwin
