#pragma once
// The desktop shell, which opens a document or an address with the program the system
// associates with it. Behind an interface so that tests record what would be opened instead of
// starting a viewer, a browser or a mail program.

#include <QString>

namespace korvalin {

enum class TShowMode { Normal, Maximized };

class TShell {
 public:
  virtual ~TShell() = default;
  // Hands `target` (a file name relative to the working directory, or an address such as
  // "http://..." or "Mailto:...") to the shell and returns at once; the outcome is not reported.
  virtual void Open(const QString& target, TShowMode mode) = 0;
};

// QDesktopServices: a target with a scheme is opened as an address, anything else as a local
// file. The show mode is a wish that desktop launchers on Linux cannot pass on.
class TDesktopShell final : public TShell {
 public:
  void Open(const QString& target, TShowMode mode) override;
};

}  // namespace korvalin
