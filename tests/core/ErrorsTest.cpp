#include "core/Errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(IoError, CarriesThePlatformMessageOfItsCode) {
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
        EXPECT_EQ(error.what(), message) << "code " << code;
    }
}

TEST(IoCodeFromErrno, MapsTheSystemErrors) {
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
    for (const int err : {EIO, EINTR, ENETUNREACH, EFBIG, EBADF, EAGAIN, ENOMEM, 0, 1000}) {
        const qor::IoError error(qor::IoCodeFromErrno(err));
        EXPECT_EQ(error.message(), "E/A-Fehler " + std::to_string(err)) << "errno " << err;
    }
}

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

} // namespace
