#pragma once
// The window's design: every control and menu item under its design name, with its geometry at
// 120 pixels per inch, its designed text, visibility and check mark, in the order of creation
// (which is also the stacking and tab order). Texts that a language routine writes are left
// out here (nullptr); every other text is UTF-8. A row also names the member of the window's
// controls (MainWindowUi) that holds the control and the window's handler of the control's
// event, so a design name is written once, and a row whose member does not fit its kind does
// not compile.
#include "view/ScreenFit.h"

#include <QRect>

#include <array>
#include <cstddef>
#include <span>
#include <variant>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace qorwin {

class HeaderBar;
class HelpPanel;
struct MainWindowUi;
class ReleaseCheckBox;
class Tqorexp;

namespace design {

// A handler of the window, run when the event of its control or menu item occurs.
using Handler = void (Tqorexp::*)();

// The kinds of control, in the order of the pointer types of Member below.
// The group box HelpBox is the help panel.
enum class Kind { ListBox, HeaderBar, Edit, StaticText, CheckBox, HelpPanel, RichEdit, Button };

// The member of the owner that a control fills: a pointer of the class its kind makes; none
// for a control that nothing reads after its creation.
template <typename Owner>
using Member =
    std::variant<std::monostate, QListView * Owner::*, HeaderBar * Owner::*, QLineEdit * Owner::*,
                 QLabel * Owner::*, ReleaseCheckBox * Owner::*, HelpPanel * Owner::*,
                 QPlainTextEdit * Owner::*, QPushButton * Owner::*>;

// Where a control lies, what it shows at start and under which name.
struct ControlShape {
    const char *name;
    Kind kind;
    QRect geometry; // left, top, width, height; a header bar is a top bar and uses top, height
    const char *text;
    bool shown;
    bool checked;
};

// A control row. The handler runs when a mouse button is released over a check box or a button
// is clicked; only those two kinds have one, and only with a member. (Whether a row has a
// handler follows from the constructor it uses: a handler is not compared while compiling.)
template <typename Owner> struct Control : ControlShape {
    consteval Control(const char *name_, Kind kind_, QRect geometry_, const char *text_,
                      bool shown_, bool checked_, Member<Owner> member_ = {})
        : ControlShape{name_, kind_, geometry_, text_, shown_, checked_}, member(member_),
          handler(nullptr) {
        if (member.index() != 0 && member.index() != static_cast<std::size_t>(kind) + 1)
            throw "the member's class does not fit the control's kind";
    }
    consteval Control(const char *name_, Kind kind_, QRect geometry_, const char *text_,
                      bool shown_, bool checked_, Member<Owner> member_, Handler handler_)
        : Control(name_, kind_, geometry_, text_, shown_, checked_, member_) {
        if (member.index() == 0 || (kind != Kind::CheckBox && kind != Kind::Button))
            throw "only a check box or a button with a member has a handler";
        handler = handler_;
    }

    Member<Owner> member;
    Handler handler;
};

enum class MenuKind { Submenu, Item, CheckItem, Separator, ExportItems };

using MenuMember = std::variant<std::monostate, QMenu * MainWindowUi::*, QAction * MainWindowUi::*>;

// A menu row. A submenu fills its member, which the rows of its entries name as their parent;
// an item may fill a member and runs its handler when it is chosen. Keys choose the item beside
// the access keys of its menu, in Qt's portable key text.
struct MenuItem {
    // A submenu, a separator or the export items.
    consteval MenuItem(const char *name_, QMenu *MainWindowUi::*parent_, MenuKind kind_,
                       const char *caption_, bool checked_, const char *keys_,
                       MenuMember member_ = {})
        : name(name_), parent(parent_), kind(kind_), caption(caption_), checked(checked_),
          keys(keys_), member(member_), handler(nullptr) {
        if (kind == MenuKind::Item || kind == MenuKind::CheckItem)
            throw "an item has a handler";
        if (member.index() != (kind == MenuKind::Submenu ? 1u : 0u))
            throw "a submenu, and nothing else here, fills a menu member";
    }
    // An item.
    consteval MenuItem(const char *name_, QMenu *MainWindowUi::*parent_, MenuKind kind_,
                       const char *caption_, bool checked_, const char *keys_, MenuMember member_,
                       Handler handler_)
        : name(name_), parent(parent_), kind(kind_), caption(caption_), checked(checked_),
          keys(keys_), member(member_), handler(handler_) {
        if (kind != MenuKind::Item && kind != MenuKind::CheckItem)
            throw "only an item has a handler";
        if (member.index() == 1)
            throw "an item fills an action member";
    }

    const char *name;
    QMenu *MainWindowUi::*parent; // nullptr: an entry of the menu bar
    MenuKind kind;
    const char *caption;
    bool checked;
    const char *keys; // nullptr: none
    MenuMember member;
    Handler handler;
};

// The help panel's fonts: character heights in the design's pixels (the window font has 13).
inline constexpr int HelpCaptionFontHeight = 15;
inline constexpr int HelpTextFontHeight = 17;

} // namespace design

// The design's tables. A friend of the help panel, whose members its rows name.
struct WindowDesign {
    // The main window's controls, in the order of creation; positions within the client area.
    static std::span<const design::Control<MainWindowUi>> MainControls();
    // The help panel's controls (inside HelpBox), in the order of creation and tabbing.
    static std::span<const design::Control<HelpPanel>> HelpPanelControls();
    // The section widths of the header bars HC1, HC2 and HC3 (top, middle, bottom).
    static const std::array<std::vector<int>, 3> HeaderSections;
    // The main menu in the order of its entries. ExportItems stands for the nine export items,
    // which take their names and captions from the export format table.
    static std::span<const design::MenuItem> MainMenu();
    // The main window's outer size in design values: the right list box's right edge plus the
    // left margin across, the hidden Edit1's bottom edge plus twice a header bar's height down.
    static qor::DesignOuter MainOuter();
};

} // namespace qorwin
