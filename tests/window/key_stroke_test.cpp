// What a key press amounts to, decided from the key, its modifiers and its text, for the keys
// whose meaning differs between keyboards and platforms: AltGr, Ctrl combinations, dead keys.

#include <QKeyEvent>
#include <QTest>

#include "input_rules.h"
#include "key_stroke.h"

namespace korvalin {

class TKeyStrokeTest : public QObject {
  Q_OBJECT

 private slots:
  void keyStrokeOf_data();
  void keyStrokeOf();
};

void TKeyStrokeTest::keyStrokeOf_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("typed");
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers ctrl(Qt::ControlModifier);
  const Qt::KeyboardModifiers alt(Qt::AltModifier);
  const Qt::KeyboardModifiers shift(Qt::ShiftModifier);
  const auto typed = [](char32_t code) { return QString::fromUcs4(&code, 1); };
  const auto row = [&](const char* name, int key, Qt::KeyboardModifiers modifiers,
                       const QString& text, TKeyKind kind, const QString& expected) {
    QTest::newRow(name) << key << modifiers << text << int(kind) << expected;
  };
  const TKeyKind Typed = TKeyKind::Typed;
  // Letters and characters beyond the keyboard's own.
  row("letter", Qt::Key_A, none, QStringLiteral("a"), Typed, QStringLiteral("a"));
  row("capital with Shift", Qt::Key_A, shift, QStringLiteral("A"), Typed, QStringLiteral("A"));
  row("emoji from an input method", Qt::Key_unknown, none, QStringLiteral("\U0001F600"), Typed,
      QStringLiteral("\U0001F600"));
  // AltGr arrives as Ctrl+Alt on some platforms and as a group switch on X11; both type.
  row("AltGr as Ctrl+Alt", Qt::Key_Q, ctrl | alt, QStringLiteral("@"), Typed, QStringLiteral("@"));
  row("AltGr as group switch", Qt::Key_Q, Qt::GroupSwitchModifier, QStringLiteral("@"), Typed,
      QStringLiteral("@"));
  row("AltGr brace", Qt::Key_7, ctrl | alt, QStringLiteral("{"), Typed, QStringLiteral("{"));
  // Alt alone is a menu accelerator.
  row("Alt+H", Qt::Key_H, alt, QStringLiteral("h"), TKeyKind::Ignored, QString());
  // Dead keys type nothing themselves; the composed character comes as an input method event.
  row("dead circumflex", Qt::Key_Dead_Circumflex, none, QString(), TKeyKind::Ignored, QString());
  row("dead acute with Shift", Qt::Key_Dead_Grave, shift, QString(), TKeyKind::Ignored, QString());
  // Control codes, whatever text the platform sends with them.
  row("Backspace", Qt::Key_Backspace, none, QStringLiteral("\b"), Typed, typed(BackspaceCode));
  row("Shift+Backspace", Qt::Key_Backspace, shift, QString(), Typed, typed(BackspaceCode));
  row("Ctrl+H", Qt::Key_H, ctrl, QStringLiteral("h"), Typed, typed(BackspaceCode));
  row("Ctrl+Backspace", Qt::Key_Backspace, ctrl, QString(), Typed, typed(DeleteCode));
  row("Ctrl+C", Qt::Key_C, ctrl, QStringLiteral("c"), Typed, typed(CopyCode));
  row("Ctrl+C under X11", Qt::Key_C, ctrl, QStringLiteral("\x03"), Typed, typed(CopyCode));
  row("Ctrl+V", Qt::Key_V, ctrl, QStringLiteral("v"), Typed, typed(PasteCode));
  row("Shift+Insert", Qt::Key_Insert, shift, QString(), Typed, typed(PasteCode));
  row("Ctrl+X", Qt::Key_X, ctrl, QStringLiteral("x"), Typed, typed(CutCode));
  row("Ctrl+A", Qt::Key_A, ctrl, QStringLiteral("a"), Typed, typed(SelectAllCode));
  row("Ctrl+Z", Qt::Key_Z, ctrl, QStringLiteral("z"), Typed, typed(UndoCode));
  row("Ctrl+Y", Qt::Key_Y, ctrl, QStringLiteral("y"), Typed, typed(RedoCode));
  row("Ctrl+B", Qt::Key_B, ctrl, QStringLiteral("b"), Typed, typed(2));
  row("Ctrl+1", Qt::Key_1, ctrl, QStringLiteral("1"), TKeyKind::Ignored, QString());
  row("Enter", Qt::Key_Return, none, QStringLiteral("\r"), Typed, typed(EnterCode));
  row("keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), Typed,
      typed(EnterCode));
  row("Escape", Qt::Key_Escape, none, QStringLiteral("\x1b"), Typed, typed(EscapeCode));
  // Keys that move, change the focus, delete, or do nothing.
  row("Left", Qt::Key_Left, none, QString(), TKeyKind::Navigation, QString());
  row("Shift+End", Qt::Key_End, shift, QString(), TKeyKind::Navigation, QString());
  row("keypad Home", Qt::Key_Home, Qt::KeypadModifier, QString(), TKeyKind::Navigation, QString());
  row("Tab", Qt::Key_Tab, none, QStringLiteral("\t"), TKeyKind::FocusChange, QString());
  row("Shift+Tab", Qt::Key_Backtab, shift, QString(), TKeyKind::FocusChange, QString());
  row("Delete", Qt::Key_Delete, none, QStringLiteral("\x7f"), TKeyKind::Delete, QString());
  row("Ctrl+Delete", Qt::Key_Delete, ctrl, QString(), TKeyKind::Delete, QString());
  row("F5", Qt::Key_F5, none, QString(), TKeyKind::Ignored, QString());
  row("Insert", Qt::Key_Insert, none, QString(), TKeyKind::Ignored, QString());
  row("menu key", Qt::Key_Menu, none, QString(), TKeyKind::Ignored, QString());
}

void TKeyStrokeTest::keyStrokeOf() {
  QFETCH(int, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, text);
  QFETCH(int, kind);
  QFETCH(QString, typed);
  const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);

  const TKeyStroke stroke = KeyStrokeOf(event);

  QCOMPARE(int(stroke.Kind), kind);
  QCOMPARE(QString::fromStdU32String(stroke.Typed), typed);
}

}  // namespace korvalin

QTEST_MAIN(korvalin::TKeyStrokeTest)
#include "key_stroke_test.moc"
