// A million pasted characters through the real window: characters beyond the Basic Multilingual
// Plane, NUL, right-to-left text, lower-case letters and line breaks all come out of the four
// stages exactly as they went in.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "form_main.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin {

class LargePasteTest : public QObject {
  Q_OBJECT

 private slots:
  void MillionPastedCharactersComeOutUnchanged_data();
  void MillionPastedCharactersComeOutUnchanged();
};

void LargePasteTest::MillionPastedCharactersComeOutUnchanged_data() {
  QTest::addColumn<bool>("two_error_mode");
  QTest::newRow("2-Fehler-Korrektur") << true;
  QTest::newRow("1-Fehler-Korrektur") << false;
}

void LargePasteTest::MillionPastedCharactersComeOutUnchanged() {
  QFETCH(bool, two_error_mode);
  // Hebrew and Arabic letters, a NUL, emoji and a Gothic letter, umlauts, an unpaired pair of
  // directional marks, tabs and line breaks among alphabet characters and lower-case letters.
  const std::u32string pool =
      std::u32string(
          U"HALLO WELT, hallo welt!?.\t\n\u00e4\u00f6\u00fc\u00df\u05e9\u05dc\u05d5"
          U"\u05dd\u0627\u0644\u200f\u202e\U0001F600\U00010348\U0001D11E") +
      std::u32string(1, U'\0');
  std::mt19937 rng(1000000);
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::u32string text(1'000'000, U' ');
  for (char32_t& ch : text)
    ch = pool[pick(rng)];
  // The input is 1 000 001 characters long, so the last data word is padded.
  text += U'x';

  TRecordingDialogs dialogs;
  TRecordingShell shell;
  TFormMain window(dialogs, shell);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  (two_error_mode ? window.RadioButton2 : window.RadioButton1)->click();

  QGuiApplication::clipboard()->setText(QString::fromStdU32String(text));
  window.MemoEingabe->setFocus();
  QTest::keyClick(window.MemoEingabe, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(window.MemoEingabe->Text().size(), text.size());
  QVERIFY(window.MemoEingabe->Text() == text);

  for (int press = 0; press < 4; ++press)
    window.BitBtnOk->click();
  QCOMPARE(window.BitBtnOk->text(), QStringLiteral("Codieren"));
  QVERIFY(dialogs.Messages.isEmpty());
  const std::u32string output = window.MemoAusgabe->Text();
  QCOMPARE(output.size(), text.size());
  const auto mismatch = std::mismatch(output.begin(), output.end(), text.begin());
  QVERIFY2(
      mismatch.first == output.end(),
      qPrintable(QStringLiteral("first difference at %1").arg(mismatch.first - output.begin())));
  QCOMPARE(window.Pipeline().OutputText().size(), text.size());
}

}  // namespace korvalin

QTEST_MAIN(korvalin::LargePasteTest)
#include "large_paste_test.moc"
