#pragma once
// The modal message boxes that the windows show, behind an interface so that tests can record
// them instead of blocking on a modal box.

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace korvalin {

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // An error box: title "Fehler", error symbol, one button "OK". Returns when it is closed.
  virtual void ShowError(const QString& text) = 0;
  // An information box: title "Informationen", information symbol, one button "OK".
  virtual void ShowInformation(const QString& text) = 0;
  // A file dialog that asks where to save a PDF, starting with `suggested`. Returns the chosen
  // file name, or nothing when the user cancels.
  virtual std::optional<QString> AskPdfFileName(const QString& suggested) = 0;
  // A file dialog that asks where to save a file, titled `title`, starting with `suggested` and
  // showing the files that `filter` names ("PDF-Dateien (*.pdf)"). Returns the chosen file name,
  // or nothing when the user cancels.
  virtual std::optional<QString> AskSaveFileName(const QString& title, const QString& suggested,
                                                 const QString& filter) = 0;
  // The print dialog for `printer`. Returns true when the user chose to print; the printer then
  // holds the chosen settings.
  virtual bool AskPrintSettings(QPrinter& printer) = 0;
  // The zoom, 100 to 200 %, of the boxes shown from now on.
  virtual void SetZoomPercent(int percent) { ZoomPercent_ = percent; }
  int ZoomPercent() const { return ZoomPercent_; }

 private:
  int ZoomPercent_ = 100;
};

// Qt's modal message boxes, centred on the screen (that of `owner`, when there is one) and kept
// in front of `owner`.
class TMessageBoxDialogs final : public TDialogs {
 public:
  explicit TMessageBoxDialogs(QWidget* owner = nullptr) : Owner_(owner) {}
  void SetOwner(QWidget* owner) { Owner_ = owner; }
  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;
  std::optional<QString> AskPdfFileName(const QString& suggested) override;
  std::optional<QString> AskSaveFileName(const QString& title, const QString& suggested,
                                         const QString& filter) override;
  bool AskPrintSettings(QPrinter& printer) override;

 private:
  QWidget* Owner_;
};

}  // namespace korvalin
