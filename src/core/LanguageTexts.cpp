/*
 * Holds the message texts in two constant tables, one German and one English, and hands out the
 * table for a language. Both tables fill the same MessageTexts fields. Many of these are fragments
 * that callers join with numbers, names and labels, so leading and trailing blanks and the
 * trailing colon belong to the text. Callers receive a reference into static storage that stays
 * valid for the whole run.
 */
#include "core/LanguageTexts.h"

namespace qor {
namespace {

// Designated initializers must follow the order of the MessageTexts fields, so a new field goes
// into its place in both tables. A field left out of a table still compiles and holds an empty
// view, so that language then shows nothing for it. The "{}" in curveLineTakenAsData and cutShort
// marks where the line number or the capacity goes, and each translation keeps exactly one.
// ioError and notAValidNumber carry a blank on the side where the number or quoted value text
// joins them, as in "E/A-Fehler 5".
constexpr MessageTexts German{
    .tooManyColumns =
        "Die Quelldatei hat mehr als 2 Parameter !\n\rBitte wählen Sie ein anderes Ausgabeformat.",
    .needsRisingFrequencies = "Glättung und Punkte pro Oktave brauchen Frequenzen, "
                              "die entlang jeder Kurve steigen.",
    .dataLine = "Datenzeile ",
    .offsetForImpedance = "Ein Pegelversatz gilt nur für Pegelkurven (dB), nicht "
                          "für Impedanzkurven (Ohm).",
    .nothingLeft = "Die Aufbereitung lässt keinen Punkt übrig:",
    .nothingLeftCurves = "Kurven ",
    .nothingLeftRange = "Bereich ",
    .nothingLeftFrom = "ab ",
    .nothingLeftTo = " bis ",
    .nothingLeftUpTo = "bis ",
    .leftOffTheLogAxis = "Punkte bei 0 Hz oder darunter, die eine logarithmische "
                         "Frequenzachse nicht fasst, von Glättung und Punkten pro "
                         "Oktave ausgelassen: ",
    .needsRisingFrequenciesWithMinimumPhase = "Glättung, Punkte pro Oktave und Minimalphase "
                                              "brauchen Frequenzen, die entlang jeder Kurve "
                                              "steigen.",
    .leftOffTheLogAxisWithMinimumPhase = "Punkte bei 0 Hz oder darunter, die eine "
                                         "logarithmische Frequenzachse nicht fasst, von Glättung, "
                                         "Punkten pro Oktave und Minimalphase ausgelassen: ",
    .minimumPhaseForImpedance = "Die Minimalphase gilt nur für Pegelkurven (dB), nicht für "
                                "Impedanzkurven (Ohm).",
    .mergeNeedsRisingFrequencies = "Das Zusammenführen braucht Frequenzen, die entlang jeder "
                                   "Kurve steigen.",
    .crossoverOutsideCurves = "Die Übergangsfrequenz liegt nicht im Bereich beider Kurven.",
    .noImpedancePeak = "Die Impedanzkurve hat kein Maximum unterhalb ihres oberen Endes.",
    .reNotBelowPeak = "Re muss über 0 und unter dem Impedanzmaximum liegen.",
    .noImpedanceBandwidth = "Die Impedanz fällt nicht auf beiden Seiten von fs auf "
                            "Re * sqrt(r0).",
    .curveLineTakenAsData = "Zeile {} beginnt mit \"//VAL\", wurde aber als Datenzeile gelesen; "
                            "sie beginnt keine Kurve",
    .cutShort = "nur die ersten {} Zeilen der Rohliste wurden gelesen; der Rest der Datei nicht",
    .noCurveLine = "keine Kurvenzeile (eine, die mit \"//VAL\" beginnt) gefunden; die Datei "
                   "enthält keine Daten",

    .fileNotFound = "Datei nicht gefunden",
    .invalidFileName = "Ungültiger Dateiname",
    .tooManyOpenFiles = "Zu viele geöffnete Dateien",
    .accessDenied = "Dateizugriff verweigert",
    .readBeyondEnd = "Versuch hinter dem Dateiende zu lesen",
    .diskFull = "Zu wenig Speicherplatz",
    .invalidNumericInput = "Ungültige numerische Eingabe",
    .ioError = "E/A-Fehler ",
    .isDirectory = "Ist ein Verzeichnis, keine Datei",
    .isDevice = "Ist ein Gerät, keine Datei",
    .isSocket = "Ist ein Socket, keine Datei",
    .isFifo = "Ist eine Pipe, keine Datei",
    .outOfMemory = "Zu wenig Arbeitsspeicher",
    .notAValidNumber = " ist kein gültiger Gleitkommawert",
    .overflow = "Gleitkommaüberlauf",
    .repeatedLabel = "Die Kurvenbezeichnung ",
    .repeatedLabelKept = " kommt zweimal vor; ihre Datei wird nicht ein zweites Mal geschrieben",
    .outputFile = "Ausgabedatei ",
    .isTheSource = " ist die Quelldatei ",
    .sourceKept = " und wird nicht überschrieben",
    .writtenFrom = " wurde in diesem Lauf schon aus ",
    .writtenKept = " geschrieben und wird nicht ersetzt",
};

// The fragments read in the order the header gives. An output data.frd that is its own source
// gives "Output file data.frd is the source file data.frd and is not written over". A label A met
// twice gives "The curve label "A" occurs twice; its file is not written a second time". A range
// with both limits reads "range 20 to 200" after nothingLeft and the curve numbers.
constexpr MessageTexts English{
    .tooManyColumns = "The source file contains more than 2 parameters !\n\rPlease choose a "
                      "different output format.",
    .needsRisingFrequencies = "Smoothing and points per octave need frequencies that "
                              "rise along each curve.",
    .dataLine = "Data line ",
    .offsetForImpedance = "A level offset applies to level curves (dB) only, not to "
                          "impedance curves (Ohm).",
    .nothingLeft = "The processing leaves no point:",
    .nothingLeftCurves = "curves ",
    .nothingLeftRange = "range ",
    .nothingLeftFrom = "from ",
    .nothingLeftTo = " to ",
    .nothingLeftUpTo = "up to ",
    .leftOffTheLogAxis = "points at 0 Hz or below, which a logarithmic frequency axis "
                         "cannot hold, left out of smoothing and points per octave: ",
    .needsRisingFrequenciesWithMinimumPhase = "Smoothing, points per octave and minimum phase "
                                              "need frequencies that rise along each curve.",
    .leftOffTheLogAxisWithMinimumPhase = "points at 0 Hz or below, which a logarithmic "
                                         "frequency axis cannot hold, left out of smoothing, "
                                         "points per octave and minimum phase: ",
    .minimumPhaseForImpedance = "Minimum phase applies to level curves (dB) only, not to "
                                "impedance curves (Ohm).",
    .mergeNeedsRisingFrequencies = "Merging needs frequencies that rise along each curve.",
    .crossoverOutsideCurves = "The crossover frequency does not lie within both curves.",
    .noImpedancePeak = "The impedance curve has no maximum below its high end.",
    .reNotBelowPeak = "Re must lie above 0 and below the impedance maximum.",
    .noImpedanceBandwidth = "The impedance does not fall to Re * sqrt(r0) on both sides of fs.",
    .curveLineTakenAsData =
        "line {} begins with \"//VAL\" but was taken as a data line; it started no curve",
    .cutShort = "only the first {} lines of the raw list were read; the rest of the file was not "
                "read",
    .noCurveLine = "no curve line (one beginning with \"//VAL\") was found; the file holds no data",

    .fileNotFound = "File not found",
    .invalidFileName = "Invalid file name",
    .tooManyOpenFiles = "Too many open files",
    .accessDenied = "File access denied",
    .readBeyondEnd = "Read beyond end of file",
    .diskFull = "Disk full",
    .invalidNumericInput = "Invalid numeric input",
    .ioError = "I/O error ",
    .isDirectory = "Is a directory, not a file",
    .isDevice = "Is a device, not a file",
    .isSocket = "Is a socket, not a file",
    .isFifo = "Is a pipe, not a file",
    .outOfMemory = "Out of memory",
    .notAValidNumber = " is not a valid floating point value",
    .overflow = "Floating point overflow",
    .repeatedLabel = "The curve label ",
    .repeatedLabelKept = " occurs twice; its file is not written a second time",
    .outputFile = "Output file ",
    .isTheSource = " is the source file ",
    .sourceKept = " and is not written over",
    .writtenFrom = " was already written in this run from ",
    .writtenKept = " and is not replaced",
};

} // namespace

// Only Language::German selects the German table; English and any other value get the English one.
// The reference points at a namespace-scope constant, so it and the views it holds stay valid
// after the call.
const MessageTexts &MessagesFor(Language language) {
    return language == Language::German ? German : English;
}

} // namespace qor
