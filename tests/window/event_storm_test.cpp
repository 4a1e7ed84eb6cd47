// Tens of thousands of random events on the real main window, with a fixed seed: key presses with
// and without modifiers, pastes, composed text, drops, mouse presses of every button on every
// control, stage button presses, mode changes and menu commands, through all four stages. The
// window must not crash, must never change the length of the interleaved text while it can be
// overtyped, must show the pipeline's state after every step, and must leave no modal box open.

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <random>

#include "form_main.h"
#include "read_columns.h"
#include "recording_seams.h"
#include "text_box.h"
#include "typing.h"

namespace korvalin {

class EventStormTest : public QObject {
  Q_OBJECT

 private slots:
  void StormKeepsEveryInvariant();
};

namespace {

const QString Pool = QStringLiteral("ABCXYZ abcxyz,.?!0123-\u00e4\u00f6\u00df\n\t\u05d0\U0001F600");

QString RandomText(std::mt19937& rng, int max_length) {
  std::uniform_int_distribution<int> length(0, max_length);
  const std::u32string pool = Pool.toStdU32String();
  std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
  std::u32string text;
  for (int i = length(rng); i > 0; --i)
    text += pool[pick(rng)];
  return QString::fromStdU32String(text);
}

constexpr Qt::Key Keys[] = {
    Qt::Key_A,      Qt::Key_Q,      Qt::Key_Z,         Qt::Key_X,         Qt::Key_V,
    Qt::Key_C,      Qt::Key_Y,      Qt::Key_K,         Qt::Key_1,         Qt::Key_Space,
    Qt::Key_Comma,  Qt::Key_Exclam, Qt::Key_Minus,     Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,       Qt::Key_Backtab,
    Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,      Qt::Key_Home,
    Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown,  Qt::Key_Insert,    Qt::Key_F1,
    Qt::Key_F10,    Qt::Key_Menu,   Qt::Key_Adiaeresis};

constexpr Qt::KeyboardModifiers Modifiers[] = {Qt::NoModifier,
                                               Qt::NoModifier,
                                               Qt::ShiftModifier,
                                               Qt::ControlModifier,
                                               Qt::AltModifier,
                                               Qt::ControlModifier | Qt::ShiftModifier,
                                               Qt::ControlModifier | Qt::AltModifier};

}  // namespace

void EventStormTest::StormKeepsEveryInvariant() {
  TRecordingDialogs dialogs;
  TRecordingShell shell;
  TFormMain window(dialogs, shell);
  QWidget about_box;
  window.SetAboutBox(&about_box);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  const QList<TTextBox*> boxes = {window.MemoEingabe, window.MemoRSC, window.MemoInterLeaving,
                                  window.MemoReInterleaving, window.MemoAusgabe};
  const QList<QWidget*> controls = {
      window.MemoEingabe,  window.MemoRSC,  window.MemoInterLeaving, window.MemoReInterleaving,
      window.MemoAusgabe,  window.BitBtnOk, window.BitBtnLoeschen,   window.RadioButton1,
      window.RadioButton2, window.Edit,     window.LabelHinweis,     window.GroupBox,
      window.menuBar()};
  std::mt19937 rng(20261215);
  const auto pick = [&](auto count) {
    return std::uniform_int_distribution<std::size_t>(0, static_cast<std::size_t>(count) - 1)(rng);
  };
  const TCodingPipeline& pipeline = window.Pipeline();
  std::size_t encoded_length = 0;
  int decoded_runs = 0;

  // The window shows the pipeline's texts and state right after every step.
  const auto check_step = [&](bool decoded) {
    const std::size_t n = pipeline.CodeLength();
    const std::size_t a = pipeline.DataLength();
    QCOMPARE(window.MemoRSC->Text(), pipeline.CodeText());
    QCOMPARE(window.MemoReInterleaving->Text(), pipeline.DeinterleavedText());
    QCOMPARE(window.MemoAusgabe->Text(), pipeline.OutputText());
    QCOMPARE(window.BitBtnOk->text(), QString::fromStdU32String(pipeline.ButtonCaption()));
    QCOMPARE(window.GroupBox->isEnabled(), pipeline.ModeGroupEnabled());
    QCOMPARE(window.MemoInterLeaving->isReadOnly(), !pipeline.InterleavedEditable());
    switch (pipeline.Stage()) {
      case TStage::Interleave:
        encoded_length = pipeline.InputText().size();
        QCOMPARE(pipeline.CodeText().size(), (encoded_length + a - 1) / a * n);
        QCOMPARE(pipeline.CodeText().size() % n, 0u);
        break;
      case TStage::Deinterleave:
        QCOMPARE(pipeline.InterleavedText(), ReadColumns(pipeline.CodeText(), n));
        QCOMPARE(window.MemoInterLeaving->Text(), pipeline.InterleavedText());
        break;
      case TStage::Decode:
        QCOMPARE(pipeline.DeinterleavedText().size(), pipeline.CodeText().size());
        break;
      case TStage::Encode:
        if (!decoded) break;  // a refused empty input changes nothing
        QCOMPARE(pipeline.OutputText().size(), encoded_length);
        QCOMPARE(pipeline.WordReports().size(), pipeline.CodeText().size() / n);
        break;
    }
  };

  for (int event = 0; event < 30000; ++event) {
    const int stage_before = static_cast<int>(pipeline.Stage());
    const bool overtyping = stage_before == 2;
    const std::size_t interleaved_length = window.MemoInterLeaving->Text().size();
    const std::size_t action = pick(100);
    TTextBox* box = boxes[static_cast<qsizetype>(pick(boxes.size()))];
    if (action < 45) {
      QWidget* target = action < 20   ? static_cast<QWidget*>(window.MemoInterLeaving)
                        : action < 35 ? static_cast<QWidget*>(window.MemoEingabe)
                                      : controls[static_cast<qsizetype>(pick(controls.size()))];
      target->setFocus();
      QTest::keyClick(target, Keys[pick(std::size(Keys))], Modifiers[pick(std::size(Modifiers))]);
    } else if (action < 52) {
      QGuiApplication::clipboard()->setText(RandomText(rng, 40));
      box->setFocus();
      if (pick(2) == 0) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
      } else {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
      }
    } else if (action < 56) {
      QInputMethodEvent composed;
      composed.setCommitString(RandomText(rng, 3));
      QApplication::sendEvent(pick(2) == 0 ? window.MemoEingabe : window.MemoInterLeaving,
                              &composed);
    } else if (action < 60) {
      // A drop of text, also one that claims to move text from the box itself.
      QMimeData mime;
      mime.setText(RandomText(rng, 10));
      const QPoint at(static_cast<int>(pick(180)), static_cast<int>(pick(230)));
      const Qt::DropAction drop = pick(2) == 0 ? Qt::CopyAction : Qt::MoveAction;
      QDragEnterEvent enter(at, drop, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &enter);
      QDropEvent dropped(QPointF(at), drop, &mime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box->viewport(), &dropped);
    } else if (action < 78) {
      QWidget* target = controls[static_cast<qsizetype>(pick(controls.size()))];
      if (auto* text_box = qobject_cast<TTextBox*>(target)) target = text_box->viewport();
      const Qt::MouseButton button =
          std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[pick(3)];
      const QPoint at(static_cast<int>(pick(std::max(1, target->width()))),
                      static_cast<int>(pick(std::max(1, target->height()))));
      if (pick(4) == 0) {
        QTest::mouseDClick(target, button, Qt::NoModifier, at);
      } else {
        QTest::mouseClick(target, button, Qt::NoModifier, at);
      }
    } else if (action < 90) {
      window.BitBtnOk->click();
    } else if (action < 94) {
      (pick(2) == 0 ? window.RadioButton1 : window.RadioButton2)->click();
    } else if (action < 96) {
      window.BitBtnLoeschen->click();
    } else if (action < 98) {
      // Beenden only asks the event loop to end; the storm runs outside of it.
      std::array{window.Hilfe, window.Info, window.Beenden}[pick(3)]->trigger();
    } else {
      window.MemoEingabe->setFocus();
      testing::Type(window.MemoEingabe, RandomText(rng, 12));
    }

    // The stage button is also reached by mouse clicks and the space key, so every change of
    // stage is checked, whatever caused it.
    const int stage_after = static_cast<int>(pipeline.Stage());
    if (stage_after != stage_before) {
      QCOMPARE(stage_after, (stage_before + 1) % 4);
      decoded_runs += stage_before == 3 ? 1 : 0;
      check_step(stage_before == 3);
      if (QTest::currentTestFailed()) return;
    }
    QVERIFY2(QApplication::activeModalWidget() == nullptr, "a modal box stayed open");
    if (overtyping && stage_after == 2) {
      QCOMPARE(window.MemoInterLeaving->Text().size(), interleaved_length);
    }
  }
  // The storm went through many whole runs, not just the refusal of an empty input.
  QVERIFY2(decoded_runs > 100, qPrintable(QString::number(decoded_runs)));
  QVERIFY(!dialogs.Messages.isEmpty());
}

}  // namespace korvalin

QTEST_MAIN(korvalin::EventStormTest)
#include "event_storm_test.moc"
