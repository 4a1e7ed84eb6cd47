#pragma once
// The main window. Data flows one way: on the stage button the window copies the two editable
// texts (input and interleaved) into its TCodingPipeline, calls Step once, and shows the
// pipeline's texts and window state. The window turns key presses into typed characters and
// carries out what the rules of input_rules.h decide about them.

#include <QMainWindow>
#include <QPointer>
#include <cstddef>
#include <memory>
#include <optional>

#include "pipeline.h"

class QAction;
class QHelpEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korvalin {

class TDialogs;
class TFormRechenweg;
class TShell;
class TTextBox;
struct TKeyStroke;

class TFormMain : public QMainWindow {
  Q_OBJECT

 public:
  // The application-wide help file name, an application property that FormCreate sets.
  static constexpr const char* HelpFileNameProperty = "HelpFileName";

  // `dialogs` and `shell` must outlive the window.
  TFormMain(TDialogs& dialogs, TShell& shell, QWidget* parent = nullptr);
  ~TFormMain() override;

  // The window that Info shows; the application owns it.
  void SetAboutBox(QWidget* about_box) { AboutBox_ = about_box; }

  const TCodingPipeline& Pipeline() const { return Pipeline_; }

  // Controls, named as in the window's design.
  QAction* Hilfe = nullptr;
  QAction* Info = nullptr;
  QAction* Beenden = nullptr;
  TTextBox* MemoEingabe = nullptr;
  QLabel* LabelEingabe = nullptr;
  QPushButton* BitBtnLoeschen = nullptr;
  QLabel* LabelRSC = nullptr;
  TTextBox* MemoInterLeaving = nullptr;
  QLabel* LabelInterleaving = nullptr;
  TTextBox* MemoReInterleaving = nullptr;
  QLabel* LabelReInterleaving = nullptr;
  TTextBox* MemoAusgabe = nullptr;
  QLabel* LabelAusgabe = nullptr;
  QPushButton* BitBtnOk = nullptr;
  QLabel* LabelHinweis = nullptr;
  TTextBox* MemoRSC = nullptr;
  QGroupBox* GroupBox = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLineEdit* Edit = nullptr;
  // Explains the colours of the repair marks.
  QLabel* LabelLegende = nullptr;
  // F2: the calculation of the code word at the caret, in its own window (created hidden,
  // owned by this window).
  QAction* Rechenweg = nullptr;
  TFormRechenweg* FormRechenweg = nullptr;

 public slots:
  void BitBtnOkClick();
  void BitBtnLoeschenClick();
  void RadioButton1Click();
  void RadioButton2Click();
  void HilfeClick();
  void InfoClick();
  void BeendenClick();
  void RechenwegClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  // Input filter: replaces `key` by the character the input box takes, or by 0 to discard it.
  void MemoEingabeKeyPress(char32_t& key);
  // Right-button notice, for all five text boxes.
  void MemoEingabeMouseDown(Qt::MouseButton button);
  // Discards the Delete key in the interleaved box: sets `key` to 0.
  void MemoInterLeavingKeyDown(int& key);
  // Overtype rule: a character of the alphabet replaces the character after the caret.
  void memoInterleavingKeyPress(char32_t& key);

  void CreateControls();
  void ApplyWindowState();
  void ApplyRepairMarks();
  bool ShowCodeWordToolTip(TTextBox* box, const QHelpEvent& event);
  // Gives the focus back to where it was before a right-button press moved it into `box`.
  void KeepFocusAwayFrom(TTextBox* box);
  // Opens the Rechenweg for the code word under a double-click; false when none is there.
  bool OpenRechenwegAt(TTextBox* box, const QPoint& point);
  bool FilterInputKey(QKeyEvent* event);
  bool TypeIntoInput(char32_t key);
  void MoveFocusByTab(const QKeyEvent& event);
  bool FilterInterleavedKey(QKeyEvent* event);
  bool FilterComposedText(TTextBox* box, QInputMethodEvent* event);

  TDialogs& Dialogs_;
  TShell& Shell_;
  QWidget* AboutBox_ = nullptr;
  TCodingPipeline Pipeline_;
  std::unique_ptr<TFormRechenweg> RechenwegWindow_;
  bool Shown_ = false;
  // The box that the latest mouse press gave the focus to, until that press arrives, and the
  // widget that had the focus before.
  TTextBox* MouseFocusedBox_ = nullptr;
  QPointer<QWidget> FocusBeforeMouse_;
};

}  // namespace korvalin
