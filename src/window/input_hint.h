#pragma once
// The short hint beside the input box: why a typed umlaut, ß or digit was refused and what to
// type instead, and after an encoding how many characters outside the alphabet it counted as
// blanks. Screen readers hear it: the hint is the label's name and is added to the input box's
// description, and each new hint sends their change events, also when the same hint comes again.

#include <QString>

class QLabel;
class QWidget;

namespace korvalin {

class TInputHint {
 public:
  // `label` shows the hint; `input` is the input box. Both must outlive this object.
  TInputHint(QLabel& label, QWidget& input);

  // A typed character that the input box refused: a hint for the characters that have one,
  // nothing (the hint shown stays) for every other.
  void Refused(char32_t typed);
  // A key that the input box took: the hint goes.
  void Taken();
  // An encoding that took `count` characters outside the alphabet: the hint counts them, or goes
  // when there were none.
  void Encoded(std::size_t count);

  bool Shown() const;
  QString Text() const;

 private:
  void Show(const QString& text);
  void Hide();

  QLabel& Label_;
  QWidget& Input_;
  QString InputDescription_;  // the input box's own description, noted while no hint is shown
};

}  // namespace korvalin
