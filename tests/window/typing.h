#pragma once
// Typing through Qt Test for any character. QTest::keyClicks takes printable ASCII only, so
// line breaks and tabs go as their keys, and characters beyond ASCII (umlauts, Hebrew, emoji) as
// key presses that carry the character as their text, with the key code of its capital where Qt
// has one.

#include <QString>
#include <QTest>

namespace korvalin::testing {

inline void Type(QWidget* widget, const QString& text) {
  for (const char32_t ch : text.toUcs4()) {
    if (ch == U'\n') {
      QTest::keyClick(widget, Qt::Key_Return);
    } else if (ch == U'\t') {
      QTest::keyClick(widget, Qt::Key_Tab);
    } else if (ch >= 0x20 && ch < 0x7F) {
      QTest::keyClick(widget, static_cast<char>(ch));
    } else {
      const QString character = QString::fromUcs4(&ch, 1);
      const auto key =
          ch <= 0xFF ? static_cast<Qt::Key>(character.toUpper().at(0).unicode()) : Qt::Key_unknown;
      QTest::sendKeyEvent(QTest::Click, widget, key, character, Qt::NoModifier);
    }
  }
}

}  // namespace korvalin::testing
