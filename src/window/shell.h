#pragma once
// The desktop shell, which opens a document or an address with the program the system
// associates with it. Behind an interface so that tests record what would be opened instead of
// starting a viewer, a browser or a mail program.

#include <QString>
#include <QUrl>

namespace korvalin {

enum class TShowMode { Normal, Maximized };

class TShell {
 public:
  virtual ~TShell() = default;
  // Hands `target` (a file name relative to the working directory, or an address such as
  // "http://..." or "Mailto:...") to the shell and returns at once; the outcome is not reported.
  virtual void Open(const QString& target, TShowMode mode) = 0;
};

// The address that the desktop is asked to open for a target: a target with a scheme of two or
// more letters ("http://...", "Mailto:...") as that address, anything else (a one-letter scheme
// is a drive letter) as a local file, a relative name taken from the working directory. QUrl
// writes a scheme in small letters: "Mailto:" reaches the launcher as "mailto:".
QUrl DesktopAddress(const QString& target);

// QDesktopServices, opening the DesktopAddress of a target. The show mode is a wish that desktop
// launchers on Linux cannot pass on.
class TDesktopShell final : public TShell {
 public:
  void Open(const QString& target, TShowMode mode) override;
};

}  // namespace korvalin
