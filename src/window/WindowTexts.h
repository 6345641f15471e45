#pragma once
// Texts of the window that read the same in both languages, in UTF-8. The platform's own texts
// (quit confirmation, find dialog, focus error) are German, as the platform shows them.
#include <string_view>

namespace qorwin::texts {

inline constexpr std::string_view WindowCaption = "YAV-QOR-Export Manager";
// Between the open file's name and the caption in the window's title.
inline constexpr std::string_view TitleSeparator = " \u2013 ";

// File dialogs: filter description and pattern, default extension.
inline constexpr std::string_view OpenFilterDescription = "QOR-File";
inline constexpr std::string_view OpenFilterPattern = "*.txt";
inline constexpr std::string_view PlotFilterDescription = "HPGL-File";
inline constexpr std::string_view PlotFilterPattern = "*.plt";
inline constexpr std::string_view PlotDefaultExtension = "plt";

// Help search and Info box. Lines of a message are separated by LF CR, as the window writes them.
inline constexpr std::string_view NotFound = "Kein weiteres Wort gefunden";
inline constexpr std::string_view InfoBox = "             YAV-QOR-Export Manager\n\r"
                                            "\n\r"
                                            "Copyright (c) 2001 YAV Audio Messtechnik\n\r"
                                            "\n\r"
                                            "            Programmierung: YAV Audio Software";

// Below the info box's text: the program's version and its licence.
inline constexpr std::string_view InfoVersion = "Version ";
inline constexpr std::string_view InfoLicence = "MIT License";

// The platform's message when the focus is given to a hidden control.
inline constexpr std::string_view CannotFocus =
    "Ein deaktiviertes oder unsichtbares Fenster kann nicht den Fokus erhalten";

// Quit confirmation.
inline constexpr std::string_view ConfirmCaption = "Bestätigung";
inline constexpr std::string_view Yes = "&Ja";
inline constexpr std::string_view No = "&Nein";

// Find dialog.
inline constexpr std::string_view FindCaption = "Suchen";
inline constexpr std::string_view FindWhat = "Suchen &nach:";
inline constexpr std::string_view FindNext = "&Weitersuchen";
inline constexpr std::string_view FindCancel = "Abbrechen";
inline constexpr std::string_view WholeWord = "Nur &ganzes Wort suchen";
inline constexpr std::string_view MatchCase = "&Groß-/Kleinschreibung";
inline constexpr std::string_view Direction = "Richtung";
inline constexpr std::string_view Up = "Nach &oben";
inline constexpr std::string_view Down = "Nach &unten";

} // namespace qorwin::texts
