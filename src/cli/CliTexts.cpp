#include "cli/CliTexts.h"

namespace qorcli {
namespace {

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
    .helpCommandArgument = "read, convert or plot",
    .languageOption = "Language of the messages and the help: de or en (default: the locale's, "
                      "from LC_ALL, LC_MESSAGES or LANG)",

    .tryHelp = "Try '{} --help'.",
    .unknownOption = "unknown option '{}'",
    .unknownCommand = "unknown command '{}'",
    .unexpectedArgument = "unexpected argument '{}'",
    .commandRequired = "a command is required: read, convert, plot or help",
    .argumentRequired = "{} is required",
    .valueMissing = "{} needs a value",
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

    .curvesOption = "Only these curves, by their numbers, e.g. 1,3-4",
    .fromOption = "Only the points from this frequency (Hz) up",
    .toOption = "Only the points up to this frequency (Hz)",
    .offsetOption = "Add this many dB to every level (level data only, whatever the format)",
    .invertOption = "Invert the polarity: 180 degrees added to every phase",
    .smoothOption = "1/N-octave smoothing: the mean over log f of the curve, linear in log f "
                    "between its points, in a window of 1/N octave (power mean of levels, plain "
                    "mean of ohms and unwrapped phase), narrowed evenly at the ends",
    .ppoOption = "Resample to N (1 to 96) points per octave: 1000 * 2^(k/N) Hz",
    .curveNotHeld = "--curves: the source holds no curve {}",
    .offsetForImpedanceSource = "--offset: the source holds impedance curves (its units name "
                                "Ohm); a level offset applies to level curves only",

    .warningPrefix = "warning: ",

    .licence = "License MIT: <https://opensource.org/licenses/MIT>",
    .freeSoftware = "This is free software: you are free to change and redistribute it.",
    .noWarranty = "There is NO WARRANTY, to the extent permitted by law.",
};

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
    .helpCommandArgument = "read, convert oder plot",
    .languageOption = "Sprache der Meldungen und der Hilfe: de oder en (Vorgabe: die des "
                      "Gebietsschemas, aus LC_ALL, LC_MESSAGES oder LANG)",

    .tryHelp = "Mehr mit '{} --help'.",
    .unknownOption = "unbekannte Option '{}'",
    .unknownCommand = "unbekannter Befehl '{}'",
    .unexpectedArgument = "unerwartetes Argument '{}'",
    .commandRequired = "ein Befehl fehlt: read, convert, plot oder help",
    .argumentRequired = "{} fehlt",
    .valueMissing = "{} braucht einen Wert",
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
    .curveNotHeld = "--curves: die Quelle enthält keine Kurve {}",
    .offsetForImpedanceSource = "--offset: die Quelle enthält Impedanzkurven (ihre Einheiten "
                                "nennen Ohm); ein Pegelversatz gilt nur für Pegelkurven",

    .warningPrefix = "Warnung: ",

    .licence = "Lizenz MIT: <https://opensource.org/licenses/MIT>",
    .freeSoftware = "Dies ist freie Software: Sie dürfen sie ändern und weitergeben.",
    .noWarranty = "Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.",
};

} // namespace

const CliTexts &CliTextsFor(qor::Language language) {
    return language == qor::Language::English ? English : German;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    constexpr std::string_view Slot = "{}";
    std::string text;
    auto value = values.begin();
    for (std::size_t slot = pattern.find(Slot);
         slot != std::string_view::npos && value != values.end(); slot = pattern.find(Slot)) {
        text.append(pattern.substr(0, slot)).append(*value++);
        pattern.remove_prefix(slot + Slot.size());
    }
    return text.append(pattern);
}

} // namespace qorcli
