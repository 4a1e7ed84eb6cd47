// How long the main window takes for each step of a run, for one overtyped character and for
// opening the Rechenweg of a word (F2) after decoding, the first time and again, with the texts
// shown, on large inputs without blanks; then how long the Blockansicht takes to open (F3) on
// such a text and its own share of each step (its refresh, with the painting it causes), and
// choosing a cell, which highlights it in the boxes. Runs on Qt's offscreen platform, or on an
// X server:
//   QT_QPA_PLATFORM=offscreen ./window_bench [characters ...]
//   xvfb-run -a ./window_bench [characters ...]

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>

#include "block_model.h"
#include "dialogs.h"
#include "form_block.h"
#include "form_main.h"
#include "form_rechenweg.h"
#include "shell.h"
#include "text_box.h"

namespace {

class TSilentDialogs final : public korvalin::TDialogs {
 public:
  void ShowError(const QString&) override {}
  void ShowInformation(const QString&) override {}
  std::optional<QString> AskPdfFileName(const QString&) override { return std::nullopt; }
  std::optional<QString> AskSaveFileName(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool AskPrintSettings(QPrinter&) override { return false; }
};

class TSilentShell final : public korvalin::TShell {
 public:
  void Open(const QString&, korvalin::TShowMode) override {}
};

// Milliseconds for `action`, including the layout and painting that it causes.
double Measure(const std::function<void()>& action) {
  QApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  action();
  QApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Shows `window` in the chosen mode with `length` characters A, B, ..., Z, A, ... to send.
void ShowWithInput(korvalin::TFormMain& window, qsizetype length, bool two_error_mode) {
  window.show();
  QApplication::processEvents();
  if (!two_error_mode) window.RadioButton1->click();
  QString input(length, QLatin1Char('A'));
  for (qsizetype i = 0; i < length; ++i)
    input[i] = QLatin1Char(static_cast<char>('A' + i % 26));
  window.MemoEingabe->setPlainText(input);
}

void RunWindow(qsizetype length, bool two_error_mode) {
  TSilentDialogs dialogs;
  TSilentShell shell;
  korvalin::TFormMain window(dialogs, shell);
  ShowWithInput(window, length, two_error_mode);

  double step_ms[4];
  for (int stage = 0; stage < 2; ++stage)
    step_ms[stage] = Measure([&] { window.BitBtnOk->click(); });
  window.MemoInterLeaving->setFocus();
  QTextCursor cursor = window.MemoInterLeaving->textCursor();
  cursor.setPosition(static_cast<int>(length / 2));
  window.MemoInterLeaving->setTextCursor(cursor);
  const double key_ms = Measure([&] { QTest::keyClick(window.MemoInterLeaving, Qt::Key_Z); });
  for (int stage = 2; stage < 4; ++stage)
    step_ms[stage] = Measure([&] { window.BitBtnOk->click(); });
  const bool repaired = window.MemoAusgabe->Text().size() == static_cast<std::size_t>(length);
  // F2 with the caret in the middle of the de-interleaved text: the Rechenweg of that one word.
  window.MemoReInterleaving->setFocus();
  cursor = window.MemoReInterleaving->textCursor();
  cursor.setPosition(window.MemoReInterleaving->document()->characterCount() / 2);
  window.MemoReInterleaving->setTextCursor(cursor);
  const double rechenweg_ms = Measure([&] { window.Rechenweg->trigger(); });
  const bool shown = window.FormRechenweg->isVisible() &&
                     window.FormRechenweg->Walkthrough().Kind == korvalin::TWalkKind::Decoding;
  window.FormRechenweg->hide();
  const double again_ms = Measure([&] { window.Rechenweg->trigger(); });
  window.FormRechenweg->hide();
  std::printf("%10lld  %s  %9.1f  %9.1f  %9.1f  %9.1f  %9.1f  %11.1f  %11.1f  %s%s\n",
              static_cast<long long>(length), two_error_mode ? "2" : "1", step_ms[0], step_ms[1],
              step_ms[2], step_ms[3], key_ms, rechenweg_ms, again_ms,
              repaired ? "" : "output length differs! ", shown ? "" : "Rechenweg not shown!");
}

// The Blockansicht on a run of `length` characters: opened after "Codieren", then its share of
// every step. The share is its refresh, timed on its own right after the step (the step calls
// the same refresh once more while the window is open), with the painting it causes.
void RunBlock(qsizetype length, bool two_error_mode) {
  TSilentDialogs dialogs;
  TSilentShell shell;
  korvalin::TFormMain window(dialogs, shell);
  ShowWithInput(window, length, two_error_mode);

  window.BitBtnOk->click();
  QApplication::processEvents();
  const double open_ms = Measure([&] { window.Blockansicht->trigger(); });
  korvalin::TFormBlock& block = *window.FormBlock;
  double share_ms[4];
  double step_ms[4];
  share_ms[0] = Measure([&] { block.Refresh(); });
  for (int stage = 1; stage < 4; ++stage) {
    if (stage == 2) {
      QTextCursor cursor = window.MemoInterLeaving->textCursor();
      cursor.setPosition(static_cast<int>(length / 2));
      window.MemoInterLeaving->setTextCursor(cursor);
      QTest::keyClick(window.MemoInterLeaving, Qt::Key_Z);
    }
    step_ms[stage] = Measure([&] { window.BitBtnOk->click(); });
    share_ms[stage] = Measure([&] { block.Refresh(); });
  }
  // A cell in the middle of the text, highlighted in all five boxes.
  const std::size_t rows = static_cast<std::size_t>(block.Model().rowCount());
  const double select_ms = Measure([&] { block.SelectCell({rows / 2, 3}); });
  const bool shown = block.isVisible() && rows > 0 &&
                     block.Model().Table().Stage() == korvalin::TBlockStage::Decoded;
  std::printf("%10lld  %s  %7.1f  %9.1f  %9.1f  %9.1f  %9.1f  %9.1f  %9.1f  %9.1f  %s\n",
              static_cast<long long>(length), two_error_mode ? "2" : "1", open_ms, share_ms[0],
              share_ms[1], share_ms[2], share_ms[3], step_ms[1], step_ms[3], select_ms,
              shown ? "" : "Blockansicht not shown!");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  std::printf(
      "characters  mode  encode ms  interl. ms  re-int. ms  decode ms  1 key ms  Rechenweg ms  "
      "again ms\n");
  QList<qsizetype> lengths = {100'000, 1'000'000};
  if (argc > 1) {
    lengths.clear();
    for (int i = 1; i < argc; ++i)
      lengths.append(std::stoll(argv[i]));
  }
  for (const qsizetype length : lengths) {
    for (const bool two : {true, false})
      RunWindow(length, two);
  }
  std::printf(
      "\nBlockansicht (share: its refresh after the step; step: the whole step with it open)\n"
      "characters  mode  open ms  share enc.  share int.  share re.  share dec.  step int.  "
      "step dec.  select ms\n");
  for (const qsizetype length : lengths) {
    for (const bool two : {true, false})
      RunBlock(length, two);
  }
  return 0;
}
