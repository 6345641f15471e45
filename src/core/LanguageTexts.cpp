#include "core/LanguageTexts.h"

#include "core/Cp1252.h"

#include <string>

namespace qor {
namespace {

const LanguageTexts German{
    .datei = "&Datei",
    .openQorFile = "QOR-Datei ö&ffnen",
    .exportData = "Daten-E&xport",
    .closeProgram = "Programm be&enden",
    .edit = "&Bearbeiten",
    .splitData = "Daten nach Kurven &aufteilen",
    .help = "&Hilfe",
    .workingWith = "&Arbeiten mit QOR-Export",
    .headerLabels = {"Parameter: ", "Überschrift: ", "Datum: ", "Messtyp: ", "Eingang: ",
                     "Ausgang: ", "Einheiten: ", "Name: "},
    .originalFile = "Originaldatei",
    .data = "Daten",
    .outputFile = "Ausgabedatei",
    .dataLines = "Datenreihen",
    .decimalMark = "Dezimaltrennung",
    .point = "Punkt ( . )",
    .quitQuestion = "Programm wirklich beenden?",
    .tooManyColumns =
        "Die Quelldatei hat mehr als 2 Parameter !\n\rBitte wählen Sie ein anderes Ausgabeformat.",
    .helpBox = "Hilfe",
    .find = "&Suchen",
    .closeHelp = "Hilfe &beenden",
    .capacityMessage = "Die Datei ist zu lang: nur die ersten 32700 Zeilen wurden gelesen.",
    .oneFileAtATime = "Es wird immer nur eine Datei gelesen: die erste der abgelegten Dateien.",
    .curves =
        {
            .showCurves = "&Kurven anzeigen",
            .windowTitle = "Kurven",
            .wholeView = "&Ganze Ansicht",
            .saveImage = "Bild &speichern...",
            .saveTitle = "Bild speichern",
            .pngFiles = "PNG-Bild",
            .svgFiles = "SVG-Grafik",
            .frequencyAxis = "Frequenz (Hz)",
            .levelAxis = "Pegel (dB)",
            .impedanceAxis = "Impedanz (Ω)",
            .phaseAxis = "Phase (Grad)",
            .solidLevel = "durchgezogen: Pegel",
            .solidImpedance = "durchgezogen: Impedanz",
            .dashedPhase = "gestrichelt: Phase",
            .imageNotSaved = "Das Bild konnte nicht gespeichert werden:",
        },
    .processing =
        {
            .menuItem = "Auf&bereitung …",
            .dialogTitle = "Aufbereitung",
            .curves = "Kurven",
            .range = "&Bereich von",
            .rangeTo = "bis",
            .offset = "Pegel&versatz (dB)",
            .invert = "&Polarität umkehren",
            .smoothing = "&Glättung",
            .octave = "Oktave",
            .pointsPerOctave = "P&unkte pro Oktave",
            .off = "aus",
            .allOff = "&Alles aus",
            .ok = "OK",
            .cancel = "Abbrechen",
            .noteTitle = "Aufbereitung: ",
            .noteCurves = "Kurven ",
            .noteFrom = "ab ",
            .noteTo = "bis ",
            .noteInverted = "Polarität umgekehrt",
            .noteSmoothed = " geglättet",
            .notePointsPerOctave = " Punkte/Oktave",
            .needsRisingFrequencies = "Glättung und Punkte pro Oktave brauchen Frequenzen, "
                                      "die entlang jeder Kurve steigen.",
            .dataLine = "Datenzeile ",
            .offsetForImpedance = "Ein Pegelversatz gilt nur für Pegelkurven (dB), nicht "
                                  "für Impedanzkurven (Ohm).",
            .nothingLeft = "Die Aufbereitung lässt keinen Punkt übrig:",
            .nothingLeftRange = "Bereich ",
            .nothingLeftTo = " bis ",
            .leftOffTheLogAxis = "Punkte bei 0 Hz oder darunter, die eine logarithmische "
                                 "Frequenzachse nicht fasst, von Glättung und Punkten pro "
                                 "Oktave ausgelassen: ",
        },
};

const LanguageTexts English{
    .datei = "&File",
    .openQorFile = "&Open QOR file",
    .exportData = "E&xport Data",
    .closeProgram = "&Close Program",
    .edit = "&Edit",
    .splitData = "&Split Data into Plots",
    .help = "&Help",
    .workingWith = "&Working with QOR-Export",
    .headerLabels = {"Parameters: ", "Head line: ", "Date: ", "Measure type: ", "Input: ",
                     "Output: ", "Values: ", "Name: "},
    .originalFile = "Original file",
    .data = "Data",
    .outputFile = "Output file",
    .dataLines = "Data lines",
    .decimalMark = "Decimal point",
    .point = "Point ( . )",
    .quitQuestion = "Really Quit Program?",
    .tooManyColumns = "The source file contains more than 2 parameters !\n\rPlease choose a "
                      "different output format.",
    .helpBox = "Help",
    .find = "&Find",
    .closeHelp = "&Close Help",
    .capacityMessage = "The file is too long: only its first 32700 lines were read.",
    .oneFileAtATime = "Only one file is read at a time: the first of the dropped files.",
    .curves =
        {
            .showCurves = "&Show curves",
            .windowTitle = "Curves",
            .wholeView = "&Whole view",
            .saveImage = "&Save image...",
            .saveTitle = "Save image",
            .pngFiles = "PNG image",
            .svgFiles = "SVG drawing",
            .frequencyAxis = "Frequency (Hz)",
            .levelAxis = "Level (dB)",
            .impedanceAxis = "Impedance (Ω)",
            .phaseAxis = "Phase (degrees)",
            .solidLevel = "solid: level",
            .solidImpedance = "solid: impedance",
            .dashedPhase = "dashed: phase",
            .imageNotSaved = "The image could not be saved:",
        },
    .processing =
        {
            .menuItem = "&Processing …",
            .dialogTitle = "Processing",
            .curves = "Curves",
            .range = "&Range from",
            .rangeTo = "to",
            .offset = "Level &offset (dB)",
            .invert = "&Invert polarity",
            .smoothing = "S&moothing",
            .octave = "octave",
            .pointsPerOctave = "Points per oc&tave",
            .off = "off",
            .allOff = "&All off",
            .ok = "OK",
            .cancel = "Cancel",
            .noteTitle = "Processing: ",
            .noteCurves = "curves ",
            .noteFrom = "from ",
            .noteTo = "up to ",
            .noteInverted = "polarity inverted",
            .noteSmoothed = " smoothing",
            .notePointsPerOctave = " points/octave",
            .needsRisingFrequencies = "Smoothing and points per octave need frequencies that "
                                      "rise along each curve.",
            .dataLine = "Data line ",
            .offsetForImpedance = "A level offset applies to level curves (dB) only, not to "
                                  "impedance curves (Ohm).",
            .nothingLeft = "The processing leaves no point:",
            .nothingLeftRange = "range ",
            .nothingLeftTo = " to ",
            .leftOffTheLogAxis = "points at 0 Hz or below, which a logarithmic frequency axis "
                                 "cannot hold, left out of smoothing and points per octave: ",
        },
};

} // namespace

const LanguageTexts &TextsFor(Language language) {
    return language == Language::German ? German : English;
}

void ApplyLanguageSlots(SessionStore &store, Language language) {
    const LanguageTexts &texts = TextsFor(language);
    store[QuitQuestion] = Utf8ToCp1252(texts.quitQuestion);
    store[TooManyColumnsMessage] = Utf8ToCp1252(texts.tooManyColumns);
}

} // namespace qor
