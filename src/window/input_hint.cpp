#include "input_hint.h"

#include <QAccessible>
#include <QLabel>
#include <optional>
#include <string_view>

#include "input_rules.h"
#include "outside_alphabet.h"

namespace korvalin {

namespace {

QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

void Announce(QWidget& widget, QAccessible::Event kind) {
  QAccessibleEvent event(&widget, kind);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

TInputHint::TInputHint(QLabel& label, QWidget& input) : Label_(label), Input_(input) {}

void TInputHint::Refused(char32_t typed) {
  if (const std::optional<std::u32string_view> hint = RefusalHint(typed)) Show(ToQString(*hint));
}

void TInputHint::Taken() {
  Hide();
}

void TInputHint::Encoded(std::size_t count) {
  if (count == 0) {
    Hide();
  } else {
    Show(ToQString(OutsideAlphabetCountHint(count)));
  }
}

bool TInputHint::Shown() const {
  return !Label_.isHidden();
}

QString TInputHint::Text() const {
  return Shown() ? Label_.accessibleName() : QString();
}

void TInputHint::Show(const QString& text) {
  const bool again = Shown() && Label_.accessibleName() == text;
  if (!Shown()) InputDescription_ = Input_.accessibleDescription();
  // The arrow points at the input box above; screen readers get the hint without it.
  Label_.setText(QStringLiteral("\u2191 ") + text);
  Label_.setAccessibleName(text);
  Label_.show();
  Input_.setAccessibleDescription(InputDescription_ + QStringLiteral(". Hinweis: ") + text);
  // Qt tells screen readers of a changed name and description itself; a hint that comes again
  // changes neither, and is told here so that it is read again.
  if (again) {
    Announce(Label_, QAccessible::NameChanged);
    Announce(Input_, QAccessible::DescriptionChanged);
  }
}

void TInputHint::Hide() {
  if (!Shown()) return;
  Label_.hide();
  Label_.clear();
  Input_.setAccessibleDescription(InputDescription_);
}

}  // namespace korvalin
