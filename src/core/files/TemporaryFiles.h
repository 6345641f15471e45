#pragma once
// Temporary files under way, so that a signal that ends the program can remove them. The
// names live in a small fixed table that a signal handler may read: registering copies the
// name there, and the handler does nothing but unlink the names and end the program.
#include <string>

namespace qor {

// Keeps one temporary file's name in the table while it exists.
class TemporaryRegistration {
  public:
    TemporaryRegistration() = default;
    // Registers the name; a name too long for the table, or a full table, is not registered.
    explicit TemporaryRegistration(const std::string &name) noexcept;
    TemporaryRegistration(TemporaryRegistration &&other) noexcept;
    TemporaryRegistration &operator=(TemporaryRegistration &&other) noexcept;
    ~TemporaryRegistration();

    // Takes the name out of the table (the file was renamed or removed).
    void Release() noexcept;

  private:
    int slot_ = -1;
};

// Installs handlers for the signals that end the program (SIGHUP, SIGINT, SIGTERM, SIGPIPE,
// SIGALRM, SIGUSR1 and the like) that remove every registered temporary file and then end the
// program by the same signal, as if no handler had been installed. A signal that was ignored when
// the program started stays ignored, as it would without handlers. SIGXFSZ is ignored, so that a
// file past the size limit fails to be written instead of ending the program.
void RemoveTemporariesOnSignals();

} // namespace qor
