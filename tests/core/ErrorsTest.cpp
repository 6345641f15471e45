/*
 * Checks how errors become user text: IoError gives each platform code its German message, or
 * "E/A-Fehler" with the number when the code has no text of its own. IoCodeFromErrno maps system
 * errno values onto those codes, and ErrorBoxText adds the full stop for the error box.
 * FailureMessage renders any caught exception, including standard library ones, in German or
 * English.
 */
#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

TEST(IoError, CarriesThePlatformMessageOfItsCode) {
    // Each code is paired with the exact text what() must give. Codes 103, 1 and -7 have no text
    // of their own, so they fall back to the generic form; the minus sign of -7 is kept.
    const std::vector<std::pair<int, std::string>> cases{
        {2, "Datei nicht gefunden"},
        {3, "Ung\xFCltiger Dateiname"},
        {4, "Zu viele ge\xF6"
            "ffnete Dateien"},
        {5, "Dateizugriff verweigert"},
        {100, "Versuch hinter dem Dateiende zu lesen"},
        {101, "Zu wenig Speicherplatz"},
        {106, "Ung\xFCltige numerische Eingabe"},
        {103, "E/A-Fehler 103"},
        {1, "E/A-Fehler 1"},
        {-7, "E/A-Fehler -7"},
    };
    for (const auto &[code, message] : cases) {
        const qor::IoError error(code);
        EXPECT_EQ(error.code(), code);
        // The streamed code names the failing case, since every case runs inside one test.
        EXPECT_EQ(error.what(), message) << "code " << code;
    }
}

TEST(IoCodeFromErrno, MapsTheSystemErrors) {
    // The mapping is many to one: ENOTDIR, ENAMETOOLONG and ELOOP all give 3, and ENOSPC and
    // EDQUOT both give 101.
    const std::vector<std::pair<int, int>> cases{
        {ENOENT, 2}, {ENOTDIR, 3}, {ENAMETOOLONG, 3}, {EMFILE, 4},   {ENFILE, 4},   {EACCES, 5},
        {EPERM, 5},  {EISDIR, 5},  {EROFS, 5},        {ENOSPC, 101}, {EDQUOT, 101}, {ELOOP, 3},
    };
    for (const auto &[err, code] : cases)
        EXPECT_EQ(qor::IoCodeFromErrno(err), code) << "errno " << err;
}

// An errno without a platform code of its own shows its number, never another code's text,
// whose number it may share (EIO is 5, access denied's code; EINTR 4; ENETUNREACH 101).
TEST(IoCodeFromErrno, OtherErrorsShowTheirNumber) {
    // 0 and 1000 are included, so numbers outside the usual errno range must also show their own
    // value rather than a known code's text.
    for (const int err : {EIO, EINTR, ENETUNREACH, EFBIG, EBADF, EAGAIN, ENOMEM, 0, 1000}) {
        const qor::IoError error(qor::IoCodeFromErrno(err));
        EXPECT_EQ(error.message(), "E/A-Fehler " + std::to_string(err)) << "errno " << err;
    }
}

// A stop is added only when the last byte sorts after '.' as an unsigned byte. '/' is one above
// '.', so it gets a stop. '-', '!' and the blank sort below '.', so they don't. The byte 0xE4 gets
// one because it counts as high, not negative. An empty text stays empty.
TEST(ErrorBoxText, AddsAFullStopAfterBytesThatSortAfterIt) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Datei nicht gefunden", "Datei nicht gefunden."},
        {"E/A-Fehler 103", "E/A-Fehler 103."},
        {"'x' ist kein g\xFCltiger Gleitkommawert", "'x' ist kein g\xFCltiger Gleitkommawert."},
        {"ends in /", "ends in /."},
        {"ends in \xE4", "ends in \xE4."},
        {"ends in a stop.", "ends in a stop."},
        {"ends in -", "ends in -"},
        {"ends in !", "ends in !"},
        {"ends in a blank ", "ends in a blank "},
        {"", ""},
    };
    for (const auto &[message, box] : cases)
        EXPECT_EQ(qor::ErrorBoxText(message), box);
}

// Each failure renders its message in the language of the place that reports it; the German
// message is the one it was made with.
TEST(FailureMessage, RendersEveryFailureInTheLanguage) {
    using qor::Language;
    // Each case pairs a callable that throws with the text expected in each language.
    struct Case {
        std::function<void()> fail;
        std::string german;
        std::string english;
    };
    // The list covers the library's own errors and std::bad_alloc and std::system_error. A
    // system_error made from ENOENT renders as the "file not found" text. A CommandError's text
    // passes through unchanged in both languages.
    const Case cases[] = {
        {[] { throw qor::IoError(qor::IoCode::AccessDenied, "a.txt"); }, "Dateizugriff verweigert",
         "File access denied"},
        {[] { throw qor::IoError(qor::IoCodeFromErrno(EIO)); }, "E/A-Fehler 5", "I/O error 5"},
        {[] { throw qor::NotAFileError(qor::NotAFileError::Kind::Socket, "s"); },
         "Ist ein Socket, keine Datei", "Is a socket, not a file"},
        {[] { throw qor::InvalidNumberError("1.2.3"); },
         "'1.2.3' ist kein g\xFCltiger Gleitkommawert",
         "'1.2.3' is not a valid floating point value"},
        {[] { throw qor::OverflowError(); },
         "Gleitkomma\xFC"
         "berlauf",
         "Floating point overflow"},
        {[] { throw qor::RepeatedCurveLabelError("V1", "aV1.frd"); },
         "Die Kurvenbezeichnung 'V1' kommt zweimal vor; ihre Datei wird nicht ein zweites Mal "
         "geschrieben",
         "The curve label 'V1' occurs twice; its file is not written a second time"},
        {[] { throw qor::KeptFileError("a.txt", "a.txt", ""); },
         "Ausgabedatei 'a.txt' ist die Quelldatei 'a.txt' und wird nicht \xFC"
         "berschrieben",
         "Output file 'a.txt' is the source file 'a.txt' and is not written over"},
        {[] { throw qor::KeptFileError("o/a.frd", "o/a.frd", "d1/a.txt"); },
         "Ausgabedatei 'o/a.frd' wurde in diesem Lauf schon aus 'd1/a.txt' geschrieben und wird "
         "nicht ersetzt",
         "Output file 'o/a.frd' was already written in this run from 'd1/a.txt' and is not "
         "replaced"},
        {[] { throw qor::CommandError("made in its language"); }, "made in its language",
         "made in its language"},
        {[] { throw std::bad_alloc(); }, "Zu wenig Arbeitsspeicher", "Out of memory"},
        {[] { throw std::system_error(ENOENT, std::generic_category()); }, "Datei nicht gefunden",
         "File not found"},
    };
    for (const Case &c : cases) {
        try {
            c.fail();
            // This line is reached only when fail() returns without throwing.
            ADD_FAILURE() << "nothing thrown: " << c.german;
        } catch (const std::exception &error) {
            EXPECT_EQ(qor::FailureMessage(error, Language::German), c.german);
            EXPECT_EQ(qor::FailureMessage(error, Language::English), c.english);
            // For a CommandError, message() must also give the German text it was made with.
            if (const auto *command = dynamic_cast<const qor::CommandError *>(&error)) {
                EXPECT_EQ(command->message(), c.german);
            }
        }
    }
}

} // namespace
