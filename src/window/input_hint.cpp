#include "input_hint.h"

#include <QLabel>
#include <optional>
#include <string_view>
#include <utility>

#include "input_rules.h"
#include "outside_alphabet.h"

namespace korvalin {

namespace {

QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void TInputHint::AnnounceToScreenReaders(QObject& object, QAccessible::Event change) {
  QAccessibleEvent event(&object, change);
  QAccessible::updateAccessibility(&event);
}

TInputHint::TInputHint(QLabel& label, QWidget& input, TAnnounce announce)
    : Label_(label), Input_(input), Announce_(std::move(announce)) {}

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
  if (!Shown()) InputDescription_ = Input_.accessibleDescription();
  // The arrow points at the input box above; screen readers get the hint without it.
  Label_.setText(QStringLiteral("\u2191 ") + text);
  Label_.setAccessibleName(text);
  Label_.show();
  Input_.setAccessibleDescription(InputDescription_ + QStringLiteral(". Hinweis: ") + text);
  // Told every time, also for a hint that comes again and so changes neither, so that a screen
  // reader reads it again: the label's name for one that follows the label, the description of
  // the input box, which has the focus, for one that follows the focus.
  Announce_(Label_, QAccessible::NameChanged);
  Announce_(Input_, QAccessible::DescriptionChanged);
}

void TInputHint::Hide() {
  if (!Shown()) return;
  Label_.hide();
  Label_.clear();
  Label_.setAccessibleName(QString());
  Input_.setAccessibleDescription(InputDescription_);
  Announce_(Input_, QAccessible::DescriptionChanged);
}

}  // namespace korvalin
