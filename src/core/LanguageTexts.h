#pragma once
// The window's language-dependent texts: one table per language, written by the two language
// routines. Texts are UTF-8 here; the two that live in the line table are stored in the
// system's code page.
#include "core/SessionStore.h"

#include <array>
#include <string_view>

namespace qor {

enum class Language { German, English };

// The texts of the curve window and of the menu item that opens it.
struct CurveViewTexts {
    // Menu item of Datei1 that opens the curve window.
    std::string_view showCurves;
    std::string_view windowTitle;
    // Buttons: back from a zoom to the whole view; save the view as a picture.
    std::string_view wholeView;
    std::string_view saveImage;
    // The save dialog's title and file types.
    std::string_view saveTitle;
    std::string_view pngFiles;
    std::string_view svgFiles;
    // Axis titles.
    std::string_view frequencyAxis;
    std::string_view valueAxis;
    std::string_view phaseAxis;
    // The message when the picture could not be written; the file name follows it.
    std::string_view imageNotSaved;
};

struct LanguageTexts {
    std::string_view datei;                       // menu Datei1
    std::string_view openQorFile;                 // QORDateiffnen1
    std::string_view exportData;                  // DatenExport1
    std::string_view closeProgram;                // Programmbeenden1
    std::string_view edit;                        // Bearbeiten1
    std::string_view splitData;                   // dtnk and CheckBox3
    std::string_view help;                        // Hilfe1
    std::string_view workingWith;                 // Hi_Arb
    std::array<std::string_view, 8> headerLabels; // HC1 1-3, HC2 1-3, HC3 1-2
    std::string_view originalFile;                // StaticText7
    std::string_view data;                        // StaticText8
    std::string_view outputFile;                  // StaticText9
    std::string_view dataLines;                   // StaticText6
    std::string_view decimalMark;                 // StaticText5
    std::string_view point;                       // CheckBox1
    std::string_view quitQuestion;                // slot QuitQuestion
    std::string_view tooManyColumns;              // slot TooManyColumnsMessage
    std::string_view helpBox;                     // HelpBox
    std::string_view find;                        // SuBtn
    std::string_view closeHelp;                   // Button2
    std::string_view capacityMessage; // after a read that the raw list's capacity cut short
    std::string_view oneFileAtATime;  // after several files were dropped and the first read
    CurveViewTexts curves;            // the curve window
};

const LanguageTexts &TextsFor(Language language);

// Writes the two language-dependent slots of the line table for the language.
void ApplyLanguageSlots(SessionStore &store, Language language);

} // namespace qor
