#pragma once
// The modal message boxes that the windows show, behind an interface so that tests can record
// them instead of blocking on a modal box.

#include <QString>

class QWidget;

namespace korvalin {

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // An error box: title "Fehler", error symbol, one button "OK". Returns when it is closed.
  virtual void ShowError(const QString& text) = 0;
  // An information box: title "Informationen", information symbol, one button "OK".
  virtual void ShowInformation(const QString& text) = 0;
};

// Qt's modal message boxes, centred on the screen (that of `owner`, when there is one) and kept
// in front of `owner`.
class TMessageBoxDialogs final : public TDialogs {
 public:
  explicit TMessageBoxDialogs(QWidget* owner = nullptr) : Owner_(owner) {}
  void SetOwner(QWidget* owner) { Owner_ = owner; }
  void ShowError(const QString& text) override;
  void ShowInformation(const QString& text) override;

 private:
  QWidget* Owner_;
};

}  // namespace korvalin
