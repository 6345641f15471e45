#pragma once
// The window's language-dependent texts, under the names of the controls that show them: one
// table per language, written by the two language routines. Texts are UTF-8. The messages that
// both programs show are core's (MessageTexts).
#include "core/LanguageTexts.h"

#include <array>
#include <string_view>

namespace qor {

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
    std::string_view levelAxis;
    std::string_view impedanceAxis;
    std::string_view phaseAxis;
    // The legend's key to the lines: solid for the second values, dashed for the phase.
    std::string_view solidLevel;
    std::string_view solidImpedance;
    std::string_view dashedPhase;
    // The message when the picture could not be written; the file name follows it.
    std::string_view imageNotSaved;
};

// The texts of the processing options: the menu item and dialog that set them, and the note that
// shows them beside the curve view's legend.
struct ProcessingTexts {
    std::string_view menuItem; // Aufbereitung1 of Bearbeiten1
    std::string_view dialogTitle;
    std::string_view curves; // the group of the curves' check boxes
    std::string_view range;  // the label of the range: from, "to", until, "Hz"
    std::string_view rangeTo;
    std::string_view offset;
    std::string_view invert;
    std::string_view smoothing;
    std::string_view octave; // after "1/N"
    std::string_view pointsPerOctave;
    std::string_view off;    // smoothing and points per octave switched off
    std::string_view allOff; // the button that switches every option off
    std::string_view ok;
    std::string_view cancel;
    // The note: its title, then the options that are on, separated by " · ".
    std::string_view noteTitle;
    std::string_view noteCurves;          // before the chosen numbers
    std::string_view noteFrom;            // before a lower limit alone
    std::string_view noteTo;              // before an upper limit alone
    std::string_view noteInverted;        // polarity
    std::string_view noteSmoothed;        // after "1/N octave"
    std::string_view notePointsPerOctave; // after N
};

// The status line: what an export, plot or saved image wrote; the warnings of a read or of the
// processing, after the file's name.
struct StatusTexts {
    std::string_view oneFileWritten; // before the file's name
    std::string_view filesWritten;   // after their count, before their names
    std::string_view warning;        // before the warnings
    // After the warnings of a read that left no data where the window held some.
    std::string_view dataReplaced;
};

struct ControlTexts {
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
    std::string_view quitQuestion;                // the question before the window closes
    std::string_view helpBox;                     // HelpBox
    std::string_view find;                        // SuBtn
    std::string_view closeHelp;                   // Button2
    std::string_view capacityMessage; // after a read that the raw list's capacity cut short
    std::string_view oneFileAtATime;  // after several files were dropped and the first read
    StatusTexts status;               // the status line
    CurveViewTexts curves;            // the curve window
    ProcessingTexts processing;
};

const ControlTexts &ControlTextsFor(Language language);

} // namespace qor
