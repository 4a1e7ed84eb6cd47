// How long the main window takes for each step of a run, for one overtyped character and for
// opening the Rechenweg of a word (F2) after decoding, the first time and again, with the texts
// shown, on large inputs without blanks. Runs on Qt's offscreen platform, or on an X server:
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

#include "dialogs.h"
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

void RunWindow(qsizetype length, bool two_error_mode) {
  TSilentDialogs dialogs;
  TSilentShell shell;
  korvalin::TFormMain window(dialogs, shell);
  window.show();
  QApplication::processEvents();
  if (!two_error_mode) window.RadioButton1->click();
  QString input(length, QLatin1Char('A'));
  for (qsizetype i = 0; i < length; ++i)
    input[i] = QLatin1Char(static_cast<char>('A' + i % 26));
  window.MemoEingabe->setPlainText(input);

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
  return 0;
}
