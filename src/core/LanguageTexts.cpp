#include "core/LanguageTexts.h"

namespace qor {
namespace {

constexpr MessageTexts German{
    .tooManyColumns =
        "Die Quelldatei hat mehr als 2 Parameter !\n\rBitte wählen Sie ein anderes Ausgabeformat.",
    .needsRisingFrequencies = "Glättung und Punkte pro Oktave brauchen Frequenzen "
                              "über 0, die entlang jeder Kurve steigen.",
    .dataLine = "Datenzeile ",
    .offsetForImpedance = "Ein Pegelversatz gilt nur für Pegelkurven (dB), nicht "
                          "für Impedanzkurven (Ohm).",
};

constexpr MessageTexts English{
    .tooManyColumns = "The source file contains more than 2 parameters !\n\rPlease choose a "
                      "different output format.",
    .needsRisingFrequencies = "Smoothing and points per octave need frequencies above 0 "
                              "that rise along each curve.",
    .dataLine = "Data line ",
    .offsetForImpedance = "A level offset applies to level curves (dB) only, not to "
                          "impedance curves (Ohm).",
};

} // namespace

const MessageTexts &MessagesFor(Language language) {
    return language == Language::German ? German : English;
}

} // namespace qor
