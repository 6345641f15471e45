/*
 * Keeps the texts the command-line program shows in two constant CliTexts tables, one English and
 * one German, and hands out one of them by language. These texts are the help, the argument
 * errors, the command descriptions, warnings and version lines. A text that carries a run-time
 * value marks each place with {}. Fill puts the values in by position, so a caller has to pass as
 * many values as its pattern has slots, in the same order for both languages. Both tables are
 * constexpr objects with static storage, so the reference that CliTextsFor returns stays valid for
 * the whole run.
 */
#include "cli/CliTexts.h"

namespace qorcli {
namespace {

// English texts. The designated initializers must follow the declaration order of CliTexts, or the
// table does not compile. A field that is left out is no error and just gets its default, so a
// text added to CliTexts needs an entry here and in German. Adjacent string literals are joined
// into one, so each long description is a single text. The count of {} in a text is its contract
// with the callers of Fill: notInRange takes three values, notOneOf, curveToBeNamed and
// optionCurveNotHeld take two, and most others take one or none.
constexpr CliTexts English{
    .language = qor::Language::English,
    .code = "en",

    .programDescription = "qorexport-cli: reads QOR-Precision ASCII export files and writes them "
                          "in the formats of loudspeaker design programs.",
    .usageLabel = "Usage",
    .optionsLabel = "Options",
    .positionalsLabel = "Arguments",
    .commandsLabel = "Commands",
    .optionsBadge = "OPTIONS",
    .commandBadge = "COMMAND",
    .requiredBadge = "REQUIRED",
    .helpFlag = "Print this help and exit",
    .versionFlag = "Print the program's name, version and licence and exit",
    .helpCommand = "Print the help of COMMAND, or this help",
    .helpCommandArgument = "read, convert, plot, merge or ts",
    .languageOption = "Language of the messages and the help: de or en (default: the locale's, "
                      "from LC_ALL, LC_MESSAGES or LANG)",

    .tryHelp = "Try '{} --help'.",
    .unknownOption = "unknown option '{}'",
    .unknownCommand = "unknown command '{}'",
    .unexpectedArgument = "unexpected argument '{}'",
    .commandRequired = "a command is required: read, convert, plot, merge, ts or help",
    .argumentRequired = "{} is required",
    .valueMissing = "{} needs a value",
    .givenMoreThanOnce = "{} may be given only once",
    .noNumber = "'{}' is no number",
    .noCoordinate = "'{}' is no number of the plot's range",
    .noCurveList = "'{}' is no list of curve numbers such as 1,3-4",
    .notOneOf = "'{}' is none of {}",
    .notInRange = "'{}' is no whole number from {} to {}",
    .rangeFalls = "the range falls: --from is above --to",

    .readDescription = "Reads SOURCE and prints its lists and header texts as JSON.",
    .readSource = "QOR-Precision ASCII export file; - reads standard input",
    .readNumbers = "Add the curves as numbers (\"curves\"), as the json format writes them",

    .convertDescription = "Reads SOURCE and writes it in FORMAT to OUTPUT (\".\" and the format's "
                          "extension appended when OUTPUT has none); prints every file written. "
                          "- as SOURCE reads standard input, - as OUTPUT writes standard output.",
    .convertFormat = "Export format, see below",
    .convertFiles = "QOR-Precision ASCII export file and output file name; with --out-dir any "
                    "number of export files",
    .convertOutDir = "Write each SOURCE to DIR/<its name without extension>.<format's extension>; "
                     "a failing source is reported and the others go on",
    .convertComma = "Comma as the decimal mark",
    .convertSplit = "One file per curve, the curve's label before the extension",
    .formatListTitle = "FORMAT is one of:",
    .unknownFormat = "unknown format '{}'",
    .needsSourceAndOutput = "convert needs SOURCE and OUTPUT",
    .outDirNeedsSource = "convert --out-dir needs at least one SOURCE",
    .outDirNotStandardOutput = "--out-dir: - (standard output) is no folder",
    .standardOutput = "standard output",
    .batchNotStandardInput = "--out-dir: - (standard input) is no source of a batch",
    .splitNotStandardOutput = "--split writes files, not standard output (-)",

    .plotDescription = "Reads SOURCE and writes its curves as an HPGL plot file to OUTPUT "
                       "(\".plt\" appended when OUTPUT has no extension); prints the file written. "
                       "- as SOURCE reads standard input, - as OUTPUT writes standard output.",
    .plotSource = "QOR-Precision ASCII export file",
    .plotOutput = "Plot file name",
    .plotComma = "Comma as the decimal mark of the rendered rows",
    .plotXMin = "Left end of the x axis",
    .plotXMax = "Right end of the x axis",
    .plotYMin = "Lower end of the y axis (dB or Ohm, as the curves)",
    .plotYMax = "Upper end of the y axis (dB or Ohm, as the curves)",

    .mergeDescription =
        "Merges a near-field measurement NEAR, valid low, and a far-field one FAR, valid high, "
        "into one curve and writes it in FORMAT to OUTPUT as convert does: NEAR below HZ, FAR "
        "from HZ up. NEAR's level is shifted by the mean of FAR - NEAR over the 1/3 octave "
        "centred on HZ, both taken linear in dB over log f as smoothing takes them; NEAR's "
        "phase is turned by the constant that makes both phases meet at HZ (modulo 360 "
        "degrees). The curve is named \"merged at HZ Hz\"; the processing options apply to it.",
    .mergeNear = "Near-field measurement: QOR-Precision ASCII export file of level curves (dB); "
                 "- reads standard input",
    .mergeFar = "Far-field measurement: the same kind of file",
    .mergeOutput = "Output file name (\".\" and the format's extension appended when it has "
                   "none); - writes standard output",
    .mergeAt = "Crossover frequency: NEAR below it, FAR from it up",
    .mergeBaffleWidth = "First add to NEAR the baffle-step loss of a flat baffle M metres wide: "
                        "the shelf (f1 + jf)/(2 f1 + jf), f1=f3/sqrt(2), f3=115/M Hz, "
                        "-6.02 dB far below f3 and 0 dB far above",
    .mergeNearCurve = "NEAR's curve by its number, needed when NEAR holds more than one",
    .mergeFarCurve = "FAR's curve by its number, needed when FAR holds more than one",
    .mergeComma = "Comma as the decimal mark",
    .notAboveZero = "'{}' is no number above 0",
    .noCurveNumber = "'{}' is no curve number (1, 2, ...)",
    .bothStandardInput = "NEAR and FAR cannot both be standard input (-)",
    .mergeNeedsLevels = "the source holds impedance curves (its units name Ohm); merge takes "
                        "level curves",
    .noCurveHeld = "the source holds no curve",
    .curveToBeNamed = "the source holds {} curves; name one with {}",
    .optionCurveNotHeld = "{}: the source holds no curve {}",

    .tsDescription =
        "Reads SOURCE, an export file of impedance curves (Ohm), and prints the Thiele-Small "
        "parameters of each curve: fs at the impedance peak (the highest local maximum below "
        "the high end, refined by the parabola in log f through its three highest points), "
        "Zmax there, r0=Zmax/Re, f1 and f2 where |Z|=Re*sqrt(r0) (interpolated), "
        "Qms=fs*sqrt(r0)/(f2-f1), Qes=Qms/(r0-1), Qts=Qms*Qes/(Qms+Qes). An "
        "unsmoothed curve gives them best.",
    .tsSource = "QOR-Precision ASCII export file of impedance curves; - reads standard input",
    .tsCurve = "Only the curve of this number",
    .tsRe = "The voice coil's DC resistance Re; without it Re is estimated as the smallest "
            "magnitude below fs",
    .tsJson = "Print the values as JSON",
    .tsNeedsImpedance = "the source holds level curves (its units do not name Ohm); ts reads "
                        "impedance curves",
    .tsCurveHeading = "Curve {}: {}",
    .tsEstimated = "estimated",

    .curvesOption = "Only these curves, by their numbers, e.g. 1,3-4",
    .fromOption = "Only the points from this frequency (Hz) up",
    .toOption = "Only the points up to this frequency (Hz)",
    .offsetOption = "Add this many dB to every level (level data only, whatever the format)",
    .invertOption = "Invert the polarity: 180 degrees added to every phase",
    .smoothOption = "1/N-octave smoothing: the mean over log f of the curve, linear in log f "
                    "between its points, in a window of 1/N octave (power mean of levels, plain "
                    "mean of ohms and unwrapped phase), narrowed evenly at the ends",
    .ppoOption = "Resample to N (1 to 96) points per octave: 1000 * 2^(k/N) Hz",
    .minPhaseOption = "Replace the phase of each level curve by the minimum phase of its "
                      "magnitude (Bode's gain-phase relation in log f), after smoothing and "
                      "before resampling and the range; with --invert 180 degrees more",
    .curveNotHeld = "--curves: the source holds no curve {}",
    .offsetForImpedanceSource = "--offset: the source holds impedance curves (its units name "
                                "Ohm); a level offset applies to level curves only",
    .minPhaseForImpedanceSource = "--min-phase: the source holds impedance curves (its units "
                                  "name Ohm); minimum phase applies to level curves only",

    .warningPrefix = "warning: ",

    .licence = "License MIT: <https://opensource.org/licenses/MIT>",
    .freeSoftware = "This is free software: you are free to change and redistribute it.",
    .noWarranty = "There is NO WARRANTY, to the extent permitted by law.",
};

// German texts, the counterpart of English field by field. Every pattern here keeps the slots of
// its English twin in the same order, for example "von {} bis {}" for "from {} to {}", because
// Fill fills them by position with the same values whichever table is chosen. Command and option
// names such as read, merge or --out-dir stay as they are, and only the words around them change.
// Numbers inside the texts use the German decimal comma, as in -6,02 dB against -6.02 dB.
constexpr CliTexts German{
    .language = qor::Language::German,
    .code = "de",

    .programDescription = "qorexport-cli: liest ASCII-Exportdateien von QOR-Precision und "
                          "schreibt sie in den Formaten von Lautsprecher-Programmen.",
    .usageLabel = "Aufruf",
    .optionsLabel = "Optionen",
    .positionalsLabel = "Argumente",
    .commandsLabel = "Befehle",
    .optionsBadge = "OPTIONEN",
    .commandBadge = "BEFEHL",
    .requiredBadge = "PFLICHT",
    .helpFlag = "Diese Hilfe zeigen und beenden",
    .versionFlag = "Name, Version und Lizenz des Programms zeigen und beenden",
    .helpCommand = "Die Hilfe zu BEFEHL zeigen, oder diese",
    .helpCommandArgument = "read, convert, plot, merge oder ts",
    .languageOption = "Sprache der Meldungen und der Hilfe: de oder en (Vorgabe: die des "
                      "Gebietsschemas, aus LC_ALL, LC_MESSAGES oder LANG)",

    .tryHelp = "Mehr mit '{} --help'.",
    .unknownOption = "unbekannte Option '{}'",
    .unknownCommand = "unbekannter Befehl '{}'",
    .unexpectedArgument = "unerwartetes Argument '{}'",
    .commandRequired = "ein Befehl fehlt: read, convert, plot, merge, ts oder help",
    .argumentRequired = "{} fehlt",
    .valueMissing = "{} braucht einen Wert",
    .givenMoreThanOnce = "{} darf nur einmal stehen",
    .noNumber = "'{}' ist keine Zahl",
    .noCoordinate = "'{}' ist keine Zahl im Bereich des Plots",
    .noCurveList = "'{}' ist keine Liste von Kurvennummern wie 1,3-4",
    .notOneOf = "'{}' ist keiner von {}",
    .notInRange = "'{}' ist keine ganze Zahl von {} bis {}",
    .rangeFalls = "der Bereich fällt: --from liegt über --to",

    .readDescription = "Liest SOURCE und gibt seine Listen und Kopftexte als JSON aus.",
    .readSource = "ASCII-Exportdatei von QOR-Precision; - liest die Standardeingabe",
    .readNumbers = "Die Kurven als Zahlen anfügen (\"curves\"), wie das Format json sie schreibt",

    .convertDescription = "Liest SOURCE und schreibt es im Format FORMAT nach OUTPUT (\".\" und "
                          "die Endung des Formats angehängt, wenn OUTPUT keine hat); nennt jede "
                          "geschriebene Datei. - als SOURCE liest die Standardeingabe, - als "
                          "OUTPUT schreibt auf die Standardausgabe.",
    .convertFormat = "Exportformat, siehe unten",
    .convertFiles = "ASCII-Exportdatei von QOR-Precision und Name der Ausgabedatei; mit "
                    "--out-dir beliebig viele Exportdateien",
    .convertOutDir = "Jede SOURCE nach DIR/<ihr Name ohne Endung>.<Endung des Formats> "
                     "schreiben; eine fehlschlagende Quelle wird gemeldet, die anderen laufen "
                     "weiter",
    .convertComma = "Komma als Dezimalzeichen",
    .convertSplit = "Eine Datei je Kurve, die Bezeichnung der Kurve vor der Endung",
    .formatListTitle = "FORMAT ist eines von:",
    .unknownFormat = "unbekanntes Format '{}'",
    .needsSourceAndOutput = "convert braucht SOURCE und OUTPUT",
    .outDirNeedsSource = "convert --out-dir braucht mindestens eine SOURCE",
    .outDirNotStandardOutput = "--out-dir: - (die Standardausgabe) ist kein Ordner",
    .standardOutput = "Standardausgabe",
    .batchNotStandardInput = "--out-dir: - (die Standardeingabe) ist keine Quelle eines Stapels",
    .splitNotStandardOutput = "--split schreibt Dateien, nicht die Standardausgabe (-)",

    .plotDescription = "Liest SOURCE und schreibt seine Kurven als HPGL-Plotdatei nach OUTPUT "
                       "(\".plt\" angehängt, wenn OUTPUT keine Endung hat); nennt die "
                       "geschriebene Datei. - als SOURCE liest die Standardeingabe, - als OUTPUT "
                       "schreibt auf die Standardausgabe.",
    .plotSource = "ASCII-Exportdatei von QOR-Precision",
    .plotOutput = "Name der Plotdatei",
    .plotComma = "Komma als Dezimalzeichen der gezeichneten Zeilen",
    .plotXMin = "Linkes Ende der x-Achse",
    .plotXMax = "Rechtes Ende der x-Achse",
    .plotYMin = "Unteres Ende der y-Achse (dB oder Ohm, wie die Kurven)",
    .plotYMax = "Oberes Ende der y-Achse (dB oder Ohm, wie die Kurven)",

    .mergeDescription =
        "Führt eine Nahfeldmessung NEAR, gültig unten, und eine Fernfeldmessung FAR, gültig "
        "oben, zu einer Kurve zusammen und schreibt sie wie convert im Format FORMAT nach "
        "OUTPUT: NEAR unterhalb von HZ, FAR ab HZ. Der Pegel von NEAR wird um das Mittel von "
        "FAR - NEAR über die Terz um HZ verschoben, beide linear in dB über log f genommen wie "
        "bei der Glättung; die Phase von NEAR wird um die Konstante gedreht, mit der sich beide "
        "Phasen bei HZ treffen (bis auf Vielfache von 360 Grad). Die Kurve heißt "
        "\"merged at HZ Hz\"; die Aufbereitungsoptionen gelten für sie.",
    .mergeNear = "Nahfeldmessung: ASCII-Exportdatei von QOR-Precision mit Pegelkurven (dB); - "
                 "liest die Standardeingabe",
    .mergeFar = "Fernfeldmessung: eine Datei derselben Art",
    .mergeOutput = "Name der Ausgabedatei (\".\" und die Endung des Formats angehängt, wenn er "
                   "keine hat); - schreibt auf die Standardausgabe",
    .mergeAt = "Übergangsfrequenz: NEAR darunter, FAR ab ihr",
    .mergeBaffleWidth = "Zuerst den Baffle-Step-Verlust einer ebenen Schallwand von M Metern "
                        "Breite zu NEAR addieren: das Kuhschwanzfilter (f1 + jf)/(2 f1 + jf), "
                        "f1=f3/sqrt(2), f3=115/M Hz, -6,02 dB weit unter f3 und 0 dB weit "
                        "darüber",
    .mergeNearCurve = "Die Kurve von NEAR nach ihrer Nummer, nötig, wenn NEAR mehrere enthält",
    .mergeFarCurve = "Die Kurve von FAR nach ihrer Nummer, nötig, wenn FAR mehrere enthält",
    .mergeComma = "Komma als Dezimalzeichen",
    .notAboveZero = "'{}' ist keine Zahl über 0",
    .noCurveNumber = "'{}' ist keine Kurvennummer (1, 2, ...)",
    .bothStandardInput = "NEAR und FAR können nicht beide die Standardeingabe (-) sein",
    .mergeNeedsLevels = "die Quelle enthält Impedanzkurven (ihre Einheiten nennen Ohm); merge "
                        "nimmt Pegelkurven",
    .noCurveHeld = "die Quelle enthält keine Kurve",
    .curveToBeNamed = "die Quelle enthält {} Kurven; eine mit {} wählen",
    .optionCurveNotHeld = "{}: die Quelle enthält keine Kurve {}",

    .tsDescription =
        "Liest SOURCE, eine Exportdatei mit Impedanzkurven (Ohm), und gibt die "
        "Thiele-Small-Parameter jeder Kurve aus: fs am Impedanzmaximum (dem höchsten lokalen "
        "Maximum unterhalb des oberen Endes, verfeinert durch die Parabel in log f durch seine "
        "drei höchsten Punkte), Zmax dort, r0=Zmax/Re, f1 und f2, wo |Z|=Re*sqrt(r0) "
        "(interpoliert), Qms=fs*sqrt(r0)/(f2-f1), Qes=Qms/(r0-1), "
        "Qts=Qms*Qes/(Qms+Qes). Eine ungeglättete Kurve gibt sie am besten.",
    .tsSource = "ASCII-Exportdatei von QOR-Precision mit Impedanzkurven; - liest die "
                "Standardeingabe",
    .tsCurve = "Nur die Kurve dieser Nummer",
    .tsRe = "Der Gleichstromwiderstand Re der Schwingspule; ohne ihn wird Re als kleinster "
            "Betrag unterhalb von fs geschätzt",
    .tsJson = "Die Werte als JSON ausgeben",
    .tsNeedsImpedance = "die Quelle enthält Pegelkurven (ihre Einheiten nennen kein Ohm); ts "
                        "liest Impedanzkurven",
    .tsCurveHeading = "Kurve {}: {}",
    .tsEstimated = "geschätzt",

    .curvesOption = "Nur diese Kurven, nach ihren Nummern, z. B. 1,3-4",
    .fromOption = "Nur die Punkte ab dieser Frequenz (Hz)",
    .toOption = "Nur die Punkte bis zu dieser Frequenz (Hz)",
    .offsetOption =
        "So viele dB zu jedem Pegel addieren (nur Pegeldaten, welches Format auch immer)",
    .invertOption = "Polarität umkehren: 180 Grad zu jeder Phase addiert",
    .smoothOption = "Glättung über 1/N Oktave: das Mittel der Kurve über log f, zwischen ihren "
                    "Punkten linear in log f, in einem Fenster von 1/N Oktave (Leistungsmittel der "
                    "Pegel, schlichtes Mittel der Ohm und der abgewickelten Phase), an den Enden "
                    "gleichmäßig verengt",
    .ppoOption = "Auf N (1 bis 96) Punkte je Oktave umrechnen: 1000 * 2^(k/N) Hz",
    .minPhaseOption = "Die Phase jeder Pegelkurve durch die Minimalphase ihres Betrags "
                      "ersetzen (Bodes Betrag-Phase-Beziehung in log f), nach der Glättung und "
                      "vor dem Umrechnen und dem Bereich; mit --invert 180 Grad mehr",
    .curveNotHeld = "--curves: die Quelle enthält keine Kurve {}",
    .offsetForImpedanceSource = "--offset: die Quelle enthält Impedanzkurven (ihre Einheiten "
                                "nennen Ohm); ein Pegelversatz gilt nur für Pegelkurven",
    .minPhaseForImpedanceSource = "--min-phase: die Quelle enthält Impedanzkurven (ihre "
                                  "Einheiten nennen Ohm); die Minimalphase gilt nur für "
                                  "Pegelkurven",

    .warningPrefix = "Warnung: ",

    .licence = "Lizenz MIT: <https://opensource.org/licenses/MIT>",
    .freeSoftware = "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.",
    .noWarranty = "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.",
};

} // namespace

// Chooses the table for a language. Only qor::Language::English gives English; every other value
// gives German, and so would any further value of qor::Language. The function never fails and
// returns no temporary.
const CliTexts &CliTextsFor(qor::Language language) {
    // German is the fallback of this comparison, not English.
    return language == qor::Language::English ? English : German;
}

// Puts values into the {} slots of a pattern from left to right, the first value into the first
// slot and so on. For example, notInRange with the values x, 1 and 96 gives "'x' is no whole
// number from 1 to 96". With fewer values than slots, the later slots stay in the text as a
// literal {}. Values beyond the number of slots are dropped, and with no values the pattern comes
// back unchanged. There is no escape for a literal {}.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    // Only these exact two characters count as a slot. A single brace, or a form such as {0} or
    // {:x}, is copied as it stands.
    constexpr std::string_view Slot = "{}";
    // The result grows from the front while pattern shrinks, so text holds the part of the pattern
    // already passed, with values in place of its slots.
    std::string text;
    // Walks the values once. Each slot found takes the next value, and the loop ends as soon as
    // they run out, leaving any further slots untouched.
    auto value = values.begin();
    // Each search starts again at the front of pattern, which works because everything up to and
    // including the last slot has been removed. Values go into text and never into pattern, so a
    // value that itself holds {} is not filled again: Fill("{} and {}", {"{}", "b"}) gives "{} and
    // b".
    for (std::size_t slot = pattern.find(Slot);
         slot != std::string_view::npos && value != values.end(); slot = pattern.find(Slot)) {
        // Copies the literal text before the slot, then the value in its place. The value iterator
        // advances here, so the loop condition sees whether a value is left for the next slot.
        text.append(pattern.substr(0, slot)).append(*value++);
        // Drops the copied text and the two slot characters, so the next find cannot hit this slot
        // again. For example, "'{}' is none of {}" becomes "' is none of {}" after its first slot.
        pattern.remove_prefix(slot + Slot.size());
    }
    // Appends what follows the last filled slot. That is plain text, or, when the values ran out,
    // the rest of the pattern with its slots still written as {}. For example, Fill("{} needs a
    // value", {}) gives "{} needs a value".
    return text.append(pattern);
}

} // namespace qorcli
