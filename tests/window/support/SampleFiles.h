#pragma once
// Source files made as bytes: a measurement export with seven header blocks and two curves.
#include <QByteArray>

// 24 lines, CR LF: the seven blocks in order, then two curves of three data lines each. The
// input block holds the Windows-1252 byte E4 (a-umlaut).
inline const QByteArray TwoCurves = "//Parameters\r\n"
                                    "Sweep 20 Hz - 20 kHz\r\n"
                                    "//HEADLINE1\r\n"
                                    "Woofer\r\n"
                                    "in box\r\n"
                                    "//DATE\r\n"
                                    "12.03.2001\r\n"
                                    "//Type\r\n"
                                    "Frequency response\r\n"
                                    "//INPUT\r\n"
                                    "Messger\xE4t 1\r\n"
                                    "//OUTPUT\r\n"
                                    "Amp A\r\n"
                                    "//DATA\r\n"
                                    "Hz;dB;deg\r\n"
                                    "SPL\r\n"
                                    "//VAL01 Woofer\r\n"
                                    "20.0;85.1;-12.5\r\n"
                                    "21.0;85.3;-13.0\r\n"
                                    "22.0;85.6;-13.4\r\n"
                                    "//VAL02 Tweeter\r\n"
                                    "20.0;70.2;5.0\r\n"
                                    "21.0;70.4;4.8\r\n"
                                    "22.0;70.5;4.6\r\n";
