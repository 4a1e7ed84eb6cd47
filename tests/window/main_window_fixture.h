#pragma once
// A fresh main window for every test, shown and active, with the message boxes and the desktop
// shell recorded, and the steps the main window's tests share: pressing the stage button,
// reaching a stage, entering the overtype stage, finding a control by its name.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "find_control.h"
#include "form_main.h"
#include "recording_seams.h"
#include "text_box.h"

namespace korvalin::testing {

inline const QString NoContextMenuText =
    QStringLiteral("Informationen: Kein Kontextmen\u00fc m\u00f6glich");

inline void Select(TTextBox* box, int anchor, int position) {
  QTextCursor cursor = box->textCursor();
  cursor.setPosition(anchor);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  box->setTextCursor(cursor);
}

// Names the rows of the tables that run in every stage: the number of presses on the stage
// button since the window was shown.
inline QString StageName(int presses) {
  return presses == 4 ? QStringLiteral("stage 0 after a run")
                      : QStringLiteral("stage %1").arg(presses);
}

// A test class derives from QObject first and from this, and calls OpenWindow from init() and
// CloseWindow from cleanup().
class TMainWindowFixture {
 protected:
  void OpenWindow() {
    // A fresh window for every test: the pipeline keeps its stage, its mode and its texts from
    // press to press and starts only at the window's first showing, so a window handed on from
    // the previous test would begin in whatever stage that test left it.
    Dialogs_ = std::make_unique<TRecordingDialogs>();
    Shell_ = std::make_unique<TRecordingShell>();
    ShowNewWindow();
  }

  // A new main window on the same recorded seams, shown and active, as at the program's next
  // start: what the settings keep carries over. A test that restarts ends the old window first.
  void ShowNewWindow() {
    Form_ = std::make_unique<TFormMain>(*Dialogs_, *Shell_);
    Form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form_.get()));
    Form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form_.get()));
  }

  void CloseWindow() {
    Form_.reset();
    Shell_.reset();
    Dialogs_.reset();
    QGuiApplication::clipboard()->clear();
  }

  void Press() { QTest::mouseClick(Form_->BitBtnOk, Qt::LeftButton); }

  // Types "hallo" into the input box and presses the stage button `presses` times.
  void ReachStage(int presses) {
    if (presses > 0) QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("hallo"));
    for (int i = 0; i < presses; ++i)
      Press();
  }

  // Single-error mode and input "ABCDEFGH", then encoded and interleaved: the interleaved box
  // holds twelve characters and takes overtyping.
  void EnterOvertypeStage() {
    QTest::mouseClick(Form_->RadioButton1, Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(Form_->RadioButton1->isChecked());
    QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("ABCDEFGH"));
    Press();
    Press();
    QCOMPARE(Form_->BitBtnOk->text(), QStringLiteral("Interleaving retour"));
    QVERIFY(!Form_->MemoInterLeaving->isReadOnly());
    QCOMPARE(Form_->MemoInterLeaving->QText().size(), 12);
  }

  // "ein fehlerbuendel trifft woerter" in double-error mode (32 characters, 4 code words), with a
  // burst of 8 characters overtyped from position 20 of the interleaved text: two wrong characters
  // in each word. Stops after "Interleaving retour" when `decode` is false.
  void RunWithBurst(bool decode = true) {
    QTest::keyClicks(Form_->MemoEingabe, QStringLiteral("ein fehlerbuendel trifft woerter"));
    Press();
    Press();
    QTextCursor cursor = Form_->MemoInterLeaving->textCursor();
    cursor.setPosition(20);
    Form_->MemoInterLeaving->setTextCursor(cursor);
    QTest::keyClicks(Form_->MemoInterLeaving, QStringLiteral("ZZZZZZZZ"));
    Press();
    if (decode) Press();
  }

  TTextBox* BoxNamed(const QString& name) const { return Find<TTextBox>(Form_.get(), name); }
  QWidget* WidgetNamed(const QString& name) const { return Find(Form_.get(), name); }

  std::unique_ptr<TRecordingDialogs> Dialogs_;
  std::unique_ptr<TRecordingShell> Shell_;
  std::unique_ptr<TFormMain> Form_;
};

}  // namespace korvalin::testing
