#pragma once
// The window's language-dependent texts: one table per language, written by the two language
// routines. Texts are UTF-8 here; the two that live in the line table are stored in the
// system's code page.
#include "core/SessionStore.h"

#include <array>
#include <string_view>

namespace qor {

enum class Language { German, English };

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
};

const LanguageTexts &TextsFor(Language language);

// Writes the two language-dependent slots of the line table for the language.
void ApplyLanguageSlots(SessionStore &store, Language language);

} // namespace qor
